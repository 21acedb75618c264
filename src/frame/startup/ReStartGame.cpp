#include "frame/startup/ReStartGame.hpp"

#include "engine/core/Log.hpp"

void ReStartGame::Execute()
{
    Engine::Debug::Log("GameReStart!");
    ExecuteFinish();
}
