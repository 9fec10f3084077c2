#pragma once

#include "VistrelCore/assistant/NiloCall.h"
#include "VistrelCore/assistant/NiloService.h"
#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

namespace vistrel {

class Project;
struct InputLog;
struct NiloContext;

// Which kind of planner made a plan; stored as its raw value, matched exactly.
enum class NiloPlannerKind { builtIn, onDeviceModel };

template <>
inline constexpr std::array kEnumTexts<NiloPlannerKind> = {
    EnumText<NiloPlannerKind>{NiloPlannerKind::builtIn, "builtIn"},
    EnumText<NiloPlannerKind>{NiloPlannerKind::onDeviceModel, "onDeviceModel"},
};

namespace NiloPlannerKinds {
// "Built-in", "On-device model".
QString displayName(NiloPlannerKind kind);
} // namespace NiloPlannerKinds

// One step of a validated plan: a checked call and its title for the user.
struct NiloStep {
    QString title;
    NiloCall call;

    NiloStep(QString title, NiloCall call) : title(std::move(title)), call(std::move(call)) {}
    // The title comes from the tool made from the call, else the call's tool name; the call is
    // kept as passed.
    explicit NiloStep(const NiloCall& call);

    QJsonObject toJson() const;
    static std::optional<NiloStep> fromJson(const QJsonValue& json);
    bool operator==(const NiloStep&) const = default;
};

// A validated plan: the steps to run, notes on what was dropped, and a reply for the user.
struct NiloPlan {
    QString request;
    NiloPlannerKind planner = NiloPlannerKind::builtIn;
    std::vector<NiloStep> steps;
    QStringList notes;
    bool understood = false;
    std::optional<QString> reply;

    std::vector<NiloCall> calls() const;
    // The services the steps need first, each once, in order of first need; voiceover and short
    // clips are never listed.
    std::vector<NiloService> neededServices(const Project& project, const NiloContext& context) const;
    // The privacy scan's default kinds and every kind the plan's privacy_blur steps ask for.
    std::set<PIIDetector::Kind> privacyKinds() const;

    // The one-click polish, planned without a planner: the clean-up of the polish rule, the title
    // when the narration can give one, the brand kit's cards and every format.
    static std::vector<NiloCall> polish(const Project& project, const InputLog& log);
    // The polish calls as a plan the preview runs: understood, built-in, one step per call.
    static NiloPlan polishPlan(const Project& project, const InputLog& log);
    // "Polish and brand this video in every format", in the assistant's language.
    static QString polishRequest();
    // apply_brand, add_title_card, add_chapter_cards, add_end_card.
    static const std::vector<NiloCall>& brandSteps();

    QJsonObject toJson() const;
    static std::optional<NiloPlan> fromJson(const QJsonValue& json);
    bool operator==(const NiloPlan&) const = default;
};

} // namespace vistrel
