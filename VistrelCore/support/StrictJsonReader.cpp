#include "VistrelCore/support/StrictJsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>
#include <utility>

namespace vistrel {

StrictJsonReader::Error::Error(Kind kind, QStringList path, QString detail)
    : m_kind(kind), m_path(std::move(path)), m_detail(std::move(detail)), m_what(description().toUtf8()) {}

QString StrictJsonReader::Error::description() const {
    switch (m_kind) {
    case Kind::wrongType: return QStringLiteral("Wrong value at ") + pathText();
    case Kind::missingKey: return QStringLiteral("Missing “") + m_detail + QStringLiteral("”.");
    case Kind::missingValue: return QStringLiteral("Missing value at ") + pathText() + QStringLiteral(" (null).");
    case Kind::damaged: return m_detail;
    }
    return m_detail;
}

StrictJsonReader::StrictJsonReader(QJsonValue value, QStringList path)
    : m_value(std::move(value)), m_path(std::move(path)) {}

StrictJsonReader StrictJsonReader::parse(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) throw Error(Error::Kind::damaged, {}, error.errorString());
    if (document.isArray()) return StrictJsonReader(document.array());
    return StrictJsonReader(document.object());
}

void StrictJsonReader::fail(Error::Kind kind, const QString& detail) const { throw Error(kind, m_path, detail); }

void StrictJsonReader::expect(QJsonValue::Type type) const {
    if (m_value.type() == type) return;
    fail(m_value.isNull() ? Error::Kind::missingValue : Error::Kind::wrongType);
}

QStringList StrictJsonReader::keys() const {
    expect(QJsonValue::Object);
    return m_value.toObject().keys();
}

StrictJsonReader StrictJsonReader::member(const QString& key) const {
    expect(QJsonValue::Object);
    const QJsonObject object = m_value.toObject();
    const auto it = object.constFind(key);
    if (it == object.constEnd()) fail(Error::Kind::missingKey, key);
    return StrictJsonReader(it.value(), m_path + QStringList{key});
}

std::optional<StrictJsonReader> StrictJsonReader::optionalMember(const QString& key) const {
    expect(QJsonValue::Object);
    const QJsonValue value = m_value.toObject().value(key);
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    return StrictJsonReader(value, m_path + QStringList{key});
}

std::vector<StrictJsonReader> StrictJsonReader::elements() const {
    expect(QJsonValue::Array);
    const QJsonArray array = m_value.toArray();
    std::vector<StrictJsonReader> elements;
    elements.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        elements.emplace_back(array.at(i), m_path + QStringList{QString::number(i + 1)});
    return elements;
}

QString StrictJsonReader::string() const {
    expect(QJsonValue::String);
    return m_value.toString();
}

double StrictJsonReader::number() const {
    expect(QJsonValue::Double);
    return m_value.toDouble();
}

std::int64_t StrictJsonReader::integer() const {
    expect(QJsonValue::Double);
    // Whole numbers written without a fraction or exponent arrive as exact 64-bit integers.
    const QVariant exact = m_value.toVariant();
    if (exact.typeId() == QMetaType::LongLong) return exact.toLongLong();
    const double number = m_value.toDouble();
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (number != std::trunc(number) || number < -kTwoTo63 || number >= kTwoTo63) fail(Error::Kind::wrongType);
    return static_cast<std::int64_t>(number);
}

} // namespace vistrel
