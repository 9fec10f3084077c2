#include "VistrelCore/guides/MetaGenerator.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/support/FirstCharacterCase.h"
#include "VistrelCore/support/MostFrequent.h"
#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

struct Candidate {
    double time = 0;
    QString title;
};

QString withoutBoldMarks(QString text) {
    return text.remove(QStringLiteral("**"));
}

void addApplicationSwitches(const std::vector<ClickEvent>& clicks, const MetaGenerator::Options& options,
                            std::vector<Candidate>& candidates) {
    std::vector<const ClickEvent*> inOrder;
    for (const ClickEvent& click : clicks)
        if (click.element && click.element->appName) inOrder.push_back(&click);
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const auto* a, const auto* b) { return a->t < b->t; });
    std::optional<QString> lastApp;
    for (const ClickEvent* click : inOrder) {
        const QString& app = *click->element->appName;
        if (lastApp == app) continue;
        if (click->t > options.earliestSwitch) candidates.push_back({click->t - options.switchLead, app});
        lastApp = app;
    }
}

// A long gap in the speech starts a chapter named after the words that follow it.
void addSpeechPauses(const Transcript& transcript, const MetaGenerator::Options& options,
                     std::vector<Candidate>& candidates) {
    if (transcript.words.size() < 2) return;
    const std::vector<Transcript::Word> words = Transcript::sortedByStart(transcript.words);
    std::vector<double> starts;
    starts.reserve(words.size());
    for (const auto& word : words)
        starts.push_back(word.start);

    for (size_t k = 1; k < words.size(); ++k) {
        const double resume = words[k].start;
        if (!(resume - words[k - 1].end > options.minPause)) continue;
        const size_t first = size_t(std::lower_bound(starts.begin(), starts.end(), resume) - starts.begin());
        QStringList texts;
        for (size_t w = first; w < words.size() && texts.size() < options.pauseTitleWords; ++w)
            texts.append(words[w].text);
        candidates.push_back({resume - options.pauseLead, withUppercaseFirstCharacter(texts.join(u' '))});
    }
}

// A guide step shortly after a chapter start says better what the chapter is about.
void nameAfterGuideSteps(const Guide& guide, const MetaGenerator::Options& options,
                         std::vector<Candidate>& candidates) {
    for (Candidate& candidate : candidates) {
        if (!(candidate.time > 0)) continue;
        const auto step = std::find_if(guide.steps.begin(), guide.steps.end(), [&](const GuideStep& s) {
            return candidate.time <= s.time && s.time < candidate.time + options.guideStepWindow;
        });
        if (step != guide.steps.end()) candidate.title = withoutBoldMarks(step->title);
    }
}

// Characters other than line breaks that count as white space at the ends of a sentence.
QString trimmedKeepingLineBreaks(const QString& text) {
    const auto isTrimmed = [](QChar c) {
        return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\x0B' && c != u'\x0C' && c != QChar(0x85) &&
               c != QChar(0x2028) && c != QChar(0x2029);
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

std::vector<Chapter> MetaGenerator::meta(const InputLog& log, const std::optional<Transcript>& transcript,
                                         const std::optional<Guide>& guide, double durationSeconds) {
    return generate(log.clicks, transcript, guide, durationSeconds);
}

std::vector<Chapter> MetaGenerator::generate(const std::vector<ClickEvent>& clicks,
                                             const std::optional<Transcript>& transcript,
                                             const std::optional<Guide>& guide, double durationSeconds,
                                             const Options& options) {
    std::vector<Candidate> candidates{{0, QCoreApplication::translate("MetaGenerator", "Introduction")}};
    addApplicationSwitches(clicks, options, candidates);
    if (transcript) addSpeechPauses(*transcript, options, candidates);
    if (guide) nameAfterGuideSteps(*guide, options, candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });

    std::vector<Chapter> chapters;
    for (Candidate& candidate : candidates) {
        if (!chapters.empty() && (candidate.time - chapters.back().start < options.minChapterLength ||
                                  durationSeconds - candidate.time < options.endMargin))
            continue;
        chapters.emplace_back(candidate.time, std::move(candidate.title));
        if (int(chapters.size()) == options.maxChapters) break;
    }
    return chapters;
}

QString MetaGenerator::title(const InputLog& log, const std::optional<Transcript>& transcript,
                             const QString& fallback, const std::optional<QString>& documentTitle) {
    if (documentTitle && !documentTitle->trimmed().isEmpty()) return documentTitle->trimmed();
    std::vector<QString> apps;
    std::vector<QString> labels;
    for (const ClickEvent& click : log.clicks) {
        if (!click.element) continue;
        if (click.element->appName) apps.push_back(*click.element->appName);
        if (const auto& label = click.element->label) {
            const qsizetype length = graphemeCount(*label);
            if (length >= 3 && length <= 29) labels.push_back(*label);
        }
    }
    if (const auto app = mostFrequent(apps)) {
        if (const auto label = mostFrequent(labels))
            return *app + QStringLiteral(": ") + *label + QStringLiteral(" walkthrough");
        return *app + QStringLiteral(" walkthrough");
    }
    if (transcript && transcript->words.size() >= 5) {
        QStringList texts;
        for (size_t w = 0; w < transcript->words.size() && w < 8; ++w)
            texts.append(transcript->words[w].text);
        return withUppercaseFirstCharacter(texts.join(u' '));
    }
    return fallback;
}

QString MetaGenerator::description(const std::optional<Transcript>& transcript,
                                   const std::optional<Guide>& guide) {
    const QString spoken = transcript ? transcript->text() : QString();
    if (!spoken.isEmpty()) {
        static const QRegularExpression sentenceEnds(QStringLiteral("[.?!]"));
        const QStringList pieces = spoken.split(sentenceEnds, Qt::SkipEmptyParts);
        QStringList sentences;
        for (qsizetype i = 0; i < pieces.size() && i < 2; ++i)
            sentences.append(trimmedKeepingLineBreaks(pieces[i]));
        return sentences.join(QStringLiteral(". ")) + u'.';
    }
    if (guide && !guide->steps.empty()) {
        QStringList titles;
        for (size_t i = 0; i < guide->steps.size() && i < 4; ++i)
            titles.append(withoutBoldMarks(guide->steps[i].title));
        return QStringLiteral("In this video: ") +
               withLowercaseFirstCharacter(titles.join(QStringLiteral(", "))) + u'.';
    }
    return {};
}

QString MetaGenerator::chapterLines(const std::vector<Chapter>& chapters, const TimeMap& timeMap) {
    // Output times are finite in practice; anything else is shown at the nearest representable time.
    constexpr double kLongestSeconds = 1e12;
    QStringList lines;
    for (const Chapter& chapter : chapters) {
        const double output =
            clampFinite(timeMap.chapterStart(chapter.id, chapter.start), 0, kLongestSeconds);
        const auto seconds = static_cast<long long>(std::trunc(output));
        lines.append(QStringLiteral("%1:%2 %3")
                         .arg(QString::number(seconds / 60),
                              QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')),
                              chapter.title));
    }
    return lines.join(u'\n');
}

} // namespace vistrel
