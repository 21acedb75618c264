#pragma once

// Boards for the square, field and generator tests: a test kind of coloured piece registered for
// the five colours and a fixture with their records and templates in a temporary assets folder. The
// boards are drawn as in support/AsciiBoard.hpp.

#include "board/combine/CombineRules.hpp"
#include "board/combine/IPropCombineChecker.hpp"
#include "board/data/FieldData.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectTool.hpp"

#include "support/AsciiBoard.hpp"
#include "support/BoardModelSupport.hpp"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BoardTest {

// A coloured piece that takes every plain strike and leaves its square.
template <MatchCore::FairyType Kind> class TestFairy final : public MatchCore::BaseFairy {
public:
    MatchCore::FairyType FairyType() const override { return Kind; }
    void SetIcon() override { }
    bool TryEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        if (!CanDestroy())
            return false;
        result.DestroyFairy();
        Eliminate(info, result);
        return true;
    }
    void Eliminate(const std::shared_ptr<MatchCore::EliminateInfo>&, MatchCore::EliminateResult&) override
    {
        ChangeState(MatchCore::EntityState::Destroying);
        DestorySelfFromSquare();
    }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(
        const std::shared_ptr<MatchCore::EliminateInfo>& info, MatchCore::EliminateResult& result) override
    {
        return TryEliminate(info, result);
    }
    bool CheckMotionless() override { return CurState() == MatchCore::EntityState::Idle; }
};

// A shape rule that keeps every candidate group whole and makes no power-up: the board's own
// tests need the match search, not the pieces library's shapes.
class PlainShapes final : public MatchCore::IPropCombineChecker {
public:
    void Init(int, int, MatchCore::Vector2Int) override { }
    void SetPropInfoFromComb(MatchCore::Combine&) override { }
};

// Registers PlainShapes with no resolution actions; a test that resolves matches registers its own.
inline void RegisterPlainShapes()
{
    MatchCore::CombineRules::Instance().Register(
        [] { return std::make_unique<PlainShapes>(); }, nullptr, nullptr);
}

// A fresh engine over a temporary assets folder holding the five colours' records and templates,
// the board and square templates, a board atlas with the two floor tiles, and the test piece kind
// registered for the five colours.
class FieldFixture : public BoardFixture {
protected:
    FieldFixture()
    {
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core.atlas.json",
            R"({"name": "MatchCoreAtlas_Core", "pages": [{"file": "MatchCoreAtlas_Core_0.png", "width": 8,
                       "height": 8}], "sprites": [{"name": "MatchCoreAtlas_Core-item_spot_01", "width": 4, "height": 4},
                       {"name": "MatchCoreAtlas_Core-item_spot_02", "width": 4, "height": 4}]})");
        WriteAsset("MatchCoreAtlas/MatchCoreAtlas_Core_0.png", "png");
        WriteBoardTemplate("MatchCorePrefabs/Field");
        WriteBoardTemplate("MatchCorePrefabs/Square/Square");
        RegisterColour<MatchCore::FairyType::Red>("Red");
        RegisterColour<MatchCore::FairyType::Blue>("Blue");
        RegisterColour<MatchCore::FairyType::Yellow>("Yellow");
        RegisterColour<MatchCore::FairyType::Purple>("Purple");
        RegisterColour<MatchCore::FairyType::Green>("Green");
        RegisterPlainShapes();
    }

    void TearDown() override
    {
        for (const std::unique_ptr<MatchCore::Field>& field : fields_)
            field->ClearField();
        MatchCore::BoardContext::Instance().ClearLevel();
        BoardFixture::TearDown();
    }

    // A board built from `data` with the level random source seeded with `seed`.
    MatchCore::Field& Build(MatchCore::Data::FieldData data, int seed = 7, int failedCount = 0)
    {
        MatchCore::RandomSeed::Init(seed);
        fields_.push_back(MatchCore::ObjectTool::GenField());
        MatchCore::Field& field = *fields_.back();
        field.InitField(std::move(data), static_cast<int>(fields_.size()) - 1, failedCount);
        field.GenField();
        return field;
    }

    // A blocker record "MatchCoreJsonDatas/Block/<name>" with its template; `record` holds the
    // switches that differ from the defaults (BlockType, Order and PrefabName are filled in).
    void WriteBlockRecord(
        const std::string& name, int blockType, int order, nlohmann::json record = nlohmann::json::object())
    {
        record["BlockType"] = blockType;
        record["Order"] = order;
        record["PrefabName"] = name + "Block";
        WriteAsset("MatchCoreJsonDatas/Block/" + name + ".json", record.dump());
        WriteBoardTemplate("MatchCorePrefabs/Block/" + name + "Block");
    }

private:
    template <MatchCore::FairyType Kind> void RegisterColour(const std::string& name)
    {
        WriteAsset("MatchCoreJsonDatas/Fairy/" + name + ".json",
            R"({"FairyType": )" + std::to_string(static_cast<int>(Kind)) + R"(, "PrefabName": ")" + name
                + R"(Fairy", "IconName": "fairy"})");
        WriteBoardTemplate("MatchCorePrefabs/Fairy/" + name + "Fairy");
        MatchCore::EntityKindRegistry::Instance().Register<TestFairy<Kind>>("MatchCore." + name + "Fairy");
    }

    std::vector<std::unique_ptr<MatchCore::Field>> fields_;
};

} // namespace BoardTest
