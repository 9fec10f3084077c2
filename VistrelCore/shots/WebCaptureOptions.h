#pragma once

#include <QJsonValue>

#include <optional>

namespace vistrel {

// The CSS width a web page is laid out at: a preset or a custom width.
struct WebCaptureWidth {
    enum class Preset { custom, mobile, tablet, desktop };
    static constexpr int kMinCustom = 320;
    static constexpr int kMaxCustom = 3840;

    Preset preset = Preset::desktop;
    int customWidth = 0; // only for `custom`, clamped on construction

    static WebCaptureWidth mobile() { return {Preset::mobile, 0}; }
    static WebCaptureWidth tablet() { return {Preset::tablet, 0}; }
    static WebCaptureWidth desktop() { return {Preset::desktop, 0}; }
    static WebCaptureWidth custom(int width);

    // 390, 820, 1440, or the custom width.
    int cssWidth() const;
    // The window height the page is laid out in: 844, 1180 and 900 for the presets; a custom
    // width w gives w × 2.16 up to 599, w × 1.44 up to 999 and w × 0.625 from 1000 on, the
    // fraction dropped (691 at the narrowest, 2400 at the widest).
    int viewportHeight() const;

    bool operator==(const WebCaptureWidth&) const = default;

    // "mobile", "tablet", "desktop", or the custom width as a number.
    QJsonValue toJson() const;
    static std::optional<WebCaptureWidth> fromJson(const QJsonValue& value);
};

struct WebCaptureOptions {
    WebCaptureWidth width = WebCaptureWidth::desktop();
    bool dark = false;
    bool fullPage = true;
    double timeout = 20; // seconds

    bool operator==(const WebCaptureOptions&) const = default;
};

} // namespace vistrel
