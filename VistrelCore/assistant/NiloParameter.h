#pragma once

#include "VistrelCore/assistant/NiloValue.h"
#include "VistrelCore/support/EnumCases.h"

#include <QString>
#include <QStringList>

namespace vistrel {

// One parameter of a tool: how a planner's raw value is tested and converted.
struct NiloParameter {
    struct Kind {
        enum class Type { number, choice, time, seconds, text, flag };
        Type type = Type::text;
        double lower = 0; // number only
        double upper = 0;
        QStringList options; // choice only

        static Kind number(double lower, double upper) { return {Type::number, lower, upper, {}}; }
        static Kind choice(QStringList options) { return {Type::choice, 0, 0, std::move(options)}; }
        static Kind time() { return {Type::time, 0, 0, {}}; }
        static Kind seconds() { return {Type::seconds, 0, 0, {}}; }
        static Kind text() { return {Type::text, 0, 0, {}}; }
        static Kind flag() { return {Type::flag, 0, 0, {}}; }
        bool operator==(const Kind&) const = default;
    };

    static constexpr double maxSeconds = 3'600'000;

    QString name;
    Kind kind;
    bool required = false;
    QString description;

    // The converted value of `raw`, or NiloToolError::badArgument naming this parameter of `tool`.
    NiloValue value(const NiloValue& raw, const QString& tool) const;

    bool operator==(const NiloParameter&) const = default;
};

// The raw texts of every case of a text-stored enumeration, in case order: the options of a
// choice parameter.
template <typename E>
QStringList choiceOptions() {
    QStringList options;
    for (const E value : enumCases<E>()) options.append(enumText(value));
    return options;
}

} // namespace vistrel
