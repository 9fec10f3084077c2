#include "VistrelCore/shots/ShotLook.h"

#include "VistrelCore/shots/UnknownKeys.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>

#include <algorithm>

namespace vistrel {

QString shotSizeTitle(ShotSize size) {
    return size == ShotSize::automatic ? QStringLiteral("Auto") : enumText(size);
}

std::optional<double> shotSizeAspect(ShotSize size) {
    switch (size) {
    case ShotSize::automatic: return std::nullopt;
    case ShotSize::r16x9: return 16.0 / 9;
    case ShotSize::r1x1: return 1;
    case ShotSize::r4x5: return 4.0 / 5;
    case ShotSize::r9x16: return 9.0 / 16;
    }
    return std::nullopt;
}

ShotLook ShotLook::fromVideoLook(const Look& look, const std::optional<QString>& folder, ShotSize size) {
    ShotLook shot;
    shot.size = size;
    if (look.edgeToEdge) {
        shot.frame = ShotFrame::none;
        return shot;
    }
    shot.background = look.background;
    if (const auto* image = std::get_if<Background::Image>(&look.background.value);
        image && QDir::isRelativePath(image->path)) {
        const std::optional<QString> file = folder ? fileInsideFolder(image->path, *folder) : std::nullopt;
        shot.background = file ? Background::image(*file) : Background::none();
    }
    shot.padding = clampFinite(look.padding, 0, 0.4);
    shot.cornerRadius = clampFinite(look.cornerRadius, 0, 0.1);
    shot.shadow = clampFinite(look.shadowOpacity, 0, 1);
    shot.shadowRadius = clampFinite(look.shadowRadius, 0, 0.5);
    shot.shadowStyle = look.shadowStyle;
    switch (look.deviceFrame) {
    case DeviceFrame::macBook: shot.frame = ShotFrame::macBook; break;
    case DeviceFrame::browser: shot.frame = ShotFrame::browser; break;
    case DeviceFrame::none: shot.frame = ShotFrame::window; break;
    }
    return shot;
}

bool ShotLook::isPlain() const {
    ShotLook compared = *this;
    if (compared.watermark && !compared.watermark->enabled) compared.watermark.reset();
    return compared == ShotLook();
}

std::optional<ShotLook> ShotLook::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ShotLook l;
    if (o.contains(u"background")) l.background = Background::fromJson(o.value(u"background")).value_or(Background::none());
    l.padding = decodeClampedDouble(o, u"padding", 0, 0, 0.4);
    l.cornerRadius = decodeClampedDouble(o, u"cornerRadius", 0, 0, 0.1);
    l.shadow = decodeClampedDouble(o, u"shadow", 0, 0, 1);
    l.shadowRadius = decodeClampedDouble(o, u"shadowRadius", 0.03, 0, 0.5);
    l.shadowStyle = decodeTolerantEnum(o, u"shadowStyle", ShadowStyle::soft, ShadowStyle::soft);
    l.frame = decodeTolerantEnum(o, u"frame", ShotFrame::window, ShotFrame::none);
    l.size = decodeTolerantEnum(o, u"size", ShotSize::automatic, ShotSize::automatic);
    if (o.contains(u"tilt")) l.tilt = ShotTilt::fromJson(o.value(u"tilt"));
    if (o.contains(u"watermark")) l.watermark = ShotWatermark::fromJson(o.value(u"watermark"));
    l.unknownKeys = UnknownKeys::collect(o, {QStringLiteral("background"), u"padding", u"cornerRadius", u"shadow", u"shadowRadius",
                                             u"shadowStyle", u"frame", u"size", u"tilt", u"watermark"});
    return l;
}

QJsonObject ShotLook::toJson() const {
    QJsonObject o{{QStringLiteral("background"), background.toJson()}, {QStringLiteral("padding"), padding},
                  {QStringLiteral("cornerRadius"), cornerRadius},      {QStringLiteral("shadow"), shadow},
                  {QStringLiteral("shadowRadius"), shadowRadius},      {QStringLiteral("shadowStyle"), encodeEnum(shadowStyle)},
                  {QStringLiteral("frame"), encodeEnum(frame)},        {QStringLiteral("size"), encodeEnum(size)}};
    if (tilt) o.insert(u"tilt", tilt->toJson());
    if (watermark) o.insert(u"watermark", watermark->toJson());
    UnknownKeys::writeBack(o, unknownKeys);
    return o;
}

} // namespace vistrel
