#include "Vistrel/design/UITesting.h"
#include "Vistrel/shell/AppIdentity.h"
#include "Vistrel/shell/AppDelegate.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/SingleInstance.h"
#include "Vistrel/shell/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>

int main(int argc, char* argv[]) {
    using namespace vistrel;
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList messages = SingleInstance::messagesFor(arguments, QDir::currentPath());
    // A running instance takes the links and files; this launch is done.
    if (SingleInstance::forward(messages)) return 0;

    QApplication app(argc, argv);
    AppIdentity::apply(app);
    SingleInstance instance;
    if (!instance.listen()) {
        // Another instance started at the same moment: hand it the request after all.
        if (SingleInstance::forward(messages)) return 0;
        qWarning("vistrel: running without the single-instance socket");
    }

    ShellApplication shell(isUITesting());
    QObject::connect(&instance, &SingleInstance::messagesReceived, &shell, &ShellApplication::receive);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &shell.delegate(),
                     &AppDelegate::requestQuit);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &shell.delegate(),
                     [&shell](QSessionManager&) { shell.delegate().requestQuit(); }, Qt::DirectConnection);
    shell.start();
    if (!(messages.size() == 1 && messages.front() == SingleInstance::activateMessage)) shell.receive(messages);
    return QApplication::exec();
}
