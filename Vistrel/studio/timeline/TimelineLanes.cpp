#include "Vistrel/studio/timeline/TimelineLanes.h"
#include "VistrelCore/look/props/PropNames.h"

#include "Vistrel/studio/timeline/TimelineTexts.h"

#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/theme/TimelineLaneColors.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vistrel {
namespace {

constexpr int kMaxSceneWords = 10;
constexpr double kSpeedTolerance = 0.01;
constexpr double kCutGapSeconds = 0.01;
constexpr double kSplitNearCutSeconds = 0.02;
constexpr double kRowTouchSeconds = 0.0001;

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel", text);
}

// A lane colour that monochrome palettes show as its grey.
VColor laneColor(const QString& hex) {
    const RGBAColor colour = RGBAColor::parse(hex);
    return {VColor::Status{colour, colour, RGBAColor::parse(TimelineLaneColors::monoGrey(hex))}, 1};
}

QString zoomIcon(ZoomSegment::Source source) {
    switch (source) {
    case ZoomSegment::Source::autoClick:
        return QStringLiteral("cursorarrow.click");
    case ZoomSegment::Source::autoTyping:
        return QStringLiteral("keyboard");
    case ZoomSegment::Source::manual:
        break;
    }
    return QStringLiteral("plus.magnifyingglass");
}

std::vector<SceneSpan> sceneSpans(const Project& project, const TimeMap& map) {
    std::vector<Chapter> chapters = project.meta.chapters;
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const Chapter& a, const Chapter& b) { return a.start < b.start; });
    std::vector<const Transcript::Word*> words;
    if (project.transcript)
        for (const Transcript::Word& word : project.transcript->words)
            if (!word.deleted) words.push_back(&word);
    const bool sorted = std::is_sorted(words.begin(), words.end(), [](const auto* a, const auto* b) {
        return a->start < b->start;
    });
    std::vector<SceneSpan> spans;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const Chapter& chapter = chapters[i];
        const bool last = i + 1 == chapters.size();
        const double nextStart = last ? INFINITY : chapters[i + 1].start;
        SceneSpan span{chapter.id, chapter.title, map.outputTime(chapter.start), INFINITY, {}};
        if (!last) span.end = std::max(span.start, map.outputTime(nextStart));
        QStringList said;
        const auto inScene = [&](const Transcript::Word* word) {
            return word->start >= chapter.start && word->start < nextStart;
        };
        if (sorted) {
            while (cursor < words.size() && words[cursor]->start < chapter.start) ++cursor;
            for (std::size_t w = cursor; w < words.size() && words[w]->start < nextStart && said.size() < kMaxSceneWords;
                 ++w)
                said << words[w]->text;
        } else {
            for (const Transcript::Word* word : words)
                if (inScene(word) && said.size() < kMaxSceneWords) said << word->text;
        }
        span.words = said.join(u' ');
        spans.push_back(std::move(span));
    }
    return spans;
}

TimelineBlock zoomBlock(const ZoomSegment& zoom, const TimeMap& map, const std::optional<QString>& target,
                        const std::optional<ZoomAngle>& angle) {
    const QString scale = TimelineTexts::scaleText(zoom.scale);
    const bool manual = zoom.source == ZoomSegment::Source::manual;
    QStringList title{scale};
    if (target) title << *target;
    if (angle) title << AnglePositions::title(angle->position);
    return {zoom.id,
            TimelineBlock::Kind::zoom,
            TimelineLanes::outputRange(map, zoom.range),
            zoom.range,
            title.join(QStringLiteral(" · ")),
            zoomIcon(zoom.source),
            VColor::violet.opacity(manual ? 1 : 0.8),
            0,
            target ? scale + tr(" zoom into “") + *target + tr("” · click to jump to it, drag to move")
                   : scale + tr(" zoom · click to jump to it, drag to move"),
            angle ? std::optional(angle->position) : std::nullopt};
}

TimelineBlock layoutBlock(const LayoutSegment& layout, const TimeMap& map) {
    const QString name = TimelineTexts::layoutName(layout.layout);
    return {layout.id,
            TimelineBlock::Kind::layout,
            TimelineLanes::outputRange(map, layout.range),
            layout.range,
            name,
            QStringLiteral("rectangle.split.2x1"),
            laneColor(TimelineLaneColors::layout),
            0,
            name + tr(" · drag to move, drag the edges to resize")};
}

TimelineBlock blurBlock(const PrivacyMask& mask, const TimeMap& map, int row) {
    return {mask.id,
            TimelineBlock::Kind::blur,
            TimelineLanes::outputRange(map, mask.range),
            mask.range,
            mask.label ? tr("Blur ") + mask.label->toLower() : tr("Blur"),
            QStringLiteral("eye.slash"),
            laneColor(TimelineLaneColors::blur),
            row,
            tr("Blur · drag to move, drag the edges to resize")};
}

TimelineBlock annotationBlock(const Annotation& annotation, const TimeMap& map, int row) {
    TimelineBlock block{annotation.id,
                        TimelineBlock::Kind::annotation,
                        TimelineLanes::outputRange(map, annotation.range),
                        annotation.range,
                        {},
                        TimelineTexts::annotationSymbol(annotation.kind),
                        laneColor(TimelineLaneColors::overlay),
                        row,
                        tr("Drag to move, drag the edges to resize")};
    if (const PropKind* prop = annotation.propKind()) {
        const bool attached = annotation.prop->click.has_value();
        block.title = PropNames::label(annotation).value_or(PropNames::title(*prop));
        block.icon = attached ? QStringLiteral("link") : QStringLiteral("square.on.square");
        block.help = PropNames::title(*prop) + (attached ? tr(" · attached to a click · drag to retime, drag the edges to lengthen")
                                            : tr(" · drag to retime, drag the edges to lengthen"));
    } else {
        block.title = annotation.kind == Annotation::Kind::text ? annotation.text
                                                                : TimelineTexts::annotationKindTitle(annotation.kind);
    }
    return block;
}

} // namespace

