#include "VistrelCore/look/LookSegment.h"

#include "VistrelCore/look/Look.h"

#include <algorithm>

namespace vistrel {
namespace {

double clampedPadding(double padding) {
    return clampFinite(padding, 0, LookSegment::kMaxPadding);
}

} // namespace

LookSegment::LookSegment(TimeRange range, std::optional<Background> background, std::optional<double> padding,
                         std::optional<DeviceFrame> deviceFrame,
                         std::optional<CameraStyle::Shape> cameraShape)
    : range(range), background(std::move(background)),
      padding(padding ? std::optional(clampedPadding(*padding)) : std::nullopt), deviceFrame(deviceFrame),
      cameraShape(cameraShape) {}

Look LookSegment::applied(const Look& look) const {
    Look result = look;
    if (background) result.background = *background;
    if (padding) result.padding = *padding;
    if (deviceFrame) result.deviceFrame = *deviceFrame;
    if (cameraShape) result.camera.shape = *cameraShape;
    return result;
}

std::optional<LookSegment> LookSegment::segmentAt(const std::vector<LookSegment>& looks, double t) {
    for (auto it = looks.rbegin(); it != looks.rend(); ++it)
        if (it->range.contains(t)) return *it;
    return std::nullopt;
}

void LookSegment::place(std::vector<LookSegment>& looks, const LookSegment& segment) {
    const TimeRange& cut = segment.range;
    std::vector<LookSegment> placed;
    placed.reserve(looks.size() + 2);
    for (const LookSegment& existing : looks) {
        if (existing.id == segment.id) continue;
        if (!(existing.range.start < cut.end && existing.range.end > cut.start)) {
            placed.push_back(existing);
            continue;
        }
        if (existing.range.start < cut.start && cut.start - existing.range.start > kMinimumLength) {
            LookSegment before = existing;
            before.range = TimeRange(existing.range.start, cut.start);
            placed.push_back(std::move(before));
        }
        if (existing.range.end > cut.end && existing.range.end - cut.end > kMinimumLength) {
            LookSegment after = existing;
            after.id = newId();
            after.range = TimeRange(cut.end, existing.range.end);
            placed.push_back(std::move(after));
        }
    }
    if (!segment.isEmpty() && cut.duration() > kMinimumLength) placed.push_back(segment);
    std::stable_sort(placed.begin(), placed.end(), [](const LookSegment& a, const LookSegment& b) {
        return a.range.start < b.range.start;
    });
    looks = std::move(placed);
}

std::optional<LookSegment> LookSegment::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    LookSegment segment(*range);
    segment.background = Background::fromJson(object.value(u"background"));
    if (const auto padding = decodeFiniteIfPresent(object, u"padding"))
        segment.padding = clampedPadding(*padding);
    const QJsonValue deviceFrame = object.value(u"deviceFrame");
    if (!deviceFrame.isUndefined() && !deviceFrame.isNull())
        segment.deviceFrame = decodeTolerantEnum(deviceFrame, DeviceFrame::none);
    const QJsonValue cameraShape = object.value(u"cameraShape");
    if (!cameraShape.isUndefined() && !cameraShape.isNull())
        segment.cameraShape = decodeTolerantEnum(cameraShape, CameraStyle::Shape::circle);
    segment.id = decodeIdOrNew(object, u"id");
    return segment;
}

QJsonObject LookSegment::toJson() const {
    QJsonObject object{{QStringLiteral("id"), uuidText(id)}, {QStringLiteral("range"), range.toJson()}};
    if (background) object.insert(QStringLiteral("background"), background->toJson());
    if (padding) object.insert(QStringLiteral("padding"), *padding);
    if (deviceFrame) object.insert(QStringLiteral("deviceFrame"), encodeEnum(*deviceFrame));
    if (cameraShape) object.insert(QStringLiteral("cameraShape"), encodeEnum(*cameraShape));
    return object;
}

size_t qHash(const LookSegment& s, size_t seed) {
    return qHashMulti(seed, s.id, s.range, s.background.has_value(), s.background ? qHash(*s.background) : 0,
                      s.padding.has_value(), s.padding.value_or(0) + 0.0, s.deviceFrame.has_value(),
                      static_cast<int>(s.deviceFrame.value_or(DeviceFrame::none)), s.cameraShape.has_value(),
                      static_cast<int>(s.cameraShape.value_or(CameraStyle::Shape::circle)));
}

} // namespace vistrel
