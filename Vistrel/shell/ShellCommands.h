#pragma once

// The application's menu commands as actions, made once and shared by the Hub's menu bar, the
// editors' menu bars and the tray menu: Show Hub (Ctrl+L), New Recording (Ctrl+N), Record Now
// (Ctrl+Shift+N), Run Script…, Capture a Web Page… (Ctrl+Shift+W), the help commands (Report an Issue… among them), Settings…,
// Check for Updates… and Quit.

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

namespace vistrel {

class ShellCommands : public QObject {
    Q_OBJECT
public:
    explicit ShellCommands(QObject* parent = nullptr);

    QAction* showHub;
    QAction* newRecording;
    QAction* recordNow;
    QAction* runScript;
    QAction* webPageShot;
    QAction* help;
    QAction* welcomeTour;
    QAction* editorTour;
    QAction* sampleProject;
    QAction* reportIssue;
    QAction* settings;
    QAction* checkForUpdates;
    QAction* showTrayPanel;
    QAction* quit;

    // Fills a window's menu bar: Vistrel, File, Window, Help.
    void fillMenuBar(QMenuBar* bar) const;
    // Every command, for windows that should answer their shortcuts.
    QList<QAction*> all() const;
};

} // namespace vistrel
