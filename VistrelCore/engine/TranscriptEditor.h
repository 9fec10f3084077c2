#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/Transcript.h"

#include <QSet>
#include <QString>

#include <vector>

namespace vistrel {

// Text-based editing of a transcript: filler marking, deleted words turned into cut ranges,
// and deletions carried over to a fresh transcription. Pure functions without state.
namespace TranscriptEditor {

// "um", "umm", "uh", "uhh", "uhm", "er", "erm", "ah", "hmm", "mm".
const QSet<QString>& fillerWords();

// Whether a word's text, lower-cased and trimmed of punctuation, spaces and tabs at both ends,
// is one of the filler words. Line breaks are not trimmed.
bool isFillerText(const QString& text);

// Flags every filler word, deleted or not; returns how many it recognised (flagged ones count
// again). Never clears a flag.
int markFillers(Transcript& transcript);

// The cut that one maximal run of consecutive deleted words yields.
struct WordCutSpan {
    TimeRange range;
    bool fillersOnly = false; // every word of the run is flagged as a filler
};

// The cuts over the deleted words, in time order: each run of deleted words is cut from
// 0.04 s after the word before it (or 0.08 s before its own start, whichever is later) to
// 0.04 s before the word after it (or 0.08 s after its own end, whichever is earlier). A run
// that leaves no room gives no cut. The words are taken in start order, their list untouched.
std::vector<WordCutSpan> wordCutSpans(const std::vector<Transcript::Word>& words);

// Marks as deleted every word of `fresh` whose midpoint lies inside a deleted word of `old`
// widened by 0.02 s on both sides. Nothing is un-deleted.
void carryDeletions(const Transcript& old, Transcript& fresh);

} // namespace TranscriptEditor

} // namespace vistrel
