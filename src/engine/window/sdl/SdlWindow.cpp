#include "engine/window/sdl/SdlWindow.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/PointerInput.hpp"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int kMousePrimary = 0;
constexpr int kMouseSecondary = 1;
constexpr int kFirstExtraFinger = 2;

// A portrait window as tall as most of the desktop allows.
SDL_Point InitialSize(Vector2 logical)
{
    SDL_Rect usable { 0, 0, 0, 0 };
    int height = 960;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::clamp(usable.h * 9 / 10, 480, static_cast<int>(logical.y));
    return { static_cast<int>(height * logical.x / logical.y + 0.5f), height };
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("window: SDL video failed to start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Point size = InitialSize(settings.logicalSize);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
        SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Debug::LogError(std::string("window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(settings, window));
}

SdlWindow::SdlWindow(WindowSettings settings, SDL_Window* window)
    : Window(std::move(settings))
    , window_(window)
{
}

SdlWindow::~SdlWindow()
{
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Dispatch(event);
}

Vector2 SdlWindow::ToScreen(Vector2 windowPoint) const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vector2 logical = Settings().logicalSize;
    Rect shown = Letterbox(logical, { static_cast<float>(w), static_cast<float>(h) });
    if (shown.width <= 0.f)
        return {};
    float x = (windowPoint.x - shown.x) * logical.x / shown.width;
    float yDown = (windowPoint.y - shown.y) * logical.y / shown.height;
    return { x, logical.y - yDown };
}

int SdlWindow::FingerPointer(std::int64_t finger, bool pressed)
{
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!pressed)
        return -1;
    int id = kMousePrimary;
    auto taken = [&](int candidate) {
        return std::any_of(
            fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == candidate; });
    };
    if (taken(id)) {
        id = kFirstExtraFinger;
        while (taken(id))
            ++id;
    }
    fingers_[finger] = id;
    return id;
}

void SdlWindow::Dispatch(const SDL_Event& event)
{
    PointerInput& input = PointerInput::Instance();
    auto inject = [&](PointerEvent::Kind kind, Vector2 windowPoint, int id) {
        input.Inject(PointerEvent { kind, ToScreen(windowPoint), id });
    };
    auto mouseId = [](Uint8 button) {
        return button == SDL_BUTTON_LEFT ? kMousePrimary : button == SDL_BUTTON_RIGHT ? kMouseSecondary : -1;
    };

    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int id = mouseId(event.button.button);
        if (event.button.which == SDL_TOUCH_MOUSEID || id < 0)
            break;
        Vector2 at { static_cast<float>(event.button.x), static_cast<float>(event.button.y) };
        inject(event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
            at, id);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        Vector2 at { static_cast<float>(event.motion.x), static_cast<float>(event.motion.y) };
        if (event.motion.state & SDL_BUTTON_LMASK)
            inject(PointerEvent::Kind::Drag, at, kMousePrimary);
        if (event.motion.state & SDL_BUTTON_RMASK)
            inject(PointerEvent::Kind::Drag, at, kMouseSecondary);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
            break;
        bool down = event.type == SDL_FINGERDOWN;
        int id = FingerPointer(event.tfinger.fingerId, down);
        if (id < 0)
            break;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        Vector2 at { event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h) };
        PointerEvent::Kind kind = down   ? PointerEvent::Kind::Press
            : event.type == SDL_FINGERUP ? PointerEvent::Kind::Release
                                         : PointerEvent::Kind::Drag;
        inject(kind, at, id);
        if (event.type == SDL_FINGERUP)
            fingers_.erase(event.tfinger.fingerId);
        break;
    }
    default:
        break;
    }
}

} // namespace Engine
