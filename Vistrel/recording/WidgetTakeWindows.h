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
    void closePopUps() override;

    static bool isPanel(const QWidget& window);

private:
    std::unique_ptr<WindowsAside> hidden_;
};

} // namespace vistrel
