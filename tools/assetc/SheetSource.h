#pragma once

#include "tools/assetc/RgbaImage.h"
#include "tools/assetc/SheetDrawing.h"
#include "tools/assetc/SourceFile.h"

#include <string>
#include <vector>

namespace assetc {

// The source of a placeholder sprite sheet: one frame a line, "NAME WIDTH HEIGHT #RRGGBB
// [DRAWING]" (or #RRGGBBAA), the fields apart by spaces or TABs. Names are unique and have no
// spaces; sizes are 1 to kMaxSide pixels; the drawing (see SheetDrawing) is a plain box when
// left out.
class SheetSource {
public:
    struct Frame {
        std::string name;
        int width = 0;
        int height = 0;
        RgbaImage::Color color;
        SheetDrawing drawing;
        int line = 0;
    };

    static constexpr int kMaxSide = 2048;

    // The frames in source order; throws SourceError at the first bad line.
    static std::vector<Frame> parse(const SourceFile& source);
};

} // namespace assetc
