#pragma once

#include "backend/BuffEffect.hpp"
#include "backend/BuffSaveData.hpp"
#include "frame/tools/DateTime.hpp"

#include <any>

// Answers questions about the player's buffs by what they give. A buff is running while its
// buff-table row is of the effect asked and now lies before its end (in whole seconds). Every buff
// id in the profile is expected to have a row; a record without one is logged and counts as not
// running. Main thread only.
// Payload of "GetUnlimitBuffInfoReq": the end of the running unlimited-life buff (now without one).
struct UnlimitedBuffArgs {
    DateTime unlimitedBuffEndTime;
};

class BuffManager final {
public:
    BuffManager() = delete;

    // Listens for "SendGetUnlimitBuffInfoReq" (once per run, however often it is called).
    static void Init();
    // Answers "SendGetUnlimitBuffInfoReq" with "GetUnlimitBuffInfoReq" and an UnlimitedBuffArgs
    // holding GetBuffEndTime(UnlimitedLife).
    static void SendUnlimitBuffInfo(const std::any& message);

    // Some record is a running buff of `effect`.
    static bool HasBuff(BuffEffect effect);
    // The first running buff of `effect` in buff-id order, or an empty record (buffID 0).
    static BuffSaveData GetBuff(BuffEffect effect);
    // The end (local time) of GetBuff(effect); now when there is none.
    static DateTime GetBuffEndTime(BuffEffect effect);
    // Uses up the running buff of `effect` when its row is single-use: sends the stop-buff request
    // for it through the bridge. A time-limited buff stays.
    static void TakeBuff(BuffEffect effect);

    // The buff effect of a booster kind (an ItemEffectType value): MultipleBomb 1 ->
    // EntrancePackages, MultipleStrip 2 -> EntranceStripes, MultipleAirPlane 3 ->
    // EntranceMarmalade, MultipleRainbow 4 -> EntranceMulticolor, any other -> None.
    static BuffEffect GetBuffEffect(int itemEffectType);
    // HasBuff and TakeBuff for a booster kind, through GetBuffEffect.
    static bool HasBuff(int itemEffectType) { return HasBuff(GetBuffEffect(itemEffectType)); }
    static void TakeBuff(int itemEffectType) { TakeBuff(GetBuffEffect(itemEffectType)); }
    static DateTime GetBuffEndTime(int itemEffectType)
    {
        return GetBuffEndTime(GetBuffEffect(itemEffectType));
    }
};
