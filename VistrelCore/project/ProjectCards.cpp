// Where the title, chapter and end cards of a project fall on the edited video. Cards are not
// stored with times: they follow from the project and its time map each time.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/look/EndCardText.h"
#include "VistrelCore/support/NumericOrder.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Edges within these distances of the kept range belong to the neighbouring card.
constexpr double kCardEdgeMargin = 0.5;
constexpr double kStartTolerance = 0.001;
// A chapter overlay needs this much video left after it.
constexpr double kOverlayTailRoom = 0.3;

double cardDuration(double seconds, const ClosedRange& range) {
    return std::isfinite(seconds) ? range.clamped(seconds) : 1;
}

std::vector<Chapter> chaptersByStart(const VideoMeta& meta) {
    std::vector<Chapter> chapters = meta.chapters;
    stableSortBy(chapters, [](const Chapter& chapter) { return chapter.start; });
    return chapters;
}

} // namespace

QString Project::titleCardText() const {
    if (cards) {
        const QString text = cards->title.text.trimmed();
        if (!text.isEmpty()) return text;
    }
    const QString title = meta.title.trimmed();
    return title.isEmpty() ? name : title;
}

std::vector<Chapter> Project::chaptersWithCards() const {
    if (!cards || !cards->chapters.enabled) return {};
    const double trimStart = timeline.trimStart;
    const double trimEnd = std::min(sourceDuration, timeline.trimEnd.value_or(sourceDuration));
    std::vector<Chapter> kept;
    for (const Chapter& chapter : chaptersByStart(meta)) {
        if (chapter.card == false || chapter.title.trimmed().isEmpty()) continue;
        if (!(chapter.start < trimEnd - kCardEdgeMargin)) continue;
        const bool clearOfTitle = chapter.start > trimStart + kCardEdgeMargin;
        const bool titleOff = !cards->title.enabled && chapter.start >= trimStart - kStartTolerance;
        if (clearOfTitle || titleOff) kept.push_back(chapter);
    }
    return kept;
}

std::vector<TimeMap::HoldRequest> Project::cardHoldRequests() const {
    if (!cards) return {};
    std::vector<TimeMap::HoldRequest> requests;
    if (cards->title.enabled)
        requests.push_back(
            {TimeMap::Hold::Kind::title(), 0, cardDuration(cards->title.duration, TitleCard::durationRange)});
    if (cards->chapters.enabled && cards->chapters.mode == ChapterCardMode::pause) {
        const double duration = cardDuration(cards->chapters.duration, ChapterCards::durationRange);
        for (const Chapter& chapter : chaptersWithCards())
            requests.push_back({TimeMap::Hold::Kind::chapter(chapter.id), chapter.start, duration});
    }
    if (cards->end.enabled)
        requests.push_back({TimeMap::Hold::Kind::end(), 0, cardDuration(cards->end.duration, EndCard::durationRange)});
    return requests;
}

std::vector<CardSpan> Project::cardSpans(const std::optional<TimeMap>& givenMap) const {
    if (!cards || !cards->hasAnyCard()) return {};
    const TimeMap map = givenMap ? *givenMap : timeMap();
    if (map.pieces().empty()) return {};
    const double videoStart = map.pieces().front().outputStart;
    const double videoEnd = map.pieces().back().outputEnd();
    if (!(videoEnd > videoStart)) return {};

    using SpanKind = CardSpan::Kind;
    auto spanOver = [](const TimeMap::Hold& hold) { return TimeRange(hold.outputStart, hold.outputEnd()); };

    std::vector<CardSpan> spans;
    for (const TimeMap::Hold& hold : map.holds()) {
        switch (hold.kind.type) {
        case TimeMap::Hold::Kind::Type::title:
            spans.push_back({SpanKind{SpanKind::Type::title, {}}, spanOver(hold), true, true, {}, titleCardText(),
                             cards->title.subtitle, {}});
            break;
        case TimeMap::Hold::Kind::Type::end: {
            const QString headline = cards->end.headline.trimmed();
            spans.push_back({SpanKind{SpanKind::Type::end, {}}, spanOver(hold), true, true, {},
                             headline.isEmpty() ? shownEndHeadline() : headline, cards->end.subline,
                             cards->end.handle});
            break;
        }
        case TimeMap::Hold::Kind::Type::chapter:
            break;
        }
    }

    const double overlayLength = cardDuration(cards->chapters.duration, ChapterCards::durationRange);
    const std::vector<Chapter> numbered = chaptersByStart(meta);
    for (const Chapter& chapter : chaptersWithCards()) {
        const auto position = std::find_if(numbered.begin(), numbered.end(),
                                           [&](const Chapter& c) { return c.id == chapter.id; });
        const QString label = QStringLiteral("Chapter %1").arg(position - numbered.begin() + 1);
        const SpanKind kind{SpanKind::Type::chapter, chapter.id};
        const auto hold = std::find_if(map.holds().begin(), map.holds().end(), [&](const TimeMap::Hold& h) {
            return h.kind == TimeMap::Hold::Kind::chapter(chapter.id);
        });
        if (hold != map.holds().end()) {
            spans.push_back({kind, spanOver(*hold), true, true, label, chapter.title, {}, {}});
            continue;
        }
        const double t = map.outputTime(chapter.start);
        if (t >= videoStart - kStartTolerance && t < videoEnd - kOverlayTailRoom) {
            const bool fullScreen = cards->design.chapterStyle == ChapterCardStyle::fullScreen;
            spans.push_back(
                {kind, TimeRange(t, std::min(videoEnd, t + overlayLength)), fullScreen, false, label, chapter.title, {}, {}});
        }
    }

    stableSortBy(spans, [](const CardSpan& span) { return span.range.start; });
    return spans;
}

} // namespace vistrel
