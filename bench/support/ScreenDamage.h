#pragma once

// Where and when the picture of an X display changes, as the server reports it (the DAMAGE
// extension on the root window, every rectangle drawn): what a window painted and when, without
// grabbing its pixels, which would hold up the single-threaded server the programs draw through.

#include <QElapsedTimer>
#include <QRect>
#include <QRegion>
#include <QString>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace vistrel::bench {

class ScreenDamage {
public:
    struct Change {
        double ms = 0; // on the clock given to collect()
        QRect area;
    };

    explicit ScreenDamage(const QString& display) {
        connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!extension || !extension->present) return;
        eventBase_ = extension->first_event;
        free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_);
        valid_ = true;
    }
    ~ScreenDamage() {
        if (valid_) xcb_damage_destroy(connection_, damage_);
        xcb_disconnect(connection_);
    }
    ScreenDamage(const ScreenDamage&) = delete;
    ScreenDamage& operator=(const ScreenDamage&) = delete;

    bool isValid() const { return valid_; }

    // Takes in the changes reported so far, each stamped with `clock` as it is read, and answers
    // how many came in.
    std::size_t collect(const QElapsedTimer& clock) {
        std::size_t count = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == eventBase_ + XCB_DAMAGE_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                changes_.push_back({clock.nsecsElapsed() / 1e6, QRect(notify->area.x, notify->area.y,
                                                                      notify->area.width, notify->area.height)});
                ++count;
            }
            free(event);
        }
        return count;
    }

    const std::vector<Change>& changes() const { return changes_; }

    // What keeps changing: the union of the areas drawn from `fromMs` on.
    QRegion changingSince(double fromMs) const {
        QRegion region;
        for (const Change& change : changes_)
            if (change.ms >= fromMs) region += change.area;
        return region;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    uint8_t eventBase_ = 0;
    bool valid_ = false;
    std::vector<Change> changes_;
};

} // namespace vistrel::bench
