#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/project/LayoutSegment.h"

namespace vistrel {

// Switches to the output version in a format, making one when there is none.
class SetVersionTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("set_version"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetVersionTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    // "vertical (9:16)", "4:5", "the recording's shape".
    static QString formatName(AspectRatio format);

private:
    AspectRatio format_ = AspectRatio::r16x9;
    bool new_ = false;
};

// Arranges the screen and the camera for the whole video or from a moment, or shows the screen
// edge to edge.
class SetLayoutTool : public NiloTool {
public:
    enum class Choice { pictureInPicture, sideBySide, cameraOnly, screenOnly, edgeToEdge };

    static QString name() { return QStringLiteral("set_layout"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetLayoutTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    static QString displayName(Choice choice);

private:
    Choice layout_ = Choice::pictureInPicture;
    std::optional<double> start_;
    std::optional<double> end_;
};

template <>
inline constexpr std::array kEnumTexts<SetLayoutTool::Choice> = {
    EnumText<SetLayoutTool::Choice>{SetLayoutTool::Choice::pictureInPicture, "pictureInPicture"},
    EnumText<SetLayoutTool::Choice>{SetLayoutTool::Choice::sideBySide, "sideBySide"},
    EnumText<SetLayoutTool::Choice>{SetLayoutTool::Choice::cameraOnly, "cameraOnly"},
    EnumText<SetLayoutTool::Choice>{SetLayoutTool::Choice::screenOnly, "screenOnly"},
    EnumText<SetLayoutTool::Choice>{SetLayoutTool::Choice::edgeToEdge, "edgeToEdge"},
};

// Makes sure there is a version in every wanted format; the current version stays current.
class EnsureVersionsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("ensure_versions"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit EnsureVersionsTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    // The formats a text names ("16:9, 9:16", "vertical, 1x1"), in order, repeats kept.
    static std::vector<AspectRatio> parseFormats(const QString& text);

private:
    std::optional<std::vector<AspectRatio>> formats_;
};

} // namespace vistrel
