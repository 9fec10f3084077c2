#pragma once

#include "Vistrel/platform/HttpTransport.h"

namespace vistrel {

// Opens the network library on first use. It is found beside the installed programs
// (lib/vistrel) or, in a build tree, where it was built.
namespace NetworkModule {

// The transport; none with the reason in `whyNot` when the library cannot be opened.
HttpTransport* transport(QString* whyNot = nullptr);

} // namespace NetworkModule
} // namespace vistrel
