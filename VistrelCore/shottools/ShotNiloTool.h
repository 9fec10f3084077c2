#pragma once

#include "VistrelCore/assistant/NiloArguments.h"
#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloContext.h"
#include "VistrelCore/tools/ToolStepStatus.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The state one shot plan changes, step after step: a copy of the shot, the shots the plan
// makes and the text it puts aside for the clipboard.
struct ShotNiloWork {
    Shot shot;
    std::vector<Shot> newShots;
    std::optional<QString> copiedText;

    explicit ShotNiloWork(Shot shot) : shot(std::move(shot)) {}
};

// What one shot step did.
struct ShotNiloStepResult {
    using Status = ToolStepStatus<ShotNiloService>;

    Status status;
    QString summary;
    std::vector<QUuid> added; // marks the step added, in the order made

    static ShotNiloStepResult changed(const QString& summary, std::vector<QUuid> added = {}) {
        return {Status::changed(), summary, std::move(added)};
    }

    bool operator==(const ShotNiloStepResult&) const = default;
};

// One shot step, made from its converted arguments. A run changes only the work it is given;
// when it throws NiloToolError the work is as it was.
class ShotNiloTool {
public:
    virtual ~ShotNiloTool() = default;
    // The step's title, in the assistant's language.
    virtual QString title() const = 0;
    // The service that must run first while the context lacks its result.
    virtual std::optional<ShotNiloService> neededService(const ShotNiloContext&) const {
        return std::nullopt;
    }
    virtual ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const = 0;
};

// What the shot registry knows about a tool type.
struct ShotNiloToolType {
    QString name;
    std::function<QString()> summary;
    std::function<const std::vector<NiloParameter>&()> parameters;
    std::function<std::unique_ptr<ShotNiloTool>(const NiloArguments&)> make;
};

template <typename T> ShotNiloToolType shotNiloToolType() {
    return {T::name(), &T::summary, &T::parameters,
            [](const NiloArguments& arguments) -> std::unique_ptr<ShotNiloTool> {
                return std::make_unique<T>(arguments);
            }};
}

} // namespace vistrel
