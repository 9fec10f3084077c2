#include "VistrelCore/look/props/PropPlacement.h"

#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/NumericOrder.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vistrel::PropPlacement {
namespace {

constexpr double kReferenceAspect = 16.0 / 9.0;
// Divisions by a crop's size never divide by less than this.
constexpr double kMinCropSize = 0.0001;
// Side of the square around a bare click point, as a fraction of the picture's width.
constexpr double kClickSquare = 0.04;
// An element frame at least this large on both axes is a whole window, not a target.
constexpr double kWholePicture = 0.95;
constexpr double kMinFrameSize = 0.001;
// How much a click's hit area reaches beyond its target, across and down.
constexpr double kHitSlackX = 0.06;
constexpr double kHitSlackY = 0.08;
// Rings are short; other props stay PropLibrary::defaultDuration.
constexpr double kRingDuration = 1.8;
constexpr double kMinPropDuration = 0.1;

bool isPositiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}

// The corner offset of a prop of size `size` centred at `centre`, kept within 0...1.
double keptInside(double centre, double size) {
    const double room = 1 - size;
    return room <= 0 ? 0 : clampFinite(centre - size / 2, 0, room);
}

double recordingAspect(const Project& project) {
    return static_cast<double>(project.capture.pixelWidth) /
           std::max(1.0, static_cast<double>(project.capture.pixelHeight));
}

} // namespace

std::vector<std::size_t> keptClicks(const InputLog& log, const Project& project,
                                    const std::optional<TimeMap>& map) {
    const TimeMap timeMap = map ? *map : project.timeMap();
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < log.clicks.size(); ++i) {
        const ClickEvent& click = log.clicks[i];
        if (click.button == MouseButton::left && timeMap.keptOutputTime(click.t)) kept.push_back(i);
    }
    stableSortBy(kept, [&](std::size_t i) { return log.clicks[i].t; });
    return kept;
}

NRect target(const ClickEvent& click, double aspect) {
    if (click.element && click.element->frame) {
        const NRect& frame = *click.element->frame;
        const bool visible = frame.width > kMinFrameSize && frame.height > kMinFrameSize;
        const bool wholePicture = frame.width >= kWholePicture && frame.height >= kWholePicture;
        if (visible && !wholePicture) return frame;
    }
    const double height = kClickSquare * (isPositiveFinite(aspect) ? aspect : kReferenceAspect);
    return {click.x - kClickSquare / 2, click.y - height / 2, kClickSquare, height};
}

double outputAspect(double cropWidth, double cropHeight, double aspect) {
    const double result = cropWidth * aspect / std::max(kMinCropSize, cropHeight);
    return isPositiveFinite(result) ? result : kReferenceAspect;
}

Placement place(const PropKind& kind, const ClickEvent& click, const NRect& crop, double aspect) {
    const NRect t = target(click, aspect);
    const double cropWidth = std::max(kMinCropSize, crop.width);
    const double cropHeight = std::max(kMinCropSize, crop.height);
    // The target in fractions of the crop.
    const double dx = (t.x - crop.x) / cropWidth;
    const double dy = (t.y - crop.y) / cropHeight;
    const double e = t.width / cropWidth;
    const double g = t.height / cropHeight;

    const double a = outputAspect(crop.width, crop.height, aspect);
    const PropKind::Size size = kind.size(a);
    const double w = size.width;
    const double p = size.height;

    NRect r; // in fractions of the crop
    switch (kind.attachStyle()) {
    case PropAttachStyle::frame: {
        const double margin = 0.012 * a; // the same margin in pixels on every side
        r = {dx - 0.012, dy - margin, e + 0.024, g + 2 * margin};
        break;
    }
    case PropAttachStyle::marker:
        r = {dx - 0.012, dy, e + 0.024, g};
        break;
    case PropAttachStyle::underline:
        r = {dx, dy + g - 0.01, e, p};
        break;
    case PropAttachStyle::badge:
        r = {dx - 0.5 * w, dy - 0.6 * p, w, p};
        break;
    case PropAttachStyle::pointer:
        r = {dx - 0.9 * w, dy + 0.4 * g, w, p};
        break;
    case PropAttachStyle::centred:
        r = {(click.x - crop.x) / cropWidth - 0.5 * w, (click.y - crop.y) / cropHeight - 0.5 * p, w, p};
        break;
    case PropAttachStyle::beside:
        r = {dx + e + 0.01, dy - p - 0.01, w, p};
        break;
    }
    const NRect rect{crop.x + crop.width * r.x, crop.y + crop.height * r.y, crop.width * r.width,
                     crop.height * r.height};
    return {rect, std::max(0.0, click.t - PropLibrary::leadIn)};
}

