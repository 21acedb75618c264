// The main map drawn for real through SDL's offscreen driver (set by ctest) from the shipped
// templates, art and tables.
#include "backend/PersistantData.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "map/InterfaceServices.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainMapLevelButton.hpp"
#include "map/MapMoveControl.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace HotfixModule;

namespace {

class MapFrameTest : public TestSupport::EngineFixture {
protected:
    MapFrameTest()
        : EngineFixture(TestSupport::TempAssets::No, false)
    {
        for (const char* table : { "LevelDataSet", "ActivityDataSet", "NormalConstantDataSet",
                 "ConstantDataSet", "StarGiftDataSet", "ItemDataSet" }) {
            std::ifstream in(std::filesystem::path(Engine::ShippedAssetsDir()) / "JsonData"
                / (std::string(table) + ".json"));
            std::stringstream text;
            text << in.rdbuf();
            GameDataModule::GameDataManager::CacheDataSet(table, text.str());
        }
        GameDataModule::GameDataManager::CacheBaseSets();
        AtlasManager::Init();
        InterfaceServices::Register(InterfaceServices::Guides::Off);
    }
};

TEST_F(MapFrameTest, TheCurrentLevelsButtonIsDrawnWhereTheCameraLooks)
{
    constexpr int kCurrent = 12;
    for (int id = 1; id < kCurrent; ++id)
        PersistantData::levelDataDict()[id] = { id, 100, 0, 2, 1 };
    MainMapCreator::InitForHotfix();
    for (int frame = 0; frame < 300 && MainMapCreator::GetGenMapState() != GenMapState::GenerateFinish;
         ++frame)
        StepFrames(1);
    ASSERT_EQ(MainMapCreator::GetGenMapState(), GenMapState::GenerateFinish);
    // The main screen's view set-up: the camera on the current level's anchor.
    MainMapCreator::MapCanvasTrans()->SetActive(true);
    MapMoveControl& scroll = MapMoveControl::Instance();
    scroll.SetBound(MainMapCreator::GetCameraTopBoundPos(), MainMapCreator::GetCameraBottomBoundPos());
    scroll.SetCameraPos(MainMapCreator::MapCanvasTrans()->transform().position().x,
        MainMapCreator::GetCurLevelBtnPos(kCurrent).y);
    StepFrames(3);

    MainMapLevelButton* button = MainMapCreator::GetLevelBtnFromUsingByLevelId(kCurrent);
    ASSERT_NE(button, nullptr);
    const Engine::Camera* camera = RenderManager::Instance().UICamera();
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->SelfRTrans()->position());
    const Engine::Vector2 screen = Engine::RenderSystem::Instance().ScreenSize();
    // The camera stands on the current level's anchor: its button is in the middle of the view.
    EXPECT_NEAR(at.y, screen.y / 2.f, 4.f);
    EXPECT_GT(at.x, 0.f);
    EXPECT_LT(at.x, screen.x);

    const Engine::Image frame = Engine::RenderSystem::Instance().Backend().ReadFrame();
    const auto& centre = frame.AtScreen(static_cast<int>(at.x), static_cast<int>(at.y) + 20);
    const auto& aside = frame.AtScreen(static_cast<int>(at.x) + 160, static_cast<int>(at.y) + 20);
    // The unlocked button of a normal level is a blue gem over the map's green and sand scenery.
    EXPECT_GT(centre.b, centre.r + 40) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
    EXPECT_GT(std::abs(centre.b - aside.b) + std::abs(centre.r - aside.r), 40);
}

} // namespace
