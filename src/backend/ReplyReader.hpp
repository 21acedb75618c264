#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Reads a reply envelope {"code", "message", "data"} for a family's reply handler.
class ReplyReader final {
public:
    enum class Test { Strict, Lenient };
    // How a failed test is logged: `message` as JSON (a text keeps its quotes), as plain text,
    // "code == " and the code, or not at all.
    enum class FailureLog { MessageJson, MessageText, CodeText, None };

    // Logs `prefix` directly followed by the (redacted) reply to the engine log, parses it and
    // runs the success test. A reply that is not a JSON object, or that passes without a `data`
    // object, is logged as an error and counts as a failure (`Malformed`).
    ReplyReader(std::string_view prefix, const std::string& res, Test test, FailureLog failureLog,
        bool throughLogManager = false);

    bool Success() const { return success_; }
    // The reply could not be read as an envelope of its family.
    bool Malformed() const { return malformed_; }
    // The envelope's `data` (an empty object unless the reply succeeded).
    const nlohmann::json& Data() const { return data_; }
    const nlohmann::json& Envelope() const { return envelope_; }
    // The text form of `code` ("200" for the number and for the text alike).
    std::string CodeText() const;

    // strict: `code` written back as JSON is "200"; lenient: its text form is "200".
    static bool StrictSuccess(const nlohmann::json& envelope);
    static bool LenientSuccess(const nlohmann::json& envelope);
    // The text form of a JSON value: a text without quotes, anything else as JSON.
    static std::string TextOf(const nlohmann::json& value);

private:
    nlohmann::json envelope_;
    nlohmann::json data_ = nlohmann::json::object();
    bool success_ = false;
    bool malformed_ = false;
};
