#include "Vistrel/studio/story/StoryText.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/engine/TranscriptEditor.h"

#include <QCoreApplication>

#include <algorithm>

namespace vistrel::StoryText {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::StoryText", text);
}

// A word that starts a hair before a chapter mark belongs to that chapter.
constexpr double chapterSlack = 0.01;

} // namespace

std::vector<Scene> scenes(const std::vector<Transcript::Word>& words, std::vector<Chapter> chapters) {
    std::vector<int> all(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) all[i] = static_cast<int>(i);
    if (chapters.empty()) return {Scene{QStringLiteral("all"), tr("Your words"), 0, all}};
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Chapter& a, const Chapter& b) { return a.start < b.start; });
    std::vector<double> starts;
    for (const Chapter& chapter : chapters) starts.push_back(chapter.start);
    std::vector<std::vector<int>> buckets(chapters.size() + 1);
    for (int index : all) {
        const double at = words[std::size_t(index)].start + chapterSlack;
        const auto bucket = std::upper_bound(starts.begin(), starts.end(), at) - starts.begin();
        buckets[std::size_t(bucket)].push_back(index);
    }
    std::vector<Scene> result;
    if (!buckets[0].empty()) result.push_back(Scene{QStringLiteral("intro"), tr("Intro"), 0, buckets[0]});
    for (std::size_t i = 0; i < chapters.size(); ++i)
        result.push_back(Scene{chapters[i].id.toString(QUuid::WithoutBraces).toUpper(), chapters[i].title,
                               chapters[i].start, buckets[i + 1]});
    return result;
}

std::vector<Token> tokens(const Scene& scene, const std::vector<Transcript::Word>& words, const TimeMap& timeMap) {
    std::vector<Token> result;
    for (int index : scene.words) {
        if (index > 0) {
            const Transcript::Word& before = words[std::size_t(index - 1)];
            const double gap = words[std::size_t(index)].start - before.end;
            if (gap >= pauseSeconds) {
                const bool cut = !timeMap.keptOutputTime((words[std::size_t(index)].start + before.end) / 2);
                result.push_back(Token{Token::Kind::pause, index, gap, cut});
            }
        }
        result.push_back(Token{Token::Kind::word, index, 0, false});
    }
    return result;
}

std::optional<int> currentWord(const std::vector<Transcript::Word>& words, const TimeMap& timeMap, double outputSeconds) {
    const double at = timeMap.sourceTime(outputSeconds);
    const bool sorted = std::is_sorted(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return a.start < b.start;
    });
    int from = static_cast<int>(words.size()) - 1;
    if (sorted) {
        const auto later = std::upper_bound(words.begin(), words.end(), at,
                                            [](double t, const Transcript::Word& word) { return t < word.start; });
        from = static_cast<int>(later - words.begin()) - 1;
    }
    for (int i = from; i >= 0; --i) {
        const Transcript::Word& word = words[std::size_t(i)];
        if (!word.deleted && word.start <= at) return i;
    }
    return std::nullopt;
}

bool isFiller(const Transcript::Word& word) {
    if (word.isFiller) return true;
    QString text = word.text.toLower();
    while (!text.isEmpty() && text.front().isPunct()) text.remove(0, 1);
    while (!text.isEmpty() && text.back().isPunct()) text.chop(1);
    return TranscriptEditor::fillerWords().contains(text);
}

} // namespace vistrel::StoryText
