#include "VistrelCore/project/ProjectJoiner.h"

#include "VistrelCore/project/TimelineShift.h"
#include "VistrelCore/support/NumericOrder.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vistrel {
namespace {

// A negative or unreadable duration counts as an empty recording.
double nonNegative(double seconds) {
    return seconds > 0 ? seconds : 0;
}

bool isPositiveSize(double size) {
    return std::isfinite(size) && size > 0;
}

// Other items are taken from the kept span with half a millisecond to spare on either side.
struct OtherWindow {
    double start;
    double end;
    bool holds(double t) const { return start <= t && t <= end; }
};

template <typename Item>
std::vector<Item> concatenated(std::vector<Item> first, const std::vector<Item>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <typename Item> void sortByRangeStart(std::vector<Item>& items) {
    stableSortBy(items, [](const Item& item) { return item.range.start; });
}

Timeline joinedTimeline(const Project& base, const Project& other, const ProjectJoiner::Layout& layout,
                        JoinPoint::Transition transition) {
    Timeline joined = TimelineShift::shifted(base.timeline, layout.baseShift);

    // The base enters whole, so what its trim hid becomes cuts.
    const double trimStart = base.timeline.trimStart;
    if (trimStart > ProjectJoiner::kEdgeTolerance)
        joined.cuts.emplace_back(TimeRange(layout.baseShift, layout.baseShift + trimStart),
                                 Cut::Reason::manual);
    const std::optional<double> trimEnd = base.timeline.trimEnd;
    if (trimEnd && *trimEnd < base.sourceDuration - ProjectJoiner::kEdgeTolerance)
        joined.cuts.emplace_back(
            TimeRange(*trimEnd + layout.baseShift, base.sourceDuration + layout.baseShift),
            Cut::Reason::manual);

    const Timeline added = TimelineShift::mapped(
        TimelineShift::shifted(TimelineShift::clipped(other.timeline, layout.otherRange), layout.otherShift),
        layout.fit);

    joined.trimStart = 0;
    joined.trimEnd.reset();
    joined.cuts = concatenated(std::move(joined.cuts), added.cuts);
    joined.speeds = concatenated(std::move(joined.speeds), added.speeds);
    joined.zooms = concatenated(std::move(joined.zooms), added.zooms);
    joined.masks = concatenated(std::move(joined.masks), added.masks);
    joined.annotations = concatenated(std::move(joined.annotations), added.annotations);
    joined.layouts = concatenated(std::move(joined.layouts), added.layouts);
    joined.splits = concatenated(std::move(joined.splits), added.splits);
    joined.joins = concatenated(std::move(joined.joins), added.joins);
    joined.looks = concatenated(std::move(joined.looks), added.looks);
    joined.splits.push_back(layout.joinTime);
    joined.joins.emplace_back(layout.joinTime, transition);

    sortByRangeStart(joined.cuts);
    sortByRangeStart(joined.speeds);
    sortByRangeStart(joined.zooms);
    sortByRangeStart(joined.layouts);
    sortByRangeStart(joined.looks);
    stableSortBy(joined.joins, [](const JoinPoint& join) { return join.time; });
    stableSortBy(joined.splits, [](double split) { return split; });
    return joined;
}

std::optional<Transcript> joinedTranscript(const Project& base, const Project& other,
                                           const ProjectJoiner::Layout& layout, const OtherWindow& window) {
    std::vector<Transcript::Word> words;
    const double baseEnd = nonNegative(base.sourceDuration);
    if (base.transcript)
        for (Transcript::Word word : base.transcript->words)
            if (word.start < baseEnd) {
                word.start += layout.baseShift;
                word.end += layout.baseShift;
                words.push_back(std::move(word));
            }
    std::vector<Transcript::Word> otherWords;
    if (other.transcript)
        for (Transcript::Word word : other.transcript->words)
            if (window.holds(word.start)) {
                word.start += layout.otherShift;
                word.end += layout.otherShift;
                otherWords.push_back(std::move(word));
            }

    // Other words exist only when the other has a transcript.
    if (!base.transcript && otherWords.empty()) return std::nullopt;
    Transcript joined = base.transcript ? *base.transcript : *other.transcript;
    joined.words = Transcript::sortedByStart(concatenated(std::move(words), otherWords));
    return joined;
}

void shiftLine(CaptionTranslation::Line& line, double seconds) {
    line.start += seconds;
    line.end += seconds;
}

std::optional<std::vector<CaptionTranslation>> joinedCaptionTranslations(const Project& base,
                                                                         const Project& other,
                                                                         const ProjectJoiner::Layout& layout,
                                                                         const OtherWindow& window) {
    std::vector<CaptionTranslation> joined =
        base.captionTranslations.value_or(std::vector<CaptionTranslation>{});
    for (CaptionTranslation& translation : joined)
        for (CaptionTranslation::Line& line : translation.lines)
            shiftLine(line, layout.baseShift);

    for (const CaptionTranslation& translation :
         other.captionTranslations.value_or(std::vector<CaptionTranslation>{})) {
        std::vector<CaptionTranslation::Line> kept;
        for (CaptionTranslation::Line line : translation.lines)
            if (window.holds(line.start)) {
                shiftLine(line, layout.otherShift);
                kept.push_back(std::move(line));
            }
        const auto same =
            std::find_if(joined.begin(), joined.end(), [&translation](const CaptionTranslation& t) {
                return t.language == translation.language;
            });
        if (same != joined.end()) {
            same->lines = concatenated(std::move(same->lines), kept);
            stableSortBy(same->lines, [](const CaptionTranslation::Line& line) { return line.start; });
        } else if (!kept.empty()) {
            joined.push_back(CaptionTranslation{translation.language, std::move(kept)});
        }
    }
    if (joined.empty()) return base.captionTranslations;
    return joined;
}

void shiftLine(VoiceoverScript::Line& line, double seconds) {
    line.start += seconds;
    line.end += seconds;
}

std::optional<VoiceoverScript> joinedVoiceover(const Project& base, const Project& other,
                                               const ProjectJoiner::Layout& layout,
                                               const OtherWindow& window) {
    if (!base.voiceover && !other.voiceover) return std::nullopt;
    VoiceoverScript joined = base.voiceover ? *base.voiceover : *other.voiceover;
    joined.lines.clear();
    if (base.voiceover)
        for (VoiceoverScript::Line line : base.voiceover->lines) {
            shiftLine(line, layout.baseShift);
            joined.lines.push_back(std::move(line));
        }
    if (other.voiceover)
        for (VoiceoverScript::Line line : other.voiceover->lines)
            if (window.holds(line.start)) {
                shiftLine(line, layout.otherShift);
                joined.lines.push_back(std::move(line));
            }
    stableSortBy(joined.lines, [](const VoiceoverScript::Line& line) { return line.start; });
    return joined;
}

std::vector<Chapter> joinedChapters(const Project& base, const Project& other,
                                    const ProjectJoiner::Layout& layout, const OtherWindow& window) {
    std::vector<Chapter> joined;
    for (Chapter chapter : base.meta.chapters) {
        chapter.start += layout.baseShift;
        joined.push_back(std::move(chapter));
    }
    for (Chapter chapter : other.meta.chapters)
        if (window.holds(chapter.start)) {
            chapter.start += layout.otherShift;
            joined.push_back(std::move(chapter));
        }
    stableSortBy(joined, [](const Chapter& chapter) { return chapter.start; });
    return joined;
}

std::optional<Guide> joinedGuide(const Project& base, const Project& other,
                                 const ProjectJoiner::Layout& layout, const OtherWindow& window) {
    if (!base.guide && !other.guide) return std::nullopt;
    const Guide& heading = base.guide ? *base.guide : *other.guide;
    Guide joined{heading.title, heading.intro, {}};
    if (base.guide)
        for (GuideStep step : base.guide->steps) {
            step.time += layout.baseShift;
            joined.steps.push_back(std::move(step));
        }
    // A captured picture shows the other frame as it was, so it cannot be placed into the fit.
    if (other.guide)
        for (GuideStep step : other.guide->steps) {
            if (!window.holds(step.time) || step.image) continue;
            step.time += layout.otherShift;
            if (step.marker) step.marker = ProjectJoiner::mapPoint(*step.marker, layout.fit);
            if (step.highlight) step.highlight = ProjectJoiner::mapRect(*step.highlight, layout.fit);
            for (NRect& redaction : step.redactions)
                redaction = ProjectJoiner::mapRect(redaction, layout.fit);
            joined.steps.push_back(std::move(step));
        }
    stableSortBy(joined.steps, [](const GuideStep& step) { return step.time; });
    return joined;
}

} // namespace

TimeRange ProjectJoiner::keptRange(const Project& project) {
    const std::optional<double> trimEnd = project.timeline.trimEnd;
    const double end = !trimEnd || project.sourceDuration < *trimEnd ? project.sourceDuration : *trimEnd;
    const double start = std::min(nonNegative(project.timeline.trimStart), end);
    return TimeRange(start, end);
}

ProjectJoiner::Layout ProjectJoiner::layout(const Project& base, const Project& other, Placement placement) {
    const TimeRange kept = keptRange(other);
    const double keptLength = kept.end - kept.start;
    const double baseLength = nonNegative(base.sourceDuration);

    Layout layout;
    layout.otherRange = kept;
    layout.duration = keptLength + baseLength;
    layout.fit =
        fitRect(static_cast<double>(other.capture.pixelWidth), static_cast<double>(other.capture.pixelHeight),
                static_cast<double>(base.capture.pixelWidth), static_cast<double>(base.capture.pixelHeight));
    switch (placement) {
    case Placement::after:
        layout.baseShift = 0;
        layout.otherShift = baseLength - kept.start;
        layout.joinTime = baseLength;
        break;
    case Placement::before:
        layout.baseShift = keptLength;
        layout.otherShift = -kept.start;
        layout.joinTime = keptLength;
        break;
    }
    return layout;
}

NRect ProjectJoiner::fitRect(double otherWidth, double otherHeight, double baseWidth, double baseHeight) {
    if (!isPositiveSize(otherWidth) || !isPositiveSize(otherHeight) || !isPositiveSize(baseWidth) ||
        !isPositiveSize(baseHeight))
        return NRect::unit;
    const double scale = std::min(baseHeight / otherHeight, baseWidth / otherWidth);
    const double width = std::min(otherWidth * scale / baseWidth, 1.0);
    const double height = std::min(otherHeight * scale / baseHeight, 1.0);
    return {(1 - width) * 0.5, (1 - height) * 0.5, width, height};
}

NPoint ProjectJoiner::mapPoint(NPoint point, const NRect& fit) {
    return {point.x * fit.width + fit.x, point.y * fit.height + fit.y};
}

NRect ProjectJoiner::mapRect(const NRect& rect, const NRect& fit) {
    const NPoint origin = mapPoint({rect.x, rect.y}, fit);
    return {origin.x, origin.y, rect.width * fit.width, rect.height * fit.height};
}

ProjectJoiner::Result ProjectJoiner::join(const Project& base, const InputLog& baseLog, const Project& other,
                                          const InputLog& otherLog, Placement placement,
                                          JoinPoint::Transition transition,
                                          const RenameCursorImage& renameCursorImage) {
    const Layout layout = ProjectJoiner::layout(base, other, placement);
    const OtherWindow window{layout.otherRange.start - kEdgeTolerance,
                             layout.otherRange.end + kEdgeTolerance};

    Result result{base, {}, {}};
    Project& joined = result.project;
    joined.sourceDuration = layout.duration;
    joined.modifiedAt = QDateTime::currentDateTimeUtc();
    joined.timeline = joinedTimeline(base, other, layout, transition);
    joined.transcript = joinedTranscript(base, other, layout, window);
    joined.captionTranslations = joinedCaptionTranslations(base, other, layout, window);
    joined.voiceover = joinedVoiceover(base, other, layout, window);
    joined.meta.chapters = joinedChapters(base, other, layout, window);
    joined.guide = joinedGuide(base, other, layout, window);
    result.inputLog =
        mergedInputLog(base, baseLog, otherLog, layout, renameCursorImage, result.cursorImageRenames);
    return result;
}

} // namespace vistrel
