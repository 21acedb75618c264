#pragma once

#include "analytics/CatalogueSink.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

using namespace MatchCore::Statistics;

// A sink of the given kind that writes each event it would send as one line:
// "name key=value ..." with "key#=value" for the values sent as integers.
class RecordingSink final : public CatalogueSink {
public:
    RecordingSink(SinkKind kind, std::vector<std::string>& lines, bool throws = false)
        : CatalogueSink(kind)
        , lines_(lines)
        , throws_(throws)
    {
    }

    void Init(const Text& usrId) override { lines_.push_back("Init " + usrId); }

protected:
    void Deliver(const AnalyticsEvent& event) override
    {
        if (throws_)
            throw std::runtime_error("sink down");
        std::string line = event.name;
        for (const EventParameter& parameter : event.parameters) {
            std::string value = parameter.text;
            // The level's duration is wall-clock seconds: a test may cross a second.
            if (parameter.key == "duration" && event.operation == "ExitLevel"
                && (value == "0" || value == "1"))
                value = "D";
            line += " " + parameter.key + (parameter.integer ? "#=" : "=") + value;
        }
        lines_.push_back(line);
    }

private:
    std::vector<std::string>& lines_;
    bool throws_;
};

} // namespace TestSupport
