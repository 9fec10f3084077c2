#pragma once

#include "Render/web/WebPageRenderer.h"

#include <memory>

namespace vistrel {

// Opens the web page engine's library on first use and makes renderers from it. The library is
// found beside the installed programs (lib/vistrel) or, in a build tree, where it was built.
namespace WebEngineModule {

// A renderer, or none with the reason in `whyNot` (for an `unavailable` error).
std::unique_ptr<WebPageRenderer> makeRenderer(QString* whyNot);

} // namespace WebEngineModule
} // namespace vistrel
