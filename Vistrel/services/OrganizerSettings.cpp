#include "Vistrel/services/OrganizerSettings.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <optional>

namespace vistrel::OrganizerSettings {
namespace {

std::optional<bool> stored(const QString& key) {
    const std::shared_ptr<SettingsSuite> suite = standardSettingsSuite();
    if (!suite) return std::nullopt;
    const std::optional<QString> text = suite->text(key);
    if (!text) return std::nullopt;
    const QString value = text->trimmed().toLower();
    if (value == u"1" || value == u"true" || value == u"yes") return true;
    if (value == u"0" || value == u"false" || value == u"no") return false;
    return std::nullopt;
}

} // namespace

bool enabled() {
    return stored(enabledKey).value_or(true);
}
bool smartNames() {
    return stored(smartNamesKey).value_or(true);
}
bool autoTags() {
    return stored(autoTagsKey).value_or(true);
}
bool summaries() {
    return stored(summariesKey).value_or(true);
}
bool onBattery() {
    return stored(onBatteryKey).value_or(false);
}

void set(const QString& key, bool on) {
    if (const std::shared_ptr<SettingsSuite> suite = standardSettingsSuite())
        suite->setText(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace vistrel::OrganizerSettings
