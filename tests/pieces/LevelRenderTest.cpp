// The game draws the board it plays: level 1 is run by the game program itself in a window (SDL's
// offscreen driver), and its last frame is compared with the board the same level builds here
// headless from the same seed. At the centre of each chosen square the picture must show the
// colour of the piece the board holds there, as the piece's own art has it at its centre.

#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/render/CameraView.hpp"
#include "pieces/PieceKinds.hpp"

#include "engine/core/Runtime.hpp"
#include "support/LevelRunner.hpp"
#include "support/TempFolder.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using MatchCore::FairyType;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

int Distance(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// A PNG read into 32-bit RGBA rows, top row first.
class Picture final {
public:
    explicit Picture(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // The mean colour of the (2 r + 1)^2 pixels around (x, y), y counted from the top.
    Rgb Around(int x, int y, int r) const
    {
        Rgb sum;
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const auto* row
                    = static_cast<const std::uint8_t*>(surface_->pixels) + (y + dy) * surface_->pitch;
                const std::uint8_t* p = row + 4 * (x + dx);
                sum.r += p[0];
                sum.g += p[1];
                sum.b += p[2];
                ++n;
            }
        return { sum.r / n, sum.g / n, sum.b / n };
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// The centre colour of each piece's sprite in the board atlas.
std::map<FairyType, Rgb> PieceArtColours()
{
    const std::filesystem::path folder = Engine::ShippedAssetsDir() / "MatchCoreAtlas";
    std::ifstream file(folder / "MatchCoreAtlas_Core.atlas.json");
    const nlohmann::json atlas = nlohmann::json::parse(file);
    std::map<FairyType, Rgb> colours;
    for (const FairyType kind : { FairyType::Red, FairyType::Blue, FairyType::Yellow, FairyType::Purple,
             FairyType::Green, FairyType::Bread }) {
        const std::string name
            = "MatchCoreAtlas_Core-fairy_" + std::string(MatchCore::BaseFairy::GetColorStrByFairyType(kind));
        for (const nlohmann::json& sprite : atlas["sprites"]) {
            if (sprite["name"] != name)
                continue;
            const Picture page(folder / atlas["pages"][sprite["page"].get<int>()]["file"].get<std::string>());
            const int x = static_cast<int>(sprite["x"].get<float>() + sprite["width"].get<float>() / 2);
            const int y = static_cast<int>(sprite["y"].get<float>() + sprite["height"].get<float>() / 2);
            colours[kind] = page.Around(x, y, 2);
        }
    }
    return colours;
}

class LevelRenderTest : public LevelTest::LevelRunner {
protected:
    LevelRenderTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
    }
};

TEST_F(LevelRenderTest, TheGameShowsTheBoardItHolds)
{
    const std::filesystem::path shot = tempRoot() / "level2.png";
    const std::filesystem::path log = tempRoot() / "game.log";
    const std::string command = std::string("\"") + GAME_BINARY + "\" --level 2 --frames 120 --screenshot \""
        + shot.string() + "\" --data-dir \"" + (tempRoot() / "game-data").string() + "\" > \"" + log.string()
        + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(log).rdbuf();
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    ASSERT_NE(output.str().find("GameState.Playing"), std::string::npos) << output.str();
    const Picture picture(shot);
    ASSERT_TRUE(picture.Loaded()) << IMG_GetError();

    ASSERT_TRUE(Play(2));
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    const Engine::Vector2 screen { static_cast<float>(picture.Width()),
        static_cast<float>(picture.Height()) };
    Engine::CameraView camera;
    const Engine::Vector2 at = field.GetPosition();
    const Engine::Vector3 placed = LevelTest::Core().GetCameraOffsetForBanner({ at.x, at.y, 0.f });
    camera.position = { placed.x, placed.y };
    camera.orthographicSize = MatchCore::CoreManager::CameraSizeFor(field.GetFieldRect(), screen);
    // A sixth of a square around its centre.
    const int patch = std::max(1, static_cast<int>(camera.PixelsPerUnit(screen) / 12.f));

    const std::map<FairyType, Rgb> art = PieceArtColours();
    ASSERT_EQ(art.size(), 6u);
    // Every square of the board: each holds a piece once level 2 is in play (level 1 opens with its
    // swap guide, whose mask dims the board).
    for (const MatchCore::Square* square : field.GetAllSquare(false)) {
        const int col = square->Col(), row = square->Row();
        const auto piece = std::dynamic_pointer_cast<MatchCore::BaseFairy>(square->MiddleEntity());
        ASSERT_NE(piece, nullptr) << "(" << col << "," << row << ") holds no piece";
        const Engine::Vector3 world = square->GetPosition();
        const Engine::Vector2 point = camera.WorldToScreenPoint({ world.x, world.y }, screen);
        const int x = static_cast<int>(point.x);
        const int y = picture.Height() - 1 - static_cast<int>(point.y);
        ASSERT_TRUE(x >= patch && y >= patch && x < picture.Width() - patch && y < picture.Height() - patch);
        const Rgb seen = picture.Around(x, y, patch);
        FairyType nearest = FairyType::None;
        for (const auto& [kind, colour] : art)
            if (nearest == FairyType::None || Distance(seen, colour) < Distance(seen, art.at(nearest)))
                nearest = kind;
        SCOPED_TRACE("square (" + std::to_string(col) + "," + std::to_string(row) + ")");
        EXPECT_EQ(nearest, piece->FairyType()) << seen << " at pixel " << x << "," << y;
        EXPECT_LT(Distance(seen, art.at(piece->FairyType())), 90)
            << seen << " vs " << art.at(piece->FairyType());
    }
}

} // namespace
