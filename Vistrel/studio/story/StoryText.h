#pragma once

#include "VistrelCore/project/Chapter.h"
#include "VistrelCore/project/Transcript.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class TimeMap;

// The transcript read as a document: scenes by chapter, and the words and long pauses of each
// scene in reading order. Pure; indices point into the transcript's words of one revision.
namespace StoryText {

// A gap between words at least this long shows as a pause.
inline constexpr double pauseSeconds = 1.2;

struct Scene {
    QString id;    // "intro", "all" or the chapter's id
    QString title; // "Intro", "Your words" or the chapter's title
    double start = 0; // source seconds
    std::vector<int> words;
    bool operator==(const Scene&) const = default;
};

struct Token {
    enum class Kind { word, pause };
    Kind kind = Kind::word;
    int word = 0;          // the word, or the word the pause ends at
    double seconds = 0;    // a pause's length
    bool cut = false;      // a pause already shortened in the video
    bool operator==(const Token&) const = default;
};

std::vector<Scene> scenes(const std::vector<Transcript::Word>& words, std::vector<Chapter> chapters);
std::vector<Token> tokens(const Scene& scene, const std::vector<Transcript::Word>& words, const TimeMap& timeMap);
// The last kept word that has started at `outputSeconds`, or nothing.
std::optional<int> currentWord(const std::vector<Transcript::Word>& words, const TimeMap& timeMap, double outputSeconds);
// Whether a word reads as a filler: flagged, or a filler word once trimmed of punctuation.
bool isFiller(const Transcript::Word& word);

} // namespace StoryText

} // namespace vistrel
