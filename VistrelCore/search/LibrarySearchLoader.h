#pragma once

#include "VistrelCore/organize/OrganizeInfo.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/search/SearchDocument.h"
#include "VistrelCore/shots/Shot.h"

#include <optional>
#include <vector>

namespace vistrel {

// Makes the library search's documents from shot and project packages and their organiser
// records. Holds no state and reads files on the calling thread; nothing here throws.
namespace LibrarySearchLoader {

// The most user-visible characters of spoken text a recording's document carries.
inline constexpr qsizetype kSpokenLimit = 20000;

SearchDocument documentForShot(const QString& packageFolder, const Shot& shot,
                               const std::optional<OrganizeInfo>& info);
SearchDocument documentForProject(const QString& packageFolder, const Project& project,
                                  const std::optional<OrganizeInfo>& info);

// Every readable shot of `shotsFolder` (listing order), then every readable project of
// `projectsRoot`. Damaged shots and projects that don't read are left out; a folder that can't
// be listed holds nothing.
std::vector<SearchDocument> load(const QString& shotsFolder, const QString& projectsRoot);

} // namespace LibrarySearchLoader
} // namespace vistrel
