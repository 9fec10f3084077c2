#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/Timeline.h"
#include "VistrelCore/project/Transcript.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class Project;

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

// Replaces the timeline's word cuts (reasons transcript and filler) by the cuts of
// wordCutSpans, appended after the cuts that stay; a run of fillers only is cut as a filler.
void applyWordCuts(const std::vector<Transcript::Word>& words, Timeline& timeline);
void applyWordCuts(const Transcript& transcript, Timeline& timeline);

// Replaces the timeline's silence cuts by one cut per range, in the given order.
void applySilenceCuts(const std::vector<TimeRange>& ranges, Timeline& timeline);

// Takes a fresh transcription into the timeline: carries the deletions of `old` (when there is
// one) over to `fresh`, rebuilds the word cuts, and keeps whatever the old word cuts removed
// that the new ones do not as manual cuts (pieces longer than 0.05 s), so no edit is lost when
// the new words do not line up with the old ones.
void carryEdits(const std::optional<Transcript>& old, Transcript& fresh, Timeline& timeline);

// Makes a fresh transcription the project's transcript: its filler words flagged and the edits
// of the transcript before it carried over (carryEdits).
void adopt(Project& project, Transcript fresh);

} // namespace TranscriptEditor

} // namespace vistrel