std::vector<Annotation> stepProps(const QString& id, const Project& project, const InputLog& log,
                                  const RGBAColor& color) {
    const PropKind* const kind = PropLibrary::kind(id);
    if (!kind) return {};

    QSet<std::int64_t> placed;
    for (const Annotation& annotation : project.timeline.annotations)
        if (annotation.prop && annotation.prop->id == id && annotation.prop->click)
            placed.insert(*annotation.prop->click);

    const double aspect = recordingAspect(project);
    const NRect& crop = project.look().crop;
    const double hold = id == u"ring" ? kRingDuration : PropLibrary::defaultDuration;

    std::vector<Annotation> added;
    const std::vector<std::size_t> kept = keptClicks(log, project);
    for (std::size_t position = 0; position < kept.size(); ++position) {
        const std::size_t index = kept[position];
        if (placed.contains(static_cast<std::int64_t>(index))) continue;
        const Placement placement = place(*kind, log.clicks[index], crop, aspect);
        const double start = placement.start;
        const double end = std::min(std::max(project.sourceDuration, start + kMinPropDuration), start + hold);
        // Numbers follow the kept clicks, so a badge put back after a deletion gets its old number.
        const std::optional<QString> text =
            id == u"step" ? std::optional(QString::number(position + 1)) : std::nullopt;
        added.push_back(makeProp(id, text, index, TimeRange(start, end), placement.rect, color));
    }
    return added;
}

std::optional<std::size_t> click(const NPoint& point, double time, const std::vector<ClickEvent>& clicks,
                                 double aspect, const std::function<bool(double)>& isKept) {
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const ClickEvent& candidate = clicks[i];
        if (candidate.button != MouseButton::left || !isKept(candidate.t)) continue;
        const NRect t = target(candidate, aspect);
        const NRect hitArea{t.x - kHitSlackX, t.y - kHitSlackY, t.width + 2 * kHitSlackX,
                            t.height + 2 * kHitSlackY};
        if (!hitArea.contains(point)) continue;
        const double distance = std::fabs(candidate.t - time);
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

NRect rect(const PropKind& kind, const NPoint& centre, const NRect& crop, double aspect) {
    const PropKind::Size size = kind.size(outputAspect(crop.width, crop.height, aspect));
    const double x = keptInside(centre.x, size.width);
    const double y = keptInside(centre.y, size.height);
    return {crop.x + x * crop.width, crop.y + y * crop.height, size.width * crop.width,
            size.height * crop.height};
}

Annotation makeProp(const QString& id, const std::optional<QString>& text, std::optional<std::size_t> click,
                    const TimeRange& range, const NRect& rect, const RGBAColor& color) {
    const PropKind* const kind = PropLibrary::kind(id);
    const QString shown = text ? *text : (kind ? kind->sampleText.value_or(QString()) : QString());
    Annotation annotation(Annotation::Kind::prop, range, rect, shown, color);
    const std::optional<std::int64_t> clickIndex =
        click ? std::optional(static_cast<std::int64_t>(*click)) : std::nullopt;
    annotation.prop = PropStyle(id, 0, std::nullopt, PropExit::fade, std::nullopt, clickIndex);
    return annotation;
}

} // namespace vistrel::PropPlacement
