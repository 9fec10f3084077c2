#pragma once

// The log's entries of an InputMonitor's records: recording times from the clock, positions as
// fractions of the area the picture covered when each happened. None for a record outside the
// recording (before its start, in a pause) and for a press outside the picture.

#include "Vistrel/capture/InputMonitor.h"

#include <algorithm>
#include <optional>

namespace vistrel {

struct InputLogEntries {
    const RecordingClock& clock;
    const CaptureAreas& areas;

    static QPointF normalised(QPointF point, const QRectF& area) {
        return QPointF((point.x() - area.left()) / std::max(1.0, area.width()),
                       (point.y() - area.top()) / std::max(1.0, area.height()));
    }
    static NRect normalisedRect(const QRectF& frame, const QRectF& area) {
        const QPointF origin = normalised(frame.topLeft(), area);
        return NRect{origin.x(), origin.y(), frame.width() / std::max(1.0, area.width()),
                     frame.height() / std::max(1.0, area.height())};
    }

    std::optional<CursorSample> cursor(const InputMonitor::RawCursor& sample) const {
        const std::optional<double> t = clock.recordingTime(sample.host);
        if (!t) return std::nullopt;
        const QPointF p = normalised(sample.point, areas.at(sample.host));
        return CursorSample{*t, p.x(), p.y(), sample.shape};
    }

    std::optional<ClickEvent> click(const InputMonitor::RawClick& click) const {
        const std::optional<double> t = clock.recordingTime(click.host);
        if (!t) return std::nullopt;
        const QRectF area = areas.at(click.host);
        const QPointF p = normalised(click.point, area);
        if (p.x() < -0.01 || p.x() > 1.01 || p.y() < -0.01 || p.y() > 1.01) return std::nullopt;
        ClickEvent event{*t, p.x(), p.y(), click.button, std::max(1, click.count), std::nullopt};
        if (click.element) {
            // The application as its desktop entry names it, where the window on top has one.
            const bool entryNamed = click.window && !click.window->entryName.isEmpty();
            UIElementInfo info{click.element->role, click.element->subrole, click.element->label,
                               entryNamed ? std::optional(click.window->entryName) : click.element->app, std::nullopt};
            if (const std::optional<QRectF> frame = click.element->frame) info.frame = normalisedRect(*frame, area);
            event.element = std::move(info);
        }
        if (click.window) {
            const auto text = [](const QString& value) {
                return value.isEmpty() ? std::nullopt : std::optional(value);
            };
            event.window = ClickWindow{text(click.window->title), text(click.window->appName),
                                       normalisedRect(QRectF(click.window->frame), area)};
        }
        return event;
    }

    std::optional<KeyEvent> key(const InputMonitor::RawKey& key) const {
        const std::optional<double> t = clock.recordingTime(key.host);
        if (!t) return std::nullopt;
        KeyEvent event{*t, key.typing, key.shortcut};
        event.choice = key.choice;
        if (key.typingSpot) {
            const QPointF centre = normalised(key.typingSpot->center(), areas.at(key.host));
            // A spot outside the picture (typing into a window off the recorded area) says nothing.
            if (centre.x() >= 0 && centre.x() <= 1 && centre.y() >= 0 && centre.y() <= 1)
                event.textFocus = NPoint{centre.x(), centre.y()};
        }
        return event;
    }

    std::optional<ScrollEvent> scroll(const InputMonitor::RawScroll& scroll) const {
        const std::optional<double> t = clock.recordingTime(scroll.host);
        if (!t) return std::nullopt;
        const QPointF p = normalised(scroll.point, areas.at(scroll.host));
        return ScrollEvent{*t, p.x(), p.y(), scroll.dx, scroll.dy};
    }
};

} // namespace vistrel
