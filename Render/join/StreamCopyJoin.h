#pragma once

#include "Render/join/SegmentSource.h"

#include <QSize>
#include <QString>

#include <stop_token>
#include <vector>

namespace vistrel::MediaJoiner::detail {

// Copies the pieces' packets into one QuickTime movie without decoding them, when the pieces
// allow it: every piece has an upright picture of `size`; all pictures (and, with sound, all
// sounds) share one codec with the same parameters; the pictures have no reordered frames;
// every piece starts on a key frame of its source and its source covers it. Returns false,
// leaving nothing at `destination`, when they do not; then the caller re-encodes. Throws
// CancellationError on a stop request and MediaError when a source cannot be read.
bool copyStreams(const std::vector<SegmentSource>& sources, bool withAudio, QSize size, const QString& destination,
                 const Progress& progress, std::stop_token stop);

} // namespace vistrel::MediaJoiner::detail
