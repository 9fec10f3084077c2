#pragma once

// How a shot capture mode is named and drawn wherever a shot target is offered (the HUD's target
// chips, the Hub's shot capture strip): its symbol, its name as a kind of shot ("Area shot"), and
// the help that says what it does.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QString>

namespace vistrel::ShotModeLabels {

QString symbol(ShotCaptureMode mode);
// "Area shot", "Window shot", …, "From video shot", "Web page shot".
QString shotName(ShotCaptureMode mode);
// The help of a target: its shot name, or what the mode does where that needs saying.
QString help(ShotCaptureMode mode);

} // namespace vistrel::ShotModeLabels
