#include "VistrelCore/platform/SettingsSuite.h"

#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include <QStandardPaths>

#include <mutex>

namespace vistrel {

namespace {

std::mutex& suiteMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<SettingsSuite>& installedSuite() {
    static std::shared_ptr<SettingsSuite> suite;
    return suite;
}

QString sharedSuitePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/com.vistrel.shared.ini");
}

} // namespace

std::shared_ptr<SettingsSuite> sharedSettingsSuite() {
    const std::lock_guard lock(suiteMutex());
    auto& suite = installedSuite();
    if (!suite) suite = std::make_shared<IniSettingsSuite>(sharedSuitePath());
    return suite;
}

void installSharedSettingsSuite(std::shared_ptr<SettingsSuite> suite) {
    const std::lock_guard lock(suiteMutex());
    installedSuite() = std::move(suite);
}

} // namespace vistrel
