#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/project/TimeRange.h"

#include <utility>

namespace vistrel {

struct PropKind;

// One prop on a named element, on a click by number, or at a moment.
class AddPropTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("add_prop"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddPropTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    std::optional<QString> screenTarget() const override { return target_; }

    // Words that name a prop kind, longest first: the catalogue names, then the aliases.
    static const std::vector<std::pair<QString, QString>>& propNames();
    // The catalogue kind a word names, by id or by name.
    static const PropKind* kind(const QString& named);

private:
    const PropKind* prop_ = nullptr;
    std::optional<QString> target_;
    std::optional<int> click_;
    std::optional<double> at_;
    std::optional<QString> text_;
    std::optional<PropEmphasis> emphasis_;
};

// A numbered step badge on every click that survives the edit.
class NumberClicksTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("number_clicks"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit NumberClicksTool(const NiloArguments&) {}
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// A pulse ring on every click that survives the edit.
class RingClicksTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("ring_clicks"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit RingClicksTool(const NiloArguments&) {}
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// The recording time a prop placed at `time` shows: 2.5 s, kept inside the recording.
TimeRange propSpan(const Project& project, double time);

namespace PropNames {
// The kind's display name in the assistant's language ("Pulse ring").
QString localizedName(const PropKind& kind);
// The kind's sample text in the assistant's language, when it has one.
std::optional<QString> localizedSampleText(const PropKind& kind);
} // namespace PropNames

} // namespace vistrel
