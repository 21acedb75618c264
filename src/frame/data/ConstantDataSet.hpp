#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// Typed constants (row 1 is kept by the data manager; the game reads its constants by key instead).
struct ConstantData {
    int id = 0;
    int CapOfLife = 0;
    int FirstStars = 0;
    int FirstGems = 0;
    int RewardedGems = 0;
    std::vector<int> LifeBuffList;
    int SceneCameraPosX = 0;
    int SceneCameraPosY = 0;
    int SceneCameraAreaTop = 0;
    int SceneCameraAreaBottom = 0;
    int SceneCameraAreaLeft = 0;
    int SceneCameraAreaRight = 0;
    bool IsDebug = false;
    int MaxLevelBonus = 0;
    int StartBoostAdsUnlock = 0;
    std::vector<float> combineEliminateComboRatioList;
    std::vector<float> explosionEliminateComboRatioList;
    std::vector<float> otherEliminateComboRatioList;
    std::vector<float> chargeComboRatioList;
    bool isAddComboCountForExplosion = false;
    std::vector<float> genPropScoreInRewardRatioList;
    float remainStepScoreRatio = 0.0f;
    std::vector<std::string> comboTipImgList;
    bool isShowUIAboutScore = false;
    float scoreConvertCoinRatio = 0.0f;
    bool isScoreCanConvertCoin = false;
};
ENGINE_JSON_RECORD(ConstantData, id, CapOfLife, FirstStars, FirstGems, RewardedGems, LifeBuffList,
    SceneCameraPosX, SceneCameraPosY, SceneCameraAreaTop, SceneCameraAreaBottom, SceneCameraAreaLeft,
    SceneCameraAreaRight, IsDebug, MaxLevelBonus, StartBoostAdsUnlock, combineEliminateComboRatioList,
    explosionEliminateComboRatioList, otherEliminateComboRatioList, chargeComboRatioList,
    isAddComboCountForExplosion, genPropScoreInRewardRatioList, remainStepScoreRatio, comboTipImgList,
    isShowUIAboutScore, scoreConvertCoinRatio, isScoreCanConvertCoin)

// The typed constants rows; the data manager keeps row 1.
class ConstantDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ConstantDataSet";

    // Reads ConstantDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ConstantDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ConstantData* GetConstantDataByID(int id) const;

    std::vector<ConstantData> ConstantDataList;
    std::unordered_map<int, ConstantData> ConstantDataDict;
};

} // namespace GameDataModule
