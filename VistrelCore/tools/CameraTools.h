#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/CameraStyle.h"

namespace vistrel {

// Puts the camera bubble at one of nine anchors.
class MoveCameraTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("move_camera"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit MoveCameraTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    CameraStyle::Anchor anchor_ = CameraStyle::Anchor::bottomRight;
};

// Sets the bubble's size exactly or by a factor.
class ResizeCameraTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("resize_camera"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit ResizeCameraTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<double> size_;
    std::optional<double> factor_;
};

// Changes the bubble's shape.
class CameraShapeTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("camera_shape"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CameraShapeTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    CameraStyle::Shape shape_ = CameraStyle::Shape::circle;
};

} // namespace vistrel
