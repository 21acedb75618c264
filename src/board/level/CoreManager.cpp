/*
 * Takes a level attempt from loading to win or loss as a state machine: the entry work of a state
 * runs inside the state change and often makes the next change itself. Outside that chain, goal
 * messages trigger the win test, and a polling routine waits until the board is at rest, then ends
 * the turn, tests for the loss or moves on to boosters or the win bonus. The state and the board
 * in play are written to the shared board context. InitLevel has to come before StartLevel or
 * RestartLevel, because building needs the loaded record and an emptied board list.
 */
#include "board/level/CoreManager.hpp"

#include "board/ai/AITool.hpp"
#include "board/data/CoreTool.hpp"
#include "board/data/DataLoader.hpp"
#include "board/data/FillType.hpp"
#include "board/data/LevelDataChecker.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/gift/PresentedItemToPlayerManager.hpp"
#include "board/goalfly/LevelTargetAnimTool.hpp"
#include "board/goals/FieldTargetCounter.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/input/GuideHelper.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/BaseItem.hpp"
#include "board/level/IWinAfterAward.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/replay/LevelLog.hpp"
#include "board/score/ScoreManager.hpp"
#include "board/show/SetBackground.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/events/Native/LevelWindowUIPosArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <string>

namespace MatchCore {

namespace {
constexpr float kInitFinishDelay = 2.f;
constexpr float kCheckInterval = 1.f;
constexpr float kCheckShortInterval = 0.05f;
// Counted from the end of the goal animations, so a goal completed late can still win the level
// before the loss is tested.
constexpr float kLoseTestDelay = 0.5f;
constexpr float kChangeSubLevelDelay = 1.5f;
} // namespace

CoreManager::~CoreManager()
{
    // The listeners hold entities whose fall paths point into this controller's squares: they
    // go first, while the squares still stand (a controller destroyed without a quit).
    if (Engine::Runtime::Exists() && Engine::Runtime::Current().Has<BoardContext>())
        BoardContext::Instance().ClearLevel();
}

void CoreManager::OnApplicationQuit()
{
    ClearLevel();
}

void CoreManager::Init(std::function<void()> InitFinish)
{
    if (isInited) {
        if (InitFinish)
            InitFinish();
        return;
    }
    _debugSetting = Data::DataLoader::LoadDebugSettingData();
    BoardContext::Instance().SetGameAnimationData(Data::DataLoader::LoadGameAnimationData());
    // A listener that leaves may set the board moving again, so a waiting check begins its
    // interval anew instead of looking too early.
    BoardContext::Instance().SetFieldListenerRemovedHandler([this] { RestartCheckFallEndEvent(); });
    LevelTargetAnimTool::Instance().Init();
    PresentedItemToPlayerManager::Instance().Init();
    Engine::MessageBus& bus = Engine::MessageBus::Instance();
    // The message is only a signal; CheckGameWin reads the goals from the shared counter.
    bus.AddListener(Native::GameEvent::UpdateLevelTarget, [this](const std::any&) { CheckGameWin(); });
    bus.AddListener(
        Native::GameEvent::FinishLevelAck, [this](const std::any& payload) { OnFinishLevelAck(payload); });
    bus.AddListener(Native::GameEvent::HideLoadingMask, [this](const std::any&) { OnLoadingMaskHidden(); });
    bus.AddListener(Native::GameEvent::PopupWordsWindowOnHide, [this](const std::any& payload) {
        // The pointer form of any_cast gives null for an empty or differently typed payload
        // instead of throwing, so only a bool that is true starts the award.
        if (const bool* completed = std::any_cast<bool>(&payload); completed && *completed)
            ShowWinAfterAward();
    });
    // Reply to the request sent on entering FillEmpty; until it arrives the stored point keeps its
    // earlier value.
    bus.AddListener(Native::GameEvent::GetLevelWindowWorldPosAck, [this](const std::any& payload) {
        if (const auto* args = std::any_cast<Native::LevelWindowUIPosArgs>(&payload))
            _limitUIViewport = { args->LimitViewport.x, args->LimitViewport.y };
    });
    // The picture behind the board; the game goes on without one.
    if (Engine::GameObject* background = ResourceManager::AssetLoader().LoadObj(
            std::string(MatchGlobalData::PREFAB_FOLDER) + "Background", true)) {
        _background = Engine::ObjectRef(background);
        background->SetActive(false);
        if (SetBackground* fit = background->GetComponent<SetBackground>()) {
            _bgController = Engine::ComponentRef<SetBackground>(fit);
            fit->BGAdpter();
        }
    }
    // The callback is moved into the completion handler and must not be used in this method after
    // this statement. Its delay is a scheduler call, so a ClearLevel during those two seconds
    // cancels it.
    ObjectPoolManager::Instance().Init(
        [InitFinish = std::move(InitFinish)] { CoroutineManager::DelayToDo(kInitFinishDelay, InitFinish); });
    CoreTouchHandler::Instance().Init();
    isInited = true;
}

const MatchCore::GameAnimationData& CoreManager::GameAnimationData() const
{
    return BoardContext::Instance().GameAnimationData();
}

void CoreManager::InitLevel(const StartLevelData* data)
{
    if (!data) {
        LogManager::LogError("没有关卡信息");
        return;
    }
    // Stored before the state change, because the InitLevel entry looks the level up by this id
    // and runs to its end inside ChangeGameState.
    _currentLevelID = data->LevelID;
    _preItemDict = data->PreItemDict;
    ChangeGameState(MatchCore::GameState::InitLevel);
    IAnalyticsServices* statistics = ServiceSlot<IAnalyticsServices>::Get();
    // By now the load has succeeded or failed; a refused level has no record and is not reported
    // as entered.
    if (!statistics || !_currentLevelData)
        return;
    std::map<int, std::string> preItems;
    for (const auto& [itemID, kind] : _preItemDict)
        preItems.emplace(itemID, EnumName(kind));
    // Two ids go out: the one the attempt was started with and the one kept in the level record.
    statistics->EnterLevel(_currentLevelID, _currentLevelData->LevelID, preItems);
}

int CoreManager::GetFailedCount() const
{
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    return backend ? backend->GetFailedCount(_currentLevelID) : 0;
}

std::vector<MatchCore::Statistics::LevelTargetInfo> CoreManager::GetAllFieldTargetCount() const
{
    std::vector<MatchCore::Statistics::LevelTargetInfo> goals;
    for (const Target::FieldTargetCounter* counter :
        BoardContext::Instance().LevelTargetCounter().GetAllFieldTargets())
        for (const Target::LevelTarget& goal : counter->CurrentLevelTargets())
            goals.push_back({ EnumName(goal.LevelTargetType()), goal.CurrentTargetCount() });
    return goals;
}

void CoreManager::ReportExitLevel(MatchCore::Statistics::LevelEndType endType, int remainStep) const
{
    if (IAnalyticsServices* statistics = ServiceSlot<IAnalyticsServices>::Get();
        statistics && _currentLevelData)
        statistics->ExitLevel(_currentLevelID, _currentLevelData->LevelID, endType, remainStep,
            GetAllFieldTargetCount(), ScoreManager::Instance().CurLevelTotalScore());
}

void CoreManager::StartLevel()
{
    ChangeGameState(MatchCore::GameState::PreLevel);
}

void CoreManager::RestartLevel()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowAppearAni);
    AudioManager::Instance().PlayOneShot("FlightFlightCombo");
    ChangeGameState(MatchCore::GameState::PreLevel);
}

