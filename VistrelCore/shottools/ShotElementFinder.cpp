#include "VistrelCore/shottools/ShotElementFinder.h"

#include "VistrelCore/assistant/NiloElementMatcher.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

std::optional<ShotElementFinder::Found>
ShotElementFinder::find(const QString& target, const std::vector<ShotTextLine>& lines, const NRect& area) {
    const QStringList wanted = NiloElementMatcher::words(target);
    std::optional<Found> best;
    double bestValue = 0;
    for (const ShotTextLine& line : lines) {
        if (!contains(area, line.rect.center())) continue;
        const QStringList words = NiloElementMatcher::words(line.text);
        if (wanted.isEmpty() || words.isEmpty()) continue;
        double score = 0;
        if (words == wanted)
            score = 3;
        else if (std::all_of(wanted.begin(), wanted.end(),
                             [&words](const QString& word) { return words.contains(word); }))
            score = std::max(1.0, 2 - 0.1 * static_cast<double>(words.size() - wanted.size()));
        else
            continue;
        const double value = score - 0.002 * static_cast<double>(line.text.size());
        if (best && value <= bestValue) continue;
        bestValue = value;
        best = Found{score >= 3 ? line.text : NiloTools::cleanTarget(target),
                     wordRect(target, line).value_or(line.rect)};
    }
    return best;
}

std::optional<NRect> ShotElementFinder::wordRect(const QString& target, const ShotTextLine& line) {
    const QStringList wantedList = NiloElementMatcher::words(target);
    const QSet<QString> wanted(wantedList.begin(), wantedList.end());
    std::vector<NRect> kept;
    for (const ShotTextLine::Word& word : line.words) {
        const QStringList own = NiloElementMatcher::words(word.text);
        if (std::any_of(own.begin(), own.end(), [&wanted](const QString& w) { return wanted.contains(w); }))
            kept.push_back(word.rect);
    }
    if (kept.empty()) return std::nullopt;
    return bounds(kept);
}

NRect ShotElementFinder::bounds(const std::vector<NRect>& rects) {
    if (rects.empty()) return {};
    double left = rects.front().x, top = rects.front().y, right = left + rects.front().width,
           bottom = top + rects.front().height;
    for (const NRect& rect : rects) {
        left = std::min(left, rect.x);
        top = std::min(top, rect.y);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    return {left, top, right - left, bottom - top};
}

bool ShotElementFinder::contains(const NRect& area, const NPoint& point) {
    return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y &&
           point.y <= area.y + area.height;
}

namespace {

// Whether the words from `first` spell the pieces: a single piece inside one word; several run
// from the end of the first word to the start of the last, with whole words between.
bool spells(const QStringList& words, qsizetype first, const QStringList& pieces) {
    const qsizetype k = pieces.size();
    if (k == 1) return words[first].contains(pieces[0]);
    if (!words[first].endsWith(pieces[0]) || !words[first + k - 1].startsWith(pieces[k - 1])) return false;
    for (qsizetype i = 1; i + 1 < k; ++i)
        if (words[first + i] != pieces[i]) return false;
    return true;
}

} // namespace

std::vector<NRect> ShotElementFinder::places(const QString& text, const std::vector<ShotTextLine>& lines,
                                             const NRect& area) {
    const QString wanted = text.toLower().trimmed();
    std::vector<NRect> boxes;
    if (wanted.isEmpty()) return boxes;
    const QStringList pieces = wanted.split(u' ', Qt::SkipEmptyParts);
    const qsizetype k = pieces.size();
    for (const ShotTextLine& line : lines) {
        if (!line.text.toLower().contains(wanted) || !contains(area, line.rect.center())) continue;
        QStringList words;
        for (const ShotTextLine::Word& word : line.words)
            words << word.text.toLower();
        NRect box = line.rect;
        for (qsizetype i = 0; i + k <= words.size(); ++i) {
            if (!spells(words, i, pieces)) continue;
            std::vector<NRect> rects;
            for (qsizetype j = i; j < i + k; ++j)
                rects.push_back(line.words[static_cast<std::size_t>(j)].rect);
            box = bounds(rects);
            break;
        }
        boxes.push_back(box);
    }
    return boxes;
}

bool ShotElementFinder::isBlurred(const NRect& r, const Shot& shot) {
    constexpr double slack = 0.002;
    return std::any_of(shot.annotations.begin(), shot.annotations.end(), [&r](const ShotAnnotation& mark) {
        const NRect& m = mark.rect;
        return mark.kind.isRedaction() && m.x <= r.x + slack && m.y <= r.y + slack &&
               r.x + r.width - slack <= m.x + m.width && r.y + r.height - slack <= m.y + m.height;
    });
}

} // namespace vistrel
