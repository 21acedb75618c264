#pragma once

// Kinds, a clip player and a fixture for the board entity model's tests.

#include "board/data/CrossRopeEntityData.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include "support/EngineFixture.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace BoardTest {

// A plain entity of the given entity type, with nothing of its own.
template <MatchCore::EntityType Type> class TestEntity final : public MatchCore::CoreEntity {
public:
    MatchCore::EntityType EntityType() const override { return Type; }
    bool LoadData(const MatchCore::Data::EntityAdditionalAttribute&) override { return true; }
    void SetIcon() override { }
    bool TryEliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override
    {
        return false;
    }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override { }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return CurState() == MatchCore::EntityState::Idle; }
    void OnFixedUpdate() override { ++steps; }
    void SetGoal(MatchCore::LevelTargetType kind) { SetLevelTargetType(kind); }

    int steps = 0;
};

// What a test blocker does beyond counting.
enum BlockTrait : unsigned {
    kDestroyedByStrike = 1, // a strike it takes destroys it
    kActsOnFallEnd = 2, // answers the end of a fall as having acted
};

// A blocker kind that counts what the board asks of it.
template <MatchCore::BlockType Kind, unsigned Traits = 0>
class TestBlock final : public MatchCore::BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return Kind; }
    void SetIcon() override { }
    bool TryEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        ++tried;
        return BaseBlock::TryEliminate(info, result);
    }
    bool TryAbsoluteEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        ++triedAbsolute;
        return BaseBlock::TryAbsoluteEliminate(info, result);
    }
    void Eliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult& result) override
    {
        if (Traits & kDestroyedByStrike)
            result.DestroyBlock();
        ++eliminated;
    }
    void PostEliminate() override { ++postEliminated; }
    void CollectBlock() override { ++collected; }
    void OnSquareEntityChanged(MatchCore::MaskLevel level, bool) override { maskLevels.push_back(level); }
    bool OnFallEndEvent() override
    {
        ++fallEnds;
        return BaseBlock::OnFallEndEvent() || (Traits & kActsOnFallEnd) != 0;
    }

    int tried = 0;
    int triedAbsolute = 0;
    int eliminated = 0;
    int postEliminated = 0;
    int collected = 0;
    int fallEnds = 0;
    std::vector<MatchCore::MaskLevel> maskLevels;
};

// What a test wall lets through or stops; by default it stops crossing and nothing else.
enum WallTrait : unsigned {
    kLetsAcross = 1, // entities may cross it
    kStopsMatches = 2, // no match runs across it
    kStopsNearStrikes = 4, // no near strike passes it
};

// A wall on the side its settings name (the part's own default side when they name none),
// remembering the strikes it gets.
template <MatchCore::PartType Kind, unsigned Traits = 0> class TestWall final : public MatchCore::BasePart {
public:
    MatchCore::PartType PartType() const override { return Kind; }
    bool LoadData(const MatchCore::Data::EntityAdditionalAttribute& attribute) override
    {
        if (!BasePart::LoadData(attribute))
            return false;
        if (const int side = attribute.Load<MatchCore::Data::CrossRopeEntityData>().RelativeLocation;
            side != 0)
            SetRelativeLocation(static_cast<MatchCore::RelativeLocation>(side));
        return true;
    }
    bool CanAcross() override { return (Traits & kLetsAcross) != 0; }
    bool CanBlockMatch() override { return (Traits & kStopsMatches) != 0; }
    bool CanBlockNearEliminate() override { return (Traits & kStopsNearStrikes) != 0; }
    void SetIcon() override { }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override { }
    void PostEliminate() override { }
    void TryDestory(
        MatchCore::Direction strikeDirection, const std::shared_ptr<MatchCore::EliminateInfo>&) override
    {
        strikes.push_back(strikeDirection);
    }

    std::vector<MatchCore::Direction> strikes;
};

// A fresh engine over an empty assets folder, with the pooled-object components registered.
class BoardFixture : public TestSupport::EngineFixture {
protected:
    explicit BoardFixture(TestSupport::TempAssets assets = TestSupport::TempAssets::Yes)
        : EngineFixture(assets)
    {
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
    }

    // Registers `Plank` and `Rope` as the plank and rope wall kinds, with their records and templates.
    template <class Plank, class Rope> void UseWalls()
    {
        MatchCore::EntityKindRegistry::Instance().Register<Plank>("MatchCore.CrossPlankPart");
        MatchCore::EntityKindRegistry::Instance().Register<Rope>("MatchCore.CrossRopePart");
        WriteAsset(
            "MatchCoreJsonDatas/Part/CrossPlank.json", R"({"PartType": 1, "PrefabName": "CrossPlank"})");
        WriteAsset("MatchCoreJsonDatas/Part/CrossRope.json", R"({"PartType": 2, "PrefabName": "CrossRope"})");
        WriteBoardTemplate("MatchCorePrefabs/Square/CrossPlank");
        WriteBoardTemplate("MatchCorePrefabs/Square/CrossRope");
    }

    // A board template at `key`: a root with BaseEffect (no automatic return) and CoreObject, its
    // listed objects the root and "Tween/TweenAnimator/Icon".
    void WriteBoardTemplate(const std::string& key)
    {
        WriteAsset(key + ".json", R"({
            "layer": "Item",
            "components": [
                {"type": "BaseEffect", "autoRelase": false, "layerObjects": ["", "Tween/TweenAnimator/Icon"]},
                {"type": "CoreObject"}
            ],
            "children": [{"name": "Tween", "children": [{"name": "TweenAnimator",
                          "children": [{"name": "Icon", "layer": "Item"}]}]}]
        })");
    }
};

} // namespace BoardTest
