#pragma once

#include <string>

namespace Engine {

// A loaded sound, shared by every source that plays it. Backends that hold sample data derive
// from it; the headless backend uses it as it is. Identity object: compared by address.
class AudioClip {
public:
    // `name` is the file name without folder and extension; `length` in seconds.
    AudioClip(std::string name, float length)
        : name_(std::move(name))
        , length_(length)
    {
    }
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

} // namespace Engine
