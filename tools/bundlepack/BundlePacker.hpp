#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Packs a folder of assets into a bundle set the game can load:
//
//   <input>/<bundle>/...      every subfolder is one bundle, named after it in lowercase, holding
//                             the files directly in it ("Tip.json", "Core.atlas.json", "Core.png")
//   <input>/<bundle>/bundle.json   optional, not packed:
//                             { "LoadStage": 0, "Permanent": false, "Dependencies": [ "common" ] }
//
// Into <output> go one file per bundle, the manifest bundle "android" with every bundle's
// dependencies, and "BundlesVersionInfo.json" with each bundle's MD5 hash, CRC-32, load stage and
// permanent mark; the manifest is listed under the all-zero hash with its CRC. Files are written
// atomically; files of earlier packs that are not rewritten stay.
class BundlePacker final {
public:
    // What bundle.json says about its bundle.
    struct BundleSettings {
        int LoadStage = 0;
        bool Permanent = false;
        std::vector<std::string> Dependencies;
    };

    // Packs `input` into `output` (created when missing) as bundle set `version`. False after
    // error lines: for problems of the input (an unusable bundle or file name, a subfolder inside
    // a bundle, a dependency on a bundle that is not in the set, a file that cannot be read), each
    // named and nothing written; or for an output file that cannot be written.
    static bool Pack(
        const std::filesystem::path& input, const std::filesystem::path& output, const std::string& version);
};
