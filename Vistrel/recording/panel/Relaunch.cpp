#include "Vistrel/recording/panel/Relaunch.h"

#include <QProcess>

namespace vistrel::Relaunch {

void relaunchApplication(const QString& executable, const QStringList& arguments, const std::function<void()>& quit) {
    QProcess::startDetached(executable, arguments);
    if (quit) quit();
}

} // namespace vistrel::Relaunch
