#include "frame/startup/InitHotfixManagers.hpp"

#include "frame/hotfix/HotfixAdapter.hpp"

void InitHotfixManagers::Execute()
{
    HotfixAdapter::InitHotfixManagers();
    ExecuteFinish();
}
