#pragma once

namespace HotfixModule {

// Whether the player may operate the interface: false while the input shield holds a reason
// (map dragging reads it). One per Runtime. Main thread only.
class UIHelper final {
public:
    static UIHelper& Instance();

    bool IsCanOperationUI() const { return _isCanOperationUI; }
    void SetOperationState(bool canOperate) { _isCanOperationUI = canOperate; }

private:
    bool _isCanOperationUI = true;
};

} // namespace HotfixModule
