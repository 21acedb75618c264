// bundlepack: packs a folder of assets into asset bundles and their version file.
//
//   bundlepack <assets folder> <output folder> [--version TEXT]
//
// See BundlePacker.hpp for the folder layout. Exit status 0 when packed, 1 when the input has
// problems (each printed), 2 for a bad command line.

#include "bundlepack/BundlePacker.hpp"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string version = "0";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version" && i + 1 < argc)
            version = argv[++i];
        else
            paths.push_back(arg);
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: bundlepack <assets folder> <output folder> [--version TEXT]\n");
        return 2;
    }
    return BundlePacker::Pack(paths[0], paths[1], version) ? 0 : 1;
}
