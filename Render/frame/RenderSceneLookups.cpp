#include "Render/frame/RenderScene.h"

#include "Render/frame/RenderSceneData.h"
#include "VistrelCore/project/Easing.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Layout segments that end this close before the next one starts still lead straight into it.
constexpr double kTouchingLayoutGap = 0.01;
constexpr double kEndTolerance = 0.001;

double easedProgress(double elapsed, double span) {
    return Easing::easeInOutCubic(std::clamp(elapsed / span, 0.0, 1.0));
}

} // namespace

LayoutSegment::Layout RenderScene::defaultLayout() const {
    const CameraStyle& camera = project_.look().camera;
    return hasCamera() && camera.visible ? camera.defaultLayout : LayoutSegment::Layout::screenOnly;
}

RenderScene::LayoutState RenderScene::layout(double seconds) const {
    const LayoutSegment::Layout fallback = defaultLayout();
    const auto& segments = data_->layouts;
    const auto after = std::upper_bound(segments.begin(), segments.end(), seconds,
                                        [](double t, const LayoutSegment& s) { return t < s.range.start; });
    if (after == segments.begin()) return {fallback, fallback, LayoutSegment::Transition::cut, 1};
    const auto current = after - 1;
    const LayoutSegment& segment = *current;
    const auto progressOf = [&](double since) {
        return segment.transition == LayoutSegment::Transition::cut
                   ? 1.0
                   : easedProgress(since, kLayoutTransitionSeconds);
    };

    if (seconds < segment.range.end) {
        LayoutSegment::Layout from = fallback;
        if (current != segments.begin()) {
            const LayoutSegment& before = *(current - 1);
            if (before.range.end >= segment.range.start - kTouchingLayoutGap) from = before.layout;
        }
        if (segment.range.start <= project_.timeline.trimStart + kTrimStartTolerance)
            return {segment.layout, segment.layout, LayoutSegment::Transition::cut, 1};
        return {from, segment.layout, segment.transition, progressOf(seconds - segment.range.start)};
    }
    return {segment.layout, fallback, segment.transition, progressOf(seconds - segment.range.end)};
}

const std::optional<RenderScene::LookScenes>& RenderScene::lookScenes() const {
    const std::lock_guard lock(lookLock_);
    if (lookScenesBuilt_) return lookScenes_;
    lookScenesBuilt_ = true;
    const auto& looks = project_.timeline.looks;
    if (looks.empty()) return lookScenes_;

    const auto derive = [&](const std::optional<LookSegment>& segment) {
        Project copy = project_;
        if (segment) copy.setLook(segment->applied(copy.look()));
        copy.timeline.looks.clear();
        return deriving(*this, std::move(copy));
    };
    LookScenes scenes;
    for (const LookSegment& segment : looks)
        scenes.segments.insert(segment.id, derive(segment));
    scenes.plain = derive(std::nullopt);
    lookScenes_ = std::move(scenes);
    return lookScenes_;
}

std::optional<RenderScene::LookState> RenderScene::looks(double seconds) const {
    const auto& looks = project_.timeline.looks;
    if (looks.empty()) return std::nullopt;
    const auto& table = lookScenes();
    if (!table) return std::nullopt;

    const auto sceneAt = [&](double t) {
        if (const auto segment = project_.timeline.lookSegment(t)) {
            const auto found = table->segments.constFind(segment->id);
            if (found != table->segments.constEnd()) return *found;
        }
        return table->plain;
    };
    const auto current = sceneAt(seconds);

    std::optional<double> boundary;
    for (const LookSegment& segment : looks)
        for (const double b : {segment.range.start, segment.range.end})
            if (seconds >= b && seconds - b < kLookFadeSeconds && (!boundary || b > *boundary)) boundary = b;
    if (!boundary || !(*boundary > project_.timeline.trimStart + kTrimStartTolerance))
        return LookState{current, nullptr, 1};
    const auto previous = sceneAt(*boundary - 0.001);
    if (previous == current) return LookState{current, nullptr, 1};
    return LookState{current, previous, easedProgress(seconds - *boundary, kLookFadeSeconds)};
}

