#include "frame/data/NormalConstantDataSet.hpp"

#include "engine/core/Log.hpp"
#include "frame/data/DataSetReader.hpp"
#include "frame/runtime/LogManager.hpp"

#include <cctype>
#include <charconv>

namespace GameDataModule {
namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Whole-text parse: surrounding blanks and a leading '+' are allowed, nothing else.
template <class T> bool ParseNumber(std::string_view text, T& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    T value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    out = value;
    return true;
}

bool ParseInt(std::string_view text, int& out)
{
    return ParseNumber(text, out);
}
bool ParseFloat(std::string_view text, float& out)
{
    return ParseNumber(text, out);
}

} // namespace

void NormalConstantDataSet::ReadJson(const nlohmann::json& document)
{
    NormalConstantDataList = ReadRows<NormalConstantData>(document, "NormalConstantDataList");
}

void NormalConstantDataSet::OnLoadFinished()
{
    ConstantDataDict = IndexRows(NormalConstantDataList, &NormalConstantData::id);
    ConstantKeyValueDict.clear();
    for (const NormalConstantData& row : NormalConstantDataList)
        ConstantKeyValueDict.insert_or_assign(row.key, row.valuesList);
}

void NormalConstantDataSet::Release()
{
    NormalConstantDataList.clear();
}

const NormalConstantData* NormalConstantDataSet::GetConstantDataByID(int id) const
{
    return FindRow(ConstantDataDict, id);
}

const std::vector<std::string>* NormalConstantDataSet::FindValues(const std::string& key, bool quiet) const
{
    auto it = ConstantKeyValueDict.find(key);
    if (it != ConstantKeyValueDict.end())
        return &it->second;
    if (!quiet)
        LogManager::LogError("key:" + key + " is not find!");
    return nullptr;
}

const std::string* NormalConstantDataSet::FindFirstValue(const std::string& key, bool quietWhenMissing) const
{
    const std::vector<std::string>* values = FindValues(key, quietWhenMissing);
    if (!values)
        return nullptr;
    if (values->empty()) {
        Engine::Debug::LogError("key:" + key + " has no value!");
        return nullptr;
    }
    return &values->front();
}

int NormalConstantDataSet::GetIntByKey(const std::string& key) const
{
    int value = 0;
    if (const std::string* text = FindFirstValue(key))
        ParseInt(*text, value);
    return value;
}

float NormalConstantDataSet::GetFloatByKey(const std::string& key) const
{
    float value = 0.0f;
    if (const std::string* text = FindFirstValue(key, true))
        ParseFloat(*text, value);
    return value;
}

std::string NormalConstantDataSet::GetStringByKey(const std::string& key) const
{
    const std::string* text = FindFirstValue(key);
    return text ? *text : std::string();
}

bool NormalConstantDataSet::GetBoolByKey(const std::string& key, bool keyNotFindReturn) const
{
    const std::string* text = FindFirstValue(key);
    return text ? *text == "1" : keyNotFindReturn;
}

template <class T>
std::vector<T> NormalConstantDataSet::ParseList(
    const std::string& key, bool (*parse)(std::string_view, T&)) const
{
    std::vector<T> result;
    const std::vector<std::string>* values = FindValues(key);
    if (!values)
        return result;
    result.reserve(values->size());
    for (const std::string& text : *values) {
        T value {};
        if (!parse(text, value)) {
            Engine::Debug::LogError("key:" + key + " value \"" + text + "\" is not a number!");
            return {};
        }
        result.push_back(value);
    }
    return result;
}

std::vector<int> NormalConstantDataSet::GetIntListByKey(const std::string& key) const
{
    return ParseList<int>(key, ParseInt);
}

std::vector<float> NormalConstantDataSet::GetFloatListByKey(const std::string& key) const
{
    return ParseList<float>(key, ParseFloat);
}

std::vector<std::string> NormalConstantDataSet::GetStringListByKey(const std::string& key) const
{
    const std::vector<std::string>* values = FindValues(key);
    return values ? *values : std::vector<std::string>();
}

NormalConstantDataSet::IntStringDic NormalConstantDataSet::GetIntStringDicByKey(const std::string& key) const
{
    IntStringDic result;
    const std::vector<std::string>* values = FindValues(key);
    if (!values)
        return result;
    for (const std::string& text : *values) {
        const std::size_t first = text.find(':');
        if (first == std::string::npos)
            continue;
        const std::size_t second = text.find(':', first + 1);
        int threshold = 0;
        ParseInt(std::string_view(text).substr(0, first), threshold);
        bool seen = false;
        for (const auto& [existing, colour] : result)
            seen = seen || existing == threshold;
        if (!seen)
            result.emplace_back(
                threshold, text.substr(first + 1, second == std::string::npos ? second : second - first - 1));
    }
    return result;
}

} // namespace GameDataModule
