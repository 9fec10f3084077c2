#pragma once

#include "VistrelCore/assistant/NiloValue.h"

#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace vistrel {

class Project;
struct NiloContext;

// One tool call: the tool's name and its arguments. The arguments are kept sorted by name so
// that descriptions and the first reported error do not depend on insertion order.
struct NiloCall {
    QString tool;
    std::map<QString, NiloValue> arguments;

    // "add_zoom(at: 42, scale: 2)", or the tool name alone without arguments.
    QString description() const;

    QJsonObject toJson() const;
    // Both "tool" and "arguments" are required; any value that is not a NiloValue fails.
    static std::optional<NiloCall> fromJson(const QJsonValue& json);

    // Whether the call may run on any recording: false for unknown tools, a target or a time.
    bool isReusable() const;

    // The phrase the on-screen search must look for before this call can run, or none.
    std::optional<QString> onScreenTarget(const Project& project, const NiloContext& context) const;

    bool operator==(const NiloCall&) const = default;
};

size_t qHash(const NiloCall& call, size_t seed = 0);

} // namespace vistrel
