#include "engine/ui/UiTemplateTypes.hpp"

#include "engine/json/JsonRecord.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <vector>

namespace Engine::UI {
namespace {

using Fields = nlohmann::json;

// Reads `key` through `get` (the current value) and `set` when the field is present.
template <class T, class Get, class Set> void Field(const Fields& fields, const char* key, Get get, Set set)
{
    if (!fields.contains(key))
        return;
    T value = get();
    if constexpr (std::is_same_v<T, Vector2>)
        TemplateFields::ReadVector2(fields, key, value);
    else if constexpr (std::is_same_v<T, Color>)
        TemplateFields::ReadColor(fields, key, value);
    else
        Json::ReadField(fields, key, value);
    set(value);
}

void ReadGraphic(const Fields& fields, Graphic& g)
{
    Field<Color>(
        fields, "color", [&] { return g.color(); }, [&](Color c) { g.SetColor(c); });
    Field<bool>(
        fields, "raycastTarget", [&] { return g.raycastTarget(); }, [&](bool v) { g.SetRaycastTarget(v); });
}

void ReadSelectable(const Fields& fields, Selectable& s)
{
    Field<bool>(
        fields, "interactable", [&] { return s.interactable(); }, [&](bool v) { s.SetInteractable(v); });
    ColorBlock colors = s.colors();
    TemplateFields::ReadColor(fields, "normalColor", colors.normalColor);
    TemplateFields::ReadColor(fields, "highlightedColor", colors.highlightedColor);
    TemplateFields::ReadColor(fields, "pressedColor", colors.pressedColor);
    TemplateFields::ReadColor(fields, "selectedColor", colors.selectedColor);
    TemplateFields::ReadColor(fields, "disabledColor", colors.disabledColor);
    Json::ReadField(fields, "colorMultiplier", colors.colorMultiplier);
    Json::ReadField(fields, "fadeDuration", colors.fadeDuration);
    s.SetColors(colors);
}

template <class T> T& Add(GameObject& object)
{
    return *object.AddComponent<T>();
}

} // namespace

void ReadSelectableFields(const nlohmann::json& fields, Selectable& selectable)
{
    ReadSelectable(fields, selectable);
}

void RegisterTemplateTypes(ComponentFactory& factory)
{
    factory.Register("RectTransform", [](GameObject& o, const Fields& f) {
        auto& r = Add<RectTransform>(o);
        Field<Vector2>(
            f, "anchorMin", [&] { return r.anchorMin(); }, [&](Vector2 v) { r.SetAnchorMin(v); });
        Field<Vector2>(
            f, "anchorMax", [&] { return r.anchorMax(); }, [&](Vector2 v) { r.SetAnchorMax(v); });
        Field<Vector2>(
            f, "pivot", [&] { return r.pivot(); }, [&](Vector2 v) { r.SetPivot(v); });
        Field<Vector2>(
            f, "sizeDelta", [&] { return r.sizeDelta(); }, [&](Vector2 v) { r.SetSizeDelta(v); });
        Field<Vector2>(
            f, "anchoredPosition", [&] { return r.anchoredPosition(); },
            [&](Vector2 v) { r.SetAnchoredPosition(v); });
    });
    factory.Register("Canvas", [](GameObject& o, const Fields& f) {
        auto& c = Add<Canvas>(o);
        Canvas::RenderMode mode = c.renderMode();
        TemplateFields::ReadEnum(f, "renderMode", mode,
            { { "ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay },
                { "ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera },
                { "WorldSpace", Canvas::RenderMode::WorldSpace } });
        c.SetRenderMode(mode);
        Field<int>(
            f, "sortingOrder", [&] { return c.sortingOrder(); }, [&](int v) { c.SetSortingOrder(v); });
        Field<bool>(
            f, "overrideSorting", [&] { return c.overrideSorting(); },
            [&](bool v) { c.SetOverrideSorting(v); });
        Field<std::string>(
            f, "sortingLayerName", [&] { return c.sortingLayerName(); },
            [&](std::string v) { c.SetSortingLayerName(std::move(v)); });
    });
    factory.Register("CanvasScaler", [](GameObject& o, const Fields& f) {
        auto& s = Add<CanvasScaler>(o);
        CanvasScaler::ScaleMode mode = s.uiScaleMode();
        TemplateFields::ReadEnum(f, "uiScaleMode", mode,
            { { "ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize },
                { "ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize } });
        s.SetUiScaleMode(mode);
        Field<Vector2>(
            f, "referenceResolution", [&] { return s.referenceResolution(); },
            [&](Vector2 v) { s.SetReferenceResolution(v); });
        Field<float>(
            f, "matchWidthOrHeight", [&] { return s.matchWidthOrHeight(); },
            [&](float v) { s.SetMatchWidthOrHeight(v); });
        Field<float>(
            f, "scaleFactor", [&] { return s.scaleFactor(); }, [&](float v) { s.SetScaleFactor(v); });
    });
    factory.Register("GraphicRaycaster", [](GameObject& o, const Fields&) { Add<GraphicRaycaster>(o); });
    factory.Register("EventTrigger", [](GameObject& o, const Fields&) { Add<EventTrigger>(o); });
    factory.Register("Image", [](GameObject& o, const Fields& f) {
        auto& image = Add<Image>(o);
        ReadGraphic(f, image);
        std::string sprite;
        Json::ReadField(f, "sprite", sprite);
        if (!sprite.empty())
            image.SetSprite(RenderSystem::Instance().ResolveSprite(sprite));
        Image::Type type = image.type();
        TemplateFields::ReadEnum(f, "imageType", type,
            { { "Simple", Image::Type::Simple }, { "Sliced", Image::Type::Sliced },
                { "Filled", Image::Type::Filled } });
        image.SetType(type);
        Image::FillMethod method = image.fillMethod();
        TemplateFields::ReadEnum(f, "fillMethod", method,
            { { "Horizontal", Image::FillMethod::Horizontal }, { "Vertical", Image::FillMethod::Vertical } });
        image.SetFillMethod(method);
        Field<int>(
            f, "fillOrigin", [&] { return image.fillOrigin(); }, [&](int v) { image.SetFillOrigin(v); });
        Field<float>(
            f, "fillAmount", [&] { return image.fillAmount(); }, [&](float v) { image.SetFillAmount(v); });
    });
    factory.Register("Text", [](GameObject& o, const Fields& f) {
        auto& text = Add<Text>(o);
        ReadGraphic(f, text);
        Field<std::string>(
            f, "text", [&] { return text.text(); }, [&](std::string v) { text.SetText(std::move(v)); });
        Field<int>(
            f, "fontSize", [&] { return text.fontSize(); }, [&](int v) { text.SetFontSize(v); });
        Field<bool>(
            f, "wrap", [&] { return text.wrap(); }, [&](bool v) { text.SetWrap(v); });
        using A = Text::Alignment;
        A alignment = text.alignment();
        TemplateFields::ReadEnum(f, "alignment", alignment,
            { { "UpperLeft", A::UpperLeft }, { "UpperCenter", A::UpperCenter },
                { "UpperRight", A::UpperRight }, { "MiddleLeft", A::MiddleLeft },
                { "MiddleCenter", A::MiddleCenter }, { "MiddleRight", A::MiddleRight },
                { "LowerLeft", A::LowerLeft }, { "LowerCenter", A::LowerCenter },
                { "LowerRight", A::LowerRight } });
        text.SetAlignment(alignment);
    });
    factory.Register("LocalizedText",
        [](GameObject& o, const Fields& f) { Json::ReadField(f, "key", Add<LocalizedText>(o).key); });
    factory.Register("Button", [](GameObject& o, const Fields& f) { ReadSelectable(f, Add<Button>(o)); });
    factory.Register("Toggle", [](GameObject& o, const Fields& f) {
        auto& toggle = Add<Toggle>(o);
        ReadSelectable(f, toggle);
        Field<bool>(
            f, "isOn", [&] { return toggle.isOn(); }, [&](bool v) { toggle.SetIsOn(v, false); });
        Field<std::string>(
            f, "graphic", [] { return std::string(); },
            [&](std::string v) { toggle.SetGraphicPath(std::move(v)); });
    });
    factory.Register("Slider", [](GameObject& o, const Fields& f) {
        auto& slider = Add<Slider>(o);
        ReadSelectable(f, slider);
        Field<float>(
            f, "minValue", [&] { return slider.minValue(); }, [&](float v) { slider.SetMinValue(v); });
        Field<float>(
            f, "maxValue", [&] { return slider.maxValue(); }, [&](float v) { slider.SetMaxValue(v); });
        Field<bool>(
            f, "wholeNumbers", [&] { return slider.wholeNumbers(); },
            [&](bool v) { slider.SetWholeNumbers(v); });
        using D = Slider::Direction;
        D direction = slider.direction();
        TemplateFields::ReadEnum(f, "direction", direction,
            { { "LeftToRight", D::LeftToRight }, { "RightToLeft", D::RightToLeft },
                { "BottomToTop", D::BottomToTop }, { "TopToBottom", D::TopToBottom } });
        slider.SetDirection(direction);
        Field<float>(
            f, "value", [&] { return slider.value(); }, [&](float v) { slider.SetValue(v, false); });
        std::string fill;
        std::string handle;
        Json::ReadField(f, "fillRect", fill);
        Json::ReadField(f, "handleRect", handle);
        slider.SetPartPaths(std::move(fill), std::move(handle));
    });
    factory.Register("VerticalLayoutGroup", [](GameObject& o, const Fields& f) {
        auto& layout = Add<VerticalLayoutGroup>(o);
        std::vector<float> padding;
        Json::ReadField(f, "padding", padding);
        if (padding.size() == 4)
            layout.SetPadding({ padding[0], padding[1], padding[2], padding[3] });
        Field<float>(
            f, "spacing", [&] { return layout.spacing(); }, [&](float v) { layout.SetSpacing(v); });
        Field<bool>(
            f, "childControlWidth", [&] { return layout.childControlWidth(); },
            [&](bool v) { layout.SetChildControlWidth(v); });
        using A = VerticalLayoutGroup::Alignment;
        A alignment = layout.childAlignment();
        TemplateFields::ReadEnum(f, "childAlignment", alignment,
            { { "UpperLeft", A::UpperLeft }, { "UpperCenter", A::UpperCenter },
                { "UpperRight", A::UpperRight }, { "MiddleLeft", A::MiddleLeft },
                { "MiddleCenter", A::MiddleCenter }, { "MiddleRight", A::MiddleRight },
                { "LowerLeft", A::LowerLeft }, { "LowerCenter", A::LowerCenter },
                { "LowerRight", A::LowerRight } });
        layout.SetChildAlignment(alignment);
    });
}

} // namespace Engine::UI
