/*
 * Follows a reward from its data to the screen: a package becomes a list of cells, a cell or an
 * icon picks its picture and text, and a coin flies to its counter. The fixture loads the shipped
 * buff and item tables, on which the expected durations and pictures depend. Movement is checked
 * by stepping game time and looking at positions between the steps.
 */
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/ShippedTables.hpp"
#include "ui/CollectCoinCurve.hpp"
#include "ui/ItemIcon.hpp"
#include "ui/RewardWidget.hpp"
#include "ui/UIManager.hpp"

#include <gtest/gtest.h>

#include <tuple>

using namespace HotfixModule;

namespace {

using Cells = std::vector<std::tuple<int, int, int>>; // index, type, count

// Reduces the converter's result to plain tuples, so a test can compare a whole list, order
// included, in one expectation.
Cells Convert(const GameDataModule::PackageData& package)
{
    Cells cells;
    for (const RewardWidgetArg& arg : RewardWidget::PackageDataConvertor(package))
        cells.emplace_back(arg.index, arg.RewardType, arg.RewardCount);
    return cells;
}

class RewardTest : public TestSupport::EngineFixture {
protected:
    RewardTest()
    {
        AtlasManager::Init();
        GameDataModule::GameDataManager::CacheDataSet(
            "BuffDataSet", TestSupport::ShippedTable("BuffDataSet"));
        GameDataModule::GameDataManager::CacheDataSet(
            "ItemDataSet", TestSupport::ShippedTable("ItemDataSet"));
        GameDataModule::GameDataManager::CacheBaseSets();
        UIManager::Init();
    }
};

TEST_F(RewardTest, APackageBecomesAtMostSixCellsInItsOrder)
{
    GameDataModule::PackageData package;
    package.id = 42;
    package.coin = 100;
    package.life = 1;
    package.buffIdList = { 3 };
    package.buffCountList = { 1 };
    package.itemIdList = { 7, 8 };
    package.itemNumList = { 2, 1 };
    // Coins are type 2 and lives type 3; a buff is 100 plus its id, so buff 3 gives 103, and an
    // item 1000 plus its id, so item 7 gives 1007. The diamonds and stars left unset take no cell,
    // and the index runs on from 1 without gaps.
    EXPECT_EQ(Convert(package),
        (Cells { { 1, 2, 100 }, { 2, 3, 1 }, { 3, 103, 1 }, { 4, 1007, 2 }, { 5, 1008, 1 } }));

    GameDataModule::PackageData crowded;
    crowded.id = 43;
    // Four currencies, two buffs and one item would need seven cells. The sixth is buff 2, type
    // 102, so item 7 is dropped and a single error names the package.
    crowded.diamond = crowded.coin = crowded.life = crowded.star = 5;
    crowded.buffIdList = { 1, 2 };
    crowded.buffCountList = { 1, 1 };
    crowded.itemIdList = { 7 };
    crowded.itemNumList = { 1 };
    TestSupport::LogCapture log;
    const Cells cells = Convert(crowded);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(std::get<1>(cells.back()), 102);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "错误礼包ID = 43" }));
}