void CoreManager::ClearLevel()
{
    AITool::Instance().StopPossibleCombines();
    StopCheckFallEndEvent();
    // Stopping the check ends its routine but leaves both flags as they were. Left up, the first
    // would keep IsFieldStatic false, and the second would make the next StartCheckFallEndEvent
    // call EnforceFallEnd on the board then in play.
    _isCheckingFallEndEvent = false;
    _executeEnforceFallEndEvent = false;
    _activatedItem.reset();
    _awaitingFinishLevelAck = false;
    for (const std::unique_ptr<Field>& field : _fieldList)
        field->ClearField();
    // Destroys the boards after each has cleared itself; a Field pointer taken earlier from
    // CurrentField or FieldList must not be used from here on.
    _fieldList.clear();
    if (_winAfterAward)
        _winAfterAward->Clear();
    CombineManager::Instance().Clear();
    ObjectPoolManager::Instance().HideAllObject();
    LevelTargetAnimTool::Instance().Clear();
    if (Engine::GameObject* background = _background.Get())
        background->SetActive(false);
    BoardContext::Instance().ClearLevel();
    // Comes last so that routines and tweens started by the clearing steps above are killed as
    // well.
    KillLevelRoutines();
}

void CoreManager::KillLevelRoutines()
{
    CoroutineManager::KillAllDelayToDo();
    Engine::TweenEngine::Instance().KillAll();
}

