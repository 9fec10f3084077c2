#pragma once

// The type editor's rules over a working copy of a project type: the main format and the extra
// formats (the first output is the main one), the two card colours, the symbol choices and the
// length limit. Pure functions, so the editor's widgets only bind to them.

#include "VistrelCore/library/ProjectType.h"

#include <QColor>
#include <QStringList>

namespace vistrel::ProjectTypeEditing {

inline constexpr auto kFallbackColor = "#6C3BFF";
inline constexpr double kLimitOnSeconds = 60;
inline constexpr double kLimitMinSeconds = 5;
inline constexpr double kLimitMaxSeconds = 3600;
inline constexpr double kLimitStepSeconds = 5;

// "16:9", "9:16", "1:1", "4:5".
QString ratioLabel(ProjectType::Output output);

ProjectType::Output mainFormat(const ProjectType& type);
// The new main format first, then the former extras without it; the former main one is dropped.
void setMainFormat(ProjectType& type, ProjectType::Output output);
// Every format but the main one; all four while the type has none.
std::vector<ProjectType::Output> extraFormats(const ProjectType& type);
bool isExtra(const ProjectType& type, ProjectType::Output output);
// The main format stays first; the format moves to the end when switched on.
void setExtra(ProjectType& type, ProjectType::Output output, bool on);

// The colour in slot 0 or 1, the fallback for a slot the type does not have.
QColor color(const ProjectType& type, int index);
// Stores "#RRGGBB" in the slot, filling missing slots with the fallback; later entries stay.
void setColor(ProjectType& type, const QColor& color, int index);

// The symbols offered for the card, with the type's own one, each once, sorted.
QStringList symbolChoices(const ProjectType& type);
QStringList builtInSymbols();

// The limit kept within the stepper's range, on its steps.
double steppedLimit(double seconds);

} // namespace vistrel::ProjectTypeEditing
