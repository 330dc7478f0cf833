#pragma once

#include "tools/assetc/SheetLayout.h"
#include "tools/assetc/SheetSource.h"

#include <string>
#include <vector>

namespace assetc {

// The property list of a sheet in format 2 (docs/sheet-format.md): every frame untrimmed
// and unrotated at its place on the page, in source order.
class PlistWriter {
public:
    static std::string write(const SheetLayout& layout,
                             const std::vector<SheetSource::Frame>& frames,
                             const std::string& pageFile);
};

} // namespace assetc