MatchCore::GameState CoreManager::GameState() const
{
    return BoardContext::Instance().CurGameState();
}

// The state is stored before its entry work runs, so code called from there, nested changes
// included, already reads the new state. With one board, a single StartLevel call walks through
// PreLevel and PrePlay to ShowLevelTarget before it returns.
void CoreManager::ChangeGameState(MatchCore::GameState state)
{
    if (state == GameState() && state != MatchCore::GameState::InitLevel)
        return;
    // Tested before the state is stored, so a refused start changes nothing and GenLevel can read
    // the record without testing it again.
    if (state == MatchCore::GameState::PreLevel && !_currentLevelData) {
        LogManager::LogError("Level " + std::to_string(_currentLevelID) + " did not load; it does not start");
        return;
    }
    BoardContext::Instance().SetGameState(state);
    if (state != MatchCore::GameState::Pause)
        LogManager::Log("GameState." + EnumName(state));
    EnterState(state);
}

void CoreManager::EnterState(MatchCore::GameState state)
{
    using enum MatchCore::GameState;
    switch (state) {
    case InitLevel: {
        ClearLevel();
        ScoreManager::Instance().Reset();
        GuideHelper::Instance().SetCurExcuteGuideId(-1);
        const GameDataModule::LevelData* row
            = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
                _currentLevelID);
        // Dropping the previous level's record makes ChangeGameState refuse PreLevel, so the old
        // level can't start under the new id.
        if (!row) {
            _currentLevelData.reset();
            LogManager::LogError("Level " + std::to_string(_currentLevelID) + " is not in the level table");
            return;
        }
        // The result needs no test here: a failed load leaves no record, and the change to
        // PreLevel checks for one.
        LoadData(row->levelAssetId, 0);
        return;
    }
    case PreLevel:
        InitSpeed();
        GenLevel();
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LevelLoadEnd);
        ChangeGameState(PrePlay);
        return;
    case ChangeSubLevel:
        // The id moves on only when the delay ends, so CurrentField is still the finished board
        // until then. The state is no longer Playing, so board input, boosters and further win
        // tests are refused meanwhile.
        CoroutineManager::DelayToDo(kChangeSubLevelDelay, [this] {
            SetCurrentSubLevel(_currentSubLevelID + 1);
            MoveCamera();
        });
        return;
    case PrePlay:
        SetCameraAttribute();
        // With several boards the next state change is left to the end of the camera flight; a
        // single board needs no flight and goes on at once.
        if (_fieldList.size() > 1)
            MoveCamera();
        else
            ChangeGameState(ShowLevelTarget);
        return;
    case ShowLevelTarget: {
        // Without the pre-play pop-up nobody would close it: the level goes on as if it had.
        const bool shown = OpenEnforceWindow(NativeEnforceWindows::EnforcePrePlayWindow);
        AudioManager::Instance().PlayOneShot("LevelTargetShow");
        if (IsSingleLevel() && CurrentField())
            CurrentField()->ShowFieldObject();
        if (!shown)
            ChangeGameState(FillEmpty);
        return;
    }
    case FillEmpty:
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetLevelWindowWorldPosReq);
        PlayRandomBGM();
        // For the other fill types the change to GenPreProps is left to the check, which looks
        // every 0.05 s and makes it once the board is at rest. Its second argument has no effect
        // here, because the fall-end work runs only in Playing.
        if (CurrentField() && CurrentField()->FillType() != FillType::FillEmpty)
            StartCheckFallEndEvent(false, true);
        else
            ChangeGameState(GenPreProps);
        return;
    case GenPreProps:
        // The boosters fire while the state is still GenPreProps, where GameIsCanFall answers
        // false; falling is allowed again once Playing is entered.
        SetPreItem();
        ChangeGameState(Playing);
        return;
    case Playing:
        // Hints stay off while a guide runs; the rest check makes the same test again after each
        // settled turn.
        if (!GuideInLevelHelper::Instance().IsGuideExcuting())
            AITool::Instance().StartPossibleCombines();
        return;
    case PreWin:
        _limitWhenWin = _limit;
        CoroutineManager::StartCoroutineHandleSafe(WinRoutine());
        return;
    case Win:
        AudioManager::Instance().PlayBGM("Match3BonusPoints_track");
        // Ends the award speed-up, which brings the time scale back to 1 plus the game speed.
        SetAwardSpeed(0.f);
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideSkipWinAnimBtn);
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowDisappearAni);
        AudioManager::Instance().PlayOneShot("field_appear");
        FinishLevel();
        return;
    case PreLose: {
        AudioManager::Instance().StopBGM(false);
        LogManager::Log("游戏失败");
        Log::LevelLog::Instance().WinOrLose(false, 0);
        AudioManager::Instance().PlayOneShot("Match3Lose_Jingle");
        // Without the out-of-moves pop-up there is no offer to take: the player gives up.
        const bool shown = OpenEnforceWindow(NativeEnforceWindows::EnforcePreFailedWindow);
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PlayLevelWindowDisappearAni);
        if (!shown)
            ChangeGameState(Lose);
        return;
    }
    case Lose:
        LevelFailed();
        OpenEnforceWindow(NativeEnforceWindows::LevelPrepareWindow,
            Native::LevelPrepareWindowArgs(
                _currentLevelID, static_cast<int>(Native::LevelPrepareType::TryAgain)));
        ReportExitLevel(MatchCore::Statistics::LevelEndType::Fail, _limit);
        return;
    default:
        return;
    }
}

