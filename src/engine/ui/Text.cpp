#include "engine/ui/Text.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::UI {

void Text::Emit(DrawItem item, DrawList& list) const
{
    if (text_.empty())
        return;
    TextShape shape;
    shape.text = text_;
    shape.fontSize = static_cast<float>(fontSize_);
    shape.rect = rectTransform().rect();
    // Both enumerations list the nine anchors in the same order.
    shape.alignment = static_cast<TextAnchor>(static_cast<int>(alignment_));
    shape.wrap = wrap_;
    item.shape = std::move(shape);
    list.Add(std::move(item));
}

} // namespace Engine::UI
