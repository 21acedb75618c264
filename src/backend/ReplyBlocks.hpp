#pragma once

#include "frame/startup/IBackendServices.hpp"

#include <nlohmann/json.hpp>

#include <optional>

// The blocks of a reply's `data` that several families share, each copied into the profile
// (PersistantData). A block applies only when `data` holds its key; list entries apply in order.
// A block whose values have the wrong JSON types is logged with its family and skipped (what was
// applied before stays). Main thread only.
class ReplyBlocks final {
public:
    ReplyBlocks() = delete;

    // "user": userId, diamond, coin, life, star, then the regain stamp from `timestamp`; diamond,
    // coin and life through their setters. `announceLifeGain`: a rise of lives first sends
    // LifeCountChanged with the change type OtherWay.
    static void User(const char* family, const nlohmann::json& data, bool announceLifeGain = false);
    static void Items(const char* family, const nlohmann::json& data);
    static void Buffs(const char* family, const nlohmann::json& data);
    // "level": the new record, also returned.
    static std::optional<LevelInfoData> Level(const char* family, const nlohmann::json& data);
    static void Levels(const char* family, const nlohmann::json& data);
    static void Guides(const char* family, const nlohmann::json& data);
    // "ads" as a list or as one record.
    static void Ads(const char* family, const nlohmann::json& data);
    static void Rewards(const char* family, const nlohmann::json& data);
};
