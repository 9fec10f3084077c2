#pragma once

#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace vistrel {

class EditorModel;

// What the prop bar and the prop inspector share: the style a prop is shown with, the animation
// choices and their titles, and the edits with their undo names. Each edit finds the prop by id
// and changes nothing when it is gone; style edits change nothing for a prop without a style.
namespace PropEdits {

// Whether a continuous control's edits within a second of each other make one undo step.
enum class Steps { separate, joined };

// The prop's style, or the "box" defaults for a prop without one.
PropStyle shownStyle(const Annotation& annotation);

QString title(PropEnter enter);
QString title(PropEmphasis emphasis);
QString title(PropExit exit);
// The entrances `kind` can play, in menu order; all of them for an unknown kind.
std::vector<PropEnter> entrances(const PropKind* kind);
std::vector<PropEmphasis> emphases();
std::vector<PropExit> exits();

// The text field's help: where stars highlight words, it says so.
QString textHelp(const PropKind& kind);

void setText(EditorModel& model, const QUuid& id, const QString& text);
void setEnter(EditorModel& model, const QUuid& id, PropEnter enter);
void setEmphasis(EditorModel& model, const QUuid& id, PropEmphasis emphasis);
void setExit(EditorModel& model, const QUuid& id, PropExit exit);
void setColor(EditorModel& model, const QUuid& id, const RGBAColor& color, Steps steps);
// Stored in (-180, 180], as PropStyle::normalizedRotation gives it.
void setRotation(EditorModel& model, const QUuid& id, double degrees);
// Moving a prop by the numbers lets go of its click.
void setRect(EditorModel& model, const QUuid& id, const NRect& rect);

} // namespace PropEdits

} // namespace vistrel
