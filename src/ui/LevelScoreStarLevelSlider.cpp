/*
 * Builds and drives a score bar whose star markers stand at the score thresholds of the level row.
 * Init stores the bar object and a copy of the row, then rebuilds the markers, which ends by
 * drawing score 0. UpdateSlider later refreshes the fill and each marker's lit state from a
 * running score. Both work against the same full score, so a marker lights just as the fill's
 * share reaches the marker's place on the bar. Without thresholds neither does anything.
 */
#include "ui/LevelScoreStarLevelSlider.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIConfig.hpp"

namespace HotfixModule {

namespace {

// Gives null when the marker has no such part; an ObjectRef built from it then stays empty and
// SetShown passes over it.
Engine::GameObject* Part(Engine::GameObject& root, const char* name)
{
    Engine::Transform* found = TransformExt::FindTransform(root.transform(), name);
    return found ? &found->gameObject() : nullptr;
}

void SetShown(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

} // namespace

void LevelScoreStarLevelSlider::Init(Engine::GameObject* slider, const GameDataModule::LevelData* levelData)
{
    _sliderTransform = slider;
    _progressImg = slider ? slider->GetComponent<Engine::UI::Image>() : nullptr;
    // The row is copied, so later updates don't depend on the caller's pointer; a null row clears
    // the old copy.
    if (levelData)
        curLevelData = *levelData;
    else
        curLevelData.reset();
    GenLevelAllStar();
}

void LevelScoreStarLevelSlider::GenLevelAllStar()
{
    if (!curLevelData || curLevelData->starNeedScoreList.empty())
        return;
    // The old marker objects go before the list is cleared, since the list holds the references
    // needed to destroy them.
    for (auto it = _allStarList.rbegin(); it != _allStarList.rend(); ++it)
        Engine::GameObject::Destroy(it->_rTrans.Get());
    _allStarList.clear();
    // The last threshold is taken as the highest, so the list has to be in ascending order. With
    // 3000 last, the full score is 3600, leaving room on the bar beyond the final star.
    _fullScore = static_cast<int>(static_cast<float>(curLevelData->starNeedScoreList.back()) * 1.2f);
    Engine::GameObject* bar = _sliderTransform.Get();
    auto* barRect = bar ? bar->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const float width = barRect ? barRect->sizeDelta().x : 0.f;
    const std::string path = std::string(UIConfig::UIPrefabPath) + "ScoreStarPrefab";
    for (const int threshold : curLevelData->starNeedScoreList) {
        Engine::GameObject* marker = ResourceManager::AssetLoader().LoadObj(path);
        if (!marker) {
            LogManager::LogError("LevelScoreStarLevelSlider: no template " + path);
            // Every marker comes from the same path, so one failed load ends the loop; markers
            // already built stay and are still updated below.
            break;
        }
        marker->transform().SetParent(bar ? &bar->transform() : nullptr, false);
        marker->transform().SetLocalScale({ 0.6f, 0.6f, 0.6f });
        // Anchored x runs from minus half the width to plus half. On a bar 400 wide with a full
        // score of 3600, threshold 900 lands at -200 + 400 * 0.25 = -100. The max keeps the
        // divisor from being zero.
        if (auto* rect = marker->GetComponent<Engine::UI::RectTransform>())
            rect->SetAnchoredPosition({ -width / 2.f
                    + width * (static_cast<float>(threshold) / static_cast<float>(std::max(_fullScore, 1))),
                0.f });
        StarInfo star;
        star._rTrans = marker;
        star._needScore = threshold;
        star._lightStarObj = Part(*marker, "_StarImg");
        star._starBgObj = Part(*marker, "_BG");
        star._starScorePanel = Part(*marker, "_ScorePanel");
        star._getStarBlingObj = Part(*marker, "_LightEffectPos");
        if (Engine::GameObject* text = Part(*marker, "_ScoreText"))
            if (auto* label = text->GetComponent<Engine::UI::Text>())
                label->SetText(std::to_string(threshold));
        SetShown(star._starScorePanel, false);
        _allStarList.push_back(star);
    }
    UpdateSlider(0);
}

void LevelScoreStarLevelSlider::UpdateSlider(int curTotalScore)
{
    if (!curLevelData || curLevelData->starNeedScoreList.empty())
        return;
    // The share is passed on unclamped, so a score beyond the full score asks for more than 1.
    if (Engine::UI::Image* fill = _progressImg.Get())
        fill->SetFillAmount(
            _fullScore > 0 ? static_cast<float>(curTotalScore) / static_cast<float>(_fullScore) : 0.f);
    for (const StarInfo& star : _allStarList) {
        // Reaching the threshold exactly already lights the star; the background shows just while
        // it is unlit.
        const bool lit = curTotalScore >= star._needScore;
        SetShown(star._lightStarObj, lit);
        SetShown(star._getStarBlingObj, lit);
        SetShown(star._starBgObj, !lit);
    }
}

void LevelScoreStarLevelSlider::CloseAllScorePanel()
{
    for (const StarInfo& star : _allStarList)
        SetShown(star._starScorePanel, false);
}

// Counts from the live state of the star objects, not from a score, so it reflects the last
// UpdateSlider; a marker whose star object is gone counts as unlit.
std::size_t LevelScoreStarLevelSlider::LitCount() const
{
    std::size_t lit = 0;
    for (const StarInfo& star : _allStarList)
        if (const Engine::GameObject* live = star._lightStarObj.Get())
            lit += live->activeSelf() ? 1 : 0;
    return lit;
}

} // namespace HotfixModule
