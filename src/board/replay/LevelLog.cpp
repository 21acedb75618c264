#include "board/replay/LevelLog.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace MatchCore::Log {
namespace {

// The enumeration name of the square's middle-layer piece, power-up or blocker; empty otherwise.
std::string KindName(const Square& square)
{
    const std::shared_ptr<CoreEntity> entity = square.MiddleEntity();
    if (!entity)
        return {};
    int kind = 0;
    switch (entity->EntityType()) {
    case EntityType::Fairy:
        kind = static_cast<int>(static_cast<const BaseFairy&>(*entity).FairyType());
        break;
    case EntityType::Prop:
        kind = static_cast<int>(static_cast<const BaseProp&>(*entity).PropType());
        break;
    case EntityType::Block:
        kind = static_cast<int>(static_cast<const BaseBlock&>(*entity).BlockType());
        break;
    default:
        return {};
    }
    return CoreTool::GetEntityTypeName(entity->EntityType(), kind);
}

// "【col,row】(kind)" of a square.
std::string Place(const Square& square)
{
    return "【" + std::to_string(square.Col()) + "," + std::to_string(square.Row()) + "】(" + KindName(square)
        + ")";
}

// "x,y" as a board position; none unless both are whole numbers.
std::optional<Vector2Int> ParsePosition(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    Vector2Int position;
    for (auto [part, value] : { std::pair { text.substr(0, comma), &position.x },
             std::pair { text.substr(comma + 1), &position.y } }) {
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), *value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
    }
    return position;
}

std::optional<int> ParseNumber(std::string_view text)
{
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool Contains(std::string_view line, std::string_view part)
{
    return line.find(part) != std::string_view::npos;
}

// "时间【step】  [draws]": where the level stood when the operation was asked for.
std::string Moment()
{
    return "时间【" + std::to_string(CoreManager::Instance().GameRunFrame()) + "】  ["
        + std::to_string(RandomSeed::CallTimes()) + "]";
}

} // namespace

LevelLog::LevelLog()
    : hook_(
        Engine::FrameHooks::Instance().Add(Engine::FramePhase::EndOfFrame, 0, [this] { PlayOperations(); }))
    , path_(Engine::DataFolders::Instance().PersistentDataPath() / "LevelLog.txt")
{
}

LevelLog::~LevelLog()
{
    Engine::FrameHooks::Instance().Remove(hook_);
}

void LevelLog::NewLog(int levelID, int seed, const std::vector<std::string>& goalNames)
{
    if (!Open_)
        return;
    builder_.clear();
    mirrored_ = false;
    std::string goals = "当前关卡目标：";
    for (std::size_t i = 0; i < goalNames.size(); ++i)
        goals += goalNames[i] + (i + 1 < goalNames.size() ? "," : " ");
    builder_ += "当前关卡：" + std::to_string(levelID) + "\n";
    builder_ += "当前关卡种子：" + std::to_string(seed) + "\n";
    builder_ += goals + "\n";
    _operationRuning = true;
    Write(builder_, "新建日志错误:");
}

void LevelLog::MoveItem(const Square& self, const Square& other)
{
    AppendLine("将格子1" + Place(self) + "和格子2" + Place(other) + "互换位置" + Moment());
}

void LevelLog::DoubleClickItem(const Square& square)
{
    AppendLine("双击格子" + Place(square) + Moment());
}

void LevelLog::WinOrLose(bool isWin, int activeCount)
{
    if (!Open_)
        return;
    const std::size_t start = builder_.size();
    builder_ += std::string(isWin ? "游戏胜利" : "游戏失败") + "\n";
    builder_ += "结果统计：\n";
    builder_ += "行动步数：" + std::to_string(activeCount) + "\n";
    Write(std::string_view(builder_).substr(start));
    file_.Flush();
}

void LevelLog::AIEnd()
{
    AppendLine("测试结束");
    if (Open_)
        file_.Flush();
}

void LevelLog::AppendLine(std::string_view line)
{
    if (!Open_)
        return;
    const std::size_t start = builder_.size();
    builder_ += line;
    builder_ += "\n";
    Write(std::string_view(builder_).substr(start));
}

void LevelLog::Write(std::string_view added, std::string_view errorText)
{
    mirrored_ = mirrored_ ? file_.Append(added) : file_.OpenEmpty(path_) && file_.Append(builder_);
    if (!mirrored_)
        LogManager::LogError(std::string(errorText) + "cannot write " + path_.string());
}

void LevelLog::ShowLog() const
{
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        LogManager::Log("日志不存在");
        return;
    }
    const std::optional<std::string> text = Engine::Files::ReadText(path_);
    if (!text) {
        LogManager::LogError("日志读取错误:cannot read " + path_.string());
        return;
    }
    LogManager::Log(*text);
}

