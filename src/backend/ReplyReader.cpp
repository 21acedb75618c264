#include "backend/ReplyReader.hpp"

#include "backend/LogRedaction.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/JsonRecord.hpp"
#include "frame/runtime/LogManager.hpp"

ReplyReader::ReplyReader(
    std::string_view prefix, const std::string& res, Test test, FailureLog failureLog, bool throughLogManager)
{
    const std::string line = std::string(prefix) + LogRedaction::Body(res);
    if (throughLogManager)
        LogManager::Log(line);
    else
        Engine::Debug::Log(line);
    // A reply nested too deep is not parsed: it counts as malformed like any other.
    envelope_ = Engine::Json::WithinDepth(res) ? nlohmann::json::parse(res, nullptr, false)
                                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!envelope_.is_object()) {
        malformed_ = true;
        LogManager::LogError(std::string(prefix) + ": the reply is not a JSON object");
        envelope_ = nlohmann::json::object();
        return;
    }
    success_ = test == Test::Strict ? StrictSuccess(envelope_) : LenientSuccess(envelope_);
    if (success_) {
        const auto it = envelope_.find("data");
        if (it != envelope_.end() && it->is_object()) {
            data_ = *it;
            return;
        }
        success_ = false;
        malformed_ = true;
        LogManager::LogError(std::string(prefix) + ": the reply has no data object");
        return;
    }
    const auto message = envelope_.find("message");
    switch (failureLog) {
    case FailureLog::MessageJson:
        LogManager::LogError(message != envelope_.end() ? message->dump() : "null");
        break;
    case FailureLog::MessageText:
        LogManager::LogError(message != envelope_.end() ? TextOf(*message) : std::string());
        break;
    case FailureLog::CodeText:
        LogManager::LogError("code == " + CodeText());
        break;
    case FailureLog::None:
        break;
    }
}

std::string ReplyReader::CodeText() const
{
    const auto it = envelope_.find("code");
    return it == envelope_.end() ? std::string() : TextOf(*it);
}

bool ReplyReader::StrictSuccess(const nlohmann::json& envelope)
{
    const auto it = envelope.find("code");
    return it != envelope.end() && it->dump() == "200";
}

bool ReplyReader::LenientSuccess(const nlohmann::json& envelope)
{
    const auto it = envelope.find("code");
    return it != envelope.end() && TextOf(*it) == "200";
}

std::string ReplyReader::TextOf(const nlohmann::json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}
