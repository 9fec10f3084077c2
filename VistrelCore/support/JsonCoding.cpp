#include "VistrelCore/support/JsonCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace vistrel::JsonCoding {
namespace {

QJsonValue sanitized(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::isnan(number)) return QStringLiteral("nan");
        if (std::isinf(number)) return number > 0 ? QStringLiteral("+inf") : QStringLiteral("-inf");
        return value;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) *it = sanitized(*it);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) it.value() = sanitized(it.value());
        return object;
    }
    return value;
}

QByteArray write(const QJsonValue& value, QJsonDocument::JsonFormat format) {
    if (value.isArray()) return QJsonDocument(value.toArray()).toJson(format);
    if (value.isObject()) return QJsonDocument(value.toObject()).toJson(format);
    // A bare scalar: wrap it and strip the brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

} // namespace

bool isFinite(const QJsonValue& value) {
    if (value.isDouble()) return std::isfinite(value.toDouble());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array)
            if (!isFinite(element)) return false;
        return true;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (!isFinite(it.value())) return false;
    }
    return true;
}

std::optional<QByteArray> encode(const QJsonValue& value) {
    if (!isFinite(value)) return std::nullopt;
    return write(value, QJsonDocument::Indented);
}

QByteArray encodeSanitized(const QJsonValue& value) { return write(sanitized(value), QJsonDocument::Compact); }

DecodeResult decode(const QByteArray& data) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) return {std::nullopt, error.errorString()};
    if (document.isArray()) return {QJsonValue(document.array()), {}};
    return {QJsonValue(document.object()), {}};
}

} // namespace vistrel::JsonCoding
