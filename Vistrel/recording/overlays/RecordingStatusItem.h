#pragma once

// The take's item in the system tray, there only while a take runs: a red dot and the running
// time (an amber pause sign and the time while paused) drawn into the icon and written in its
// tool tip. A click stops the take; a right click, or a click with Alt held, opens the take menu
// (pause or resume, stop, restart, discard, and Stop script while a script drives the take). Trays that show no icon (none runs under some
// desktops) leave the control bar as the way to act on the take. Main thread only.

#include "VistrelCore/engine/StopMethod.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;

namespace vistrel {

class RecordingController;
class ScriptRunner;

class RecordingStatusItem : public QObject {
    Q_OBJECT
public:
    // "Click to stop recording · right-click for more", in the interface's language.
    static QString hintText();

    explicit RecordingStatusItem(QObject* parent = nullptr);
    ~RecordingStatusItem() override;

    // Remembers the recorder on every call; makes the item the first time.
    void install(RecordingController& recorder);
    // Takes the item away; the title stops following the recorder.
    void remove();
    // The runner whose running script the menu offers to stop; may be none.
    void setScriptRunner(ScriptRunner* scripts);

    bool isInstalled() const { return item_ != nullptr; }
    // "● 1:05", or "❚❚ 1:05" while paused.
    QString title() const { return title_; }
    QString toolTip() const;
    QIcon icon() const;
    // The take menu as it would open now; owned by the item.
    QMenu* menu();

    // A click on the item: with Alt held the menu opens, else the take stops.
    void clicked(Qt::KeyboardModifiers modifiers);

    // The icon for a time: the dot or pause sign over the minutes and seconds.
    static QIcon renderIcon(const QString& time, bool paused);

private:
    void updateTitle();
    void rebuildMenu();

    QPointer<RecordingController> recorder_;
    QPointer<ScriptRunner> scripts_;
    QSystemTrayIcon* item_ = nullptr;
    QMenu* menu_ = nullptr;
    QList<QMetaObject::Connection> subscriptions_;
    QString title_;
    QString time_;
    bool paused_ = false;
};

} // namespace vistrel
