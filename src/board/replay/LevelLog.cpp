#include "board/replay/LevelLog.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "frame/runtime/LogManager.hpp"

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
    return "【" + std::to_string(square.Col()) + "," + std::to_string(square.Row()) + "】(" + KindName(square) + ")";
}

// "时间【step】  [draws]": where the level stood when the operation was asked for.
std::string Moment()
{
    return "时间【" + std::to_string(CoreManager::Instance().GameRunFrame()) + "】  ["
        + std::to_string(RandomSeed::CallTimes()) + "]";
}

} // namespace

LevelLog::LevelLog()
    : path_(Engine::DataFolders::Instance().PersistentDataPath() / "LevelLog.txt")
{
}

void LevelLog::NewLog(int levelID, int seed, const std::vector<std::string>& goalNames)
{
    if (!Open_)
        return;
    builder_.clear();
    std::string goals = "当前关卡目标：";
    for (std::size_t i = 0; i < goalNames.size(); ++i)
        goals += goalNames[i] + (i + 1 < goalNames.size() ? "," : " ");
    builder_ += "当前关卡：" + std::to_string(levelID) + "\n";
    builder_ += "当前关卡种子：" + std::to_string(seed) + "\n";
    builder_ += goals + "\n";
    Save();
}

std::vector<std::string> LevelLog::GoalNames(const Data::LevelAssetData& level)
{
    std::vector<std::string> names;
    for (const Data::FieldData& field : level.Fields)
        for (const Data::LevelTargetData& goal : field.LevelTargetDatas)
            names.push_back(EnumName(goal.LevelTargetType()));
    return names;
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
    builder_ += std::string(isWin ? "游戏胜利" : "游戏失败") + "\n";
    builder_ += "结果统计：\n";
    builder_ += "行动步数：" + std::to_string(activeCount) + "\n";
    Save();
}

void LevelLog::AIEnd()
{
    AppendLine("测试结束");
}

void LevelLog::AppendLine(std::string_view line)
{
    if (!Open_)
        return;
    builder_ += line;
    builder_ += "\n";
    Save();
}

void LevelLog::Save()
{
    if (!Engine::Files::WriteTextAtomic(path_, builder_))
        LogManager::LogError("关卡日志写入错误：cannot write " + path_.string());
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

#ifndef NDEBUG
void LevelLog::DebugLevelLog()
{
    Instance().ShowLog();
}
#endif

std::optional<int> LevelLog::GetOperationTime(std::string_view line)
{
    const std::string text = SearchStr(line, "时间【", "】");
    int step = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return step;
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
