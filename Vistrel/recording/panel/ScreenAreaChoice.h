#pragma once

// The record panel's "Select area…": the selection layers over every screen, their answer turned
// into an area target (display and rectangle in desktop coordinates), or none when cancelled.

#include "Vistrel/recording/panel/RecordPanelModel.h"

namespace vistrel {

class DesktopCompositing;
class DisplayScreens;

// `screens` and `compositing` must outlive every selection the returned function opens.
RecordPanelModel::AreaSelection screenAreaChoice(const DisplayScreens& screens, const DesktopCompositing& compositing);

} // namespace vistrel
