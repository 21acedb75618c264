#pragma once

#include "ui/UIWidget.hpp"

namespace HotfixModule {

// A plain widget for templates that need no behaviour of their own: showing it does nothing, not
// even activate it.
class CommonWidgets : public UIWidget {
public:
    static constexpr const char* WidgetName = "CommonWidgets";

    void Show(std::any /*data*/) override { }
};

} // namespace HotfixModule
