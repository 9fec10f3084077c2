#pragma once

#include "VistrelCore/shottools/ShotLookSource.h"
#include "VistrelCore/shottools/ShotPrivateItem.h"
#include "VistrelCore/shottools/ShotTextLine.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

struct Shot;

// A service that must run before some shot steps can.
enum class ShotNiloService { privacyScan, readText };

namespace ShotNiloServices {
// "Check the shot for anything private", "Read the text on the shot", in the assistant's language.
QString title(ShotNiloService service);
} // namespace ShotNiloServices

// A pixel size; each side at least 1 where it comes from a shot.
struct ShotPixelSize {
    double width = 1;
    double height = 1;
    bool operator==(const ShotPixelSize&) const = default;
};

// What a shot plan may know before it runs. An absent list means its service has not run; an
// empty one that it found nothing.
struct ShotNiloContext {
    ShotPixelSize pixelSize;
    std::optional<std::vector<ShotPrivateItem>> findings;
    std::optional<std::vector<ShotTextLine>> text;
    std::vector<ShotLookSource> looks; // looks the shot can copy

    ShotNiloContext() = default;
    explicit ShotNiloContext(const Shot& shot);
    ShotNiloContext(int width, int height,
                    std::optional<std::vector<ShotPrivateItem>> findings = std::nullopt,
                    std::optional<std::vector<ShotTextLine>> text = std::nullopt,
                    std::vector<ShotLookSource> looks = {});

    bool has(ShotNiloService service) const;
};

} // namespace vistrel
