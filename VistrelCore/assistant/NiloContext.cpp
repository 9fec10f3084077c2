#include "VistrelCore/assistant/NiloContext.h"

#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/project/Project.h"

namespace vistrel {

NiloContext::NiloContext(const Project& project, const InputLog& log, std::optional<double> playhead)
    : log(log), timeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration), playhead(playhead) {}

bool NiloContext::has(NiloService service) const {
    switch (service) {
    case NiloService::transcribe: return transcript.has_value();
    case NiloService::audioLevels: return levels.has_value();
    case NiloService::privacyScan: return findings.has_value();
    case NiloService::writeTitle: return meta.has_value();
    case NiloService::polishGuide: return guide.has_value();
    case NiloService::findOnScreen:
    case NiloService::voiceover:
    case NiloService::shortClips: return false;
    }
    return false;
}

void NiloContext::readBrands(const BrandStore& store) {
    brands = store.brands();
    defaultBrandID = store.defaultBrandID();
}

std::vector<BrandPreset> NiloContext::brandKits() const {
    if (brands.empty()) return {BrandPreset::builtInDefault()};
    return brands;
}

BrandPreset NiloContext::defaultBrandKit() const {
    const std::vector<BrandPreset> kits = brandKits();
    if (defaultBrandID)
        for (const BrandPreset& kit : kits)
            if (kit.id == *defaultBrandID) return kit;
    return kits.front();
}

QString brandNameKey(const QString& name) {
    QString key = name.toLower().trimmed();
    for (const QString& suffix : {QStringLiteral(" brand kit"), QStringLiteral(" kit"), QStringLiteral(" brand")})
        if (key.endsWith(suffix)) key.chop(suffix.size());
    QString kept;
    for (const QChar c : key)
        if (c.isLetterOrNumber()) kept.append(c);
    return kept;
}

std::optional<BrandPreset> NiloContext::brandKit(const QString& name) const {
    const QString key = brandNameKey(name);
    for (const BrandPreset& kit : brandKits())
        if (brandNameKey(kit.name) == key || kit.id.toLower() == name.toLower()) return kit;
    return std::nullopt;
}

std::optional<QString> NiloContext::logo(const BrandPreset& kit) const {
    const auto it = brandLogos.constFind(kit.id);
    if (it != brandLogos.constEnd()) return *it;
    return kit.logo;
}

QString narrationLevelsFile(const MediaFiles& media) {
    if (media.voiceover) return *media.voiceover;
    if (media.microphoneEnhanced) return *media.microphoneEnhanced;
    if (media.microphone) return *media.microphone;
    return media.screen;
}

} // namespace vistrel
