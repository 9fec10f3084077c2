#pragma once

#include <cstdint>

namespace vistrel {

class Project;

// A cheap estimate, in bytes, of the memory one undo step holding `project` weighs: a base
// plus a share per transcript word, timeline item, mask keyframe, guide step, voiceover line and
// translated caption line. It bounds the undo history without measuring anything.
std::int64_t undoSizeEstimate(const Project& project);

} // namespace vistrel
