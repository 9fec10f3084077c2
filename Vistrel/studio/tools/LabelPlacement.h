#pragma once

#include "VistrelCore/look/TextPosition.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;

// Where a text label sits and how large it is drawn, as the label placement editor shows and
// changes them. Positions are relative to the crop, so 0 and 1 are the edges of what the video
// shows; a crop side below 0.0001 is read as 0.0001, so nothing divides by zero. Each edit finds
// the label by id and records nothing when it is gone.
namespace LabelPlacement {

struct SizePreset {
    double value;
    QString title;
};

// "Small" 0.75, "Medium" 1.0, "Large" 1.4.
std::vector<SizePreset> sizePresets();
// The preset nearest to a stored text size (none means 1.0); the earlier wins a tie.
double shownSize(std::optional<double> textSize);
// What a chosen size stores: none for the default size (within 0.001 of 1, or not a number),
// otherwise the size held to the range a label allows.
std::optional<double> storedSize(double size);

// The label's origin relative to `crop`, and back.
NPoint relative(const NRect& rect, const NRect& crop);
NPoint absolute(const NPoint& relative, const NRect& crop);

// The named position the label's origin lies at, within 0.004 of it; none when it is elsewhere.
std::optional<TextPosition> currentPosition(EditorModel& model, const Annotation& label);

// Each is one undo step: "Label size" and "Place label" alone, "Move label" joining the moves that
// follow each other within a second, so one slider drag is one step. A label at a named position
// stays anchored there when its size changes.
void setSize(EditorModel& model, const Annotation& label, double size);
void place(EditorModel& model, const Annotation& label, TextPosition position);
void move(EditorModel& model, const QUuid& id, const NPoint& relative);

} // namespace LabelPlacement

} // namespace vistrel
