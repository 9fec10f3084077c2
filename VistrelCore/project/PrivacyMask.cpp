#include "VistrelCore/project/PrivacyMask.h"

#include <algorithm>

namespace vistrel {

NRect PrivacyMask::rectAt(double seconds) const {
    if (!track || track->empty()) return rect;
    const std::vector<MaskKeyframe>& keys = *track;
    if (keys.front().t >= seconds) return keys.front().rect;
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const MaskKeyframe& k) { return k.t > seconds; });
    if (next == keys.end()) return keys.back().rect;
    const MaskKeyframe& prev = *(next - 1);
    // A minimum gap keeps keyframes at (almost) the same time from dividing by zero.
    const double f = (seconds - prev.t) / std::max(next->t - prev.t, 0.0001);
    auto mix = [f](double a, double b) { return a + (b - a) * f; };
    return {mix(prev.rect.x, next->rect.x), mix(prev.rect.y, next->rect.y),
            mix(prev.rect.width, next->rect.width), mix(prev.rect.height, next->rect.height)};
}

std::optional<PrivacyMask> PrivacyMask::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    const auto rect = NRect::fromJson(object.value(u"rect"));
    if (!rect) return std::nullopt;
    PrivacyMask mask(*range, *rect, decodeTolerantEnum(object.value(u"style"), Style::blur),
                     decodeOptionalString(object, u"label"));
    mask.id = decodeIdOrNew(object, u"id");
    if (const auto keys = decodeLossyList<MaskKeyframe>(object.value(u"track"))) mask.track = keys->items;
    return mask;
}

QJsonObject PrivacyMask::toJson() const {
    QJsonObject object{{QStringLiteral("id"), uuidText(id)},
                       {QStringLiteral("range"), range.toJson()},
                       {QStringLiteral("rect"), rect.toJson()},
                       {QStringLiteral("style"), encodeEnum(style)}};
    if (label) object.insert(QStringLiteral("label"), *label);
    if (track) object.insert(QStringLiteral("track"), encodeElements(*track));
    return object;
}

} // namespace vistrel
