#pragma once

namespace vistrel {

// The steps a page render reports, in the order it passes them.
enum class WebRenderPhase { loading, settling, scrolling, snapshotting };

} // namespace vistrel
