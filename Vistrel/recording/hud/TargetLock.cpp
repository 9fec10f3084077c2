#include "Vistrel/recording/hud/TargetLock.h"

#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/recording/hud/TargetLockLayer.h"
#include "Vistrel/recording/overlays/OverlaySession.h"
#include "Vistrel/recording/panel/WindowPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vistrel {

std::vector<TargetLock::Target> TargetLock::targets(const std::vector<ScreenWindow>& windows,
                                                    const std::optional<QString>& ownID) {
    // The record panel's items keep the rules; the stacking order is the grabber's.
    const std::vector<WindowPicker::Item> kept = WindowPicker::items(windows, ownID);
    std::vector<Target> found;
    for (const ScreenWindow& window : windows) {
        // A window drawn (nearly) invisible shows nothing to record, and would hide the one behind.
        if (!(window.opacity > kLeastOpacity)) continue;
        const auto item = std::find_if(kept.begin(), kept.end(), [&](const auto& i) { return i.id == window.id; });
        if (item != kept.end()) found.push_back({window.id, item->app, item->title, window.frame});
    }
    return found;
}

std::optional<TargetLock::Target> TargetLock::hovered(const std::vector<Target>& targets, QPoint desktopPoint) {
    for (const Target& target : targets)
        if (target.frame.contains(desktopPoint)) return target;
    return std::nullopt;
}

TargetLock* TargetLock::pick(std::vector<Target> targets, const QString& prompt, Completion completion,
                             const DesktopCompositing* compositing) {
    auto* lock = new TargetLock(std::move(targets), prompt, std::move(completion));
    lock->begin(compositing);
    return lock;
}

TargetLock::TargetLock(std::vector<Target> targets, QString prompt, Completion completion)
    : targets_(std::move(targets)), prompt_(std::move(prompt)), completion_(std::move(completion)) {
    // The pointer is read at the display's pace; a window under it changes rarely, so the layers
    // repaint only when the hovered target does.
    tracker_.setInterval(16);
    connect(&tracker_, &QTimer::timeout, this, &TargetLock::track);
}

void TargetLock::begin(const DesktopCompositing* compositing) {
    OverlaySession::begin(this, [self = QPointer<TargetLock>(this)] {
        if (self) self->cancel();
    });
    const QPoint pointer = QCursor::pos();
    QPointer<FloatingPanel> key;
    const bool seeThrough = !compositing || compositing->isCompositing();
    for (QScreen* screen : QGuiApplication::screens()) {
        auto* layer = new TargetLockLayer(*this, seeThrough ? QImage() : screen->grabWindow(0).toImage());
        layer->setGeometry(screen->geometry());
        layer->show();
        layer->raise();
        layers_.emplace_back(layer);
        if (screen->geometry().contains(pointer)) key = layer;
    }
    if (!key && !layers_.empty()) key = layers_.front();
    if (key) {
        key->activateWindow();
        key->setFocus();
        key->grabKeyboard();
    }
    pointerScreen_ = nullptr;
    hovered_.reset();
    for (const QPointer<FloatingPanel>& layer : layers_)
        if (layer) layer->update();
    track();
    tracker_.start();
}

void TargetLock::track() {
    const QPoint pointer = QCursor::pos();
    const std::optional<Target> now = hovered(targets_, pointer);
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (now == hovered_ && screen == pointerScreen_) return;
    hovered_ = now;
    pointerScreen_ = screen;
    for (const QPointer<FloatingPanel>& layer : layers_)
        if (layer) layer->update();
}

void TargetLock::lockHovered() {
    track();
    if (hovered_) finish(hovered_);
}

void TargetLock::cancel() {
    finish(std::nullopt);
}

void TargetLock::finish(std::optional<Target> target) {
    if (!completion_) return;
    OverlaySession::end(this);
    tracker_.stop();
    for (const QPointer<FloatingPanel>& layer : layers_) {
        if (!layer) continue;
        layer->releaseKeyboard();
        layer->hide();
        layer->deleteLater();
    }
    layers_.clear();
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    deleteLater();
    completion(std::move(target));
}

} // namespace vistrel
