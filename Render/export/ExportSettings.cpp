#include "Render/export/ExportSettings.h"

#include "VistrelCore/support/WholeNumberDecoding.h"

#include <limits>

namespace vistrel {
namespace {

constexpr IntRange kIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

template <typename E> std::optional<E> requiredEnum(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    return enumFromText<E>(value.toString());
}

std::optional<int> requiredInt(const QJsonObject& object, QStringView key) {
    const std::optional<std::int64_t> number = decodeRequiredWholeNumber(object, key, kIntRange);
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

ExportSettings::ExportSettings(Format format, Codec codec, int height, int frameRate)
    : format(format), codec(codec), height(height), frameRate(frameRate) {}

ExportSettings::ExportSettings(Format format, Codec codec, int height, int frameRate, int gifWidth,
                               int gifFrameRate)
    : format(format), codec(codec), height(height), frameRate(frameRate), gifWidth(gifWidth),
      gifFrameRate(gifFrameRate) {}

const std::vector<ExportSettings::Preset>& ExportSettings::presets() {
    using F = Format;
    using C = Codec;
    static const std::vector<Preset> list = {
        {QStringLiteral("YouTube 1080p60"), {F::mp4, C::h264, 1080, 60}, AspectRatio::r16x9},
        {QStringLiteral("YouTube 4K"), {F::mp4, C::hevc, 2160, 60}, AspectRatio::r16x9},
        {QStringLiteral("X / Twitter"), {F::mp4, C::h264, 1080, 30}, AspectRatio::r16x9},
        {QStringLiteral("LinkedIn"), {F::mp4, C::h264, 1080, 30}, AspectRatio::r1x1},
        {QStringLiteral("TikTok / Reels / Shorts"), {F::mp4, C::h264, 1080, 30}, AspectRatio::r9x16},
        {QStringLiteral("Docs / README GIF"), {F::gif, C::h264, 720, 15}, std::nullopt},
        {QStringLiteral("Master (ProRes-free MOV, HEVC 4K)"), {F::mov, C::hevc, 2160, 60}, std::nullopt},
    };
    return list;
}

std::optional<ExportSettings> ExportSettings::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto format = requiredEnum<Format>(object, u"format");
    const auto codec = requiredEnum<Codec>(object, u"codec");
    const auto height = requiredInt(object, u"height");
    const auto frameRate = requiredInt(object, u"frameRate");
    const auto gifWidth = requiredInt(object, u"gifWidth");
    const auto gifFrameRate = requiredInt(object, u"gifFrameRate");
    if (!format || !codec || !height || !frameRate || !gifWidth || !gifFrameRate) return std::nullopt;
    return ExportSettings(*format, *codec, *height, *frameRate, *gifWidth, *gifFrameRate);
}

QJsonObject ExportSettings::toJson() const {
    return {
        {QStringLiteral("format"), encodeEnum(format)},
        {QStringLiteral("codec"), encodeEnum(codec)},
        {QStringLiteral("height"), height},
        {QStringLiteral("frameRate"), frameRate},
        {QStringLiteral("gifWidth"), gifWidth},
        {QStringLiteral("gifFrameRate"), gifFrameRate},
    };
}

QString fileExtension(ExportSettings::Format format) {
    return enumText(format);
}

size_t qHash(const ExportSettings& settings, size_t seed) {
    return qHashMulti(seed, static_cast<int>(settings.format), static_cast<int>(settings.codec),
                      settings.height, settings.frameRate, settings.gifWidth, settings.gifFrameRate);
}

} // namespace vistrel