double RenderScene::fullScreenCardCover(double outputSeconds) const {
    const double t = outputSeconds;
    const double duration = data_->timeMap.outputDuration();
    double cover = 0;
    for (const CardSpan& span : cards(t)) {
        if (!span.fullScreen) continue;
        const double start = span.range.start;
        const double end = span.range.end;
        const bool last = end >= duration - kEndTolerance;
        double v = 0;
        if (span.addsTime) {
            const double fadeIn = start > kEndTolerance ? std::min((t - start) / kLookFadeSeconds, 1.0) : 1.0;
            v = last ? fadeIn : std::min((end - t) / kLookFadeSeconds, fadeIn);
        } else {
            const double out = last ? 1.0 : std::clamp((end - t) / kLookFadeSeconds, 0.0, 1.0);
            v = std::min(out, 1.6 * Easing::easeOutCubic(std::clamp(2 * (t - start), 0.0, 1.0)));
        }
        cover = std::max(cover, std::clamp(v, 0.0, 1.0));
    }
    return cover;
}

double RenderScene::joinFade(double seconds) const {
    double fade = 0;
    for (const JoinPoint& join : project_.timeline.joins)
        fade = std::max(fade, join.fadeAmount(seconds));
    return fade;
}

std::vector<ClickEvent> RenderScene::clicks(double seconds, double window) const {
    const auto& all = data_->clickTimes;
    std::vector<ClickEvent> result;
    const auto inWindow = [&](double time) { return seconds - window < time && time <= seconds; };
    if (data_->clicksOrdered) {
        const auto& times = data_->clickTs;
        auto k = std::size_t(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
        while (k > 0 && inWindow(times[k - 1]))
            --k;
        const auto end = std::size_t(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
        result.assign(all.begin() + std::ptrdiff_t(k), all.begin() + std::ptrdiff_t(end));
        return result;
    }
    for (const ClickEvent& click : all)
        if (inWindow(click.t)) result.push_back(click);
    return result;
}

std::optional<ClickEvent> RenderScene::lastLeftClick(double seconds) const {
    const auto& all = data_->clickTimes;
    if (data_->clicksOrdered) {
        const auto& times = data_->clickTs;
        const auto k = std::size_t(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
        if (k == 0) return std::nullopt;
        return all[k - 1];
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->t <= seconds) return *it;
    return std::nullopt;
}

std::optional<double> RenderScene::lastClickTime(double seconds) const {
    std::optional<double> latest;
    if (const auto index = data_->allClicks.lastIndex(seconds)) latest = data_->log.clicks[*index].t;
    if (const auto index = data_->scrolls.lastIndex(seconds))
        latest = std::max(latest.value_or(data_->log.scrolls[*index].t), data_->log.scrolls[*index].t);
    return latest;
}

std::vector<CardSpan> RenderScene::cards(double outputSeconds) const {
    const double t = outputSeconds;
    const double duration = data_->timeMap.outputDuration();
    std::vector<CardSpan> shown;
    for (const CardSpan& span : data_->cards) {
        const bool inside = span.range.start <= t && t < span.range.end;
        const bool lingering = span.range.end >= duration - kEndTolerance && span.range.end <= t &&
                               t <= duration + kFinalCardLinger;
        if (inside || lingering) shown.push_back(span);
    }
    std::stable_partition(shown.begin(), shown.end(), [](const CardSpan& span) { return span.fullScreen; });
    return shown;
}

std::optional<CaptionLine> RenderScene::captionLine(double outputSeconds) const {
    const auto& lines = data_->captionLines;
    const double t = outputSeconds;
    if (data_->captionsOrdered) {
        const auto after =
            std::upper_bound(lines.begin(), lines.end(), t,
                             [](double time, const CaptionLine& line) { return time < line.range.start; });
        if (after == lines.begin()) return std::nullopt;
        const CaptionLine& line = *(after - 1);
        if (t < line.range.end) return line;
        return std::nullopt;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->range.start <= t && t < it->range.end) return *it;
    return std::nullopt;
}

std::optional<KeyEvent> RenderScene::shortcut(double seconds) const {
    const auto& keys = data_->shortcuts;
    if (data_->shortcutsOrdered) {
        const auto after = std::upper_bound(keys.begin(), keys.end(), seconds,
                                            [](double t, const KeyEvent& key) { return t < key.t; });
        if (after == keys.begin()) return std::nullopt;
        const KeyEvent& key = *(after - 1);
        if (seconds - key.t < kShortcutShownSeconds) return key;
        return std::nullopt;
    }
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (it->t <= seconds && seconds - it->t < kShortcutShownSeconds) return *it;
    return std::nullopt;
}

} // namespace vistrel
