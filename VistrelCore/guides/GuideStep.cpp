#include "VistrelCore/guides/GuideStep.h"

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/OutsideText.h"

namespace vistrel {

std::optional<GuideStep> GuideStep::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    GuideStep step;
    step.id = decodeIdOrNew(object, u"id");
    step.time = clampSeconds(decodeDouble(object, u"time", 0));
    step.marker = NPoint::fromJson(object.value(u"marker"));
    step.highlight = NRect::fromJson(object.value(u"highlight"));
    step.title = decodeString(object, u"title");
    step.detail = decodeString(object, u"detail");
    step.redactions = decodeElements<NRect>(object, u"redactions");
    step.zoomed = decodeBool(object, u"zoomed", true);
    step.image = decodeOptionalString(object, u"image");
    if (step.image && step.image->isEmpty()) step.image.reset();
    step.control = decodeOptionalString(object, u"control");
    if (step.control && step.control->isEmpty()) step.control.reset();
    step.window = NRect::fromJson(object.value(u"window"));
    if (const std::optional<QString> place = decodeOptionalString(object, u"place"))
        if (QString cleaned = OutsideText::clean(*place); !cleaned.isEmpty()) step.place = cleaned;
    return step;
}

QJsonObject GuideStep::toJson() const {
    QJsonObject object{
        {QStringLiteral("id"), uuidText(id)},
        {QStringLiteral("time"), time},
        {QStringLiteral("title"), title},
        {QStringLiteral("detail"), detail},
        {QStringLiteral("redactions"), encodeElements(redactions)},
        {QStringLiteral("zoomed"), zoomed},
    };
    if (marker) object.insert(QStringLiteral("marker"), marker->toJson());
    if (highlight) object.insert(QStringLiteral("highlight"), highlight->toJson());
    if (image) object.insert(QStringLiteral("image"), *image);
    if (control) object.insert(QStringLiteral("control"), *control);
    if (window) object.insert(QStringLiteral("window"), window->toJson());
    if (place) object.insert(QStringLiteral("place"), *place);
    return object;
}

} // namespace vistrel
