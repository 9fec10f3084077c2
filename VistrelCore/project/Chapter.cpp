#include "VistrelCore/project/Chapter.h"

#include "VistrelCore/project/TimeRange.h"

namespace vistrel {

std::optional<Chapter> Chapter::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    Chapter chapter;
    chapter.start = clampSeconds(decodeDouble(object, u"start", 0));
    chapter.title = decodeString(object, u"title");
    chapter.id = decodeIdOrNew(object, u"id");
    if (!decodeBool(object, u"card", true)) chapter.card = false;
    return chapter;
}

QJsonObject Chapter::toJson() const {
    QJsonObject object{{QStringLiteral("id"), uuidText(id)},
                       {QStringLiteral("start"), start},
                       {QStringLiteral("title"), title}};
    if (card) object.insert(QStringLiteral("card"), *card);
    return object;
}

} // namespace vistrel
