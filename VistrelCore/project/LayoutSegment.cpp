#include "VistrelCore/project/LayoutSegment.h"

namespace vistrel {

QString LayoutSegment::title(Layout layout) {
    switch (layout) {
    case Layout::pictureInPicture:
        return QStringLiteral("Picture in picture");
    case Layout::screenOnly:
        return QStringLiteral("Screen only");
    case Layout::cameraOnly:
        return QStringLiteral("Camera only");
    case Layout::sideBySide:
        return QStringLiteral("Split screen");
    }
    return {};
}

std::optional<LayoutSegment> LayoutSegment::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto range = TimeRange::fromJson(object.value(u"range"));
    if (!range) return std::nullopt;
    LayoutSegment segment;
    segment.range = *range;
    segment.layout = decodeTolerantEnum(object.value(u"layout"), Layout::pictureInPicture);
    segment.transition = decodeTolerantEnum(object.value(u"transition"), Transition::morph);
    segment.id = decodeIdOrNew(object, u"id");
    return segment;
}

QJsonObject LayoutSegment::toJson() const {
    return {{QStringLiteral("id"), uuidText(id)},
            {QStringLiteral("range"), range.toJson()},
            {QStringLiteral("layout"), encodeEnum(layout)},
            {QStringLiteral("transition"), encodeEnum(transition)}};
}

} // namespace vistrel
