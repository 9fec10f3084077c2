#include "Vistrel/studio/window/SheetPresenter.h"

#include "Vistrel/studio/state/StudioState.h"

#include <QDialog>
#include <QWindow>

namespace vistrel {

SheetPresenter::SheetPresenter(StudioState& studio, QWidget* window, Factory factory)
    : QObject(window), studio_(studio), window_(window), factory_(std::move(factory)) {
    connect(&studio_, &StudioState::changed, this, &SheetPresenter::follow);
}

void SheetPresenter::follow() {
    const std::optional<StudioSheet> wanted = studio_.sheet();
    if (wanted == shown_) return;
    shown_ = wanted;
    if (dialog_) {
        QDialog* old = dialog_;
        dialog_ = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    if (!wanted) return;
    QDialog* dialog = factory_ ? factory_(*wanted, window_) : nullptr;
    if (!dialog) {
        // A sheet this window has no view for is not left standing as if it were open.
        shown_.reset();
        studio_.setSheet(std::nullopt);
        return;
    }
    dialog->setObjectName(QStringLiteral("studio.sheet.") + StudioSheets::rawValue(*wanted));
    dialog->setWindowModality(Qt::WindowModal);
    dialog_ = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (dialog_ != dialog) return;
        dialog_ = nullptr;
        shown_.reset();
        dialog->deleteLater();
        studio_.setSheet(std::nullopt);
    });
    openWhenOnScreen();
}

bool SheetPresenter::windowOnScreen() const {
    const QWindow* handle = window_->windowHandle();
    return window_->isVisible() && !window_->isMinimized() && handle && handle->isExposed();
}

// A window-modal sheet over a window that is not mapped yet (or minimised) would take the
// window's input where nobody sees it, and a window manager stacks it by its own rules: it opens
// once the window is on screen, as its transient child.
void SheetPresenter::openWhenOnScreen() {
    if (!dialog_ || dialog_->isVisible()) return;
    if (!windowOnScreen()) {
        if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
        window_->installEventFilter(this);
        return;
    }
    window_->removeEventFilter(this);
    if (QWindow* handle = window_->windowHandle()) handle->removeEventFilter(this);
    dialog_->open();
}

bool SheetPresenter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Exposure is known once the window system has handled the event.
        QMetaObject::invokeMethod(this, &SheetPresenter::openWhenOnScreen, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
