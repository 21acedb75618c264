#pragma once

// The board's animation timings, speeds and strengths: one record per effect, read once per run
// from "MatchCoreJsonDatas/GameAnimation". A key missing from the file keeps the default below.
//
// Units by field name: ...Delay, ...Duration, ...Interval, ...Time are game seconds (they follow the
// time scale); Speed/speed are scene units or turns per second as the reader uses them; Scale is a
// factor (1 = natural size); Angle is degrees; Power/power is the push strength of the push-away of
// neighbouring entities; shakeDelay, shakeDuration, shakestrength, shakevibrato, shakeElasticity
// describe a camera shake; triggerAudioDelay delays the effect's sound.

#include "engine/json/JsonRecord.hpp"

namespace MatchCore {

// Read by: swap animations; swap actions.
struct BaseSwitchActionAnimationData {
    float swicthDuration = 0.2f;
    float effectDelay = 0.2f;
    float enlageScale = 1.15f;
    float reduceScale = 0.85f;
};
ENGINE_JSON_RECORD(BaseSwitchActionAnimationData, swicthDuration, effectDelay, enlageScale, reduceScale)

// Read by: end-of-level bonus.
struct WinAfterAwardAnimationData {
    float interval = 0.2f;
    float speed = 4.f;
    float destoryDelay = 0.5f;
    float changeDelay = 0.2f;
};
ENGINE_JSON_RECORD(WinAfterAwardAnimationData, interval, speed, destoryDelay, changeDelay)

// Read by: goal icon flight.
struct TargetCurveData {
    float a_X = -5.f;
    float v_X = 5.f;
    float v_Y = 2.f;
};
ENGINE_JSON_RECORD(TargetCurveData, a_X, v_X, v_Y)

// Read by: elimination; piece elimination action.
struct EliminateFairyAnimationData {
    float eliminateTime = 0.33f;
    float eliminateInterval = 0.05f;
    float nearEliminateDelay = 0.1f;
};
ENGINE_JSON_RECORD(EliminateFairyAnimationData, eliminateTime, eliminateInterval, nearEliminateDelay)

// Read by: pieces; match-to-power-up action.
struct BlendPropAnimationData {
    float blendDelay = 0.f;
    float generatePropTime = 0.5f;
    float showTrailDelay = 0.f;
    float trailDuration = 0.1f;
    float doTargetInterval = 0.05f;
    float invincibleTime = 0.2f;
    float blendEndDelay = 0.2f;
};
ENGINE_JSON_RECORD(BlendPropAnimationData, blendDelay, generatePropTime, showTrailDelay, trailDuration,
    doTargetInterval, invincibleTime, blendEndDelay)

// Read by: bomb.
struct BombAnimationData {
    float startDelay = 1.f;
    float speed = 2.f;
    float destoryDelay1 = 0.4f;
    float destoryDelay2 = 0.4f;
    float shakeDelay = 0.2f;
    float shakeDuration = 0.2f;
    float shakestrength = 0.2f;
    int shakevibrato = 10;
    float shakeElasticity = 0.9f;
    float RTCloseDelay = 3.f;
    float BoomPower1 = 35.f;
    float BoomPower2 = 35.f;
    float BoomPower3 = 35.f;
    float eliminateSpeed1 = 1.f;
    float eliminateSpeed2 = 1.f;
    float unlockSquareDelay = 0.5f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(BombAnimationData, startDelay, speed, destoryDelay1, destoryDelay2, shakeDelay,
    shakeDuration, shakestrength, shakevibrato, shakeElasticity, RTCloseDelay, BoomPower1, BoomPower2,
    BoomPower3, eliminateSpeed1, eliminateSpeed2, unlockSquareDelay, triggerAudioDelay)

// Read by: bomb pair.
struct MultiBombAnimationData {
    float speed = 2.f;
    float destoryDelay1 = 0.4f;
    float destoryDelay2 = 0.4f;
    float destoryDelay3 = 0.4f;
    float shakeDelay = 0.2f;
    float shakestrength = 0.6f;
    float shakeElasticity = 2.5f;
    float shakeDuration = 0.5f;
    float unlockSquareDelay = 0.3f;
    float RTCloseDelay = 3.f;
    float BoomPower1 = 35.f;
    float BoomPower2 = 35.f;
    float BoomPower3 = 35.f;
    float BoomPower4 = 35.f;
    float BoomPower5 = 35.f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(MultiBombAnimationData, speed, destoryDelay1, destoryDelay2, destoryDelay3, shakeDelay,
    shakestrength, shakeElasticity, shakeDuration, unlockSquareDelay, RTCloseDelay, BoomPower1, BoomPower2,
    BoomPower3, BoomPower4, BoomPower5, triggerAudioDelay)

// Read by: rainbow.
struct RainbowAnimationData {
    float startRaycastDelay = 0.4f;
    float afterRaycastAllDelay = 0.8f;
    float raycastAllDuration = 2.1f;
    float trailSpeed = 1.f;
    float killTrailDelay = 0.5f;
    float eliminateInterval = 0.1f;
    float killRainbowEffectObjDelay = 0.5f;
    float changeFairyDelay = 0.2f;
    float destroySelfDelay = 0.3f;
    float unlockSquareDelay = 0.5f;
    float shakestrength = 0.5f;
    float shakeElasticity = 2.5f;
    float shakeDuration = 0.5f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(RainbowAnimationData, startRaycastDelay, afterRaycastAllDelay, raycastAllDuration,
    trailSpeed, killTrailDelay, eliminateInterval, killRainbowEffectObjDelay, changeFairyDelay,
    destroySelfDelay, unlockSquareDelay, shakestrength, shakeElasticity, shakeDuration, triggerAudioDelay)

// Read by: airplane; airplane pair.
struct AirPlaneAnimationData {
    float flyDelay = 0.45f;
    float explodeDelay = 0.3f;
    float pushDestoryedElementDelay = 0.2f;
    float pushNotDestoryedElementDelay = 0.2f;
    float desotryDelay = 0.2f;
    float unlockSquareDelay = 0.3f;
    float childRotateSpeed = 2.5f;
    float childRadius = 2.f;
    float childStraightLineDurationRate = 0.8f;
    float shakestrength = 0.4f;
    float shakeElasticity = 3.f;
    float shakeDuration = 0.5f;
    float power1 = 35.f;
    float power2 = 35.f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(AirPlaneAnimationData, flyDelay, explodeDelay, pushDestoryedElementDelay,
    pushNotDestoryedElementDelay, desotryDelay, unlockSquareDelay, childRotateSpeed, childRadius,
    childStraightLineDurationRate, shakestrength, shakeElasticity, shakeDuration, power1, power2,
    triggerAudioDelay)

// Read by: rainbow pair.
struct MultiRainbowAnimationData {
    float chargeDuration = 1.f;
    float destoryDelay = 0.3f;
    float absorbtionDelay = 0.1f;
    float multiColorDistortionDelay = 0.1f;
    float xiaochu_dacaihong_bao_Delay = 0.1f;
    float explodeSpeed = 7.f;
    float distanceMultiples = 0.7f;
    float velocityStrength = 7.f;
    int times_X = 2;
    int times_Y = 2;
    float shakeDelay = 0.2f;
    float shakeDuration = 0.2f;
    float shakestrength = 1.f;
    int shakevibrato = 10;
    float shakeElasticity = 0.9f;
    float RTCloseDelay = 3.f;
    float power = 35.f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(MultiRainbowAnimationData, chargeDuration, destoryDelay, absorbtionDelay,
    multiColorDistortionDelay, xiaochu_dacaihong_bao_Delay, explodeSpeed, distanceMultiples, velocityStrength,
    times_X, times_Y, shakeDelay, shakeDuration, shakestrength, shakevibrato, shakeElasticity, RTCloseDelay,
    power, triggerAudioDelay)

// Read by: swap animations; swap actions of a power-up onto a power-up.
struct CoverSwitchAnimationData {
    float swicthDuration = 0.2f;
    float effectDelay = 0.2f;
    float reduceScale = 0.6f;
};
ENGINE_JSON_RECORD(CoverSwitchAnimationData, swicthDuration, effectDelay, reduceScale)

// Read by: airplane-onto-airplane swap.
struct AirplaneSwitchToAirplaneData {
    float switchDuration = 0.7f;
};
ENGINE_JSON_RECORD(AirplaneSwitchToAirplaneData, switchDuration)

// Read by: bomb-onto-bomb swap.
struct BombSwitchToBombAnimData {
    float switchDuration = 0.7f;
};
ENGINE_JSON_RECORD(BombSwitchToBombAnimData, switchDuration)

// Read by: rocket-onto-rocket swaps.
struct StripSwitchToStripAnimData {
    float switchDuration = 0.f;
};
ENGINE_JSON_RECORD(StripSwitchToStripAnimData, switchDuration)

// Read by: rocket-and-bomb swaps.
struct StripSwitchToBombAnimData {
    float switchDuration = 0.f;
};
ENGINE_JSON_RECORD(StripSwitchToBombAnimData, switchDuration)

// Read by: rainbow-onto-rainbow swap.
struct DoubleRainbowSwitchAnimationData {
    float swicthDuration = 0.2f;
    float effectDelay = 0.2f;
    float reduceScale = 0.6f;
};
ENGINE_JSON_RECORD(DoubleRainbowSwitchAnimationData, swicthDuration, effectDelay, reduceScale)

// Read by: falling.
struct DropAnimationData {
    float initVelocity_Ver = 10.f;
    float acc_Ver = 1.f;
};
ENGINE_JSON_RECORD(DropAnimationData, initVelocity_Ver, acc_Ver)

// Read by: entity landing bounce.
struct SpringbackAnimationData {
    float Power = 30.f;
};
ENGINE_JSON_RECORD(SpringbackAnimationData, Power)

// Read by: rocket pair.
struct StriedHorVer11AnimationData {
    float shakeDelay = 0.2f;
    float shakestrength = 0.5f;
    float shakeElasticity = 3.f;
    float shakeDuration = 0.5f;
    float triggerAudioDelay = 0.f;
    float genRocketDelay = 0.2f;
};
ENGINE_JSON_RECORD(StriedHorVer11AnimationData, shakeDelay, shakestrength, shakeElasticity, shakeDuration,
    triggerAudioDelay, genRocketDelay)

// Read by: row and column rockets.
struct StriedHorOrVerAnimationData {
    float shakeDelay = 0.2f;
    float shakestrength = 0.5f;
    float shakeElasticity = 3.f;
    float shakeDuration = 0.5f;
};
ENGINE_JSON_RECORD(StriedHorOrVerAnimationData, shakeDelay, shakestrength, shakeElasticity, shakeDuration)

// Read by: rockets; rocket elimination.
struct StripedAnimationData {
    float genRocketDelay = 0.1f;
    float rocketMoveDelay = 0.1f;
    float itemDestoryStartDelay = 0.4f;
    float selfNearDestroyDelay = 0.2f;
    float destoryItemInterval = 0.1f;
    float destoryDelay = 0.7f;
    float pushDestoryItemVelocityMultiples = 7.f;
    float pushDestoryItemDistanceMultiples = 0.4f;
    int pushDestoryItemTime_X = 1;
    int pushDestoryItemTime_Y = 1;
    float pushNotDestoryVelocityMultiples = 4.f;
    float pushNotDestoryDistanceMultiples = 0.2f;
    int pushNotDestoryItemTime_X = 1;
    int pushNotDestoryItemTime_Y = 1;
    float pushAroundDuration = 0.5f;
    float rocketSpeed = 10.f;
    float powerMiddle = 35.f;
    float powerSides = 35.f;
    float triggerAudioDelay = 0.f;
    float destoryPos = 80.f;
};
ENGINE_JSON_RECORD(StripedAnimationData, genRocketDelay, rocketMoveDelay, itemDestoryStartDelay,
    selfNearDestroyDelay, destoryItemInterval, destoryDelay, pushDestoryItemVelocityMultiples,
    pushDestoryItemDistanceMultiples, pushDestoryItemTime_X, pushDestoryItemTime_Y,
    pushNotDestoryVelocityMultiples, pushNotDestoryDistanceMultiples, pushNotDestoryItemTime_X,
    pushNotDestoryItemTime_Y, pushAroundDuration, rocketSpeed, powerMiddle, powerSides, triggerAudioDelay,
    destoryPos)

// Read by: rocket-and-bomb pair.
struct StripedHorVer33AnimationData {
    float delay1 = 0.3f;
    float delay2 = 0.3f;
    float delay3 = 0.3f;
    float delay4 = 0.3f;
    float gentRocketDelay1 = 0.3f;
    float gentRocketDelay2 = 0.3f;
    float shakeDelay = 0.2f;
    float shakestrength = 1.f;
    float shakeDuration = 0.5f;
    float shakeElasticity = 0.9f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(StripedHorVer33AnimationData, delay1, delay2, delay3, delay4, gentRocketDelay1,
    gentRocketDelay2, shakeDelay, shakestrength, shakeDuration, shakeElasticity, triggerAudioDelay)

// Read by: bread machine path.
struct ItemMachineData {
    float a_X = -20.f;
    float v_X = 6.f;
    float v_Y = 2.f;
    float rotate1 = 0.f;
    float rotate2 = 0.f;
    float breadOffset = 0.f;
    float breadStartScale = 0.7f;
    float breadMaxScale = 1.3f;
    float breadMaskScale = 1.2f;
    float genBreadDelay = 0.f;
    float rotateTime = 0.5f;
};
ENGINE_JSON_RECORD(ItemMachineData, a_X, v_X, v_Y, rotate1, rotate2, breadOffset, breadStartScale,
    breadMaxScale, breadMaskScale, genBreadDelay, rotateTime)

// Read by: firework blocker.
struct FireWorkTrailAnimData {
    float trailDuration = 4.f;
    float controlPointParam = 1.5f;
    float offsetRate = 0.2f;
    float crossRocketGenDelay = 0.2f;
    float destorySelfDelay = 0.2f;
};
ENGINE_JSON_RECORD(FireWorkTrailAnimData, trailDuration, controlPointParam, offsetRate, crossRocketGenDelay,
    destorySelfDelay)

// Read by: airplane pair.
struct DoubleAirplaneAnimationData {
    float unlockSquareDelay = 0.5f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(DoubleAirplaneAnimationData, unlockSquareDelay, triggerAudioDelay)

// Read by: magic hat blocker; curve function.
struct MagicHatLineAnimaData {
    float controlPointDelta = 1.5f;
    float offsetRate = 0.2f;
    float duration = 5.f;
    float delayPlayAnim = 0.f;
};
ENGINE_JSON_RECORD(MagicHatLineAnimaData, controlPointDelta, offsetRate, duration, delayPlayAnim)

// Read by: single-explode booster.
struct SingleExplodeItemData {
    float destroyInterval = 1.f;
    float destroyAfterDelay = 1.f;
    float finalDelay = 1.f;
    float shakeDuration = 0.2f;
    float shakestrength = 1.f;
    int shakevibrato = 10;
    float shakeElasticity = 0.9f;
    float pushNotDestoryedElementDelay = 0.12f;
    float power = 13.f;
};
ENGINE_JSON_RECORD(SingleExplodeItemData, destroyInterval, destroyAfterDelay, finalDelay, shakeDuration,
    shakestrength, shakevibrato, shakeElasticity, pushNotDestoryedElementDelay, power)

// Read by: area-explode booster.
struct AreaExplodeItemData {
    float destroyInterval = 1.f;
    float genRocketDelay = 0.1f;
    float shakeDelay = 0.2f;
    float shakestrength = 0.5f;
    float shakeElasticity = 3.f;
    float shakeDuration = 0.5f;
    float triggerAudioDelay = 0.f;
};
ENGINE_JSON_RECORD(AreaExplodeItemData, destroyInterval, genRocketDelay, shakeDelay, shakestrength,
    shakeElasticity, shakeDuration, triggerAudioDelay)

// Read by: reshuffle booster.
struct RegenFieldItemData {
    float regenFieldDelay = 1.5f;
    float finishDelay = 3.f;
};
ENGINE_JSON_RECORD(RegenFieldItemData, regenFieldDelay, finishDelay)

// Read by: free-move booster.
struct FreeMoveItemData {
    float moveStartDelay = 0.2f;
    float moveEndDelay = 0.3f;
    float moveDuration = 0.3f;
    float finishDelay = 1.f;
};
ENGINE_JSON_RECORD(FreeMoveItemData, moveStartDelay, moveEndDelay, moveDuration, finishDelay)

// Read by: move hints.
struct AICheckData {
    float startShowTipDelay = 5.f;
    float showTipInterval = 5.f;
};
ENGINE_JSON_RECORD(AICheckData, startShowTipDelay, showTipInterval)

// Read by: pieces; match search.
struct CombineAnimData {
    float fallOnReachCheckDelay = 0.5f;
    float unchainDelay = 0.5f;
};
ENGINE_JSON_RECORD(CombineAnimData, fallOnReachCheckDelay, unchainDelay)

// Read by: chocolate blocker.
struct ChocolateAnimData {
    float chocolateDestoryDelay = 0.1f;
};
ENGINE_JSON_RECORD(ChocolateAnimData, chocolateDestoryDelay)

// Read by: bubble blocker.
struct BubbleLineAnimaData {
    float controlPointDelta = 1.5f;
    float angleLimit = 45.f;
    float offsetY = 2.f;
    float duration = 5.f;
};
ENGINE_JSON_RECORD(BubbleLineAnimaData, controlPointDelta, angleLimit, offsetY, duration)

// Read by: reshuffle.
struct RegenFieldAnimData {
    float regenDelay = 1.f;
    float showNoMoveWordDuration = 1.f;
    float regenEndDelay = 1.f;
};
ENGINE_JSON_RECORD(RegenFieldAnimData, regenDelay, showNoMoveWordDuration, regenEndDelay)

// Records the file may carry that nothing on the board reads.

struct PackageAnimationData {
    float Package_original = 0.f;
    float Package_interval = 0.f;
    float Package_push12Power = 0.f;
    float Package_back12Power = 0.f;
    float Package_push12Duration = 0.f;
    float Package_back12Duration = 0.f;
    float Package_attenuation = 0.f;
    float Package_cilcle3Duration1 = 0.f;
    float Package_cilcle3Duration2 = 0.f;
    float Package_cilcle3Duration3 = 0.f;
    float Package_cilcle3Duration4 = 0.f;
    float Package_push3Power1 = 0.f;
    float Package_back3Power1 = 0.f;
    float Package_push3Power2 = 0.f;
    float Package_back3Power2 = 0.f;
    float Package_finalDelay = 0.f;
    float shakeDelay = 0.f;
    float shakeDuration = 0.f;
    float shakestrength = 0.f;
    float shakevibrato = 0.f;
    float shakeElasticity = 0.f;
};
ENGINE_JSON_RECORD(PackageAnimationData, Package_original, Package_interval, Package_push12Power,
    Package_back12Power, Package_push12Duration, Package_back12Duration, Package_attenuation,
    Package_cilcle3Duration1, Package_cilcle3Duration2, Package_cilcle3Duration3, Package_cilcle3Duration4,
    Package_push3Power1, Package_back3Power1, Package_push3Power2, Package_back3Power2, Package_finalDelay,
    shakeDelay, shakeDuration, shakestrength, shakevibrato, shakeElasticity)

struct MarmaladeAnimationData {
    float explodeDelay = 0.f;
    float delay = 0.f;
    float pushDelay = 0.f;
    float push1Duration = 0.f;
    float back1Duration = 0.f;
    float push1Power = 0.f;
    float back1Power = 0.f;
    float push2Duration = 0.f;
    float back2Duration = 0.f;
    float push2Power = 0.f;
    float back2Power = 0.f;
    float push3Duration = 0.f;
    float back3Duration = 0.f;
    float push3Power = 0.f;
    float back3Power = 0.f;
};
ENGINE_JSON_RECORD(MarmaladeAnimationData, explodeDelay, delay, pushDelay, push1Duration, back1Duration,
    push1Power, back1Power, push2Duration, back2Duration, push2Power, back2Power, push3Duration,
    back3Duration, push3Power, back3Power)

struct MultiColorAnimationData {
    float delay = 0.f;
    float interval = 0.f;
    float speed = 0.f;
    float destoryAllDelay = 0.f;
    float destoryInterval = 0.f;
};
ENGINE_JSON_RECORD(MultiColorAnimationData, delay, interval, speed, destoryAllDelay, destoryInterval)

struct ItemMoveAnimationData {
    float initialSpeed = 0.f;
    float acceleration = 0.f;
    float fadeInSpeed = 0.f;
    float posDelta = 0.f;
    float interval = 0.f;
};
ENGINE_JSON_RECORD(ItemMoveAnimationData, initialSpeed, acceleration, fadeInSpeed, posDelta, interval)

struct DoubleMulticolorAnimationData {
    float circleCount = 0.f;
    float revolutionAngle = 0.f;
    float revolutionAngleAttenuation = 0.f;
    float rotateAngle = 0.f;
    float rotateAngleAttenuation = 0.f;
    float rotateDelay = 0.f;
    float rotationDuration = 0.f;
    float xuliDelay = 0.f;
    float DoubleMulticolor_explode = 0.f;
    float DoubleMulticolor_original = 0.f;
    float DoubleMulticolor_interval = 0.f;
    float DoubleMulticolor_push12Power = 0.f;
    float DoubleMulticolor_back12Power = 0.f;
    float DoubleMulticolor_push12Duration = 0.f;
    float DoubleMulticolor_back12Duration = 0.f;
    float DoubleMulticolor_attenuation = 0.f;
    float shakeDelay = 0.f;
    float shakeDuration = 0.f;
    float shakestrength = 0.f;
    float shakevibrato = 0.f;
    float shakeElasticity = 0.f;
};
ENGINE_JSON_RECORD(DoubleMulticolorAnimationData, circleCount, revolutionAngle, revolutionAngleAttenuation,
    rotateAngle, rotateAngleAttenuation, rotateDelay, rotationDuration, xuliDelay, DoubleMulticolor_explode,
    DoubleMulticolor_original, DoubleMulticolor_interval, DoubleMulticolor_push12Power,
    DoubleMulticolor_back12Power, DoubleMulticolor_push12Duration, DoubleMulticolor_back12Duration,
    DoubleMulticolor_attenuation, shakeDelay, shakeDuration, shakestrength, shakevibrato, shakeElasticity)

struct SwitchToMarmaladeActionAnimationData {
    float swicthDuration = 0.f;
    float effectDelay = 0.f;
    float reduceScale = 0.f;
};
ENGINE_JSON_RECORD(SwitchToMarmaladeActionAnimationData, swicthDuration, effectDelay, reduceScale)

struct DoubleItemSwitchActionAnimationData {
    float scaleAnimDelay = 0.f;
    float touchPushDuration = 0.f;
    float switchPushDuration = 0.f;
    float touchPushPower = 0.f;
    float switchPushPower = 0.f;
    float touchBackDuration = 0.f;
    float switchBackDuration = 0.f;
    float switchEffectDelay = 0.f;
    float explodEffectDelay = 0.f;
    float destoryItemDelay = 0.f;
};
ENGINE_JSON_RECORD(DoubleItemSwitchActionAnimationData, scaleAnimDelay, touchPushDuration, switchPushDuration,
    touchPushPower, switchPushPower, touchBackDuration, switchBackDuration, switchEffectDelay,
    explodEffectDelay, destoryItemDelay)

struct DoublePackageSwitchActionAnimationData {
    float scaleAnimDelay = 0.f;
    float touchPushDuration = 0.f;
    float switchPushDuration = 0.f;
    float touchPushPower = 0.f;
    float switchPushPower = 0.f;
    float touchBackDuration = 0.f;
    float switchBackDuration = 0.f;
    float switchEffectDelay = 0.f;
    float explodEffectDelay = 0.f;
    float destoryItemDelay = 0.f;
    float packageBaiEffectDelay = 0.f;
    float packageBaiEffectOriginalAlpha = 0.f;
    float packageBaiEffectEndAlpha = 0.f;
    float packageBaiEffectDuration = 0.f;
};
ENGINE_JSON_RECORD(DoublePackageSwitchActionAnimationData, scaleAnimDelay, touchPushDuration,
    switchPushDuration, touchPushPower, switchPushPower, touchBackDuration, switchBackDuration,
    switchEffectDelay, explodEffectDelay, destoryItemDelay, packageBaiEffectDelay,
    packageBaiEffectOriginalAlpha, packageBaiEffectEndAlpha, packageBaiEffectDuration)

// Screen transition lengths; constants, never read from the file.
struct TransitionData {
    static constexpr float stratDurarion = 0.7f;
    static constexpr float pauseDuration = 1.5f;
    static constexpr float endDuration = 0.7f;
};
inline void FromJsonLenient(const nlohmann::json&, TransitionData&) { }
inline void to_json(nlohmann::json& j, const TransitionData&)
{
    j = { { "stratDurarion", TransitionData::stratDurarion },
        { "pauseDuration", TransitionData::pauseDuration }, { "endDuration", TransitionData::endDuration } };
}

struct GameAnimationData {
    BaseSwitchActionAnimationData baseSwitchActionAnimationData;
    WinAfterAwardAnimationData winAfterAwardAnimationData;
    TargetCurveData targetCurveData;
    EliminateFairyAnimationData eliminateFairyAnimationData;
    BlendPropAnimationData blendPropAnimationData;
    BombAnimationData bombAnimationData;
    MultiBombAnimationData multiBombAnimationData;
    RainbowAnimationData rainbowAnimationData;
    AirPlaneAnimationData airPlaneAnimationData;
    MultiRainbowAnimationData multiRainbowAnimationData;
    CoverSwitchAnimationData coverSwitchAnimationData;
    AirplaneSwitchToAirplaneData airplaneSwitchToAirplaneData;
    BombSwitchToBombAnimData bombSwitchToBombAnimData;
    StripSwitchToStripAnimData stripSwitchToStripAnimData;
    StripSwitchToBombAnimData stripSwitchToBombAnimData;
    DoubleRainbowSwitchAnimationData doubleRainbowSwitchAnimationData;
    DropAnimationData dropAnimationData;
    SpringbackAnimationData springbackAnimationData;
    StriedHorVer11AnimationData striedHorVer11AnimationData;
    StriedHorOrVerAnimationData striedHorOrVerAnimationData;
    StripedAnimationData stripedAnimationData;
    MatchCore::StripedHorVer33AnimationData StripedHorVer33AnimationData;
    ItemMachineData itemMachineData;
    FireWorkTrailAnimData fireWorkTrailAnimData;
    DoubleAirplaneAnimationData doubleAirplaneAnimationData;
    MagicHatLineAnimaData magicHatLineAnimaData;
    SingleExplodeItemData singleExplodeItemData;
    AreaExplodeItemData areaExplodeItemData;
    RegenFieldItemData regenFieldItemData;
    FreeMoveItemData freeMoveItemData;
    AICheckData aiCheckData;
    CombineAnimData combineAnimData;
    ChocolateAnimData chocolateAnimData;
    BubbleLineAnimaData bubbleLineAnimaData;
    RegenFieldAnimData regenFieldAnimData;
    MatchCore::PackageAnimationData PackageAnimationData;
    MatchCore::MarmaladeAnimationData MarmaladeAnimationData;
    MatchCore::MultiColorAnimationData MultiColorAnimationData;
    ItemMoveAnimationData itemMoveAnimationData;
    MatchCore::PackageAnimationData multiPackageAnimationData;
    DoubleMulticolorAnimationData doubleMulticolorAnimationData;
    SwitchToMarmaladeActionAnimationData switchToMarmaladeActionAnimationData;
    SwitchToMarmaladeActionAnimationData switchToMulticolorActionAnimationData;
    DoubleItemSwitchActionAnimationData doubleItemSwitchActionAnimationData;
    DoublePackageSwitchActionAnimationData doublePackageSwitchActionAnimationData;
    TransitionData transitionData;
};
ENGINE_JSON_RECORD(GameAnimationData, baseSwitchActionAnimationData, winAfterAwardAnimationData,
    targetCurveData, eliminateFairyAnimationData, blendPropAnimationData, bombAnimationData,
    multiBombAnimationData, rainbowAnimationData, airPlaneAnimationData, multiRainbowAnimationData,
    coverSwitchAnimationData, airplaneSwitchToAirplaneData, bombSwitchToBombAnimData,
    stripSwitchToStripAnimData, stripSwitchToBombAnimData, doubleRainbowSwitchAnimationData,
    dropAnimationData, springbackAnimationData, striedHorVer11AnimationData, striedHorOrVerAnimationData,
    stripedAnimationData, StripedHorVer33AnimationData, itemMachineData, fireWorkTrailAnimData,
    doubleAirplaneAnimationData, magicHatLineAnimaData, singleExplodeItemData, areaExplodeItemData,
    regenFieldItemData, freeMoveItemData, aiCheckData, combineAnimData, chocolateAnimData,
    bubbleLineAnimaData, regenFieldAnimData, PackageAnimationData, MarmaladeAnimationData,
    MultiColorAnimationData, itemMoveAnimationData, multiPackageAnimationData, doubleMulticolorAnimationData,
    switchToMarmaladeActionAnimationData, switchToMulticolorActionAnimationData,
    doubleItemSwitchActionAnimationData, doublePackageSwitchActionAnimationData, transitionData)

} // namespace MatchCore
