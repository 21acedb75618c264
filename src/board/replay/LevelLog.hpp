#pragma once

#include "board/data/LevelAssetData.hpp"
#include "frame/runtime/Singleton.hpp"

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
// The whole text is rewritten to "LevelLog.txt" in the persistent data folder after every line,
// through a temporary file, so the file always holds a complete log. Write failures are logged
// and the game goes on. Main thread only.
class LevelLog final : public Singleton<LevelLog> {
public:
    LevelLog();

    // While false every write below is skipped (true at creation).
    bool Open() const { return Open_; }
    void SetOpen(bool open) { Open_ = open; }
    // The file the log is written to.
    const std::filesystem::path& Path() const { return path_; }

    // When the level's boards are built: starts a new text with the level, the seed actually used
    // and the goal kinds' names of all boards (in order), and saves.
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
    // Empties the text; the file is left as it is.
    void ClearLog() { builder_.clear(); }
    // Writes the file's content to the log output ("日志不存在" when there is none).
    void ShowLog() const;

#ifndef NDEBUG
    // Developer command: ShowLog on the instance.
    static void DebugLevelLog();
#endif

    // The step number between "时间【" and the next "】"; none when that text is not a number.
    static std::optional<int> GetOperationTime(std::string_view line);
    // The text between the first `start` and the next `end` after it; empty when either is
    // missing.
    static std::string SearchStr(std::string_view s, std::string_view start, std::string_view end);
    // `s` with every character that is not a digit removed.
    static std::string GetLogNum(std::string_view s);

private:
    void AppendLine(std::string_view line);
    void Save();

    std::filesystem::path path_;
    std::string builder_;
    bool Open_ = true;
};

} // namespace MatchCore::Log
