#pragma once

#include "VistrelCore/project/ProjectPackage.h"

#include <QString>

#include <functional>

namespace vistrel::ProjectStore {

// A new package named `name` in `folder` (made when missing): `build` fills a fresh hidden
// folder there, which takes the free name "<name>.vistrel" (or "<name> 2.vistrel", …) only when
// `build` returns, so a half-made package never shows in the library. When `build` throws, the
// folder is removed and the error passes on.
ProjectPackage createPackageFrom(const QString& name, const QString& folder,
                                 const std::function<void(const ProjectPackage& building)>& build);

} // namespace vistrel::ProjectStore
