#pragma once

// TakeWindows over the application's Qt top-level widgets, put away as they are for a capture
// (`WindowsAside`). Panels are tool, pop-up, tool-tip and splash windows.

#include "Vistrel/design/windows/WindowsAside.h"
#include "Vistrel/recording/TakeWindows.h"

#include <QWidget>

#include <memory>

namespace vistrel {

class WidgetTakeWindows final : public TakeWindows {
public:
    void hideForTake() override;
    void restoreToFront() override;
    void restoreBehind() override;
    bool hasHiddenWindows() const override { return hidden_ && hidden_->hidAny(); }
    void putAwayForCapture() override;

    static bool isPanel(const QWidget& window);
    // Marks a panel that takes start from (the record panel), hidden by putAwayForCapture.
    static void markStartPanel(QWidget& panel);

private:
    std::unique_ptr<WindowsAside> hidden_;
};

} // namespace vistrel
