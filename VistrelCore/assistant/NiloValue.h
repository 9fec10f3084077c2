#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>
#include <variant>

namespace vistrel {

// One argument value of a tool call: a number, a text or a yes/no flag.
struct NiloValue {
    std::variant<double, QString, bool> value = 0.0;

    NiloValue() = default;
    NiloValue(double number) : value(number) {}
    NiloValue(int number) : value(static_cast<double>(number)) {}
    NiloValue(const QString& text) : value(text) {}
    NiloValue(const char* text) : value(QString::fromUtf8(text)) {}
    NiloValue(bool flag) : value(flag) {}

    std::optional<double> number() const;
    std::optional<QString> text() const;
    std::optional<bool> flag() const;

    // 2, -15, 0.5, 1.5e+09, the text itself, "yes" or "no".
    QString description() const;

    // A bare JSON value; reading tries a boolean, a number, then a string.
    QJsonValue toJson() const;
    static std::optional<NiloValue> fromJson(const QJsonValue& json);

    // Numbers compare as floating point values, so NaN equals nothing.
    bool operator==(const NiloValue& other) const;
};

size_t qHash(const NiloValue& value, size_t seed = 0);

} // namespace vistrel
