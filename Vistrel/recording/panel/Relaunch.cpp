#include "Vistrel/recording/panel/Relaunch.h"

#include <QProcess>

namespace vistrel::Relaunch {

QStringList shellArguments(const QString& executable) {
    return {QStringLiteral("-c"), QStringLiteral("sleep 1; exec \"$0\""), executable};
}

void relaunchApplication(const QString& executable, const std::function<void()>& quit) {
    QProcess::startDetached(QStringLiteral("/bin/sh"), shellArguments(executable));
    if (quit) quit();
}

} // namespace vistrel::Relaunch
