#include "app/Replay.hpp"

#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Files.hpp"
#include "engine/loop/MainLoop.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace App {
namespace {

using MatchCore::Log::LevelLog;

// Frames the start-up may take to reach the level, and physics steps the level may run after
// the last logged operation before the replayed log is taken as it stands (60 game seconds each).
constexpr int kStartFrames = 3000;
constexpr int kTailSteps = 3000;

} // namespace

Replay::~Replay()
{
    if (hook_ != 0)
        Engine::FrameHooks::Instance().Remove(hook_);
}

bool Replay::Load(const std::filesystem::path& file)
{
    file_ = file;
    const std::optional<std::string> text = Engine::Files::ReadText(file);
    if (!text || text->empty()) {
        std::printf("replay: %s: no level log there\n", file.c_str());
        return false;
    }
    LevelLog& log = LevelLog::Instance();
    if (!log.TestLevelByLog(*text, levelID_, levelSeed_)) {
        std::printf("replay: %s: cannot be played: %s\n", file.c_str(), log.ParseError().c_str());
        return false;
    }
    stored_ = *text;
    if (log.TornLastLine()) {
        // Compared without the line whose write was cut short.
        stored_.erase(stored_.rfind('\n') + 1);
        std::printf("replay: %s: the last line was cut short and is ignored\n", file.c_str());
    }
    // Every step is at most LevelLog::MAX_OPERATION_STEP, so the sums below cannot overflow.
    for (const std::string_view line : LevelLog::GetLines(stored_))
        lastStep_ = std::max(lastStep_, LevelLog::GetOperationTime(line).value_or(0));
    // The start-up's own attempt at the level neither plays the queue nor writes the log.
    log.SetOpen(false);
    hook_ = Engine::FrameHooks::Instance().Add(Engine::FramePhase::EndOfFrame, 0, [this] { OnEndOfFrame(); });
    return true;
}

void Replay::OnEndOfFrame()
{
    if (done_)
        return;
    if (!restarted_) {
        if (Engine::Time::Instance().FrameCount() > kStartFrames) {
            done_ = true;
        } else if (MatchCore::CoreManager::Instance().GameIsPlaying()) {
            Restart();
        }
    } else {
        // However the level goes (an operation it never reaches, a level that stops counting
        // steps), the replay ends: at most the start, the logged steps and the tail.
        done_ = Finished()
            || Engine::Time::Instance().FrameCount() - restartFrame_ > kStartFrames + lastStep_ + kTailSteps;
    }
    if (done_)
        Engine::MainLoop::Instance().Quit();
}

void Replay::Restart()
{
    restarted_ = true;
    restartFrame_ = Engine::Time::Instance().FrameCount();
    LevelLog& log = LevelLog::Instance();
    log.SetOpen(true);
    log.TestLevelByLog(stored_, levelID_, levelSeed_);
    MatchCore::CoreManager::TestLevel(levelID_, levelSeed_, false);
}

bool Replay::Finished() const
{
    const LevelLog& log = LevelLog::Instance();
    if (log.GetLog().empty())
        return false;
    if (MatchCore::CoreManager::Instance().GameRunFrame() > lastStep_ + kTailSteps)
        return true;
    if (log.OperationCount() > 0)
        return false;
    return LevelLog::GetLines(log.GetLog()).size() >= LevelLog::GetLines(stored_).size();
}

int Replay::Report() const
{
    const std::string& replayed = LevelLog::Instance().GetLog();
    if (!restarted_ || replayed.empty()) {
        std::printf("replay: level %d did not start; nothing was replayed\n", levelID_);
        return 2;
    }
    const std::vector<std::string_view> expected = LevelLog::GetLines(stored_);
    const std::vector<std::string_view> actual = LevelLog::GetLines(replayed);
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const bool same = i < expected.size() && i < actual.size() && expected[i] == actual[i];
        if (same)
            continue;
        const std::string logged = i < expected.size() ? std::string(expected[i]) : "(no line)";
        const std::string again = i < actual.size() ? std::string(actual[i]) : "(no line)";
        std::printf("replay: %s: line %zu differs\n  logged:   %s\n  replayed: %s\n", file_.c_str(), i + 1,
            logged.c_str(), again.c_str());
        return 1;
    }
    std::printf(
        "replay: %s: the replayed log equals the logged one (%zu lines)\n", file_.c_str(), expected.size());
    return 0;
}

} // namespace App