// Callers use the result to walk on themselves when no window opened, since then no answer from
// the player will continue the level.
bool CoreManager::OpenEnforceWindow(NativeEnforceWindows window, std::any data)
{
    const bool offered = HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowEnforceWindow");
    if (offered)
        HotfixAdapter::ShowEnforceWindow(static_cast<int>(window), std::move(data));
    else
        LogManager::Log(
            "CoreManager: the pop-up " + std::to_string(static_cast<int>(window)) + " is not there yet");
    return offered;
}

// Each failing path leaves _currentLevelData empty, and that emptiness is what later blocks
// PreLevel, the statistics and IsSingleLevel.
bool CoreManager::LoadData(int levelAssetId, int levelSeed)
{
    _currentLevelData = Data::DataLoader::LoadLevel(levelAssetId);
    if (!_currentLevelData)
        return false;
    const std::string fault
        = Data::LevelDataChecker::FindFault(*_currentLevelData, "Level_" + std::to_string(levelAssetId));
    if (!fault.empty()) {
        LogManager::LogError("Level_" + std::to_string(levelAssetId) + " is refused: " + fault);
        _currentLevelData.reset();
        return false;
    }
    // A seed of 77 passed in replaces the one in the file, while 0 keeps the file's. The value
    // Init returns is written back, so the log line and the level log started in GenLevel name the
    // same seed.
    _currentLevelData->Seed = RandomSeed::Init(levelSeed != 0 ? levelSeed : _currentLevelData->Seed);
    LogManager::Log(
        "Level_" + std::to_string(levelAssetId) + " seed " + std::to_string(_currentLevelData->Seed));
    _maxLimit = _currentLevelData->LimitValue;
    return true;
}

// Boards are appended to _fieldList, which is not emptied here, so ClearLevel must have run since
// the last build; entering InitLevel does that. The limit comes from _maxLimit, so LoadData must
// have succeeded too.
void CoreManager::GenLevel()
{
    SetLimit(_maxLimit);
    _bonus = 0;
    _currentSubLevelID = 0;
    _gameRunFrame = 0;
    _curWatchAdsCount = 0;
    StopCheckFallEndEvent();
    _isCheckingFallEndEvent = false;
    _executeEnforceFallEndEvent = false;
    BoardContext& context = BoardContext::Instance();
    context.ClearLevel();
    const std::vector<Data::FieldData>& records = _currentLevelData->Fields;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::unique_ptr<Field> field = ObjectTool::GenField();
        if (!field) {
            LogManager::LogError("Level " + std::to_string(_currentLevelID) + ": board " + std::to_string(i)
                + " has no board object");
            continue;
        }
        field->InitField(records[i], static_cast<int>(i), GetFailedCount());
        context.LevelTargetCounter().AddTargetCounter(*field);
        field->GenField();
        _fieldList.push_back(std::move(field));
    }
    // Has to follow the loop: CurrentField finds board 0 only once it is in the list. If no board
    // could be made, the context receives null.
    SetCurrentSubLevel(0);
    Log::LevelLog::Instance().NewLog(
        _currentLevelID, _currentLevelData->Seed, Log::LevelLog::GoalNames(*_currentLevelData));
    PlaceCameraAtLastField();
    // The picture stands behind the boards while the level lasts; it is fitted to the camera in
    // PrePlay.
    if (Engine::GameObject* background = _background.Get())
        background->SetActive(true);
}

