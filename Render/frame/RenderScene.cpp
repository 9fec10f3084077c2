#include "Render/frame/RenderScene.h"

#include "Render/frame/PackageImage.h"
#include "Render/frame/RenderSceneData.h"
#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/engine/MotionBaker.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/ProjectZooms.h"
#include "VistrelCore/look/AspectRatio.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr double kShortestBake = 0.1;
constexpr double kPortraitFollowAspect = 1.2;
constexpr double kPortraitZoomShare = 0.5;
// How long a typed key or a wheel step holds a camera that follows the action, at most.
constexpr double kTypingCueSeconds = 1.0;
constexpr double kScrollCueSeconds = 0.6;

double bakeDurationFor(const Project& project, const std::optional<double>& mediaDuration) {
    double duration = std::isfinite(project.sourceDuration) ? std::max(project.sourceDuration, kShortestBake)
                                                            : kShortestBake;
    if (mediaDuration && std::isfinite(*mediaDuration) && *mediaDuration >= 0)
        duration = std::min(duration, std::max(*mediaDuration, kShortestBake));
    return duration;
}

// How the camera moves: a portrait frame that shows a slice of a landscape recording follows the
// cursor and the clicks all along, its dead zone a share of that slice (the renderer fills the
// frame's height and takes on half the camera's zoom); other frames stay on their zooms.
MotionBaker::CameraFlags cameraFlags(const Project& project) {
    const AspectRatio aspect = project.look().aspect;
    const double source = RenderScene::sourceAspect(project);
    if (!(aspect == AspectRatio::r9x16 || aspect == AspectRatio::r4x5) || !(source > kPortraitFollowAspect))
        return {};
    MotionBaker::CameraFlags flags;
    flags.alwaysFollow = true;
    flags.clampToFrame = false;
    flags.viewWidth = std::min(AspectRatios::ratio(aspect).value_or(1) / source, 1.0);
    flags.zoomShare = kPortraitZoomShare;
    return flags;
}

// Where a camera following the action looks while it lasts: the text typed so far in its burst
// as each key goes in (until the next key, a second at most), keeping the caret in view; the
// content each wheel step moved, keeping where its lines begin in view. A burst or a scroll is
// looked at from a zoom's lead before it, so the camera is there by its first key or step.
std::vector<MotionBaker::ActionCue> actionCues(const InputLog& log) {
    std::vector<MotionBaker::ActionCue> cues;
    std::vector<const KeyEvent*> typed;
    for (const KeyEvent& key : log.keys)
        if (key.isTyping && key.textFocus) typed.push_back(&key);
    std::stable_sort(typed.begin(), typed.end(), [](const KeyEvent* a, const KeyEvent* b) { return a->t < b->t; });
    NRect burst;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const NPoint caret = *typed[k]->textFocus;
        double start = typed[k]->t;
        if (k == 0 || typed[k]->t - typed[k - 1]->t > kTypingCueSeconds) {
            burst = NRect{caret.x, caret.y, 0, 0};
            start = std::max(start - MotionBaker::zoomSettleSeconds, k == 0 ? 0.0 : typed[k - 1]->t + kTypingCueSeconds);
        }
        const double x0 = std::min(burst.x, caret.x), y0 = std::min(burst.y, caret.y);
        burst = NRect{x0, y0, std::max(burst.maxX(), caret.x) - x0, std::max(burst.maxY(), caret.y) - y0};
        double end = typed[k]->t + kTypingCueSeconds;
        if (k + 1 < typed.size()) end = std::min(end, typed[k + 1]->t);
        if (end > start) cues.push_back({start, end, burst, caret});
    }
    std::vector<const ScrollEvent*> scrolls;
    for (const ScrollEvent& scroll : log.scrolls)
        if (scroll.contentBox) scrolls.push_back(&scroll);
    std::stable_sort(scrolls.begin(), scrolls.end(), [](const ScrollEvent* a, const ScrollEvent* b) { return a->t < b->t; });
    for (std::size_t k = 0; k < scrolls.size(); ++k) {
        const NRect& box = *scrolls[k]->contentBox;
        double start = scrolls[k]->t;
        if (k == 0 || scrolls[k]->t - scrolls[k - 1]->t > kScrollCueSeconds)
            start = std::max(start - MotionBaker::zoomSettleSeconds, k == 0 ? 0.0 : scrolls[k - 1]->t + kScrollCueSeconds);
        double end = scrolls[k]->t + kScrollCueSeconds;
        if (k + 1 < scrolls.size()) end = std::min(end, scrolls[k + 1]->t);
        if (end > start) cues.push_back({start, end, box, NPoint{box.x, box.center().y}});
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const MotionBaker::ActionCue& a, const MotionBaker::ActionCue& b) { return a.start < b.start; });
    return cues;
}

