#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/engine/ZoomStyle.h"
#include "VistrelCore/look/ZoomAngle.h"

namespace vistrel {

// One manual zoom at a moment or on a named element; the zooms there are trimmed or replaced.
class AddZoomTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("add_zoom"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddZoomTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    std::optional<QString> screenTarget() const override { return target_; }

private:
    std::optional<double> at_;
    std::optional<QString> target_;
    std::optional<double> scale_;
    std::optional<double> length_;
};

// A zoom on every click that has none.
class ZoomClicksTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("zoom_clicks"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit ZoomClicksTool(const NiloArguments&) {}
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Removes all zooms, or those between two moments.
class RemoveZoomsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("remove_zooms"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit RemoveZoomsTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<double> start_;
    std::optional<double> end_;
};

// Replans the automatic zooms, optionally in a style; manual zooms stay.
class RebuildZoomsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("rebuild_zooms"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit RebuildZoomsTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<ZoomStyle> style_;
};

// Gives one zoom, every zoom or the whole video a 3D angle; flat takes the angles off.
class SetZoomAngleTool : public NiloTool {
public:
    enum class Scope { zoom, all, wholeVideo };

    static QString name() { return QStringLiteral("set_zoom_angle"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetZoomAngleTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    std::optional<QString> screenTarget() const override { return target_; }

    // The tool's fields over `current` (none: the defaults).
    ZoomAngle resolvedAngle(const std::optional<ZoomAngle>& current) const;
    static QString positionPhrase(AnglePosition position);

private:
    NiloStepResult runOnSettings(Project& project) const;
    NiloStepResult runOnZoom(Project& project, const NiloContext& context) const;
    QString details(double depth, AngleMotion motion) const;

    Scope scope_ = Scope::all;
    std::optional<double> at_;
    std::optional<QString> target_;
    std::optional<AnglePosition> position_;
    std::optional<double> depth_;
    std::optional<AngleMotion> motion_;
    std::optional<bool> vary_;
    std::optional<bool> lean_;
};

template <>
inline constexpr std::array kEnumTexts<SetZoomAngleTool::Scope> = {
    EnumText<SetZoomAngleTool::Scope>{SetZoomAngleTool::Scope::zoom, "zoom"},
    EnumText<SetZoomAngleTool::Scope>{SetZoomAngleTool::Scope::all, "all"},
    EnumText<SetZoomAngleTool::Scope>{SetZoomAngleTool::Scope::wholeVideo, "wholeVideo"},
};

} // namespace vistrel