// Keeps the id and the context's board in step. Changing _currentSubLevelID alone would leave the
// context pointing at the previous board.
void CoreManager::SetCurrentSubLevel(int subLevelID)
{
    _currentSubLevelID = subLevelID;
    BoardContext::Instance().SetCurrentField(CurrentField());
}

// Pause and ChangeSubLevel are not in the list, so falling is also held while the game is paused
// or waits to move to the next board.
bool CoreManager::GameIsCanFall() const
{
    using enum MatchCore::GameState;
    const MatchCore::GameState state = GameState();
    return state == FillEmpty || state == Playing || state == PreWin || state == PreLose;
}

bool CoreManager::IsSingleLevel() const
{
    return _currentLevelData && _currentLevelData->Fields.size() == 1;
}

void CoreManager::SetLimit(int limit)
{
    _limit = limit;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UpdateLevelLimit);
}

// The step from 1 to 0 is still a move and prepares the spawns; the next call finds 0 and returns,
// so this method never makes the counter negative.
void CoreManager::ConsumeLimit()
{
    if (_limit <= 0)
        return;
    SetLimit(_limit - 1);
    if (Field* field = CurrentField())
        field->GeneratorPrepareSpwan();
}

void CoreManager::AddLimit(int add)
{
    SetLimit(_limit + add);
}

bool CoreManager::CanMoveFairy() const
{
    return GameIsPlaying() && (_limit > 0 || _debugSetting.InfiniteLimit);
}

bool CoreManager::CanUseItem() const
{
    return GameIsPlaying() && _limit > 0;
}

Field* CoreManager::CurrentField() const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. With two boards,
    // ids 0 and 1 give a board and 2 gives null; before a level is built the list is empty, so 0
    // gives null as well.
    if (_currentSubLevelID < 0 || static_cast<std::size_t>(_currentSubLevelID) >= _fieldList.size())
        return nullptr;
    return _fieldList[static_cast<std::size_t>(_currentSubLevelID)].get();
}

Square* CoreManager::GetSquare(int col, int row) const
{
    return CurrentField() ? CurrentField()->GetSquare(col, row) : nullptr;
}

Square* CoreManager::GetSquare(Engine::Vector2 position) const
{
    return CurrentField() ? CurrentField()->GetSquare(position) : nullptr;
}

Square* CoreManager::GetSquare(int id) const
{
    return CurrentField() ? CurrentField()->GetSquare(id) : nullptr;
}

std::vector<Square*> CoreManager::GetSquaresByCol(int col) const
{
    return CurrentField() ? CurrentField()->GetSquaresByCol(col) : std::vector<Square*> {};
}

std::vector<Square*> CoreManager::GetSquaresByRow(int row) const
{
    return CurrentField() ? CurrentField()->GetSquaresByRow(row) : std::vector<Square*> {};
}

std::vector<Square*> CoreManager::GetAllSquare(bool includeNull) const
{
    return CurrentField() ? CurrentField()->GetAllSquare(includeNull) : std::vector<Square*> {};
}

int CoreManager::GetCurrentFieldTargetCount(LevelTargetType kind) const
{
    const Field* field = CurrentField();
    return field ? BoardContext::Instance().LevelTargetCounter().GetCurrentFieldCount(*field, kind) : 0;
}

bool CoreManager::IsLevelTargetContain(LevelTargetType kind) const
{
    const Field* field = CurrentField();
    return field && field->HasTargetType(kind);
}

bool CoreManager::IsCompletedOfTargetType(LevelTargetType kind) const
{
    const Field* field = CurrentField();
    // A missing board counts as complete here, whereas IsLevelTargetContain answers false for it.
    return !field || BoardContext::Instance().LevelTargetCounter().IsCompletedOfTargetType(*field, kind);
}

