#pragma once

#include "VistrelCore/assistant/NiloElementMatcher.h"
#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/engine/AudioLevels.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/project/MediaFiles.h"
#include "VistrelCore/project/Transcript.h"
#include "VistrelCore/project/VideoMeta.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace vistrel {

class BrandStore;
class Project;

// What the tools see besides the project: the input log, the time map of the request, and the
// results of the services the Studio ran.
struct NiloContext {
    InputLog log;
    TimeMap timeMap;
    std::optional<Transcript> transcript;
    std::optional<double> playhead; // output seconds
    std::optional<AudioLevels> levels;
    std::optional<std::vector<PIIFinding>> findings;
    std::optional<VideoMeta> meta;
    std::optional<Guide> guide;
    std::map<QString, std::vector<NiloElementMatcher::Match>> onScreen; // by phrase
    std::vector<BrandPreset> brands;
    std::optional<QString> defaultBrandID;
    QHash<QString, QString> brandLogos; // kit id to logo reference

    NiloContext() = default;
    // The time map comes from the project's timeline and card holds; the service results start
    // empty (the project's own transcript is not copied).
    NiloContext(const Project& project, const InputLog& log, std::optional<double> playhead = std::nullopt);

    double sourceTime(double output) const { return timeMap.sourceTime(output); }
    // Whether the service's result is already here.
    bool has(NiloService service) const;

    // The user's kits and their default, as the store keeps them.
    void readBrands(const BrandStore& store);
    // The user's kits, or the built-in kit alone when there are none.
    std::vector<BrandPreset> brandKits() const;
    BrandPreset defaultBrandKit() const;
    std::optional<BrandPreset> brandKit(const QString& name) const;
    std::optional<QString> logo(const BrandPreset& kit) const;
};

// The key brand kit names are compared by: lower case, without a trailing " brand kit",
// " kit" and " brand", letters and digits only.
QString brandNameKey(const QString& name);

// The file whose levels show the narration's pauses: the voiceover, the enhanced microphone or
// the microphone recording, else the screen recording.
QString narrationLevelsFile(const MediaFiles& media);

} // namespace vistrel