TEST_F(RewardTest, ACellShowsItsCountAndABuffItsDuration)
{
    // Type 2 is coins, so the text is the count itself.
    auto cell = UIManager::CreateWidget<RewardWidget>(nullptr, RewardWidgetArg { 1, 2, 250 });
    ASSERT_TRUE(cell->IsLoaded());
    const auto text = [&] {
        Engine::Transform* part = TransformExt::FindTransform(*cell->transform(), "RewardText");
        return part->gameObject().GetComponent<Engine::UI::Text>()->text();
    };
    EXPECT_EQ(text(), "250");
    // The same cell is filled again. Type 101 is buff 1, whose text is the duration from the buff
    // table and not the count of 1 passed here.
    cell->Show(RewardWidgetArg { 2, 101, 1 });
    EXPECT_EQ(text(), "1800") << "buff 1 lasts 1800 s";

    TestSupport::LogCapture log;
    // Type 1 is diamonds. The log is captured from before this call, so an error logged while the
    // picture is chosen would be counted below.
    cell->Show(RewardWidgetArg { 3, 1, 5 });
    const auto* image = TransformExt::FindTransform(*cell->transform(), "RewardImage")
                            ->gameObject()
                            .GetComponent<Engine::UI::Image>();
    ASSERT_NE(image->sprite(), nullptr) << "diamonds have a picture of their own";
    EXPECT_EQ(image->sprite()->name, "CommonUI_CommonUI-icn15");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(RewardTest, ACoinBulgesToItsSideAndEndsOnTheCounterThenGoes)
{
    // The control point lies on the side the coin starts from: left of 0 for a start at x = -2,
    // right of it for a start at 2. Ten curves are made so that the result does not hang on a
    // single one.
    for (int i = 0; i < 10; ++i)
        EXPECT_LT(CollectCoinCurve(nullptr, { -2.f, 0.f, 0.f }, { 2.f, 5.f, 0.f }, 0.f).ControlPos().x, 0.f);
    EXPECT_GT(CollectCoinCurve(nullptr, { 2.f, 0.f, 0.f }, { -2.f, 5.f, 0.f }, 0.f).ControlPos().x, 0.f);

    Engine::GameObject* coin = Engine::SceneGraph::Instance().CreateGameObject("Coin");
    // Tells later whether the object still exists; the raw pointer must not be used once the coin
    // has been destroyed.
    Engine::ObjectRef ref = coin;
    // The shared pointer is a temporary that ends with this statement, so the flight has to keep
    // alive whatever it needs until it is over.
    std::make_shared<CollectCoinCurve>(
        coin, Engine::Vector3 { 0.f, 0.f, 0.f }, Engine::Vector3 { 3.f, 4.f, 0.f }, 0.3f)
        ->StartFly();
    // The delay is 0.3 s, so at 0.25 s the coin has not moved.
    StepSeconds(0.25);
    EXPECT_EQ(coin->transform().position(), (Engine::Vector3 { 0.f, 0.f, 0.f })) << "waiting its delay";
    // At 0.85 s the coin has arrived and is switched off, but it still exists. By 1.95 s, after
    // the last step, it has been destroyed.
    StepSeconds(0.6);
    ASSERT_TRUE(ref.Get());
    EXPECT_NEAR(coin->transform().position().x, 3.f, 1e-4f);
    EXPECT_NEAR(coin->transform().position().y, 4.f, 1e-4f);
    EXPECT_FALSE(coin->activeSelf());
    StepSeconds(1.1);
    EXPECT_FALSE(ref.Get());
}

TEST_F(RewardTest, AnItemIconShowsItsCountABuffItsMinutesAndFliesStraightToItsTarget)
{
    auto& scene = Engine::SceneGraph::Instance();
    Engine::GameObject* root = scene.CreateGameObject("ItemIcon");
    auto* image = scene.CreateGameObject("Icon", root)->AddComponent<Engine::UI::Image>();
    auto* label = scene.CreateGameObject("CountLabel", root)->AddComponent<Engine::UI::Text>();
    Engine::GameObject* infinite = scene.CreateGameObject("Infinite", root);
    // Init receives only the root and has to find the parts beneath it, so the children are
    // created first.
    ItemIcon icon;
    icon.Init(root);

    // Here 101 is an item's id, unlike in a RewardWidget cell, where type 101 means buff 1.
    icon.SetItem(101, 3);
    ASSERT_NE(icon.ItemData(), nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, icon.ItemData()->icon);
    EXPECT_EQ(label->text(), "3");
    EXPECT_FALSE(infinite->activeSelf());
    // A buff shows its duration in minutes, 1800 / 60 = 30, and switches on the "Infinite" part
    // that an item leaves off.
    icon.SetBuff(1);
    ASSERT_NE(icon.BuffData(), nullptr);
    EXPECT_EQ(image->sprite()->name, icon.BuffData()->icon);
    EXPECT_EQ(label->text(), "30m") << "1800 s";
    EXPECT_TRUE(infinite->activeSelf());

    root->transform().SetPosition({ 1.f, 1.f, 0.f });
    icon.FlyToTargetPos({ 4.f, 5.f, 0.f }, 0.5f);
    StepSeconds(0.25);
    const Engine::Vector3 halfway = root->transform().position();
    EXPECT_GT(halfway.x, 1.f);
    EXPECT_LT(halfway.x, 4.f);
    // The way from (1, 1) to (4, 5) is 3 across and 4 up, so every point on the line has the ratio
    // 4/3 however the speed varies. The x checks above keep the divisor from being 0.
    EXPECT_NEAR((halfway.y - 1.f) / (halfway.x - 1.f), 4.f / 3.f, 1e-4f) << "on the straight line";
    // 0.75 s in total, past the flight time of 0.5 s.
    StepSeconds(0.5);
    EXPECT_NEAR(root->transform().position().x, 4.f, 1e-4f);
    EXPECT_NEAR(root->transform().position().y, 5.f, 1e-4f);
}

} // namespace
