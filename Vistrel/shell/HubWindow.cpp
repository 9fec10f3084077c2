#include "Vistrel/shell/HubWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/design/windows/WindowStacking.h"
#include "Vistrel/design/windows/WindowStateMemory.h"
#include "Vistrel/hub/window/NoticeBanner.h"
#include "Vistrel/shell/ShellRecorder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>

namespace vistrel {

HubWindow::HubWindow(AppState& state, HubView::Options options, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vistrel"));
    setObjectName(QStringLiteral("library"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    view_ = new HubView(state, std::move(options), this);
    connect(view_, &HubView::newRecordingRequested, this, &HubWindow::newRecordingRequested);
    connect(view_, &HubView::settingsRequested, this, &HubWindow::settingsRequested);
    connect(this, &HubWindow::onScreenChanged, view_, &HubView::setOnScreen);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &HubWindow::followFront);
    setCentralWidget(view_);
    ThemeContext::follow(this, ThemeScope::hub);
    // Opens in the middle of the screen's usable area, and stays maximised across the hiding and
    // minimising of the HUD flow and of a take.
    WindowScreenFitter::centre(this);
    WindowScreenFitter::attach(this);
    WindowStateMemory::attach(this);
}

void HubWindow::showHub(bool inBackground) {
    if (isMinimized()) WindowStateMemory::restoreFromMinimized(this);
    else show();
    raise();
    if (!inBackground) activateWindow();
}

void HubWindow::openHUDFlow(QWidget* hud, ShellRecorder& recorder, std::function<bool()> open) {
    hudOpen_ = std::move(open);
    if (hud_) hud_->removeEventFilter(this);
    if (recorder_) disconnect(recorder_, nullptr, this, nullptr);
    if (isVisible() && !isMinimized()) {
        minimizedForHUD_ = true;
        showMinimized();
    }
    takeSaved_ = false;
    hud_ = hud;
    recorder_ = &recorder;
    hud->installEventFilter(this);
    connect(&recorder, &ShellRecorder::stateChanged, this, &HubWindow::checkHUDFlow);
}

bool HubWindow::eventFilter(QObject* watched, QEvent* event) {
    // The flow's changes are seen on a later turn, after the recorder reported a saved take.
    if (watched == hud_ && event->type() == QEvent::Hide) QTimer::singleShot(0, this, &HubWindow::checkHUDFlow);
    return QMainWindow::eventFilter(watched, event);
}

void HubWindow::checkHUDFlow() {
    if (!hud_ || !recorder_ || hud_->isVisible() || (hudOpen_ && hudOpen_()) || !recorder_->isIdle()) return;
    hud_->removeEventFilter(this);
    disconnect(recorder_, nullptr, this, nullptr);
    hud_ = nullptr;
    recorder_ = nullptr;
    if (!minimizedForHUD_) return;
    minimizedForHUD_ = false;
    if (takeSaved_) {
        // Behind the new take's Studio window.
        WindowStateMemory::restoreFromMinimized(this);
        WindowStacking::lowerOnceShown({this});
    } else {
        showHub();
    }
}

void HubWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Restored by hand during a recording: the flow no longer brings it back.
        if (!isMinimized()) minimizedForHUD_ = false;
        updateOnScreen();
    }
}

void HubWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    updateOnScreen();
}

void HubWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    updateCover();
}

void HubWindow::followFront(QWindow* front) {
    if (front_) disconnect(front_, nullptr, this, nullptr);
    front_ = front;
    if (front_)
        for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(front_, changed, this, &HubWindow::updateCover);
    updateCover();
}

void HubWindow::updateCover() {
    // The stacking is not known here, only which window is active, and the active window is in
    // front: another of the application's windows that is active covers what it spans. While
    // another application is active nothing is taken as covered.
    QWindow* front = front_;
    while (front && front->transientParent()) front = front->transientParent();
    QRegion cover;
    if (front && front != windowHandle() && front->type() == Qt::Window && front->isVisible() &&
        front->visibility() != QWindow::Minimized)
        cover = front->frameGeometry();
    view_->setCover(cover);
}

void HubWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    updateOnScreen();
}

void HubWindow::updateOnScreen() {
    const bool onScreen = isVisible() && !isMinimized();
    if (onScreen == onScreen_) return;
    onScreen_ = onScreen;
    emit onScreenChanged(onScreen);
}

QString HubWindow::notice() const { return view_->notice()->isHidden() ? QString() : view_->notice()->text(); }

} // namespace vistrel
