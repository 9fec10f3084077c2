#include "VistrelCore/shots/ShotCapture.h"

#include "VistrelCore/shots/UnknownKeys.h"

#include <QUrl>

#include <cmath>

namespace vistrel {

namespace {
constexpr std::int64_t kMaxPixels = 1 << 20;
}

ShotCapture::ShotCapture(ShotCaptureMode mode, double scale, int pixelWidth, int pixelHeight,
                         std::optional<QString> appName, std::optional<QString> windowTitle, bool showsCursor,
                         bool frozen)
    : mode(mode), scale(scale), pixelWidth(pixelWidth), pixelHeight(pixelHeight), appName(std::move(appName)),
      windowTitle(std::move(windowTitle)), showsCursor(showsCursor), frozen(frozen) {}

ShotCapture ShotCapture::web(const QString& url, const WebCaptureOptions& options, int pixelWidth,
                             int pixelHeight, double scale) {
    ShotCapture capture(ShotCaptureMode::web, scale, pixelWidth, pixelHeight);
    capture.url = url;
    capture.webWidth = options.width;
    capture.colorScheme = options.dark ? QStringLiteral("dark") : QStringLiteral("light");
    capture.fullPage = options.fullPage;
    return capture;
}

QSize ShotCapture::pointSize() const {
    const double s = std::isfinite(scale) && scale > 0 ? scale : 1;
    return {int(std::lround(pixelWidth / s)), int(std::lround(pixelHeight / s))};
}

QString ShotCapture::host() const { return url ? QUrl(*url).host() : QString(); }

std::optional<ShotCapture> ShotCapture::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ShotCapture c;
    c.mode = decodeTolerantEnum(o, u"mode", ShotCaptureMode::area, ShotCaptureMode::area);
    c.scale = decodeDouble(o, u"scale", 1);
    c.pixelWidth = int(decodeTolerantInt(o, u"pixelWidth", 0, IntRange{0, kMaxPixels}));
    c.pixelHeight = int(decodeTolerantInt(o, u"pixelHeight", 0, IntRange{0, kMaxPixels}));
    c.appName = decodeOptionalString(o, u"appName");
    c.windowTitle = decodeOptionalString(o, u"windowTitle");
    c.showsCursor = decodeBool(o, u"showsCursor", false);
    c.frozen = decodeBool(o, u"frozen", false);
    c.url = decodeOptionalString(o, u"url");
    c.webWidth = WebCaptureWidth::fromJson(o.value(u"webWidth"));
    c.colorScheme = decodeOptionalString(o, u"colorScheme");
    c.fullPage = decodeBool(o, u"fullPage", false);
    c.unknownKeys = UnknownKeys::collect(o, {QStringLiteral("mode"), u"scale", u"pixelWidth", u"pixelHeight", u"appName",
                                             u"windowTitle", u"showsCursor", u"frozen", u"url", u"webWidth",
                                             u"colorScheme", u"fullPage"});
    return c;
}

QJsonObject ShotCapture::toJson() const {
    QJsonObject o{{QStringLiteral("mode"), encodeEnum(mode)},          {QStringLiteral("scale"), scale},
                  {QStringLiteral("pixelWidth"), pixelWidth},          {QStringLiteral("pixelHeight"), pixelHeight},
                  {QStringLiteral("showsCursor"), showsCursor},        {QStringLiteral("frozen"), frozen},
                  {QStringLiteral("fullPage"), fullPage}};
    if (appName) o.insert(u"appName", *appName);
    if (windowTitle) o.insert(u"windowTitle", *windowTitle);
    if (url) o.insert(u"url", *url);
    if (webWidth) o.insert(u"webWidth", webWidth->toJson());
    if (colorScheme) o.insert(u"colorScheme", *colorScheme);
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
