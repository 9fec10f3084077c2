#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/engine/PausePreset.h"

namespace vistrel {

// Cuts dead air at the start (before the first click, key or word) and at the end.
class TrimEdgesTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("trim_edges"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit TrimEdgesTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    bool start_ = true;
    bool end_ = true;
};

// Starts and/or ends the video at given output moments.
class TrimToTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("trim_to"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit TrimToTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<double> start_;
    std::optional<double> end_;
};

// Cuts long pauses in the narration, sparing clicks and typing.
class RemovePausesTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("remove_pauses"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit RemovePausesTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    PausePreset preset_ = PausePreset::normal;
};

// Cuts the narration's filler words.
class RemoveFillersTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("remove_fillers"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit RemoveFillersTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Cuts one stretch of the video.
class CutRangeTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("cut_range"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CutRangeTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    double start_ = 0;
    double end_ = 0;
};

// Plays a stretch (or all) of the video faster or slower.
class SetSpeedTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_speed"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetSpeedTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    double speed_ = 1;
    std::optional<double> start_;
    std::optional<double> end_;
};

} // namespace vistrel
