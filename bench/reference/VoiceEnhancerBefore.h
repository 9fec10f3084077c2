#pragma once

// The voice enhancer as it was before it levelled the narration by its loudness: one pass that
// kept the filtered sound as raw float samples in a temporary beside the output until its peak
// was known, then one gain to -1 dBFS. Kept only here, as the reference the benchmark measures
// the current one's writes and time against.

#include <QString>

namespace vistrel::bench {

void enhanceVoiceBefore(const QString& input, const QString& output);

} // namespace vistrel::bench
