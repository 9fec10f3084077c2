#pragma once

#include "VistrelCore/assistant/NiloArguments.h"
#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/assistant/NiloStepResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class Project;

// One step of a plan, made from its converted arguments. A tool edits only the project copy it
// is given; NiloToolError::nothingToDo means the step would change nothing.
class NiloTool {
public:
    virtual ~NiloTool() = default;
    // The plan card's title, in the assistant's language.
    virtual QString title() const = 0;
    // The service that must run before this step, while the context lacks its result.
    virtual std::optional<NiloService> neededService(const Project&, const NiloContext&) const { return std::nullopt; }
    virtual NiloStepResult run(Project& project, const NiloContext& context) const = 0;
    // The thing the step looks for on screen, for tools that take a target.
    virtual std::optional<QString> screenTarget() const { return std::nullopt; }
};

// What the registry knows about a tool type: its name, what it tells planners, its parameters
// and how to make it (which may throw NiloToolError::badArgument).
struct NiloToolType {
    QString name;
    std::function<QString()> summary;
    std::function<const std::vector<NiloParameter>&()> parameters;
    std::function<std::unique_ptr<NiloTool>(const NiloArguments&)> make;
};

// A type entry for tool class T with static name(), summary(), parameters() and a constructor
// from NiloArguments.
template <typename T>
NiloToolType niloToolType() {
    return {T::name(), &T::summary, &T::parameters,
            [](const NiloArguments& arguments) -> std::unique_ptr<NiloTool> { return std::make_unique<T>(arguments); }};
}

// The parameter list of tools without arguments.
inline const std::vector<NiloParameter>& noParameters() {
    static const std::vector<NiloParameter> none;
    return none;
}

} // namespace vistrel
