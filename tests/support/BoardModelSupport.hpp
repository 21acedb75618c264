#pragma once

// Kinds, a clip player and a fixture for the board entity model's tests.

#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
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

// A blocker kind that counts what the strike protocol asks of it.
template <MatchCore::BlockType Kind> class TestBlock final : public MatchCore::BaseBlock {
public:
    MatchCore::BlockType BlockType() const override { return Kind; }
    void SetIcon() override { }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override
    {
        ++eliminated;
    }
    void PostEliminate() override { ++postEliminated; }
    void CollectBlock() override { ++collected; }

    int eliminated = 0;
    int postEliminated = 0;
    int collected = 0;
};

template <MatchCore::PartType Kind> class TestPart final : public MatchCore::BasePart {
public:
    MatchCore::PartType PartType() const override { return Kind; }
    void SetIcon() override { }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override { }
    void PostEliminate() override { }
    void TryDestory(MatchCore::Direction, const std::shared_ptr<MatchCore::EliminateInfo>&) override { }
};

// A fresh engine over an empty assets folder, with the pooled-object components registered.
class BoardFixture : public TestSupport::EngineFixture {
protected:
    BoardFixture()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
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
