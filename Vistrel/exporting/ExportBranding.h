#pragma once

// The export-all sheet's "Brand it" treatment: the default brand kit's look with title, chapter
// and end cards, applied to a copy that exists only for the export.

#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/project/Project.h"

#include <vector>

namespace vistrel {

struct InputLog;

namespace ExportBranding {

// Whether the project already has a title, chapter or end card on; then the treatment is offered
// no more and changes nothing.
bool projectHasCards(const Project& project);

// The project with the brand steps run on a copy (the project itself when it has cards already).
// `kits` and `defaultKitID` are the user's brand library; a kit that cannot be applied leaves the
// copy as the steps left it.
Project brandedCopy(const Project& project, const InputLog& log, const std::vector<BrandPreset>& kits,
                    const QString& defaultKitID);

} // namespace ExportBranding
} // namespace vistrel
