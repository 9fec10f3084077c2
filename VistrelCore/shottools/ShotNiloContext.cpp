#include "VistrelCore/shottools/ShotNiloContext.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/shots/Shot.h"

#include <algorithm>

namespace vistrel {

QString ShotNiloServices::title(ShotNiloService service) {
    switch (service) {
    case ShotNiloService::privacyScan:
        return NiloL10n::text("Check the shot for anything private");
    case ShotNiloService::readText:
        return NiloL10n::text("Read the text on the shot");
    }
    return {};
}

ShotNiloContext::ShotNiloContext(const Shot& shot)
    : ShotNiloContext(shot.capture.pixelWidth, shot.capture.pixelHeight) {}

ShotNiloContext::ShotNiloContext(int width, int height, std::optional<std::vector<ShotPrivateItem>> findings,
                                 std::optional<std::vector<ShotTextLine>> text,
                                 std::vector<ShotLookSource> looks)
    : pixelSize{static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))},
      findings(std::move(findings)), text(std::move(text)), looks(std::move(looks)) {}

bool ShotNiloContext::has(ShotNiloService service) const {
    return service == ShotNiloService::privacyScan ? findings.has_value() : text.has_value();
}

} // namespace vistrel
