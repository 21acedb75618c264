#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine::Services {

// What an outside service raises when a test has switched its failure on.
class ServiceError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record an outside-service stand-in keeps of what it is asked: one JSON object a line,
// appended to `fileName` in the data folder, so a tester can read every call the game made.
// Main thread only.
class ServiceRecord final {
public:
    explicit ServiceRecord(std::string fileName);

    // Appends `line` (written as one line) and flushes it.
    void Write(const nlohmann::ordered_json& line) const;
    std::filesystem::path Path() const;

private:
    std::string fileName_;
};

} // namespace Engine::Services
