#include "engine/ui/VerticalLayoutGroup.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <vector>

namespace Engine::UI {

void VerticalLayoutGroup::SetPadding(const Padding& padding)
{
    padding_ = padding;
    LayoutNow();
}

void VerticalLayoutGroup::SetSpacing(float spacing)
{
    spacing_ = spacing;
    LayoutNow();
}

void VerticalLayoutGroup::SetChildAlignment(Alignment alignment)
{
    alignment_ = alignment;
    LayoutNow();
}

void VerticalLayoutGroup::SetChildControlWidth(bool value)
{
    controlWidth_ = value;
    LayoutNow();
}

void VerticalLayoutGroup::LayoutNow()
{
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self || !isActiveAndEnabled())
        return;
    std::vector<RectTransform*> children;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (auto* rect = child.GetComponent<RectTransform>(); rect && child.activeSelf())
            children.push_back(rect);
    }

    Rect area = self->rect();
    float innerWidth = area.width - padding_.left - padding_.right;
    float innerHeight = area.height - padding_.top - padding_.bottom;
    float stack = 0.f;
    for (RectTransform* c : children)
        stack += c->rect().height;
    stack += spacing_ * static_cast<float>(children.empty() ? 0 : children.size() - 1);

    int a = static_cast<int>(alignment_);
    float horizontal = static_cast<float>(a % 3) * 0.5f; // 0 left, 0.5 centre, 1 right
    float vertical = static_cast<float>(a / 3) * 0.5f; // 0 upper, 0.5 middle, 1 lower
    // Distance from the top edge of the parent to the top of the next child.
    float y = padding_.top + (innerHeight - stack) * vertical;
    for (RectTransform* c : children) {
        float height = c->rect().height;
        float width = controlWidth_ ? innerWidth : c->rect().width;
        float x = padding_.left + (innerWidth - width) * horizontal;
        Vector2 pivot = c->pivot();
        c->SetAnchorMin({ 0.f, 1.f });
        c->SetAnchorMax({ 0.f, 1.f });
        c->SetSizeDelta({ width, height });
        c->SetAnchoredPosition({ x + width * pivot.x, -(y + height * (1.f - pivot.y)) });
        y += height + spacing_;
    }
}

} // namespace Engine::UI
