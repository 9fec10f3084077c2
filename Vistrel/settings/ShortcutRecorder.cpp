#include "Vistrel/settings/ShortcutRecorder.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>

namespace vistrel {

namespace {

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Shift:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

ShortcutRecorder::ShortcutRecorder(HotKeys& hotKeys, HotKeys::Action action, QWidget* parent)
    : QPushButton(parent), hotKeys_(hotKeys), action_(action), beep_([] { QApplication::beep(); }) {
    setObjectName(QStringLiteral("settings.hotkey.%1").arg(std::uint32_t(action)));
    setAccessibleName(tr("Shortcut for %1").arg(HotKeys::title(action)));
    setMinimumWidth(150);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(font().pointSizeF());
    setFont(mono);
    connect(this, &QPushButton::clicked, this, [this] {
        if (recording_)
            stopRecording();
        else
            startRecording();
    });
    connect(&hotKeys_, &HotKeys::bindingsChanged, this, &ShortcutRecorder::refresh);
    refresh();
}

void ShortcutRecorder::startRecording() {
    if (recording_) return;
    recording_ = true;
    // Every key press of the application comes here first, so none reaches a menu or control.
    qApp->installEventFilter(this);
    refresh();
}

void ShortcutRecorder::stopRecording() {
    if (!recording_) return;
    recording_ = false;
    qApp->removeEventFilter(this);
    refresh();
}

bool ShortcutRecorder::handleKeyPress(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        hotKeys_.set(std::nullopt, action_);
        stopRecording();
        return true;
    }
    if (key == Qt::Key_Escape) {
        stopRecording();
        return true;
    }
    // Modifiers on their own are the start of a chord.
    if (isModifierKey(key)) return false;
    const std::optional<HotKeys::Shortcut> shortcut =
        hotKeys_.shortcutFromKeyPress(event.nativeScanCode(), event.modifiers());
    if (!shortcut) {
        if (beep_) beep_();
        return false;
    }
    hotKeys_.set(*shortcut, action_);
    stopRecording();
    return true;
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (recording_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        if (event->type() == QEvent::KeyPress)
            handleKeyPress(*static_cast<QKeyEvent*>(event));
        else
            event->accept();
        return true;
    }
    if (recording_ && event->type() == QEvent::KeyRelease) return true;
    return QPushButton::eventFilter(watched, event);
}

void ShortcutRecorder::hideEvent(QHideEvent* event) {
    stopRecording();
    QPushButton::hideEvent(event);
}

void ShortcutRecorder::refresh() {
    const std::optional<HotKeys::Shortcut> binding = hotKeys_.binding(action_);
    const QString shown = binding ? hotKeys_.label(action_) : tr("None");
    setText(recording_ ? tr("Type shortcut…") : shown);
    setAccessibleDescription(recording_ ? tr("Recording, type a shortcut") : shown);
    setToolTip(recording_
                   ? tr("Press a key combination with Ctrl, Alt or Super. Escape cancels, Backspace clears.")
                   : tr("Click to record a new shortcut"));
    // Violet while it listens, like the other controls that are taking input; otherwise the
    // window's own colours (an empty palette inherits every role).
    QPalette tinted;
    if (recording_) tinted.setColor(QPalette::ButtonText, ThemeContext::color(this, VColor::violet));
    setPalette(tinted);
}

} // namespace vistrel
