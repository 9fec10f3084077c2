#pragma once

// The application's tray icon: a viewfinder mark, or the countdown's seconds while a take counts
// down. Clicking it opens the tray panel; its context menu holds the main commands for tray hosts
// that only show menus.

#include <QObject>
#include <QIcon>

#include <functional>

class QSystemTrayIcon;
class QMenu;

namespace vistrel {

class ShellCommands;
class ShellRecorder;
class TrayPanel;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // `panel` gives the panel, made when it first opens.
    TrayIcon(ShellRecorder& recorder, std::function<TrayPanel&()> panel, const ShellCommands& commands,
             QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether a tray host shows the icon; without one the panel opens from the Window menu.
    static bool isAvailable();

    // The icon for the recorder's state: the countdown's seconds, or the viewfinder mark.
    static QIcon iconFor(int countdownSeconds);

    // Opens the panel under the icon (or at the top right without a tray).
    void openPanel();

private:
    void refresh();

    ShellRecorder& recorder_;
    std::function<TrayPanel&()> panel_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
};

} // namespace vistrel
