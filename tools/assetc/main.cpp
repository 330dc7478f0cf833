/*
 * Passes the arguments, without the program name, to AssetTool::run and returns its result.
 */
#include "tools/assetc/AssetTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return assetc::AssetTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                  std::cerr);
}