bool CoreManager::IsUncompletedOfTargetType(LevelTargetType kind) const
{
    return BoardContext::Instance().IsUncompletedOfTargetType(kind);
}

std::vector<LevelTargetType> CoreManager::GetCurrentUncompleteType() const
{
    const Field* field = CurrentField();
    return field ? BoardContext::Instance().LevelTargetCounter().GetCurrentUncompleteType(*field)
                 : std::vector<LevelTargetType> {};
}

void CoreManager::SetGameSpeed(float speed)
{
    _gameSpeed = speed;
    ChangeGameSpeed();
}

void CoreManager::SetAwardSpeed(float speed)
{
    _awardSpeed = speed;
    ChangeGameSpeed();
}

// The speed-ups add rather than multiply: 0.5 and 0.5 give a scale of 2, not 2.25. Waits counted
// in game time, the rest check's among them, get shorter in real time by the same factor.
void CoreManager::ChangeGameSpeed()
{
    Engine::Time::Instance().SetTimeScale(1.f + _gameSpeed + _awardSpeed);
}

void CoreManager::InitSpeed()
{
    _gameSpeed = 0.f;
    _awardSpeed = 0.f;
    ChangeGameSpeed();
}

void CoreManager::FixedUpdate()
{
    // A replayed operation comes where the logged one did: after the step it names.
    Log::LevelLog::Instance().PlayOperations();
    StepEvent& event = BoardContext::Instance().onFixedUpdateEvent;
    if (event.Count() > 0)
        event.Invoke();
    // Raised after the step's work, so replayed operations and step handlers read 0 during the
    // first step after a build.
    ++_gameRunFrame;
}

void CoreManager::StartCheckFallEndEvent(bool useInterval, bool executeOnFallEndEvent)
{
    // The flag is up while an earlier check has not yet reached rest. Stopping that check would
    // lose its fall-end work, so the board does it now, before the new check replaces the old one.
    if (_executeEnforceFallEndEvent)
        if (Field* field = CurrentField())
            field->EnforceFallEnd();
    StopCheckFallEndEvent();
    // Remembered for RestartCheckFallEndEvent, which takes no parameters of its own.
    _useCheckFallEndEventInterval = useInterval;
    _executeOnFallEndEvent = executeOnFallEndEvent;
    _checkFallEndHandle
        = CoroutineManager::StartCoroutineHandleSafe(CheckFallEndEvent(useInterval, executeOnFallEndEvent));
}

void CoreManager::StopCheckFallEndEvent()
{
    if (!_checkFallEndHandle)
        return;
    CoroutineManager::StopCoroutineHandleSafe(_checkFallEndHandle);
    // An empty handle means that no check exists; RestartCheckFallEndEvent relies on this to do
    // nothing between turns.
    _checkFallEndHandle = {};
}

// The new routine starts with a full wait: if a listener leaves 0.9 s into a 1 s interval, the
// next look comes 1 s after that moment, not 0.1 s. A check that has already reached rest and is
// waiting for the lose test starts over in the same way.
void CoreManager::RestartCheckFallEndEvent()
{
    // The running check sees the change itself when it is the one that made it.
    if (!_checkFallEndHandle || _checkFallEndRunning)
        return;
    StopCheckFallEndEvent();
    _checkFallEndHandle = CoroutineManager::StartCoroutineHandleSafe(
        CheckFallEndEvent(_useCheckFallEndEventInterval, _executeOnFallEndEvent));
}

