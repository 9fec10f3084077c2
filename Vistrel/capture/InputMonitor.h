#pragma once

// Records what the user does with pointer and keyboard during a take: every button press with
// its click count and the element under it, every key press (typing only as the fact that it
// happened; Control or Super chords as their text), the pointer about 120 times a second and every
// distinct cursor picture (written into the take's package as cursor-<id>.png). Records keep
// host-clock seconds and global pixels; snapshot() turns them into the take's InputLog.
//
// Threads: start(), setPaused(), stop(), statusLine() and snapshot() on the main thread,
// journalEntries() on the take's flush thread. Presses and cursor pictures arrive on the event
// source's thread, samples are taken on the monitor's sampler thread, the element where the
// pointer rests is read on its rest thread, and presses' elements and typing spots are looked up
// one at a time on its look-up thread (begun on the source's thread as the button goes down:
// `ElementLocator::pressedAt`). One mutex guards the records and what the threads hand each other
// (the newest rest's reading, the queue of look-ups), with condition variables to wake them; it is
// never held across a look-up, a file write or a wait.

#include "Vistrel/capture/CaptureAreas.h"
#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/ElementLocator.h"
#include "Vistrel/platform/InputEventSource.h"
#include "Vistrel/platform/OwnWindows.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/inputs/InputLogJournal.h"

#include <QRectF>
#include <QString>

#include <memory>

namespace vistrel {

class InputMonitor {
public:
    struct RawCursor {
        double host = 0;
        QPointF point;
        int shape = 0;
    };
    struct RawClick {
        double host = 0;
        QPointF point;
        MouseButton button = MouseButton::left;
        int count = 1;
        std::optional<ElementLocator::Element> element;
        // Noted at the press, like the element's window: the press may close it.
        std::optional<WindowStack::Window> window;
    };
    struct RawScroll {
        double host = 0;
        QPointF point;
        double dx = 0;
        double dy = 0;
    };
    struct RawKey {
        double host = 0;
        bool typing = true;
        std::optional<QString> shortcut;
        // Global pixels, from the locator's `typingSpot`, for the keys it was asked at.
        std::optional<QRectF> typingSpot;
        // The entry of an open list this key (Return or Space) chose, from the locator's `chosenAt`.
        std::optional<QString> choice;
    };

    static constexpr double kSampleIntervalSeconds = 1.0 / 120;
    // A resting pointer is sampled again after this long.
    static constexpr double kRestingSampleSeconds = 0.25;
    // A press this close in time and space to a recorded one is the same press.
    static constexpr double kDuplicateSeconds = 0.15;
    static constexpr double kDuplicateDistance = 6;
    // While typing goes on, where it goes is asked again after this long.
    static constexpr double kTypingSpotIntervalSeconds = 0.5;
    // stop() waits for every element look-up still queued, running or left for the take's end:
    // each keeps to the locator's budget, and the log saved from the take (and the guide built
    // from it) has each name they find. Only one that has not ended this long after the look-up
    // before it ends the wait early, and what is left is dropped.
    static constexpr double kLookUpStallSeconds = 8.0;
    // A look-up that found no control (a busy application let its calls time out, a browser
    // named only its page) is tried again with what was noted at the press, up to this many
    // times in all: once more while the take runs, and the rest once it stops. A later read that
    // finds nothing keeps what it found.
    static constexpr int kLookUpAttempts = 3;
    // One that found nothing at all is tried again in the take no sooner than this after: an
    // application too busy to answer stays so for a while, and a read sooner would only hold the
    // bus from the presses and rests to come.
    static constexpr double kRetryAfterNothingSeconds = 1.0;
    // A press read as nothing in an application that was not on the accessibility bus then, and
    // is once the take stops (a browser started before the desktop's accessibility
    // was on joins at its next key press, and builds its page's tree after), is read again this
    // often from what was noted at the press, until it names something or this long after the
    // first such read.
    static constexpr double kLateJoinRetrySeconds = 0.25;
    static constexpr double kLateJoinSeconds = 5.0;
    // A pointer still this long has its element read ahead of a press there; a press within
    // this distance of the rest ends it.
    static constexpr double kRestLookUpSeconds = 0.1;
    static constexpr double kRestDistance = 2;
    // Where the pointer stays after a press it is read again only after this long: a second press
    // there soon after is its own look-up's, and the read would hold the accessibility bus while
    // the pointer moves on to a rest worth reading.
    static constexpr double kRestAfterPressSeconds = 1.0;
    // A press is named by what was read where the pointer rested on it before the press, when
    // that named a control; else a look-up begun later than this after the press may read the
    // press's effect (a list opened over the point, a dialog closed), and it waits for the bus to
    // be free of the rests.
    static constexpr double kPressReadSeconds = 0.1;
    // A press handed on later than this after it happened finds its effect on the screen (its
    // dialog closed, another window there): the window on top then is not the one it pressed.
    static constexpr double kLatePressSeconds = 0.25;
    // A browser answers the first question at a new point with its page or its window, and the
    // next with what lies there: the press's look-up asks again this long after such an answer.
    static constexpr double kPageAnswerRepeatSeconds = 0.075;
    // A key that confirms an entry of an open list (Return or Space) is read as the choice once
    // the list has closed, waiting at most this long for it; the drop-down then shows what was
    // chosen, and is read again this often until two reads agree (a browser updates what its
    // box says a moment after the list closes), at most kChoiceReads times.
    static constexpr double kChoiceListCloseSeconds = 3.0;
    static constexpr double kChoiceReadAgainSeconds = 0.25;
    static constexpr int kChoiceReads = 4;