Selection TimelineBlock::selection() const {
    switch (kind) {
    case Kind::zoom:
        return Selection::zoom(id);
    case Kind::layout:
        return {Selection::Kind::layout, id};
    case Kind::blur:
        return Selection::mask(id);
    case Kind::annotation:
        break;
    }
    return Selection::annotation(id);
}

QString TimelineBlock::accessibilityId() const {
    const QString uuid = id.toString(QUuid::WithoutBraces).toUpper();
    switch (kind) {
    case Kind::zoom:
        return QStringLiteral("timeline.zoom.") + uuid;
    case Kind::layout:
        return QStringLiteral("timeline.layout.") + uuid;
    case Kind::blur:
    case Kind::annotation:
        break;
    }
    return QStringLiteral("timeline.overlay.") + uuid;
}

QString TimelineBlock::kindTitle() const {
    switch (kind) {
    case Kind::zoom:
        return QCoreApplication::translate("vistrel::TimelineBlock", "Zoom");
    case Kind::layout:
        return QCoreApplication::translate("vistrel::TimelineBlock", "Layout");
    case Kind::blur:
        return QCoreApplication::translate("vistrel::TimelineBlock", "Blur");
    case Kind::annotation:
        break;
    }
    return QCoreApplication::translate("vistrel::TimelineBlock", "Overlay");
}

QString TimelineBlock::accessibilityLabel() const {
    return kindTitle() + QStringLiteral(", ") + title + QStringLiteral(", ") +
           TimelineTexts::timeRangeText(range.start, range.end);
}

TimeRange TimelineLanes::outputRange(const TimeMap& map, const TimeRange& source) {
    const double start = map.outputTime(source.start);
    return {start, std::max(start, map.outputTime(source.end))};
}

std::vector<int> TimelineLanes::laneRows(const std::vector<TimeRange>& ranges) {
    std::vector<std::size_t> order(ranges.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&ranges](std::size_t a, std::size_t b) { return ranges[a].start < ranges[b].start; });
    std::vector<int> rows(ranges.size(), 0);
    std::vector<double> rowEnds;
    for (std::size_t index : order) {
        const TimeRange& range = ranges[index];
        const auto free = std::find_if(rowEnds.begin(), rowEnds.end(),
                                       [&range](double end) { return end <= range.start + kRowTouchSeconds; });
        if (free != rowEnds.end()) {
            *free = range.end;
            rows[index] = static_cast<int>(free - rowEnds.begin());
        } else {
            rows[index] = static_cast<int>(rowEnds.size());
            rowEnds.push_back(range.end);
        }
    }
    return rows;
}

TimelineLanes TimelineLanes::build(const Project& project, const TimeMap& map,
                                   const QHash<QUuid, QString>& zoomTargets) {
    TimelineLanes lanes;
    const Timeline& timeline = project.timeline;
    lanes.scenes = sceneSpans(project, map);
    const QHash<QUuid, ZoomAngle> angles = AngleResolver::angles(timeline.zooms, project.look().angles);
    for (const ZoomSegment& zoom : timeline.zooms) {
        const auto target = zoomTargets.constFind(zoom.id);
        const auto angle = angles.constFind(zoom.id);
        lanes.zooms.push_back(zoomBlock(zoom, map, target == zoomTargets.constEnd() ? std::nullopt : std::optional(*target),
                                        angle == angles.constEnd() ? std::nullopt : std::optional(*angle)));
    }
    for (const LayoutSegment& layout : timeline.layouts) lanes.layouts.push_back(layoutBlock(layout, map));

    std::vector<TimeRange> overlayRanges;
    for (const PrivacyMask& mask : timeline.masks) overlayRanges.push_back(mask.range);
    for (const Annotation& annotation : timeline.annotations) overlayRanges.push_back(annotation.range);
    const std::vector<int> rows = laneRows(overlayRanges);
    for (std::size_t k = 0; k < timeline.masks.size(); ++k)
        lanes.overlays.push_back(blurBlock(timeline.masks[k], map, rows[k]));
    for (std::size_t j = 0; j < timeline.annotations.size(); ++j)
        lanes.overlays.push_back(annotationBlock(timeline.annotations[j], map, rows[timeline.masks.size() + j]));
    lanes.overlayRowCount = rows.empty() ? 1 : *std::max_element(rows.begin(), rows.end()) + 1;

    const std::vector<TimeMap::Piece>& pieces = map.pieces();
    for (const TimeMap::Piece& piece : pieces)
        if (std::abs(piece.speed - 1) > kSpeedTolerance)
            lanes.speeds.push_back({piece.outputStart, piece.outputLength(), piece.speed});
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (std::abs(pieces[i - 1].source.end - pieces[i].source.start) > kCutGapSeconds)
            lanes.cutMarkers.push_back(pieces[i].outputStart);
    std::sort(lanes.cutMarkers.begin(), lanes.cutMarkers.end());
    for (double split : timeline.splits) {
        const std::optional<double> output = map.keptOutputTime(split);
        if (!output) continue;
        const auto near = std::lower_bound(lanes.cutMarkers.begin(), lanes.cutMarkers.end(),
                                           *output - kSplitNearCutSeconds);
        if (near != lanes.cutMarkers.end() && std::abs(*near - *output) < kSplitNearCutSeconds) continue;
        lanes.splitMarkers.push_back(*output);
    }
    if (project.transcript) lanes.captionLines = Captions::lines(project);
    return lanes;
}

} // namespace vistrel
