#include "VistrelCore/search/LibrarySearchAccess.h"

namespace vistrel::LibrarySearchAccess {

bool assistantsMaySearch(const std::shared_ptr<SettingsSuite>& suite) {
    if (!suite || !suite->isOpen() || !suite->contains(kKey)) return true;
    // A list, bytes or any other value that is not plain text reads as "no".
    const std::optional<QString> stored = suite->text(kKey);
    if (!stored) return false;
    const QString value = stored->trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("yes") || value == QLatin1String("1");
}

void setAssistantsMaySearch(bool allowed, const std::shared_ptr<SettingsSuite>& suite) {
    if (!suite || !suite->isOpen()) return;
    suite->setText(kKey, allowed ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace vistrel::LibrarySearchAccess
