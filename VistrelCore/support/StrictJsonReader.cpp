#include "VistrelCore/support/StrictJsonReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>
#include <utility>

namespace vistrel {

StrictJsonReader::Error::Error(Kind kind, QStringList path, QString detail)
    : kind_(kind), path_(std::move(path)), detail_(std::move(detail)), what_(description().toUtf8()) {}

QString StrictJsonReader::Error::description() const {
    switch (kind_) {
    case Kind::wrongType: return QCoreApplication::translate("StrictJsonReader", "Wrong value at %1").arg(pathText());
    case Kind::missingKey: return QCoreApplication::translate("StrictJsonReader", "Missing “%1”.").arg(detail_);
    case Kind::missingValue:
        return QCoreApplication::translate("StrictJsonReader", "Missing value at %1 (null).").arg(pathText());
    case Kind::damaged: return detail_;
    }
    return detail_;
}

StrictJsonReader::StrictJsonReader(QJsonValue value, QStringList path)
    : value_(std::move(value)), path_(std::move(path)) {}

StrictJsonReader StrictJsonReader::parse(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Qt's own text for the fault is English: the user reads ours.
    if (error.error != QJsonParseError::NoError)
        throw Error(Error::Kind::damaged, {},
                    QCoreApplication::translate("StrictJsonReader", "The text isn’t valid JSON (at character %1).")
                        .arg(error.offset));
    if (document.isArray()) return StrictJsonReader(document.array());
    return StrictJsonReader(document.object());
}

void StrictJsonReader::fail(Error::Kind kind, const QString& detail) const { throw Error(kind, path_, detail); }

void StrictJsonReader::expect(QJsonValue::Type type) const {
    if (value_.type() == type) return;
    fail(value_.isNull() ? Error::Kind::missingValue : Error::Kind::wrongType);
}

QStringList StrictJsonReader::keys() const {
    expect(QJsonValue::Object);
    return value_.toObject().keys();
}

StrictJsonReader StrictJsonReader::member(const QString& key) const {
    expect(QJsonValue::Object);
    const QJsonObject object = value_.toObject();
    const auto it = object.constFind(key);
    if (it == object.constEnd()) fail(Error::Kind::missingKey, key);
    return StrictJsonReader(it.value(), path_ + QStringList{key});
}

std::optional<StrictJsonReader> StrictJsonReader::optionalMember(const QString& key) const {
    expect(QJsonValue::Object);
    const QJsonValue value = value_.toObject().value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return StrictJsonReader(value, path_ + QStringList{key});
}

std::vector<StrictJsonReader> StrictJsonReader::elements() const {
    expect(QJsonValue::Array);
    const QJsonArray array = value_.toArray();
    std::vector<StrictJsonReader> elements;
    elements.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        elements.emplace_back(array.at(i), path_ + QStringList{QString::number(i + 1)});
    return elements;
}

QString StrictJsonReader::string() const {
    expect(QJsonValue::String);
    return value_.toString();
}

double StrictJsonReader::number() const {
    expect(QJsonValue::Double);
    return value_.toDouble();
}

std::int64_t StrictJsonReader::integer() const {
    expect(QJsonValue::Double);
    // Whole numbers written without a fraction or exponent arrive as exact 64-bit integers.
    const QVariant exact = value_.toVariant();
    if (exact.typeId() == QMetaType::LongLong) return exact.toLongLong();
    const double number = value_.toDouble();
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (number != std::trunc(number) || number < -kTwoTo63 || number >= kTwoTo63) fail(Error::Kind::wrongType);
    return static_cast<std::int64_t>(number);
}

} // namespace vistrel
