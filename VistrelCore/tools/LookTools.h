#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/look/DeviceFrame.h"
#include "VistrelCore/look/ShadowStyle.h"

namespace vistrel {

// Uses a wallpaper, background preset or wallpaper family by name.
class SetWallpaperTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_wallpaper"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetWallpaperTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    QString name_;
};

// Changes the screen's shadow.
class SetShadowTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_shadow"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetShadowTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    ShadowStyle style_ = ShadowStyle::none;
};

// Draws a device around the screen.
class SetDeviceFrameTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_device_frame"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetDeviceFrameTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    DeviceFrame frame_ = DeviceFrame::none;
};

// Changes the pointer's theme, size or visibility.
class SetCursorTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_cursor"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetCursorTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<CursorTheme> theme_;
    std::optional<double> size_;
    std::optional<bool> visible_;
};

// Changes how clicks show.
class SetClickEffectTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_click_effect"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetClickEffectTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    CursorStyle::ClickEffect effect_ = CursorStyle::ClickEffect::none;
};

} // namespace vistrel
