#pragma once

#include "VistrelCore/shots/ShotCaptureMode.h"
#include "VistrelCore/shots/WebCaptureOptions.h"

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <optional>

namespace vistrel {

// How a shot was taken: the mode, the pixel size and scale of the picture, and what was in it.
struct ShotCapture {
    ShotCaptureMode mode = ShotCaptureMode::area;
    double scale = 1; // pixels per point
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::optional<QString> appName;
    std::optional<QString> windowTitle;
    bool showsCursor = false;
    bool frozen = false;
    std::optional<QString> url;
    std::optional<WebCaptureWidth> webWidth;
    std::optional<QString> colorScheme; // "light" or "dark"
    bool fullPage = false;
    QJsonObject unknownKeys;

    ShotCapture() = default;
    ShotCapture(ShotCaptureMode mode, double scale, int pixelWidth, int pixelHeight,
                std::optional<QString> appName = std::nullopt, std::optional<QString> windowTitle = std::nullopt,
                bool showsCursor = false, bool frozen = false);
    // A web page's capture: mode `web`, the options' width, colour scheme and full-page flag.
    static ShotCapture web(const QString& url, const WebCaptureOptions& options, int pixelWidth, int pixelHeight,
                           double scale);

    // The pixel size over the scale (a scale that is not positive counts as 1), rounded.
    QSize pointSize() const;
    // The host of `url`; empty without one.
    QString host() const;

    bool operator==(const ShotCapture&) const = default;

    static std::optional<ShotCapture> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
