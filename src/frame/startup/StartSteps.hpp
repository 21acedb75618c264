#pragma once

// Every start step of the two start-up chains.
#include "frame/startup/AutoLogin.hpp"
#include "frame/startup/DownloadGameAssets.hpp"
#include "frame/startup/DownloadGameDatas.hpp"
#include "frame/startup/InitHotfixManagers.hpp"
#include "frame/startup/InitHotfixRuntime.hpp"
#include "frame/startup/InitLocalManagers.hpp"
#include "frame/startup/LoadGameAssets.hpp"
#include "frame/startup/ProcessGameVersions.hpp"
#include "frame/startup/ReStartGame.hpp"
#include "frame/startup/RequestInterface.hpp"
#include "frame/startup/SetGameSettings.hpp"
#include "frame/startup/StartGame.hpp"
#include "frame/startup/StartLevel.hpp"
