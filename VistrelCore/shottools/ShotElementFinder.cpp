#include "VistrelCore/shottools/ShotElementFinder.h"

#include "VistrelCore/assistant/NiloElementMatcher.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

std::optional<ShotElementFinder::Found> ShotElementFinder::find(const QString& target, const std::vector<ShotTextLine>& lines,
                                                               const NRect& area) {
    const QStringList wanted = NiloElementMatcher::words(target);
    std::optional<Found> best;
    double bestValue = 0;
    for (const ShotTextLine& line : lines) {
        const NPoint centre = line.rect.center();
        if (centre.x < area.x || centre.x > area.x + area.width || centre.y < area.y || centre.y > area.y + area.height) continue;
        const QStringList words = NiloElementMatcher::words(line.text);
        if (wanted.isEmpty() || words.isEmpty()) continue;
        double score = 0;
        if (words == wanted) score = 3;
        else if (std::all_of(wanted.begin(), wanted.end(), [&words](const QString& word) { return words.contains(word); }))
            score = std::max(1.0, 2 - 0.1 * static_cast<double>(words.size() - wanted.size()));
        else continue;
        const double value = score - 0.002 * static_cast<double>(line.text.size());
        if (best && value <= bestValue) continue;
        bestValue = value;
        best = Found{score >= 3 ? line.text : NiloTools::cleanTarget(target), wordRect(target, line).value_or(line.rect)};
    }
    return best;
}

std::optional<NRect> ShotElementFinder::wordRect(const QString& target, const ShotTextLine& line) {
    const QStringList wantedList = NiloElementMatcher::words(target);
    const QSet<QString> wanted(wantedList.begin(), wantedList.end());
    std::vector<NRect> kept;
    for (const ShotTextLine::Word& word : line.words) {
        const QStringList own = NiloElementMatcher::words(word.text);
        if (std::any_of(own.begin(), own.end(), [&wanted](const QString& w) { return wanted.contains(w); })) kept.push_back(word.rect);
    }
    if (kept.empty()) return std::nullopt;
    return bounds(kept);
}

NRect ShotElementFinder::bounds(const std::vector<NRect>& rects) {
    if (rects.empty()) return {};
    double left = rects.front().x, top = rects.front().y, right = left + rects.front().width, bottom = top + rects.front().height;
    for (const NRect& rect : rects) {
        left = std::min(left, rect.x);
        top = std::min(top, rect.y);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    return {left, top, right - left, bottom - top};
}

bool ShotElementFinder::isBlurred(const NRect& r, const Shot& shot) {
    constexpr double slack = 0.002;
    return std::any_of(shot.annotations.begin(), shot.annotations.end(), [&r](const ShotAnnotation& mark) {
        const NRect& m = mark.rect;
        return mark.kind.isRedaction() && m.x <= r.x + slack && m.y <= r.y + slack && r.x + r.width - slack <= m.x + m.width
               && r.y + r.height - slack <= m.y + m.height;
    });
}

} // namespace vistrel
