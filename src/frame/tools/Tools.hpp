#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/TransformExt.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Small helpers every subsystem calls. Stateless; main thread only.
class Tools final {
public:
    Tools() = delete;

    // --- strings and lists

    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // The texts joined with nothing between them.
    static std::string StringFormat(std::initializer_list<std::string_view> parts);

    // A missing (null) list counts as blank.
    template <class T> static bool IsNullOrBlank(const std::vector<T>* list)
    {
        return list == nullptr || list->empty();
    }
    template <class T> static bool IsNotNullOrBlank(const std::vector<T>* list)
    {
        return !IsNullOrBlank(list);
    }
    // Appends the source's elements, in order, to the target; nothing happens when either is missing.
    template <class T> static void CloneList(std::vector<T>* target, const std::vector<T>* source)
    {
        if (target == nullptr || IsNullOrBlank(source))
            return;
        target->insert(target->end(), source->begin(), source->end());
    }
    template <class T> static std::vector<T> CloneList(const std::vector<T>& list) { return list; }
    // The texts parsed as floats, up to (not including) the first that is not a number.
    static std::vector<float> ToFloatList(const std::vector<std::string>& texts);
    // "x,y" as a vector; (0, 0) unless the text holds a ",". A part that is not a number is logged
    // and gives (0, 0).
    static Engine::Vector2 StringToVec2(std::string_view text);
    // The same with integers.
    static Engine::Vector2Int StringToVecInt2(std::string_view text);
    // StringToVecInt2 of every text that holds `separator`; the others are skipped.
    static std::vector<Engine::Vector2Int> ToVector2IntList(
        const std::vector<std::string>& texts, char separator);

    // The T on the transform that TransformExt::FindTransform finds below `root` by `name`;
    // nullptr when no transform matches or it has no T.
    template <class T> static T* FindComponent(Engine::Transform& root, std::string_view name)
    {
        Engine::Transform* found = TransformExt::FindTransform(root, name);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }

    // --- random choices

    // A new list with each element, in order, inserted at a position before the end of the list
    // built so far: the first element always ends last (not a uniform shuffle). The positions come
    // from `range(0, n)` (an integer from 0 to n - 1), the caller's random source (on the board the
    // level's seeded one), drawn once for each element after the first.
    template <class T, class Range>
    static std::vector<T> RandomSort(const std::vector<T>& list, Range&& range)
    {
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& item : list) {
            const int at = result.empty() ? 0 : range(0, static_cast<int>(result.size()));
            result.insert(result.begin() + at, item);
        }
        return result;
    }

    // Swaps each element i with one at a random index of the whole list (engine random source).
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            std::swap(list[static_cast<std::size_t>(i)],
                list[static_cast<std::size_t>(Engine::Random::Instance().Range(0, n))]);
    }
    // True when `percent` is at least a random integer from 1 to 100: 0 never, 100 always.
    static bool JudgeProbability(int percent);

    // --- platform and time

    static constexpr bool IsEditorEnvironment() { return false; }
    static constexpr bool IsAndoridEnvironment() { return true; }
    static constexpr bool IsIOSEnvironment() { return false; }
    // Screen width divided by screen height.
    static float CurScreenWidthHeightRate();
    // True when a touch exists and the first one has just ended (logged with the touch count and
    // phase). Reads this frame's pointer state.
    static bool IsTapScreen();
    // The millisecond part (0-999) of the current local time, as text.
    static std::string GetCurExactTimeString();
    // Whole seconds from 1970-01-01 00:00 universal time to `time` (a Local or Unspecified value is
    // read as local time), truncated: the Unix time of the current time.
    static std::int64_t ConvertDateTimeToLong(DateTime time);
    // The local time `seconds` after 1970-01-01 00:00 universal time.
    static DateTime ConvertLongToDateTime(std::int64_t seconds);

    // --- delays: routines for a routine runner (CoroutineManager)

    // Waits `seconds` of scaled game time, then runs the action (when present).
    static Engine::Routine DelayToInvokeDo(float seconds, std::function<void()> action);
    // Runs the action once a frame, the first frame included, until `seconds` of real time have
    // passed since the start; unaffected by the time scale.
    static Engine::Routine DelayIgnoreTimeToDo(float seconds, std::function<void()> action);

    // --- vectors

    static constexpr Engine::Vector2 ToVec2(Engine::Vector3 v) { return { v.x, v.y }; }
    static constexpr Engine::Vector3 ToVec3(Engine::Vector2 v) { return { v.x, v.y, 0.f }; }
    // Sets the world z, keeping world x and y.
    static void SetPosZ(Engine::Transform& transform, float z);
    // Sets the world x and y, keeping world z.
    static void SetPosXY(Engine::Transform& transform, Engine::Vector2 xy);

    // Moves the renderers' sorting orders so that the lowest lands on `baseOrder`, keeping their
    // offsets from one another. Null entries are skipped.
    static void AddRenderer(const std::vector<Engine::Renderer*>& renderers, int baseOrder);

    // --- kinematics at constant acceleration a, initial speed v, final speed vf, distance s, time t

    // Distance after t: v·t + ½·a·t².
    static float GetS(float t, float a, float v);
    // The time solving a·t² + b·t + c = 0 (callers pass ½·acceleration, speed, −distance): the
    // positive root when there is one, never below 0; |c / b| when there is no real root.
    static float GetTime(float a, float b, float c);
    // The initial speed that reaches vf over s at acceleration a.
    static float GetInitialVelocity(float a, float s, float vf);
    // The acceleration from v to vf over s; 0 (logged) when s is 0 or vf = −v.
    static float GetAcc(float v, float s, float vf);
    // The quadratic Bezier point at t (clamped to 0..1).
    static Engine::Vector3 CalculateBezierPoint(
        Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t);
};
