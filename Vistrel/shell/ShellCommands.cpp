#include "Vistrel/shell/ShellCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vistrel {

namespace {

QAction* command(QObject* parent, const QString& title, const QKeySequence& shortcut = {}) {
    auto* action = new QAction(title, parent);
    action->setShortcut(shortcut);
    // The shortcuts work in every window of the application, not only the one with the menu.
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

} // namespace

ShellCommands::ShellCommands(QObject* parent)
    : QObject(parent),
      showHub(command(this, tr("Show Hub"), QKeySequence(Qt::CTRL | Qt::Key_L))),
      newRecording(command(this, tr("New Recording"), QKeySequence(Qt::CTRL | Qt::Key_N))),
      recordNow(command(this, tr("Record Now"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N))),
      runScript(command(this, tr("Run Script…"))),
      webPageShot(command(this, tr("Capture a Web Page…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W))),
      help(command(this, tr("Vistrel Help"))),
      welcomeTour(command(this, tr("Show Welcome Tour"))),
      editorTour(command(this, tr("Editor Tour"))),
      sampleProject(command(this, tr("Open Sample Project"))),
      reportIssue(command(this, tr("Report an Issue…"))),
      settings(command(this, tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma))),
      checkForUpdates(command(this, tr("Check for Updates…"))),
      showTrayPanel(command(this, tr("Show Tray Panel"))),
      quit(command(this, tr("Quit Vistrel"), QKeySequence(Qt::CTRL | Qt::Key_Q))) {
    settings->setMenuRole(QAction::PreferencesRole);
    quit->setMenuRole(QAction::QuitRole);
}

void ShellCommands::fillMenuBar(QMenuBar* bar) const {
    QMenu* app = bar->addMenu(QStringLiteral("&Vistrel"));
    app->addAction(checkForUpdates);
    app->addSeparator();
    app->addAction(settings);
    app->addSeparator();
    app->addAction(quit);

    QMenu* file = bar->addMenu(tr("&File"));
    file->addAction(newRecording);
    file->addAction(recordNow);
    file->addAction(runScript);
    file->addSeparator();
    file->addAction(webPageShot);

    QMenu* window = bar->addMenu(tr("&Window"));
    window->addAction(showTrayPanel);
    window->addSeparator();
    window->addAction(showHub);

    QMenu* helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->addAction(help);
    helpMenu->addAction(welcomeTour);
    helpMenu->addAction(editorTour);
    helpMenu->addAction(sampleProject);
    helpMenu->addSeparator();
    helpMenu->addAction(reportIssue);
}

QList<QAction*> ShellCommands::all() const {
    return {showHub,     newRecording, recordNow,       runScript,     webPageShot, help, welcomeTour, editorTour,
            sampleProject, reportIssue, settings, checkForUpdates, showTrayPanel, quit};
}

} // namespace vistrel