// Works in two stages: it polls until everything is at rest, then acts on the state found at that
// moment. Playing ends the turn and leads to the lose test, FillEmpty goes on to the boosters, and
// PreWin hands over to the bonus if there is one; other states end the routine without further
// action.
Engine::Routine CoreManager::CheckFallEndEvent(bool useInterval, bool executeOnFallEndEvent)
{
    _isCheckingFallEndEvent = true;
    _executeEnforceFallEndEvent = true;
    for (;;) {
        auto wait = Engine::WaitForSeconds(useInterval ? kCheckInterval : kCheckShortInterval);
        // Lowered just before each wait and raised right after it, so that
        // RestartCheckFallEndEvent can tell a waiting check, which it may replace, from one that
        // is executing and would be stopped in the middle of its own work.
        _checkFallEndRunning = false;
        co_await wait;
        _checkFallEndRunning = true;
        bool listenersAtRest = true;
        // A copy: an answer may add or remove listeners.
        const auto listeners = BoardContext::Instance().FieldListeners();
        for (const auto& listener : listeners) {
            if (!listener->CheckMotionless()) {
                listenersAtRest = false;
                break;
            }
        }
        // At rest only when a search of the whole board finds no new match either.
        Field* field = CurrentField();
        // The order of the tests matters. The match search changes the board when it finds
        // something, so it runs only after the listeners and the board are still; a match it makes
        // returns true and sends the loop round again. Without a board the listeners alone decide.
        if (listenersAtRest
            && (!field
                || (field->IsMotionless()
                    && !CombineManager::Instance().TryCombineAndGenPropInCurField(*field))))
            break;
    }
    _isCheckingFallEndEvent = false;
    _executeEnforceFallEndEvent = false;

    const MatchCore::GameState state = GameState();
    if (state == MatchCore::GameState::Playing) {
        Field* field = CurrentField();
        // The parameter is tested before the call, so OnFallEnd does not run in the follow-up
        // round, which is started with false. A turn therefore settles again at most once for its
        // blockers instead of looping.
        if (executeOnFallEndEvent && field && field->OnFallEnd()) {
            // Blockers acted at the end of the turn: let the board settle again. This routine
            // gives up its handle first so that the start does not stop it while it runs.
            _checkFallEndHandle = {};
            _checkFallEndRunning = false;
            StartCheckFallEndEvent(true, false);
            // This turn's fall-end work has just run, so the next StartCheckFallEndEvent must not
            // have the board do it again through EnforceFallEnd.
            _executeEnforceFallEndEvent = false;
            co_return;
        }
        if (!GuideInLevelHelper::Instance().IsGuideExcuting())
            AITool::Instance().StartPossibleCombines();
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::OnFieldStatic);
        // The lose test is held back until the goal animations are over. The level may be won or
        // cleared during these waits, which is why CheckGameLose tests the state again rather than
        // trusting the one read above.
        while (LevelTargetAnimTool::Instance().IsPlaying()) {
            auto frame = Engine::NextFrame();
            _checkFallEndRunning = false;
            co_await frame;
            _checkFallEndRunning = true;
        }
        auto wait = Engine::WaitForSeconds(kLoseTestDelay);
        _checkFallEndRunning = false;
        co_await wait;
        _checkFallEndRunning = true;
        // Given up before the lose test, because the state change it may cause can start or stop a
        // check, and with the handle still set that would stop this routine while it runs.
        _checkFallEndHandle = {};
        _checkFallEndRunning = false;
        CheckGameLose();
        co_return;
    }
    // Released first for the same reason: the boosters fired in GenPreProps and the win bonus may
    // start a new check from inside the calls below.
    _checkFallEndHandle = {};
    _checkFallEndRunning = false;
    if (state == MatchCore::GameState::FillEmpty)
        ChangeGameState(MatchCore::GameState::GenPreProps);
    else if (state == MatchCore::GameState::PreWin && _winAfterAward)
        WinAfterAwardAtRest();
}

void CoreManager::CheckGameWin()
{
    if (!GameIsPlaying() || _debugSetting.IgnoreCheckWinOrLose)
        return;
    Field* field = CurrentField();
    if (!field || !BoardContext::Instance().LevelTargetCounter().IsCompleted(*field))
        return;
    // Compares against the boards actually built. With two boards, id 0 gives 1 against 2 and
    // leads to ChangeSubLevel, while id 1 gives 2 against 2 and leads to PreWin.
    const bool lastBoard = static_cast<std::size_t>(_currentSubLevelID) + 1 == _fieldList.size();
    // Either change leaves Playing, so goal messages that arrive later stop at the first test and
    // the same win is not entered twice.
    ChangeGameState(lastBoard ? MatchCore::GameState::PreWin : MatchCore::GameState::ChangeSubLevel);
}

void CoreManager::CheckGameLose()
{
    if (!GameIsPlaying() || _debugSetting.IgnoreCheckWinOrLose)
        return;
    Field* field = CurrentField();
    // Read only now, after the waits of the check, so moves added in the meantime keep the level
    // going. An open goal is required as well: using the last move to complete the goals is no
    // loss.
    if (_limit == 0 && field && !BoardContext::Instance().LevelTargetCounter().IsCompleted(*field))
        ChangeGameState(MatchCore::GameState::PreLose);
}

} // namespace MatchCore
