#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A call by name that could not be made. The frame or step boundary catches it and logs what().
class InvokeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The named type or operation is not registered; `Name()` is the full missing name
// ("HotfixModule.UIManager" or "HotfixModule.UIManager.ShowWindow").
class MissingMemberError final : public InvokeError {
public:
    MissingMemberError(const std::string& what, std::string name)
        : InvokeError(what)
        , name_(std::move(name))
    {
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// An argument is missing or has a type the operation cannot take.
class ArgumentError final : public InvokeError {
public:
    using InvokeError::InvokeError;
};

} // namespace Engine
