#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// How one step of a tool run ended: it needs a service the caller runs first, it failed with a
// message, or it changed the copy or left it as it was.
template <typename Service> struct ToolStepStatus {
    enum class Kind { needs, failed, changed, unchanged };
    Kind kind = Kind::changed;
    std::optional<Service> service; // needs only
    QString message;                // failed only

    static ToolStepStatus needs(Service service) { return {Kind::needs, service, {}}; }
    static ToolStepStatus failed(const QString& message) { return {Kind::failed, std::nullopt, message}; }
    static ToolStepStatus changed() { return {Kind::changed, std::nullopt, {}}; }
    static ToolStepStatus unchanged() { return {Kind::unchanged, std::nullopt, {}}; }
    bool operator==(const ToolStepStatus&) const = default;
};

} // namespace vistrel
