#include "engine/ui/Image.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::UI {

void Image::Emit(DrawItem item, DrawList& list) const
{
    QuadShape quad;
    quad.sprite = sprite_ && sprite_->texture ? sprite_ : nullptr;
    quad.rect = rectTransform().rect();
    quad.sliced = type_ == Type::Sliced;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.f)
            return;
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        float& size = horizontal ? quad.rect.width : quad.rect.height;
        float& start = horizontal ? quad.rect.x : quad.rect.y;
        float& uvSize = horizontal ? quad.uv.width : quad.uv.height;
        float& uvStart = horizontal ? quad.uv.x : quad.uv.y;
        if (fillOrigin_ == 1) { // from the right / top edge
            start += size * (1.f - fillAmount_);
            uvStart += uvSize * (1.f - fillAmount_);
        }
        size *= fillAmount_;
        uvSize *= fillAmount_;
    }
    item.material = material_;
    item.shape = std::move(quad);
    list.Add(std::move(item));
}

} // namespace Engine::UI
