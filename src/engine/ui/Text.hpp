#pragma once

#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine::UI {

// A line or block of text laid out in its rectangle.
class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    // UTF-8; "\n" breaks a line.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Canvas units per line.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // Whether long lines break at the rectangle's width.
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // A text run laid out in the rectangle.
    void Emit(DrawItem item, DrawList& list) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
};

} // namespace Engine::UI
