#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include <QDialog>
class QWidget;

namespace vistrel {

class StudioState;

// Presents the sheet the Studio state names over the window, window-modal, once the window is on
// screen (mapped, not minimised). Closing the sheet by any means sets the state's sheet back to
// none, so the same sheet can open again at once.
class SheetPresenter final : public QObject {
    Q_OBJECT
public:
    // Makes the sheet's view for a value; the presenter owns and shows it.
    using Factory = std::function<QDialog*(StudioSheet sheet, QWidget* window)>;

    SheetPresenter(StudioState& studio, QWidget* window, Factory factory = {});

    QDialog* current() const { return dialog_; }
    const std::optional<StudioSheet>& shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    // Whether the window is mapped and not minimised, so a sheet over it can be seen.
    bool windowOnScreen() const;
    void openWhenOnScreen();

    StudioState& studio_;
    QWidget* window_;
    Factory factory_;
    std::optional<StudioSheet> shown_;
    QPointer<QDialog> dialog_;
};

} // namespace vistrel
