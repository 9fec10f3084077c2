#pragma once

#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The logo drawn over the video and the brand colours other look elements borrow.
struct BrandKit {
    static constexpr std::size_t kMaxColors = 8;

    // An absolute path, or the name of a file inside the project package; never empty. Stored as
    // read; open it only through resolvePackageFile.
    std::optional<QString> logo;
    CameraStyle::Anchor logoAnchor = CameraStyle::Anchor::topRight;
    double logoSize = 0.16;        // fraction, 0.02...0.8
    double logoOpacity = 0.9;      // 0...1
    double logoMargin = 0.035;     // fraction, 0...0.3
    bool logoFade = false;         // fade in at the start and out at the end
    std::vector<RGBAColor> colors; // at most kMaxColors

    std::optional<RGBAColor> primaryColor() const;
    std::optional<RGBAColor> secondaryColor() const;

    bool operator==(const BrandKit&) const = default;

    // Fails only when the value is not an object.
    static std::optional<BrandKit> fromJson(const QJsonValue& value);
    // "logo" only when set; every other key always, "colors" possibly empty.
    QJsonObject toJson() const;
};

size_t qHash(const BrandKit& kit, size_t seed = 0);

} // namespace vistrel
