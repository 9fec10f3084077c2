#include "VistrelCore/assistant/NiloElementMatcher.h"

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

const QSet<QString>& stopWords() {
    static const QSet<QString> words = {
        QStringLiteral("the"),    QStringLiteral("a"),    QStringLiteral("an"),     QStringLiteral("my"),
        QStringLiteral("this"),   QStringLiteral("that"), QStringLiteral("button"), QStringLiteral("buttons"),
        QStringLiteral("link"),   QStringLiteral("tab"),  QStringLiteral("field"),  QStringLiteral("menu"),
        QStringLiteral("icon"),   QStringLiteral("item"), QStringLiteral("option"), QStringLiteral("box"),
        QStringLiteral("checkbox"), QStringLiteral("toggle"), QStringLiteral("switch"), QStringLiteral("on"),
        QStringLiteral("in"),     QStringLiteral("of")};
    return words;
}

bool containsAll(const QStringList& haystack, const QStringList& needles) {
    const QSet<QString> set(haystack.begin(), haystack.end());
    return std::all_of(needles.begin(), needles.end(), [&](const QString& w) { return set.contains(w); });
}

using Match = NiloElementMatcher::Match;

struct Best {
    std::optional<Match> match;
    double score = 0;
    void offer(const Match& candidate, double candidateScore) {
        if (!match || candidateScore > score || (candidateScore == score && candidate.time < match->time)) {
            match = candidate;
            score = candidateScore;
        }
    }
};

} // namespace

QStringList NiloElementMatcher::words(const QString& text) {
    QString lower = text.toLower();
    lower.remove(QStringLiteral("**"));
    QStringList all;
    QString current;
    for (const QChar c : lower) {
        if (c.isLetterOrNumber() || c.isMark()) {
            current.append(c);
        } else if (!current.isEmpty()) {
            all.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty()) all.append(current);
    QStringList significant;
    for (const QString& word : all)
        if (!stopWords().contains(word)) significant.append(word);
    return significant.isEmpty() ? all : significant;
}

QString NiloElementMatcher::phrase(const QString& text) { return words(text).join(QLatin1Char(' ')); }

double NiloElementMatcher::score(const QStringList& candidate, const QStringList& target) {
    if (candidate.isEmpty()) return 0;
    if (candidate == target) return 3;
    if (containsAll(candidate, target)) return 2 - 0.1 * static_cast<double>(candidate.size() - target.size());
    if (containsAll(target, candidate)) return 1.5;
    return 0;
}

double NiloElementMatcher::coverScore(const QString& found, const QString& target) {
    const QStringList foundWords = words(found);
    const QStringList targetWords = words(target);
    if (foundWords.isEmpty() || targetWords.isEmpty()) return 0;
    if (foundWords == targetWords) return 3;
    if (containsAll(foundWords, targetWords))
        return std::max(1.0, 2 - 0.1 * static_cast<double>(foundWords.size() - targetWords.size()));
    return 0;
}

std::optional<Match> NiloElementMatcher::bestMatch(const QString& target, const Project& project,
                                                   std::span<const ClickEvent> clicks) {
    const QStringList wanted = words(target);
    if (wanted.isEmpty()) return std::nullopt;
    const TimeMap map(project.timeline, project.cardHoldRequests(), project.sourceDuration);
    const auto survives = [&](double t) { return map.keptOutputTime(t).has_value(); };
    const QString trimmedTarget = target.trimmed();

    Best best;
    for (const ClickEvent& click : clicks) {
        if (!click.element || !click.element->label) continue;
        const QString label = click.element->label->trimmed();
        if (label.isEmpty()) continue;
        double value = score(words(label), wanted);
        if (trimmedTarget.compare(label, Qt::CaseInsensitive) == 0) value += 0.25;
        if (value <= 0) continue;
        if (survives(click.t)) value += 0.5;
        const NPoint point = click.element->frame ? click.element->frame->center() : click.point();
        best.offer(Match(label, click.t, point, Match::Source::click, true), value);
    }
    if (best.match) return best.match;

    const QString cleaned = NiloTools::cleanTarget(target);
    if (project.guide) {
        for (const GuideStep& step : project.guide->steps) {
            if (!containsAll(words(step.title), wanted)) continue;
            const std::optional<NPoint> point = step.highlight ? std::optional(step.highlight->center()) : step.marker;
            best.offer(Match(cleaned, step.time, point, Match::Source::guideStep, false), survives(step.time) ? 1.5 : 1.0);
        }
        if (best.match) return best.match;
    }

    if (project.transcript) {
        std::vector<Transcript::Word> spoken;
        for (const Transcript::Word& word : project.transcript->words)
            if (!word.deleted) spoken.push_back(word);
        std::stable_sort(spoken.begin(), spoken.end(),
                         [](const Transcript::Word& a, const Transcript::Word& b) { return a.start < b.start; });
        QStringList phrases;
        for (const Transcript::Word& word : spoken) phrases.append(phrase(word.text));
        const qsizetype n = wanted.size();
        for (qsizetype i = 0; i + n <= phrases.size(); ++i) {
            if (phrases.mid(i, n) != wanted) continue;
            const double t = spoken[static_cast<std::size_t>(i)].start;
            best.offer(Match(cleaned, t, std::nullopt, Match::Source::word, false), survives(t) ? 1.3 : 0.8);
        }
    }
    return best.match;
}

} // namespace vistrel
