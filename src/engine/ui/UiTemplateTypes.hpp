#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class ComponentFactory;
}

namespace Engine::UI {

// Registers the interface components for object templates ("UIPrefabs/..." windows). Every
// field is optional; vectors are [x, y], colours [r, g, b] or [r, g, b, a], enumerations
// their member names. Paths name a descendant of the component's object ("Fill Area/Fill").
// - RectTransform: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition (applied in this
//   order; without anchoredPosition the node's position stays).
// - Canvas: renderMode, sortingOrder, overrideSorting, sortingLayerName.
// - CanvasScaler: uiScaleMode, referenceResolution, matchWidthOrHeight, scaleFactor.
// - GraphicRaycaster, EventTrigger: none.
// - Image: sprite (a sprite name, through RenderSystem::ResolveSprite), color, raycastTarget,
//   imageType ("Simple", "Sliced", "Filled"; "type" names the component), fillMethod,
//   fillOrigin, fillAmount.
// - Text: text, fontSize, alignment, wrap, color, raycastTarget.
// - LocalizedText: key (the localisation key whose text the object's Text shows).
// - Button: interactable, and the colours normalColor, highlightedColor, pressedColor,
//   selectedColor, disabledColor, colorMultiplier, fadeDuration.
// - Toggle: as Button, plus isOn and graphic (a path).
// - Slider: as Button, plus minValue, maxValue, wholeNumbers, direction, value, fillRect and
//   handleRect (paths).
// - VerticalLayoutGroup: padding ([left, right, top, bottom]), spacing, childAlignment,
//   childControlWidth.
void RegisterTemplateTypes(ComponentFactory& factory);

class Selectable;
// Reads a Button's fields (interactable and the colours) into `selectable`: for selectables of
// the game's own that templates name by their own type.
void ReadSelectableFields(const nlohmann::json& fields, Selectable& selectable);

} // namespace Engine::UI
