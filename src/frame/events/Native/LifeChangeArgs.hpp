#pragma once

namespace Native {

enum class LifeAddType { NativeIncrease = 0, OtherWay = 1 };

// Payload of LifeCountChanged: how the lives changed. Only OtherWay (granted by the server) plays
// the purchase sound.
struct LifeChangeArgs final {
    LifeAddType changeType = LifeAddType::NativeIncrease;
};

} // namespace Native
