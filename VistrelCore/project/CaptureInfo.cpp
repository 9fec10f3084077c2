#include "VistrelCore/project/CaptureInfo.h"

#include "VistrelCore/support/TolerantDecoding.h"

namespace vistrel {
namespace {

constexpr std::int64_t kMaxPixels = 65536;
constexpr std::int64_t kMaxFrameRate = 1000;
constexpr double kMaxScale = 8;

// 0 or less gives the default, above `limit` gives `limit`.
std::int64_t positiveUpTo(const QJsonObject& object, QStringView key, std::int64_t fallback, std::int64_t limit) {
    const std::int64_t value = decodeTolerantInt(object, key, fallback);
    if (value <= 0) return fallback;
    return value > limit ? limit : value;
}

} // namespace

std::optional<CaptureInfo> CaptureInfo::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    CaptureInfo info;
    info.pixelWidth = positiveUpTo(o, u"pixelWidth", info.pixelWidth, kMaxPixels);
    info.pixelHeight = positiveUpTo(o, u"pixelHeight", info.pixelHeight, kMaxPixels);
    const double scale = decodeDouble(o, u"scale", info.scale);
    info.scale = scale <= 0 ? 2.0 : (scale > kMaxScale ? kMaxScale : scale);
    info.frameRate = positiveUpTo(o, u"frameRate", info.frameRate, kMaxFrameRate);
    info.targetDescription = decodeString(o, u"targetDescription", info.targetDescription);
    info.appVersion = decodeString(o, u"appVersion");
    if (const QString title = decodeString(o, u"documentTitle").trimmed(); !title.isEmpty()) info.documentTitle = title;
    return info;
}

QJsonObject CaptureInfo::toJson() const {
    QJsonObject object{{QStringLiteral("pixelWidth"), static_cast<qint64>(pixelWidth)},
                       {QStringLiteral("pixelHeight"), static_cast<qint64>(pixelHeight)},
                       {QStringLiteral("scale"), scale},
                       {QStringLiteral("frameRate"), static_cast<qint64>(frameRate)},
                       {QStringLiteral("targetDescription"), targetDescription},
                       {QStringLiteral("appVersion"), appVersion}};
    if (documentTitle) object.insert(QStringLiteral("documentTitle"), *documentTitle);
    return object;
}

size_t qHash(const CaptureInfo& info, size_t seed) {
    return qHashMulti(seed, info.pixelWidth, info.pixelHeight, info.scale + 0.0, info.frameRate,
                      info.targetDescription, info.appVersion, info.documentTitle.value_or(QString()));
}

} // namespace vistrel