bool LevelLog::TestLevelByLog(std::string_view levelLog, int& levelID, int& levelSeed)
{
    if (levelLog.empty())
        return false;
    _operationList.clear();
    _operationRuning = false;
    parseError_.clear();
    tornLastLine_ = false;
    levelID = 0;
    levelSeed = 0;
    bool inHeader = true;
    std::vector<std::string_view> lines = GetLines(levelLog);
    // Every line is written with its line end: a last line without one is a write cut short (a
    // crash), and is left out.
    if (levelLog.back() != '\n') {
        tornLastLine_ = true;
        LogManager::LogWarning("LevelLog line " + std::to_string(lines.size())
            + ": cut short (no line end, the write did not finish); ignored");
        lines.pop_back();
    }
    int lineNumber = 0;
    for (const std::string_view line : lines) {
        ++lineNumber;
        std::string fault;
        if (inHeader) {
            if (Contains(line, "目标")) {
                inHeader = false;
            } else if (Contains(line, "种子")) {
                // The seed line also names the level, so it is tested first. Its digits alone
                // would lose the sign of a negative seed.
                const std::optional<int> seed = ParseNumber(GetLogNum(line));
                if (seed)
                    levelSeed = Contains(line, "：-") ? -*seed : *seed;
                else
                    fault = "the seed is not a number";
            } else if (Contains(line, "关卡")) {
                const std::optional<int> level = ParseNumber(GetLogNum(line));
                if (level)
                    levelID = *level;
                else
                    fault = "the level is not a number";
            }
        } else {
            fault = ReadOperation(line);
        }
        if (!fault.empty())
            return RefuseLog(lineNumber, fault);
    }
    if (levelID == 0)
        return RefuseLog(lineNumber, "the log names no level");
    if (inHeader)
        return RefuseLog(lineNumber, "the log has no goal line");
    return true;
}

std::string LevelLog::ReadOperation(std::string_view line)
{
    const std::optional<int> step = GetOperationTime(line);
    const bool swap = Contains(line, "互换位置");
    if (!swap && !Contains(line, "双击格子"))
        return {};
    if (step && (*step < 0 || *step > MAX_OPERATION_STEP))
        return "step " + std::to_string(*step) + " is beyond what a level reaches (0-"
            + std::to_string(MAX_OPERATION_STEP) + ")";
    if (swap) {
        const std::optional<Vector2Int> from = ParsePosition(SearchStr(line, "格子1【", "】"));
        const std::optional<Vector2Int> to = ParsePosition(SearchStr(line, "格子2【", "】"));
        if (!from || !to || !step)
            return "a swap needs two positions and a step";
        _operationList.push_back({ *step, [from = *from, to = *to] { ReplaySwitch(from, to); } });
    } else {
        const std::optional<Vector2Int> position = ParsePosition(SearchStr(line, "双击格子【", "】"));
        if (!position || !step)
            return "a double tap needs a position and a step";
        _operationList.push_back({ *step, [position = *position] { ReplayDoubleClick(position); } });
    }
    return {};
}

bool LevelLog::RefuseLog(int lineNumber, std::string_view what)
{
    parseError_ = "line " + std::to_string(lineNumber) + ": " + std::string(what);
    LogManager::LogError("LevelLog " + parseError_);
    _operationList.clear();
    return false;
}

void LevelLog::PlayOperations()
{
    if (!_operationRuning)
        return;
    if (_operationList.empty()) {
        _operationRuning = false;
        return;
    }
    const int step = CoreManager::Instance().GameRunFrame();
    while (_operationRuning && !_operationList.empty() && _operationList.front().Duration <= step) {
        const LogOperation operation = std::move(_operationList.front());
        _operationList.pop_front();
        operation.OnEnd();
    }
}

Square* LevelLog::SquareInPlay(Vector2Int position)
{
    const Field* field = CoreManager::Instance().CurrentField();
    return field ? field->GetSquare(position.x, position.y) : nullptr;
}

void LevelLog::ReplaySwitch(Vector2Int from, Vector2Int to)
{
    Square* self = SquareInPlay(from);
    Square* other = SquareInPlay(to);
    if (!self || !other) {
        LogManager::LogWarning("LevelLog: no square to swap at " + std::to_string(from.x) + ","
            + std::to_string(from.y) + " or " + std::to_string(to.x) + "," + std::to_string(to.y));
        return;
    }
    const Engine::Vector3 step = other->GetPosition() - self->GetPosition();
    CoreTouchHandler::Instance().SwitchDirection(self, { step.x, step.y });
}

void LevelLog::ReplayDoubleClick(Vector2Int position)
{
    CoreTouchHandler::Instance().DoubleClick(SquareInPlay(position), false);
}

std::vector<std::string> LevelLog::GoalNames(const Data::LevelAssetData& level)
{
    std::vector<std::string> names;
    for (const Data::FieldData& field : level.Fields)
        for (const Data::LevelTargetData& goal : field.LevelTargetDatas)
            names.push_back(EnumName(goal.LevelTargetType()));
    return names;
}

#ifndef NDEBUG
void LevelLog::DebugLevelLog()
{
    Instance().ShowLog();
}
#endif

std::vector<std::string_view> LevelLog::GetLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t stop = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

std::optional<int> LevelLog::GetOperationTime(std::string_view line)
{
    return ParseNumber(SearchStr(line, "时间【", "】"));
}

std::string LevelLog::SearchStr(std::string_view s, std::string_view start, std::string_view end)
{
    const std::size_t from = s.find(start);
    if (from == std::string_view::npos)
        return {};
    const std::size_t begin = from + start.size();
    const std::size_t to = s.find(end, begin);
    if (to == std::string_view::npos)
        return {};
    return std::string(s.substr(begin, to - begin));
}

std::string LevelLog::GetLogNum(std::string_view s)
{
    std::string digits;
    for (const char c : s)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits;
}

} // namespace MatchCore::Log
