#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace assetc {

// The asset tool's command line: one subcommand per kind of source (see usage()).
class AssetTool {
public:
    // Runs one command (the arguments after the program name) and gives the exit status:
    // 0 when done, 1 when a source is bad (one line on `err` names the file and the
    // line), 2 when the command line is wrong.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string usage();
};

} // namespace assetc
