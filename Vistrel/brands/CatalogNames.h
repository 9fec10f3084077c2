#pragma once

// The names the user reads for the built-in catalogues, in the user's language: cursor themes,
// click effects, camera places and layouts, the layout templates behind the built-in looks, the
// built-in project types, aspect ratios and wallpapers. The core stores ids and English names
// for documents and the assistant; windows show these. Every text goes through the translation
// catalogue with a note for translators; an id outside a table answers what the item stores.

#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CameraStyle.h"
#include "VistrelCore/look/CursorStyle.h"
#include "VistrelCore/look/CursorTheme.h"
#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/project/LayoutSegment.h"

#include <QString>

#include <optional>

namespace vistrel::CatalogNames {

QString localizedName(CursorTheme theme);
QString localizedName(CursorStyle::ClickEffect effect);
QString localizedName(CameraStyle::Anchor anchor);
QString localizedName(LayoutSegment::Layout layout);
// "16:9" and the other ratios as they are; the source format is "Source".
QString localizedLabel(AspectRatio aspect);

// A built-in template's name, else the stored one.
QString localizedName(const LayoutTemplate& layoutTemplate);
// A built-in template's aspect label, " · " and its description; else the stored summary.
QString localizedSummary(const LayoutTemplate& layoutTemplate);

// The name of a built-in project type's id; none for any other id.
std::optional<QString> projectTypeName(const QString& id);
// The name to show: the built-in name of a built-in type, else the stored one.
QString localizedName(const ProjectType& type);
// A built-in type's description; a custom type keeps its own.
QString localizedSummary(const ProjectType& type);

// A built-in wallpaper's name, else the stored one.
QString localizedName(const Wallpaper& wallpaper);

} // namespace vistrel::CatalogNames
