#include "frame/events/GameEvent.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(GameEvent, FieldsWhoseTextDiffersFromTheirName)
{
    struct Case {
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        { Native::GameEvent::GenMapFinish, "LoadMapFinish" },
        { Native::GameEvent::OnCloseShowRewardWindow, "HideShowRewardWindowAck" },
        { Native::GameEvent::OnCloseSignInWindow, "HideSignInWindowAck" },
        { Native::GameEvent::CompletedSwitchGuide, "CompleteSwitchGuide" },
        { Native::GameEvent::GetLevelWindowWorldPosReq, "GetLevelWindowPosReq" },
        { Native::GameEvent::InterruptScoreCombo, "PlayerTakeAction" },
        { Native::GameEvent::CastOneTimesEliminateCombo, "CastOneTimesEliminate" },
        { Native::GameEvent::SheildUIInput, "SheildUIOperation" },
        { Native::GameEvent::UPDATE_SCOREUI, "UpdateScoreUI" },
        { Native::GameEvent::SHOW_COIN, "ShowCoin" },
        { Native::GameEvent::SHOW_SCORE, "ShowScore" },
        { Native::GameEvent::RESET_SCORE_UI, "ResetScoreUI" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.field), c.text);
}

TEST(GameEvent, OtherFieldsSendTheirOwnNameLetterForLetter)
{
    EXPECT_EQ(std::string(Native::GameEvent::DownLoadAssetFinsh), "DownLoadAssetFinsh");
    EXPECT_EQ(std::string(Native::GameEvent::GetActivityDataACK), "GetActivityDataACK");
    EXPECT_NE(std::string(Native::GameEvent::GetActivityDataACK), "GetActivityDataAck");
    EXPECT_EQ(std::string(Native::GameEvent::StartLevelAck), "StartLevelAck");
    EXPECT_EQ(std::string(Native::GameEvent::FinishLevelAck), "FinishLevelAck");
    EXPECT_EQ(std::string(Native::GameEvent::ClearSheildUIInput), "ClearSheildUIInput");
    EXPECT_EQ(std::string(Native::GameEvent::Gen_Star_UI), "Gen_Star_UI");
    EXPECT_EQ(std::string(GameEvent::TAGBUTTON_CLICK), "TagButtonClick");
}
