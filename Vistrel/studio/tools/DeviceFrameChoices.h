#pragma once

#include "Vistrel/design/controls/VChipGrid.h"

namespace vistrel {

// The device frames as chips, each with its symbol: None, the laptop and the browser window.
QList<VChipGrid::Option> deviceFrameChoices();

} // namespace vistrel
