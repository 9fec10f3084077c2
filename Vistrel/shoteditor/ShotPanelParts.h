#pragma once

#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"

#include <QString>

class QWidget;

namespace vistrel {

class VLabel;

// The small pieces the shot editor's panel tabs share, built from the design kit.
namespace ShotPanelParts {
// A section heading: upper case, small, faint, marked as a heading.
VLabel* label(const QString& text, QWidget* parent);
// A muted line that wraps.
VLabel* hint(const QString& text, QWidget* parent);
// One choice among a few values; each option's objectName is `idPrefix`, a dot and `identifier`
// of the value (its title when none).
VChipGroup* segment(const QList<VChipGroup::Option>& options, const QVariant& selection, const QString& idPrefix,
                    const QString& accessibleName, QWidget* parent,
                    std::function<QString(const QVariant&)> identifier = {});
// A titled slider whose drags are each one undo step of the model.
VSlider* slider(ShotEditorModel& model, const QString& title, double minimum, double maximum, VSlider::Format format,
                const QString& id, QWidget* parent);
// `field` on a rounded card (10 points at the sides, 8 above and below), drawn without a base
// of its own; the card follows the theme.
QWidget* fieldCard(QWidget* field, QWidget* parent);
// A value rounded to whole numbers, halves away from zero.
QString whole(double value);
// The recordings a match card's menu offers: the first 20 of the model's list (the newest
// first), each titled with its project's name; none while fewer than two are listed.
std::vector<ShotMatchCard::Choice> recordingChoices(const ShotEditorModel& model,
                                                    std::function<void(const ShotEditorModel::Recording&)> chosen);
} // namespace ShotPanelParts

} // namespace vistrel
