#include "VistrelCore/shottools/ShotTextLine.h"

#include <QJsonArray>

namespace vistrel {

namespace {

std::optional<ShotTextLine::Word> wordFromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue text = object.value(QStringLiteral("text"));
    const auto rect = NRect::fromJson(object.value(QStringLiteral("rect")));
    if (!value.isObject() || !text.isString() || !rect) return std::nullopt;
    return ShotTextLine::Word{text.toString(), *rect};
}

} // namespace

std::optional<ShotTextLine> ShotTextLine::fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue text = object.value(QStringLiteral("text"));
    const auto rect = NRect::fromJson(object.value(QStringLiteral("rect")));
    const QJsonValue words = object.value(QStringLiteral("words"));
    if (!value.isObject() || !text.isString() || !rect || !words.isArray()) return std::nullopt;
    ShotTextLine line{text.toString(), *rect, {}};
    for (const QJsonValue& entry : words.toArray()) {
        const auto word = wordFromJson(entry);
        if (!word) return std::nullopt;
        line.words.push_back(*word);
    }
    return line;
}

QJsonObject ShotTextLine::toJson() const {
    QJsonArray list;
    for (const Word& word : words) list.append(QJsonObject{{QStringLiteral("text"), word.text}, {QStringLiteral("rect"), word.rect.toJson()}});
    return {{QStringLiteral("text"), text}, {QStringLiteral("rect"), rect.toJson()}, {QStringLiteral("words"), list}};
}

} // namespace vistrel
