#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// A plan as a planner proposes it, loosely: tool names, titles and argument values as text.
// Reading is strict in types and lenient in keys: unknown keys are ignored, a missing required
// key or a value of another JSON type makes the whole text unreadable.
struct NiloRawPlan {
    struct Argument {
        QString name;
        QString value;
        bool operator==(const Argument&) const = default;
    };
    struct Step {
        QString tool;
        std::optional<QString> title;
        std::optional<std::vector<Argument>> arguments;
        bool operator==(const Step&) const = default;
    };

    std::optional<QString> reply;
    std::vector<Step> steps;

    static std::optional<NiloRawPlan> fromJson(const QByteArray& json);
    static std::optional<NiloRawPlan> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    bool operator==(const NiloRawPlan&) const = default;
};

} // namespace vistrel
