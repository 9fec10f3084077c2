#pragma once

// The one full-screen overlay that may be up at a time: the target lock or an area selection.
// Beginning an overlay cancels the one before it, so an earlier pick or selection answers
// nothing before the new one shows, and two overlays never fight over the keyboard and the
// pointer. Main thread only.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel {

namespace OverlaySession {

// `overlay` is now the current overlay; the previous one, if any, is cancelled first.
void begin(QObject* overlay, std::function<void()> cancel);
// The overlay is done; nothing when it is no longer the current one.
void end(QObject* overlay);
// The overlay on screen, if any.
QObject* current();

// Gives one of an overlay's layers the keyboard, so that Escape and Return reach it: the layers
// bypass the window manager, which therefore never gives it to them.
void takeKeyboard(QWidget* layer);

// Lets go of the keyboard, hides and deletes every layer still there, and empties the list.
template <typename Layer> void closeLayers(std::vector<QPointer<Layer>>& layers) {
    for (const QPointer<Layer>& layer : layers) {
        if (!layer) continue;
        layer->releaseKeyboard();
        layer->hide();
        layer->deleteLater();
    }
    layers.clear();
}

} // namespace OverlaySession

} // namespace vistrel
