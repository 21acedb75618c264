/*
 * Sends the start-level request for the profile's user and turns its reply, or the local answer,
 * into broadcasts. Both paths send the acknowledgement before hiding the loading mask.
 */
#include "backend/StartLevelEvent.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/ReplyReader.hpp"
#include "frame/events/Native/GameEvent.hpp"

void StartLevelEvent::SendEvent(int levelId)
{
    LogManager::Log("<color=red>StartLevelEvent SendEvent</color>");
    Send({ PersistantData::userId(), levelId });
}

void StartLevelEvent::AddParams(const Args& args, ParamMap& param)
{
    param.Add("userId", args.userId);
    param.Add("levelId", args.levelId);
}

void StartLevelEvent::OnReply(const Args& /*args*/, const std::string& res, const ParamMap& /*param*/)
{
    const ReplyReader reply(
        "StartLevelAck resJsonString", res, ReplyReader::Test::Strict, ReplyReader::FailureLog::MessageText);
    auto& bus = Engine::MessageBus::Instance();
    if (reply.Success()) {
        // The profile is updated before the acknowledgement, so its listeners already see the new
        // user and item values.
        ReplyBlocks::User(ClassName, reply.Data());
        ReplyBlocks::Items(ClassName, reply.Data());
        bus.Broadcast(ACK);
    }
    // Stands outside the success test so that a refused or malformed reply also lifts the mask;
    // only a malformed one then shows the error.
    bus.Broadcast(Native::GameEvent::HideLoadingMask);
    if (reply.Malformed())
        ShowReplyError();
}

void StartLevelEvent::AnswerLocally(const Args& /*args*/)
{
    AnswerLater([] {
        auto& bus = Engine::MessageBus::Instance();
        bus.Broadcast(ACK);
        bus.Broadcast(Native::GameEvent::HideLoadingMask);
    });
}
