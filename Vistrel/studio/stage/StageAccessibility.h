#pragma once

namespace vistrel {

// Makes the stage's editing layer reachable without a pointer: assistive technologies (and
// scripts over AT-SPI) see the video, every overlay shown at the playhead and, while cropping,
// the crop box as elements with names, places and actions (select, move, delete; reset and
// done for the crop). The actions go through the same edits as the pointer and the arrow keys.
// Installed once; applies to every StageEditSurface.
void installStageAccessibility();

class StageEditSurface;

// Tells assistive technologies when the items on `surface` came or went (an overlay's time
// began or ended, cropping started or stopped); nothing while none listens.
void announceStageItems(StageEditSurface& surface);

} // namespace vistrel
