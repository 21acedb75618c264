// Draws the game's sprites and writes their atlases into the package folder:
//   artgen [ASSETS_DIR]
// The output is committed; run this again after changing a picture.
#include "engine/core/Runtime.hpp"
#include "tools/artgen/AtlasPacker.hpp"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const std::filesystem::path assets = argc > 1 ? argv[1] : Engine::ShippedAssetsDir();

    ArtGen::AtlasPacker core("MatchCoreAtlas_Core", 128.f);
    core.Add(ArtGen::PieceSprites());
    core.Add(ArtGen::PowerUpSprites());
    core.Add(ArtGen::BoardSprites());
    core.Add(ArtGen::BlockerSprites());
    core.Add(ArtGen::MarkerSprites());
    core.Add(ArtGen::ItemIconSprites());

    ArtGen::AtlasPacker background("MatchCoreAtlas_Background", 96.f, true);
    background.Add(ArtGen::BackgroundSprites());

    ArtGen::AtlasPacker interface("UIAtlas_Common", 100.f);
    interface.Add(ArtGen::InterfaceSprites());

    ArtGen::AtlasPacker common("CommonUI_CommonUI", 100.f);
    common.Add(ArtGen::CommonSprites());
    common.Add(ArtGen::GuideSprites());

    ArtGen::AtlasPacker mapButtons("MainScnUI_MainWnd", 100.f);
    mapButtons.Add(ArtGen::MapButtonSprites());
    ArtGen::AtlasPacker mapScenes("MainScnUI_Map", 100.f);
    mapScenes.Add(ArtGen::MapBackgroundSprites());

    bool ok = core.Write(assets / "MatchCoreAtlas") && background.Write(assets / "MatchCoreAtlas")
        && interface.Write(assets / "UIAtlas") && common.Write(assets / "CommonUI")
        && mapButtons.Write(assets / "MainScnUI") && mapScenes.Write(assets / "MainScnUI");
    if (!ok) {
        std::fprintf(stderr, "artgen: failed\n");
        return 1;
    }
    std::printf("artgen: atlases written to %s\n", assets.string().c_str());
    return 0;
}
