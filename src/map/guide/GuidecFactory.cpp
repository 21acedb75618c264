/*
 * Maps the kind number of a guide table row to a new guide object through one switch. The object
 * comes back without its row: the caller has to call Init on it before offering it any hook, as
 * GuideManager::Init does.
 */
#include "map/guide/GuidecFactory.hpp"

#include "map/guide/GuideTypes.hpp"
#include "map/guide/LevelGuides.hpp"
#include "map/guide/WindowGuides.hpp"

namespace HotfixModule {

std::unique_ptr<BaseGuide> GuidecFactory::GetGuideByType(int guideType)
{
    // GuideType has int as its fixed underlying type, so casting any table number is well defined;
    // 999, for instance, matches no case and falls through to the null at the end. Leaving out a
    // default label lets compilers warn when a new enumerator has no case here.
    switch (static_cast<GuideType>(guideType)) {
    case GuideType::LightSquareGuide:
        return std::make_unique<LightSquareGuide>();
    case GuideType::LightRemainStepGuide:
        return std::make_unique<LightRemainStepGuide>();
    case GuideType::LightLevelTargetGuide:
        return std::make_unique<LightLevelTargetGuide>();
    case GuideType::SwitchSquareGuide:
        return std::make_unique<SwitchSquareGuide>();
    case GuideType::DoubleClickSquareGuide:
        return std::make_unique<ClickSquareGuide>();
    case GuideType::UseItemBeforeBattleByAdsGude:
        return std::make_unique<UseItemByAdsBeforeBattleGuide>();
    case GuideType::ClickNormalItemBeforeItemGuide:
        return std::make_unique<ClickNormalItemBeforeItemGuide>();
    case GuideType::EnterLevelGuideInPreBattleWindowGuide:
        return std::make_unique<EnterLevelGuideInPreBattleWindowGuide>();
    case GuideType::ClickItemInBattleGuide:
        return std::make_unique<ClickItemInBattleGuide>();
    case GuideType::UseLittleHammerInBattleGuide:
        return std::make_unique<UseLittleHammerInBattleGuide>();
    case GuideType::ClickLuckyWheelIconGuide:
        return std::make_unique<ClickLuckyWheelGuide>();
    case GuideType::UseLuckyWheelGuide:
        return std::make_unique<UseLuckyWheelGuide>();
    case GuideType::ClickFreeGiftCoinGuide:
        return std::make_unique<ClickFreeGiftIconGuide>();
    case GuideType::UseFreeGiftGuide:
        return std::make_unique<UseFreeGiftGuide>();
    case GuideType::UseStarGiftGuide:
        return std::make_unique<UseStarGiftGuide>();
    case GuideType::None:
        break;
    }
    // Reached for None and for unlisted numbers; the caller must test for null.
    return nullptr;
}

} // namespace HotfixModule
