#include "VistrelCore/assistant/NiloDefaultsMigration.h"

namespace vistrel::NiloDefaultsMigration {

const std::vector<std::pair<QString, QString>>& keyPairs() {
    static const std::vector<std::pair<QString, QString>> pairs = {
        {QStringLiteral("orvan.alwaysDo"), QStringLiteral("nilo.alwaysDo")},
        {QStringLiteral("hud.orvan"), QStringLiteral("hud.nilo")},
    };
    return pairs;
}

void run(SettingsSuite& settings) {
    if (!settings.isOpen()) return;
    for (const auto& [oldKey, newKey] : keyPairs()) {
        if (!settings.contains(oldKey)) continue;
        if (settings.contains(newKey) || settings.copy(oldKey, newKey)) settings.remove(oldKey);
    }
}

} // namespace vistrel::NiloDefaultsMigration
