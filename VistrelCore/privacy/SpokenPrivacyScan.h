#pragma once

#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/project/Transcript.h"

#include <vector>

// Finds personal data in what the narration says: the kept words of a transcript, read by the
// personal-data detector as one text, each hit a finding over the words that hold it.
namespace vistrel::SpokenPrivacyScan {

// The spoken findings of `kinds` among the words that overlap `span` (recording seconds), in
// the order they are said; each spans its words' times and has no positions. Deleted words are
// not heard, so they are not read. A transcript without capitals (as some recognisers write)
// is read as caseless text.
std::vector<PIIFinding> scan(const Transcript& transcript, const PIIDetector::Kinds& kinds, const TimeRange& span);

} // namespace vistrel::SpokenPrivacyScan