// The source stretches the edit leaves out, by start.
std::vector<TimeRange> removedRanges(const TimeMap& map, double duration) {
    std::vector<TimeRange> removed;
    double from = 0;
    for (const TimeRange& kept : PauseFinder::keptSourceRanges(map)) {
        if (kept.start > from) removed.emplace_back(from, kept.start);
        from = std::max(from, kept.end);
    }
    if (from < duration && from > 0) removed.emplace_back(from, duration);
    return removed;
}

template <typename T, typename Time> bool nonDecreasing(const std::vector<T>& items, Time time) {
    for (std::size_t k = 1; k < items.size(); ++k)
        if (!(time(items[k]) >= time(items[k - 1]))) return false;
    return true;
}

bool captionsInOrder(const std::vector<CaptionLine>& lines) {
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const TimeRange& before = lines[k - 1].range;
        const double start = lines[k].range.start;
        if (!(start >= before.start && start >= before.end)) return false;
    }
    return true;
}

std::optional<QImage> loadReference(const QString& packageDir, const std::optional<QString>& reference) {
    if (!reference || reference->isEmpty()) return std::nullopt;
    return PackageImage::load(packageDir, *reference);
}

QHash<int, RenderScene::CursorImage> loadCursorImages(const QString& packageDir, const InputLog& log) {
    QHash<int, RenderScene::CursorImage> images;
    if (packageDir.isEmpty()) return images;
    for (const CursorShape& shape : log.cursorShapes) {
        const auto image = PackageImage::load(packageDir, shape.imageFile);
        if (!image) continue;
        const double w = image->width();
        const double h = image->height();
        const QPointF hotspot(shape.hotspotX * w / std::max(shape.width, 1.0),
                              h - h / std::max(shape.height, 1.0) * shape.hotspotY);
        images.insert(shape.id, {*image, hotspot, QSizeF(shape.width, shape.height)});
    }
    return images;
}

// Sorted through their positions: the clicks themselves are large records.
std::vector<ClickEvent> leftClicksByTime(const std::vector<ClickEvent>& clicks) {
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < clicks.size(); ++k)
        if (clicks[k].button == MouseButton::left) order.push_back(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return clicks[a].t < clicks[b].t; });
    std::vector<ClickEvent> sorted;
    sorted.reserve(order.size());
    for (const std::size_t k : order)
        sorted.push_back(clicks[k]);
    return sorted;
}

std::optional<QString> backgroundPath(const Look& look) {
    if (const auto* image = std::get_if<Background::Image>(&look.background.value)) return image->path;
    return std::nullopt;
}

} // namespace

RenderScene::RenderScene(Private, Project project, std::shared_ptr<const RenderSceneData> data)
    : project_(std::move(project)), data_(std::move(data)) {}

std::shared_ptr<const RenderScene> RenderScene::make(Project project, const QString& packageDir, InputLog log,
                                                     const Options& options) {
    auto data = std::make_shared<RenderSceneData>();
    data->hasCamera = options.hasCamera.value_or(project.media.camera.has_value());
    data->bakeDuration = bakeDurationFor(project, options.mediaDurationSeconds);
    data->timeMap = project.timeMap();

    const Look& look = project.look();
    data->cursor = MotionBaker::bakePath(log, data->bakeDuration, look.cursor.smoothing);
    const std::vector<ZoomSegment> zooms = ProjectZooms::renderedZooms(project);
    data->clickTimes = leftClicksByTime(log.clicks);
    const MotionBaker::CameraFlags flags = cameraFlags(project);
    const std::vector<MotionBaker::ActionCue> actions =
        flags.alwaysFollow ? actionCues(log) : std::vector<MotionBaker::ActionCue>{};
    data->camera = MotionBaker::bakeCamera(zooms, log.cursor, data->cursor, project.autoZoom.follow,
                                           data->bakeDuration, flags, data->clickTimes, actions,
                                           removedRanges(data->timeMap, data->bakeDuration));
    data->angles = project.angleTrack(log);
    data->captionLines = Captions::lines(project);

    if (look.showShortcuts)
        for (const KeyEvent& key : log.keys)
            if (key.shortcut) data->shortcuts.push_back(key);
    data->layouts = project.timeline.layouts;
    std::stable_sort(
        data->layouts.begin(), data->layouts.end(),
        [](const LayoutSegment& a, const LayoutSegment& b) { return a.range.start < b.range.start; });
    for (const ClickEvent& click : data->clickTimes)
        data->clickTs.push_back(click.t);
    std::vector<double> allTimes;
    allTimes.reserve(log.clicks.size());
    for (const ClickEvent& click : log.clicks)
        allTimes.push_back(click.t);
    data->allClicks = EventTimeIndex(allTimes);
    std::vector<double> scrollTimes;
    scrollTimes.reserve(log.scrolls.size());
    for (const ScrollEvent& scroll : log.scrolls)
        scrollTimes.push_back(scroll.t);
    data->scrolls = EventTimeIndex(scrollTimes);

    data->shortcutsOrdered = nonDecreasing(data->shortcuts, [](const KeyEvent& k) { return k.t; });
    data->captionsOrdered = captionsInOrder(data->captionLines);
    data->clicksOrdered = nonDecreasing(data->clickTs, [](double t) { return t; });

    data->cursorImages = loadCursorImages(packageDir, log);
    data->backgroundImage = loadReference(packageDir, backgroundPath(look));
    data->logoImage = loadReference(packageDir, look.brand.logo);

    data->cards = project.cardSpans(data->timeMap);
    if (!data->cards.empty()) {
        const std::optional<QString> designLogo = project.cards ? project.cards->design.logo : std::nullopt;
        if (!designLogo || designLogo == look.brand.logo)
            data->cardLogo = data->logoImage;
        else
            data->cardLogo = loadReference(packageDir, designLogo);
    }
    data->log = std::move(log);
    return std::make_shared<const RenderScene>(Private{}, std::move(project), std::move(data));
}

