#include "VistrelCore/platform/SettingsSuite.h"

#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include <QStandardPaths>

#include <mutex>

namespace vistrel {

bool SettingsSuite::flag(const QString& key) const {
    const std::optional<QString> stored = text(key);
    return stored && (*stored == QLatin1String("1") || *stored == QLatin1String("YES") ||
                      stored->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
}

bool SettingsSuite::setTexts(const std::vector<std::pair<QString, QString>>& values) {
    bool written = true;
    for (const auto& [key, value] : values)
        written = setText(key, value) && written;
    return written;
}

namespace {

struct InstalledSuite {
    std::mutex mutex;
    std::shared_ptr<SettingsSuite> suite;

    std::shared_ptr<SettingsSuite> get(const QString& fileName) {
        const std::lock_guard lock(mutex);
        if (!suite)
            suite = std::make_shared<IniSettingsSuite>(
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + fileName);
        return suite;
    }

    void install(std::shared_ptr<SettingsSuite> replacement) {
        const std::lock_guard lock(mutex);
        suite = std::move(replacement);
    }
};

InstalledSuite& sharedSuite() {
    static InstalledSuite installed;
    return installed;
}

InstalledSuite& standardSuite() {
    static InstalledSuite installed;
    return installed;
}

} // namespace

std::shared_ptr<SettingsSuite> sharedSettingsSuite() {
    return sharedSuite().get(QStringLiteral("com.vistrel.shared.ini"));
}

void installSharedSettingsSuite(std::shared_ptr<SettingsSuite> suite) { sharedSuite().install(std::move(suite)); }

std::shared_ptr<SettingsSuite> standardSettingsSuite() { return standardSuite().get(QStringLiteral("vistrel.ini")); }

void installStandardSettingsSuite(std::shared_ptr<SettingsSuite> suite) { standardSuite().install(std::move(suite)); }

} // namespace vistrel
