#include "VistrelCore/tools/CameraTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"

#include <cmath>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;
using Anchor = CameraStyle::Anchor;
using Shape = CameraStyle::Shape;


void requireCamera(const Project& project) {
    if (!project.media.camera) throw NiloToolError::unavailable(NiloL10n::text("This recording has no camera."));
}

QString anchorWord(Anchor anchor) { return NiloL10n::inSentence(NiloL10n::anchorName(anchor)); }

QString percentText(double fraction) { return QString::number(static_cast<qint64>(std::round(fraction * 100))); }

} // namespace

// ---- move_camera ------------------------------------------------------------------------------

QString MoveCameraTool::summary() {
    static const QString text = QStringLiteral("Move the camera bubble: ") + choiceOptions<Anchor>().join(QStringLiteral(", ")) +
                                QLatin1Char('.');
    return text;
}

const std::vector<NiloParameter>& MoveCameraTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("anchor"), Kind::choice(choiceOptions<Anchor>()), true, QStringLiteral("Where the camera goes")},
    };
    return list;
}

MoveCameraTool::MoveCameraTool(const NiloArguments& arguments) {
    const auto anchor = arguments.choice<Anchor>(QStringLiteral("anchor"));
    if (!anchor) throw NiloToolError::badArgument(NiloL10n::text("move_camera needs an anchor."));
    anchor_ = *anchor;
}

QString MoveCameraTool::title() const { return NiloL10n::text("Move the camera to the %1").arg(anchorWord(anchor_)); }

NiloStepResult MoveCameraTool::run(Project& project, const NiloContext&) const {
    requireCamera(project);
    const CameraStyle& camera = project.look().camera;
    if (camera.anchor == anchor_ && !camera.customCenter)
        throw NiloToolError::nothingToDo(NiloL10n::text("The camera is already at the %1.").arg(anchorWord(anchor_)));
    project.updateLook([&](Look& look) {
        look.camera.anchor = anchor_;
        look.camera.customCenter.reset();
    });
    return NiloStepResult::changed(NiloL10n::text("Moves the camera to the %1.").arg(anchorWord(anchor_)));
}

// ---- resize_camera ----------------------------------------------------------------------------

QString ResizeCameraTool::summary() {
    return QStringLiteral("Make the camera bubble bigger or smaller: an exact size (a fraction of the frame's shorter side, "
                          "0.08 to 0.6) or a factor (1.3 = 30% bigger).");
}

const std::vector<NiloParameter>& ResizeCameraTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("size"), Kind::number(0.08, 0.6), false, QStringLiteral("Size as a fraction of the shorter side")},
        {QStringLiteral("factor"), Kind::number(0.25, 4), false, QStringLiteral("Multiply the current size")},
    };
    return list;
}

ResizeCameraTool::ResizeCameraTool(const NiloArguments& arguments)
    : size_(arguments.number(QStringLiteral("size"))), factor_(arguments.number(QStringLiteral("factor"))) {
    if (!size_ && !factor_) throw NiloToolError::badArgument(NiloL10n::text("resize_camera needs a size or a factor."));
}

QString ResizeCameraTool::title() const {
    if (!factor_) return NiloL10n::text("Set the camera to %1% of the frame").arg(percentText(*size_));
    return *factor_ >= 1 ? NiloL10n::text("Make the camera bigger") : NiloL10n::text("Make the camera smaller");
}

NiloStepResult ResizeCameraTool::run(Project& project, const NiloContext&) const {
    requireCamera(project);
    const double current = project.look().camera.size;
    const double target = std::clamp(size_ ? *size_ : current * factor_.value_or(1), 0.08, 0.6);
    if (!(std::abs(target - current) > 0.001))
        throw NiloToolError::nothingToDo(!factor_ || *factor_ >= 1 ? NiloL10n::text("The camera can't get any bigger.")
                                                                   : NiloL10n::text("The camera can't get any smaller."));
    project.updateLook([&](Look& look) { look.camera.size = target; });
    const QString sentence = target > current ? NiloL10n::text("Makes the camera bigger: %1% → %2% of the frame.")
                                              : NiloL10n::text("Makes the camera smaller: %1% → %2% of the frame.");
    return NiloStepResult::changed(sentence.arg(std::isfinite(current) ? percentText(current) : QStringLiteral("0"),
                                                percentText(target)));
}

// ---- camera_shape -----------------------------------------------------------------------------

QString CameraShapeTool::summary() {
    static const QString text = QStringLiteral("Change the camera bubble's shape: ") +
                                choiceOptions<Shape>().join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

const std::vector<NiloParameter>& CameraShapeTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("shape"), Kind::choice(choiceOptions<Shape>()), true, QStringLiteral("The shape")},
    };
    return list;
}

CameraShapeTool::CameraShapeTool(const NiloArguments& arguments) {
    const auto shape = arguments.choice<Shape>(QStringLiteral("shape"));
    if (!shape) throw NiloToolError::badArgument(NiloL10n::text("camera_shape needs a shape."));
    shape_ = *shape;
}

QString CameraShapeTool::title() const {
    switch (shape_) {
    case Shape::circle: return NiloL10n::text("Make the camera circle");
    case Shape::roundedRect: return NiloL10n::text("Make the camera rounded");
    case Shape::square: return NiloL10n::text("Make the camera square");
    default: return NiloL10n::text("Make the camera %1").arg(enumText(shape_));
    }
}

NiloStepResult CameraShapeTool::run(Project& project, const NiloContext&) const {
    requireCamera(project);
    if (project.look().camera.shape == shape_)
        throw NiloToolError::nothingToDo(NiloL10n::text("The camera is already that shape."));
    project.updateLook([&](Look& look) { look.camera.shape = shape_; });
    return NiloStepResult::changed(title() + NiloL10n::fullStop());
}

} // namespace vistrel
