#pragma once

#include "board/data/LevelAssetData.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/replay/LogOperation.hpp"
#include "engine/core/FrameHooks.hpp"
#include "engine/io/AppendFile.hpp"
#include "frame/runtime/Singleton.hpp"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MatchCore {
class Square;
}

namespace MatchCore::Log {

// The replay log of the level attempt in play: the level, its seed and goals, every swap and
// double tap with the physics step and the random-draw count at that moment, and the result.
// The file "LevelLog.txt" in the persistent data folder holds the text: a new log empties it and
// each line is appended as it happens, so a crash of the program loses at most an unfinished
// last line; the file goes to the disk at the level's end (the result), at the end of an
// automatic run and when the log goes away with the program. Write failures are logged and the
// game goes on; the next line tries again with the whole text. A stored log can be turned back into a queue
// of timed operations that replays it on the level started with its seed. Main thread only.
class LevelLog final : public Singleton<LevelLog> {
public:
    // The latest physics step an operation may name: an hour of play at 50 steps a second.
    static constexpr int MAX_OPERATION_STEP = 180000;

    LevelLog();
    ~LevelLog() override;

    // While false every write below is skipped (true at creation).
    bool Open() const { return Open_; }
    void SetOpen(bool open) { Open_ = open; }
    // The file the log is written to.
    const std::filesystem::path& Path() const { return path_; }

    // When the level's boards are built: starts a new text with the level, the seed actually used
    // and the goal kinds' names of all boards (in order), arms the replay queue and saves.
    void NewLog(int levelID, int seed, const std::vector<std::string>& goalNames);
    // The goal kinds' names (LevelTargetType) of every board of `level`, board by board, each
    // board's in goal order: the goal names NewLog takes.
    static std::vector<std::string> GoalNames(const Data::LevelAssetData& level);
    // A swap request of `self`'s entity towards `other` (before any check of the swap).
    void MoveItem(const Square& self, const Square& other);
    // A tap that passed the double-tap timing and state checks.
    void DoubleClickItem(const Square& square);
    // The result: won with `activeCount` moves used, or lost (count 0).
    void WinOrLose(bool isWin, int activeCount);
    // The end of an automatic run.
    void AIEnd();

    // The current text, each line ended by "\n".
    const std::string& GetLog() const { return builder_; }
    // Empties the text; the file is left as it is until the next line.
    void ClearLog()
    {
        builder_.clear();
        mirrored_ = false;
    }
    // Writes the file's content to the log output ("日志不存在" when there is none).
    void ShowLog() const;

    // Turns a stored log into the replay queue and gives its level id and seed (0 when a header
    // line is missing). An empty text changes nothing. A log without its level or goal line, or
    // with a step or position that is not a number, or a step beyond MAX_OPERATION_STEP, is
    // logged with its line number and leaves the queue empty. False in both cases. A last line
    // that has no line end and does not read (a write cut short) is logged and ignored.
    bool TestLevelByLog(std::string_view levelLog, int& levelID, int& levelSeed);
    // The last TestLevelByLog ignored a last line that was cut short.
    bool TornLastLine() const { return tornLastLine_; }
    // Why the last TestLevelByLog refused its log ("line 4: ..."); empty after one that parsed.
    const std::string& ParseError() const { return parseError_; }
    // While the queue is armed, runs every queued operation whose step CoreManager.GameRunFrame
    // has reached, in log order; an empty queue disarms itself. Called at the end of every frame,
    // where input comes, and at the start of every physics step (CoreManager.FixedUpdate), so an
    // operation runs after the step it names and before the next one however many steps a frame
    // holds, and operations logged at one step all run at it.
    void PlayOperations();
    // Operations still queued.
    std::size_t OperationCount() const { return _operationList.size(); }

#ifndef NDEBUG
    // Developer command: ShowLog on the instance.
    static void DebugLevelLog();
#endif

    // The lines of a log text, split at "\n" (a last line without one counts); views into `text`.
    static std::vector<std::string_view> GetLines(std::string_view text);
    // The step number between "时间【" and the next "】"; none when that text is not a number.
    static std::optional<int> GetOperationTime(std::string_view line);
    // The text between the first `start` and the next `end` after it; empty when either is
    // missing.
    static std::string SearchStr(std::string_view s, std::string_view start, std::string_view end);
    // `s` with every character that is not a digit removed.
    static std::string GetLogNum(std::string_view s);

private:
    void AppendLine(std::string_view line);
    // Puts `added`, the end of the text, in the file: appended when the file holds the text
    // before it, else the file is emptied and takes the whole text. A failure logs `errorText`
    // and the file.
    void Write(std::string_view added, std::string_view errorText = "关卡日志写入错误：");
    // A parse failure at `lineNumber`: logged, the queue emptied; false.
    bool RefuseLog(int lineNumber, std::string_view what);
    // Queues the swap or double tap of an operation line (other lines are skipped); the fault of
    // a line that does not read, else empty.
    std::string ReadOperation(std::string_view line);
    // The replayed operations, on the board in play.
    static Square* SquareInPlay(Vector2Int position);
    static void ReplaySwitch(Vector2Int from, Vector2Int to);
    static void ReplayDoubleClick(Vector2Int position);

    Engine::FrameHooks::HookId hook_ = 0;
    std::filesystem::path path_;
    Engine::AppendFile file_;
    std::string builder_;
    bool mirrored_ = false; // the file holds exactly builder_
    bool Open_ = true;
    std::string parseError_;
    bool tornLastLine_ = false;
    std::deque<LogOperation> _operationList;
    bool _operationRuning = false;
};

} // namespace MatchCore::Log
