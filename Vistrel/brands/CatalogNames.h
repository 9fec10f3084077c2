#pragma once

// The names the user reads for the built-in catalogues, in the user's language: cursor themes,
// click effects, camera places and layouts, text positions, pause strengths, planner kinds, shot
// modes and kinds of private items, the layout templates behind the built-in looks, the built-in
// project types with their chips and summaries, aspect ratios, looks, wallpapers and what a
// project captured. The core stores ids and English names for documents and the assistant;
// windows show these. Every text goes through the translation catalogue with a note for
// translators; an id outside a table answers what the item stores.

#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/engine/PausePreset.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/look/DeviceFrame.h"
#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/look/Look.h"
#include "VistrelCore/look/TextPosition.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel::CatalogNames {

QString localizedName(CursorTheme theme);
QString localizedName(CursorStyle::ClickEffect effect);
QString localizedName(CameraStyle::Anchor anchor);
QString localizedName(LayoutSegment::Layout layout);
QString localizedName(TextPosition position);
QString localizedName(DeviceFrame frame);
QString localizedName(PausePreset preset);
QString localizedName(NiloPlannerKind kind);
QString localizedName(ShotCaptureMode mode);
// Lower case and plural, for lists: "email addresses", "faces".
QString pluralName(PIIDetector::Kind kind);
// "16:9" and the other ratios as they are; the source format is "Source".
QString localizedLabel(AspectRatio aspect);

// A built-in template's name, else the stored one.
QString localizedName(const LayoutTemplate& layoutTemplate);
// A built-in template's aspect label, " · " and its description; else the stored summary.
QString localizedSummary(const LayoutTemplate& layoutTemplate);

// The built-in template a built-in preset ("builtin." and the template's id) was made from.
const LayoutTemplate* presetTemplate(const RecordingPreset& preset);
// A built-in preset's template name, else the stored one.
QString localizedName(const RecordingPreset& preset);
// A built-in preset's template summary; the look's summary while the stored one is empty or
// still that generated text; else the user's own text.
QString localizedSummary(const RecordingPreset& preset);

// The name of a built-in project type's id; none for any other id.
std::optional<QString> projectTypeName(const QString& id);
// The name to show: the built-in name of a built-in type, else the stored one.
QString localizedName(const ProjectType& type);
// A built-in type's description; a custom type keeps its own.
QString localizedSummary(const ProjectType& type);

// The type's chips: its formats, what it records, camera or not, its extras and its length limit.
QStringList chips(const ProjectType& type, const PresetStore& presets);
// One line: "9:16 · word captions · ≤ 60 s".
QString shortSummary(const ProjectType& type);
// An editable copy under a fresh id: named "<name> copy" after the shown name of a built-in
// type, with the shown description; every other field as in `type`.
ProjectType duplicated(const ProjectType& type);

// The aspect label and where the camera sits: "9:16 · camera bottom right".
QString lookSummary(const Look& look, bool withCamera);

// What a project captured, from its stored description; a window's title is shown as recorded.
QString sourceDescription(const QString& targetDescription);

// The text shown for one of a project's tags (the stored tag never changes): the sample project's
// "Sample" in the user's language; a custom type's name as it is; a built-in type's name as that
// type is named in the user's language; any other tag as typed.
QString displayTag(const QString& tag, const QString& targetDescription, const std::vector<ProjectType>& types);

// A built-in wallpaper's name, else the stored one.
QString localizedName(const Wallpaper& wallpaper);

} // namespace vistrel::CatalogNames
