#pragma once

// The pointer drawn into a shot that asks for it: the grabs never hold it, so its picture is
// laid over the grab where the screen showed it.

#include "Vistrel/platform/PointerSnapshot.h"
#include "Vistrel/shots/ShotGrab.h"

namespace vistrel::ShotPointer {

// Leaves a grab that is no part of the screen, or a pointer off the picture, as it is.
void drawInto(ShotGrab& grab, const PointerPicture& pointer);

} // namespace vistrel::ShotPointer
