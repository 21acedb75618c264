#include "frame/tools/Tools.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/DateTimeConvertor.hpp"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class Number> bool ParseNumber(std::string_view text, Number& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out)
{
    return ParseNumber(text, out);
}

// The first two ","-separated parts of `text` as numbers; (0, 0) without a ",", logged when a part
// is not a number.
template <class Vector> Vector ParsePair(std::string_view text, const char* caller)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::string_view second = text.substr(comma + 1);
    Vector v;
    if (!ParseNumber(text.substr(0, comma), v.x) || !ParseNumber(second.substr(0, second.find(',')), v.y)) {
        LogManager::LogError(std::string(caller) + ": not a vector: \"" + std::string(text) + "\"");
        return {};
    }
    return v;
}

} // namespace

std::string Tools::StringFormat(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (std::string_view part : parts)
        joined += part;
    return joined;
}

std::vector<float> Tools::ToFloatList(const std::vector<std::string>& texts)
{
    std::vector<float> values;
    for (const std::string& text : texts) {
        float value = 0.f;
        if (!ParseFloat(text, value))
            break;
        values.push_back(value);
    }
    return values;
}

Engine::Vector2 Tools::StringToVec2(std::string_view text)
{
    return ParsePair<Engine::Vector2>(text, "StringToVec2");
}

Engine::Vector2Int Tools::StringToVecInt2(std::string_view text)
{
    return ParsePair<Engine::Vector2Int>(text, "StringToVecInt2");
}

std::vector<Engine::Vector2Int> Tools::ToVector2IntList(const std::vector<std::string>& texts, char separator)
{
    std::vector<Engine::Vector2Int> list;
    for (const std::string& text : texts)
        if (text.find(separator) != std::string::npos)
            list.push_back(StringToVecInt2(text));
    return list;
}

bool Tools::JudgeProbability(int percent)
{
    return percent >= Engine::Random::Instance().Range(1, 101);
}

float Tools::CurScreenWidthHeightRate()
{
    const Engine::Vector2 size = Engine::RenderSystem::Instance().ScreenSize();
    return size.x / size.y;
}

bool Tools::IsTapScreen()
{
    const auto& input = Engine::PointerInput::Instance();
    const int count = input.TouchCount();
    if (count == 0 || input.GetTouch(0).phase != Engine::TouchPhase::Ended)
        return false;
    LogManager::Log("touch count:" + std::to_string(count) + " touch phase:Ended");
    return true;
}

std::string Tools::GetCurExactTimeString()
{
    return std::to_string(DateTime::Now().Millisecond());
}

std::int64_t Tools::ConvertDateTimeToLong(DateTime time)
{
    return DateTimeConvertor::DateTimeToTimeStamp(time) / 1000;
}

DateTime Tools::ConvertLongToDateTime(std::int64_t seconds)
{
    return DateTimeConvertor::TimeStampToDateTime(seconds * 1000);
}

Engine::Routine Tools::DelayToInvokeDo(float seconds, std::function<void()> action)
{
    co_await Engine::WaitForSeconds(seconds);
    if (action)
        action();
}

Engine::Routine Tools::DelayIgnoreTimeToDo(float seconds, std::function<void()> action)
{
    const double end = Engine::Time::Instance().RealtimeSinceStartup() + seconds;
    for (;;) {
        if (action)
            action();
        if (Engine::Time::Instance().RealtimeSinceStartup() >= end)
            break;
        co_await Engine::NextFrame();
    }
}

void Tools::SetPosZ(Engine::Transform& transform, float z)
{
    const Engine::Vector3 p = transform.position();
    transform.SetPosition({ p.x, p.y, z });
}

void Tools::SetPosXY(Engine::Transform& transform, Engine::Vector2 xy)
{
    transform.SetPosition({ xy.x, xy.y, transform.position().z });
}

void Tools::AddRenderer(const std::vector<Engine::Renderer*>& renderers, int baseOrder)
{
    int lowest = 0;
    bool any = false;
    for (const Engine::Renderer* renderer : renderers) {
        if (renderer && (!any || renderer->sortingOrder() < lowest)) {
            lowest = renderer->sortingOrder();
            any = true;
        }
    }
    for (Engine::Renderer* renderer : renderers)
        if (renderer)
            renderer->SetSortingOrder(baseOrder + (renderer->sortingOrder() - lowest));
}

float Tools::GetS(float t, float a, float v)
{
    return v * t + 0.5f * a * t * t;
}

float Tools::GetTime(float a, float b, float c)
{
    if (a == 0.f)
        return -c / b;
    const float d = b * b - 4.f * a * c;
    if (d > 0.f) {
        const float root = std::sqrt(d);
        const float t1 = (-b + root) / (2.f * a);
        if (t1 > 0.f)
            return t1;
        return std::max((-b - root) / (2.f * a), 0.f);
    }
    if (d == 0.f)
        return std::max(-b / (2.f * a), 0.f);
    return std::fabs(c / b);
}

float Tools::GetInitialVelocity(float a, float s, float vf)
{
    if (a == 0.f)
        return vf;
    const float r = std::sqrt(vf * vf - 2.f * a * s);
    return (vf - r) / a < 0.f ? -r : r;
}

float Tools::GetAcc(float v, float s, float vf)
{
    if (vf == v)
        return 0.f;
    if (s == 0.f || vf == -v) {
        LogManager::LogError("加速度有无限解");
        return 0.f;
    }
    return (vf - v) / ((2.f * s) / (v + vf));
}

Engine::Vector3 Tools::CalculateBezierPoint(
    Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t)
{
    t = Engine::Mathf::Clamp01(t);
    const Engine::Vector3 a = p0 + (p1 - p0) * t;
    const Engine::Vector3 b = p1 + (p2 - p1) * t;
    return a + (b - a) * t;
}
