#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrel {

// What was captured: pixel size, backing scale, frame rate and a description of the target.
struct CaptureInfo {
    std::int64_t pixelWidth = 1920;
    std::int64_t pixelHeight = 1080;
    double scale = 2.0;
    std::int64_t frameRate = 60;
    QString targetDescription = QStringLiteral("Display");
    QString appVersion;
    // The page or document the recorded window showed as the take started, from its title.
    std::optional<QString> documentTitle;

    double aspectRatio() const {
        return static_cast<double>(pixelWidth) / static_cast<double>(pixelHeight > 1 ? pixelHeight : 1);
    }

    bool operator==(const CaptureInfo&) const = default;

    static std::optional<CaptureInfo> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

size_t qHash(const CaptureInfo& info, size_t seed = 0);

} // namespace vistrel
