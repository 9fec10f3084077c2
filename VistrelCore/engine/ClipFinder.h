#pragma once

#include "VistrelCore/engine/ClipSuggestion.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/project/Transcript.h"

#include <QString>

#include <vector>

namespace vistrel {

class Project;
struct InputLog;

// Suggests short clips of a long recording: runs of whole sentences scored by how densely the
// user speaks, how much happens on screen, how much is zoomed in and whether the clip opens
// with a hook; without narration, evenly stepped windows over the recording. Source time.
namespace ClipFinder {

struct Options {
    int count = 4;         // the most suggestions to return
    double minLength = 15; // seconds; the shortest wanted clip
    double maxLength = 45; // seconds; the longest wanted clip
};

struct Sentence {
    TimeRange range;
    QString text; // the words' texts joined by single spaces
    bool operator==(const Sentence&) const = default;
};

struct Candidate {
    TimeRange range;
    QString title;
    QString firstSentence; // untrimmed; empty for activity windows
    bool operator==(const Candidate&) const = default;
};

// Up to `options.count` non-overlapping suggestions inside the trimmed recording, best first
// chosen, returned in order of start. None when the minimum length is not above 0 or the
// trimmed recording is shorter than it.
std::vector<ClipSuggestion> suggestions(const Project& project, const InputLog& log, const Options& options);

// Groups words (sorted by start) into sentences, ended by ".", "?" or "!" or a pause of more
// than 1.2 s.
std::vector<Sentence> sentences(const std::vector<Transcript::Word>& words);

// One candidate per sentence: it and the sentences after it that fit in `maxLength`, with a
// short lead and tail, kept inside lower...upper and when at least `minLength` long.
std::vector<Candidate> candidates(const std::vector<Sentence>& sentences, double lower, double upper,
                                  double minLength, double maxLength);

// Windows of the recording stepped by half the minimum length, titled after the first clicked
// element with a label; a single "Highlights" window when nothing happens at all.
std::vector<Candidate> activityCandidates(const InputLog& log, double lower, double upper, double minLength,
                                          double maxLength);

} // namespace ClipFinder
} // namespace vistrel