std::shared_ptr<const RenderScene> RenderScene::deriving(const RenderScene& source, Project project) {
    return std::make_shared<const RenderScene>(Private{}, std::move(project), source.data_);
}

std::shared_ptr<const RenderScene> RenderScene::withCamera(const CameraStyle& camera) const {
    Project copy = project_;
    copy.updateLook([&](Look& look) { look.camera = camera; });
    return deriving(*this, std::move(copy));
}

const InputLog& RenderScene::log() const {
    return data_->log;
}
const TimeMap& RenderScene::timeMap() const {
    return data_->timeMap;
}
const MotionTrack<CameraState>& RenderScene::camera() const {
    return data_->camera;
}
const std::optional<MotionTrack<NPoint>>& RenderScene::cursor() const {
    return data_->cursor;
}
const std::vector<CaptionLine>& RenderScene::captionLines() const {
    return data_->captionLines;
}
bool RenderScene::hasCamera() const {
    return data_->hasCamera;
}
const QHash<int, RenderScene::CursorImage>& RenderScene::cursorImages() const {
    return data_->cursorImages;
}
const std::optional<QImage>& RenderScene::backgroundImage() const {
    return data_->backgroundImage;
}
const std::optional<QImage>& RenderScene::logoImage() const {
    return data_->logoImage;
}
const std::vector<KeyEvent>& RenderScene::shortcuts() const {
    return data_->shortcuts;
}
const std::vector<ClickEvent>& RenderScene::clickTimes() const {
    return data_->clickTimes;
}
const std::vector<LayoutSegment>& RenderScene::layouts() const {
    return data_->layouts;
}
const std::vector<CardSpan>& RenderScene::cards() const {
    return data_->cards;
}
const std::optional<QImage>& RenderScene::cardLogo() const {
    return data_->cardLogo;
}
const AngleTrack& RenderScene::angles() const {
    return data_->angles;
}
double RenderScene::bakeDuration() const {
    return data_->bakeDuration;
}

int evenPixels(double length) {
    if (!std::isfinite(length)) return 2;
    double rounded = std::round(std::min(length, 1'000'000.0));
    if (!(rounded > 0)) rounded = 0;
    const int even = int(rounded) / 2 * 2;
    return std::max(even, 2);
}

double RenderScene::sourceAspect(const Project& project) {
    const CaptureInfo& capture = project.capture;
    const NRect& crop = project.look().crop;
    const double value = double(capture.pixelWidth) / double(std::max<std::int64_t>(capture.pixelHeight, 1)) *
                         crop.width / std::max(crop.height, 0.01);
    if (std::isfinite(value) && value > 0.05 && value < 20) return value;
    return 16.0 / 9.0;
}

QSizeF RenderScene::croppedSourceSize(const Project& project) {
    const NRect& crop = project.look().crop;
    const auto usable = [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
    return {usable(double(project.capture.pixelWidth) * crop.width),
            usable(double(project.capture.pixelHeight) * crop.height)};
}

QSize RenderScene::canvasSize(const Project& project, double shortSide) {
    double aspect = 16.0 / 9.0;
    switch (project.look().aspect) {
    case AspectRatio::r16x9:
        aspect = 16.0 / 9.0;
        break;
    case AspectRatio::r9x16:
        aspect = 0.5625;
        break;
    case AspectRatio::r1x1:
        aspect = 1;
        break;
    case AspectRatio::r4x5:
        aspect = 0.8;
        break;
    case AspectRatio::r4x3:
        aspect = 4.0 / 3.0;
        break;
    case AspectRatio::source:
        aspect = sourceAspect(project);
        break;
    }
    const double side = std::fmin(std::fmax(shortSide, 16.0), 8640.0);
    if (!(std::isfinite(aspect) && std::isnormal(aspect) && aspect > 0))
        return {evenPixels(16.0 / 9.0 * side), evenPixels(side)};
    if (aspect < 1) return {evenPixels(side), evenPixels(side / aspect)};
    return {evenPixels(aspect * side), evenPixels(side)};
}

} // namespace vistrel
