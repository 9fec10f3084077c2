#include "Vistrel/studio/tools/LabelPlacement.h"

#include "Vistrel/editor/EditorModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace vistrel::LabelPlacement {
namespace {

constexpr double smallestCropSide = 0.0001;
constexpr double positionTolerance = 0.004;
constexpr double defaultSizeTolerance = 0.001;

QString tr(const char* text) { return QCoreApplication::translate("vistrel::LabelPlacement", text); }

void setOrigin(EditorModel& model, const QString& name, int flags, const QUuid& id, const NPoint& origin,
               const std::optional<std::optional<double>>& textSize = std::nullopt) {
    model.document().edit(name, flags, [&](Project& project) {
        OverlayEditing::updateAnnotation(project, id, [&](Annotation& annotation) {
            annotation.rect.x = origin.x;
            annotation.rect.y = origin.y;
            if (textSize) annotation.textSize = *textSize;
        });
    });
}

NPoint originAt(EditorModel& model, const Annotation& label, TextPosition position) {
    const QSizeF size = model.overlays().labelSize(label);
    return absolute(TextPositions::origin(position, size.width(), size.height()), model.document().project().look().crop);
}

} // namespace

std::vector<SizePreset> sizePresets() {
    return {{0.75, tr("Small")}, {1.0, tr("Medium")}, {1.4, tr("Large")}};
}

double shownSize(std::optional<double> textSize) {
    const double size = textSize.value_or(1.0);
    std::optional<double> best;
    for (const SizePreset& preset : sizePresets())
        if (!best || std::abs(preset.value - size) < std::abs(*best - size)) best = preset.value;
    return best.value_or(1.0);
}

std::optional<double> storedSize(double size) {
    if (!std::isfinite(size) || std::abs(size - 1.0) <= defaultSizeTolerance) return std::nullopt;
    return std::clamp(size, Annotation::kMinTextSize, Annotation::kMaxTextSize);
}

NPoint relative(const NRect& rect, const NRect& crop) {
    return {(rect.x - crop.x) / std::max(crop.width, smallestCropSide),
            (rect.y - crop.y) / std::max(crop.height, smallestCropSide)};
}

NPoint absolute(const NPoint& relative, const NRect& crop) {
    return {relative.x * crop.width + crop.x, relative.y * crop.height + crop.y};
}

std::optional<TextPosition> currentPosition(EditorModel& model, const Annotation& label) {
    const QSizeF size = model.overlays().labelSize(label);
    const NPoint at = relative(label.rect, model.document().project().look().crop);
    const auto match = TextPositions::nearest(at, size.width(), size.height(), positionTolerance);
    if (!match) return std::nullopt;
    return match->position;
}

void setSize(EditorModel& model, const Annotation& label, double size) {
    const std::optional<double> stored = storedSize(size);
    NPoint origin{label.rect.x, label.rect.y};
    if (const std::optional<TextPosition> position = currentPosition(model, label)) {
        Annotation resized = label;
        resized.textSize = stored;
        origin = originAt(model, resized, *position);
    }
    setOrigin(model, tr("Label size"), EditorDocument::noFlags, label.id, origin, stored);
}

void place(EditorModel& model, const Annotation& label, TextPosition position) {
    setOrigin(model, tr("Place label"), EditorDocument::noFlags, label.id, originAt(model, label, position));
}

void move(EditorModel& model, const QUuid& id, const NPoint& point) {
    setOrigin(model, tr("Move label"), EditorDocument::coalescing, id,
              absolute(point, model.document().project().look().crop));
}

} // namespace vistrel::LabelPlacement
