#pragma once

// TakeWindows over the application's Qt top-level widgets. Panels are tool, pop-up, tool-tip and
// splash windows.

#include "Vistrel/recording/TakeWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vistrel {

class WidgetTakeWindows final : public TakeWindows {
public:
    void hideForTake() override;
    void restoreToFront() override;
    void restoreBehind() override;
    bool hasHiddenWindows() const override { return !hidden_.isEmpty(); }

    static bool isPanel(const QWidget& window);

private:
    QList<QPointer<QWidget>> takeHidden();
    QList<QPointer<QWidget>> hidden_;
};

} // namespace vistrel