    // `locator` may be null (no element is read); for as long as the monitor lives it asks the
    // desktop's applications to expose their elements (ElementLocator::exposeTrees). Presses on `ownWindows`'
    // top frames (our own bar and panel: the Stop button is not the user's content) are left out; it may be
    // null.
    InputMonitor(const QString& packagePath, InputEventSource& source, ElementLocator* locator,
                 const OwnWindows* ownWindows = nullptr);
    ~InputMonitor();
    InputMonitor(const InputMonitor&) = delete;
    InputMonitor& operator=(const InputMonitor&) = delete;

    void start();
    // While paused no cursor samples are taken; presses are still recorded (the clock drops them).
    void setPaused(bool paused);
    // Idempotent. A take that is kept waits a while for look-ups still under way; one thrown away
    // does not.
    enum class LookUps { wait, drop };
    void stop(LookUps lookUps = LookUps::wait);

    // What the event source could listen to, once started.
    InputEventSource::Coverage coverage() const;

    // "input: tap=mouse+keyboard accessibility=true clicks=14 (tap 14, monitor 0) keys=212 tapDisabled=0
    // cursorSamples=6180"
    QString statusLine() const;
    // Recording times from `clock`, positions as fractions of the area the picture covered when
    // each happened (global pixels).
    InputLog snapshot(const RecordingClock& clock, const CaptureAreas& areas) const;
    InputLog snapshot(const RecordingClock& clock, const QRectF& captureRect) const {
        return snapshot(clock, CaptureAreas(captureRect));
    }
    // What the take's journal lacks, as snapshot() words it: the records added since the last
    // call and the clicks and keys changed since (an element read, a double click counted). The
    // journal these build, in order, is the snapshot of the same moment. Nothing before the clock
    // has started, when no record has its time yet. Any one thread at a time.
    InputLogJournal::Entries journalEntries(const RecordingClock& clock, const CaptureAreas& areas);

    // The recording steps, called by the event source's callbacks and the sampler.
    void recordClick(const InputEventSource::ButtonPress& press);
    void recordKey(const InputEventSource::KeyPress& press);
    void recordScroll(const InputEventSource::ScrollStep& step);
    void recordCursorImage(const InputEventSource::CursorImage& cursor);
    void sampleCursor(double host, QPointF point);

    std::vector<RawCursor> cursorSamples() const;
    std::vector<RawClick> clicks() const;
    std::vector<RawKey> keys() const;
    std::vector<CursorShape> shapes() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace vistrel
