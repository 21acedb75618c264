#pragma once

#include "blockers/ImageNumScreen.hpp"
#include "board/data/FairyType.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/field/FieldDelegate.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <array>
#include <optional>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace MatchCore {

class BasePropAction;
class BaseFairy;

// One step of the combo of quick charges: reached when the last charge came within LimitedTime
// game seconds.
struct ComboLevelData {
    int ComboLevel = 0;
    float LimitedTime = 0.f;
};

// The combo of successive charges: each charge within the current step's time climbs one step,
// a slower one falls back to the lowest.
class ComboCounter final {
public:
    ComboCounter() = default;
    explicit ComboCounter(std::vector<ComboLevelData> steps);
    // The combo level and chain length after a charge at game time `time` (seconds).
    std::pair<int, int> Combo(double time);
    void ResetComboLevel();

private:
    std::vector<ComboLevelData> comboLevelDatas;
    std::size_t currnetComboLevel = 0;
    double currnetComboTime = 0.0;
    int combTime = 0;
};

// A box of rockets in one colour with a charge count: every eliminated piece of its colour flies a
// trail to it and takes one charge, every hit on it takes three. At zero, or at an absolute strike,
// it explodes once, sending rockets along its whole row and column.
class FireWorkBlock final : public BaseBlock {
public:
    static constexpr int levelCount = 3;
    static constexpr int chargeByExplosion = 3;
    static constexpr int chargeByNormal = 1;
    static constexpr int DefaultChargeCount = 30;
    // Seconds between the display reaching zero and the explosion.
    static constexpr float ExplodeDelay = 0.5f;

    enum class ComboState { Low = 0, Middle = 1, High = 2, Complete = 3 };
    enum class PowerLevel { Low = 1, Middle = 2, High = 3, Complete = 4 };

    MatchCore::BlockType BlockType() const override { return MatchCore::BlockType::FireWork; }
    // The settings' ChargeType and ChargeCount; a count of 0 or less is logged and becomes 1.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    void GetChild() override;
    void SetIcon() override;
    // Both counts full, the display, and listening to the pieces eliminated on its board.
    void Init(int id, int floor, Square* square) override;
    void Relase() override;
    // A taken hit charges three; no layer is lost.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    void PostEliminate() override { SetElimanateFinished(true); }
    // Explodes at once, whatever charge is left.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    bool IsBreaker() override;
    // At rest while no trail flies and no explosion runs.
    bool CheckMotionless() override { return isStatic == 0 && BaseBlock::CheckMotionless(); }
    void OnSingleClick() override { PlayAnim("triggered"); }

    // The power level of `remaining` charges out of `maxCharge`: 1 above two thirds, 2 above one
    // third, 3 above zero, 4 at zero.
    static PowerLevel GetPowerLevel(int remaining, int maxCharge);

    int LogicCount() const { return currnetChargeCountLogic; }
    int ShownCount() const { return currnetChargeCountOnImageNumScreen; }
    FairyType ChargeFairyType() const { return chargeFairyType; }
    const ImageNumScreen& Display() const { return imageCounter; }
    bool Exploded() const { return exploded_; }

private:
    // Takes up to `n` charges; a piece's charge flies from `from` first.
    void Charge(int n, std::optional<Engine::Vector3> from);
    void OnPieceEliminated(BaseFairy& piece);
    void PlayChargeAnim(PowerLevel level);
    void ShowCountEffect(int taken);
    void ShowComboEffect(ComboState state, int chain);
    void OnChargeComplete();
    void Explode();
    void StopListening();
    std::string ColourWord() const;

    ComboCounter comboCounter;
    ImageNumScreen imageCounter;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 6> spriteRenderers;
    int MaxChargeCount = DefaultChargeCount;
    int currnetChargeCountLogic = DefaultChargeCount;
    FairyType chargeFairyType = FairyType::Red;
    int currnetChargeCountOnImageNumScreen = DefaultChargeCount;
    std::array<Engine::ComponentRef<Engine::SpriteRenderer>, 3> digits_;
    Engine::ObjectRef spark1;
    Engine::ObjectRef spark2;
    Engine::ObjectRef spark3;
    int isStatic = 0;
    bool exploded_ = false;
    Field* listenedField_ = nullptr;
    FieldDelegate::Token pieceToken_ = 0;
};

} // namespace MatchCore
