#include "Vistrel/capture/InputMonitor.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vistrel {

namespace {

// One line per press look-up and per rest read, with their delays: what a busy desktop did to them.
Q_LOGGING_CATEGORY(lookUpLog, "vistrel.lookups", QtWarningMsg)

QString described(const std::optional<ElementLocator::Element>& element) {
    if (!element) return QStringLiteral("none");
    return QStringLiteral("%1 \"%2\"").arg(element->role.value_or(QString()), element->label.value_or(QString()));
}

// What was read where the pointer rested; guarded by the monitor's mutex. `reading` means begun
// before any press there; one still `waiting` when a press or a move comes is `dropped`, as it
// would read their effect.
struct RestReading {
    QPointF point;
    enum class Stage { waiting, reading, read, dropped } stage = Stage::waiting;
    // Begun on the sampler's thread as the rest was noted; none until then.
    ElementLocator::LookUp lookUp;
    int attempts = 0;
    std::optional<ElementLocator::Element> element;
    // The click whose press ended the rest.
    std::optional<std::size_t> click;
};

// The log's entries of the monitor's records: recording times from the clock, positions as
// fractions of the area the picture covered when each happened. None for a record outside the
// recording (before its start, in a pause) and for a press outside the picture.
struct LogEntries {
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

// Whether a read names a control a press can be named after: one with a label, not the window or
// the page around it, which a browser answers for a point while it cannot yet tell what lies there.
bool isPageOrWindow(const std::optional<ElementLocator::Element>& element) {
    return element && (element->role == QLatin1String("AXWindow") || element->role == QLatin1String("AXUnknown"));
}

bool namesAControl(const std::optional<ElementLocator::Element>& element) {
    return element && element->label && !element->label->trimmed().isEmpty() && !isPageOrWindow(element);
}

} // namespace

struct InputMonitor::State {
    QString packagePath;
    InputEventSource* source = nullptr;
    ElementLocator* locator = nullptr;

    // Guards every field down to `lookUps`.
    mutable std::mutex mutex;
    std::vector<RawCursor> cursor;
    std::vector<RawClick> clicks;
    std::vector<RawKey> keys;
    std::vector<RawScroll> scrolls;
    std::vector<CursorShape> shapes;
    QHash<QString, int> shapeKeys;
    int currentShape = 0;
    bool started = false;
    bool stopped = false;
    bool paused = false;
    InputEventSource::Coverage coverage = InputEventSource::Coverage::unavailable;
    int sourceClicks = 0;
    const OwnWindows* ownWindows = nullptr;
    // Clicks waiting for their element and typing keys waiting for their spot; `index` is the
    // click's or key's number.
    struct LookUp {
        enum class Kind { clickElement, typingSpot, windowControls, keyChoice } kind;
        std::size_t index;
        QPointF point;
        ElementLocator::LookUp element; // begun as the button went down
        int attempt = 1;
        // The reading of the rest the press ended, if one began before it.
        std::shared_ptr<RestReading> rest;
        // It fell behind its press with nothing read at the rest: it reads when the bus is free.
        bool fellBehind = false;
        // Fallen behind, it reads no sooner than this host time while the take runs.
        double notBefore = 0;
        // The process of the window on top at the press; 0 unknown.
        std::int64_t app = 0;
        // The window whose controls a windowControls look-up reads, and the number of that read.
        WindowStack::Window window;
        std::uint64_t controlsRead = 0;
        // A pop-up (an open list) lay over the window at the press: the controls beneath are
        // not what it pressed.
        bool onPopup = false;
        // Its application was on the accessibility bus when the press was first read.
        bool listedAtPress = true;
        // A keyChoice look-up: the click that opened the list, whether it reads what the
        // drop-down showed before the choice (at the first key moving through its list), and
        // how many entries the keys moved down (less up) where that is all they did, else 0.
        std::size_t opener = 0;
        bool beforeChoice = false;
        int moves = 0;
    };
    // Clicks are looked up before typing spots and windows' controls: the element under a press
    // must be read before the press's effect (a dialog closing) takes it away.
    void queue(LookUp lookUp) {
        const auto before = lookUp.kind == LookUp::Kind::clickElement || lookUp.kind == LookUp::Kind::keyChoice
                                ? std::find_if(lookUps.begin(), lookUps.end(),
                                               [](const LookUp& l) {
                                                   return l.kind != LookUp::Kind::clickElement &&
                                                          l.kind != LookUp::Kind::keyChoice;
                                               })
                                : lookUps.end();
        lookUps.insert(before, std::move(lookUp));
    }
    // Where the pointer last came to rest and the element read there before any press: on a
    // busy desktop a press that closes a dialog may have its dialog gone from the bus before its
    // own look-up runs, and then names nothing; the element it rested on still says what it was.
    // Only the newest rest is read, on a thread of its own, so presses waiting for their look-ups
    // never hold it back.
    struct Rest {
        QPointF point;
        double since = 0;
        std::shared_ptr<RestReading> reading; // none until the rest is long enough
        // Begun by a press where the pointer stays.
        bool afterPress = false;
        // Whether a pop-up (an open list) lay on top there once the rest was read: a press here
        // that finds one come or gone since went where the pointer rested (it opened the list
        // over its box, or chose from the list, which closed before the press could be noted).
        std::optional<bool> popup;
    };
    std::optional<Rest> rest;
    // The named controls of the windows the pointer rested or pressed in, read once for each
    // window as it then was (its process, place, title: a window moved, or showing another page,
    // is read anew) while the take runs, and dropped at a scroll: a press whose own read would
    // come late (a browser too busy to answer, a dialog its press has closed) or finds no
    // control is named by the smallest control whose frame held the press in that very window,
    // with no call of its own at the moment the bus is busiest.
    struct WindowControls {
        WindowStack::Window window;
        std::vector<ElementLocator::Element> controls;
        // The read that fills it in; 0 once it has.
        std::uint64_t pending = 0;
    };
    std::vector<WindowControls> windowControls;
    std::uint64_t controlsReads = 0;
    static bool sameWindow(const WindowStack::Window& a, const WindowStack::Window& b) {
        return a.pid == b.pid && a.frame == b.frame && a.id == b.id && a.title == b.title;
    }
    // Reads the controls of `window`, where the pointer is at `point`, unless they have been or
    // are being read.
    void readControlsOf(const std::optional<WindowStack::Window>& window, QPointF point, std::size_t index) {
        if (!window || window->pid <= 0 || window->popup || stopped) return;
        if (std::any_of(windowControls.begin(), windowControls.end(),
                        [&](const WindowControls& known) { return sameWindow(known.window, *window); }))
            return;
        windowControls.push_back({*window, {}, ++controlsReads});
        LookUp controls{LookUp::Kind::windowControls, index, point};
        controls.window = *window;
        controls.controlsRead = controlsReads;
        lookUps.push_back(std::move(controls));
    }
    // The smallest control read earlier in the window on top at the click whose frame holds its
    // point; none on a pop-up (an open list) over the window, whose controls it did not press.
    std::optional<ElementLocator::Element> rememberedControl(std::size_t index, bool onPopup) const {
        if (onPopup || index >= clicks.size() || !clicks[index].window) return std::nullopt;
        const RawClick& click = clicks[index];
        std::optional<ElementLocator::Element> smallest;
        const auto area = [](const QRectF& frame) { return frame.width() * frame.height(); };
        for (const WindowControls& known : windowControls) {
            if (!sameWindow(known.window, *click.window)) continue;
            for (const ElementLocator::Element& control : known.controls)
                if (control.frame && control.frame->contains(click.point) && namesAControl(control) &&
                    (!smallest || area(*control.frame) < area(*smallest->frame)))
                    smallest = control;
        }
        return smallest;
    }
    // The drop-down read before at the press `index`, where that press was read as an entry of a
    // list no press before it can have opened (the press before it was on no drop-down or menu,
    // or in another application's window): GTK draws a combo box's list over the box as the
    // button goes down, and a read a moment late finds the entry under the pointer, which was
    // never chosen. Only a drop-down of its window at the point stands in; else the entry stays.
    std::optional<ElementLocator::Element> boxUnderEntry(std::size_t index,
                                                         const std::optional<ElementLocator::Element>& element) const {
        if (!element || element->role != QLatin1String("AXMenuItem") || index >= clicks.size() || !clicks[index].window)
            return std::nullopt;
        if (index > 0) {
            const RawClick& before = clicks[index - 1];
            static const QStringList kOpeners = {QStringLiteral("AXPopUpButton"), QStringLiteral("AXMenuButton"),
                                                 QStringLiteral("AXMenuBarItem"), QStringLiteral("AXComboBox"),
                                                 QStringLiteral("AXMenuItem")};
            if (before.element ? kOpeners.contains(before.element->role.value_or(QString()))
                               : before.window && before.window->pid == clicks[index].window->pid)
                return std::nullopt;
        }
        const std::optional<ElementLocator::Element> box = rememberedControl(index, false);
        if (!box || box->role != QLatin1String("AXPopUpButton")) return std::nullopt;
        return box;
    }
    // Whether `element`, read for the press `index`, is an entry of a list named as the drop-down
    // that the press before it opened the list from: the box read again (its list could not be
    // read in time), not the entry chosen. It names no entry, and the press is read again.
    bool entryNamedAsItsBox(std::size_t index, const std::optional<ElementLocator::Element>& element) const {
        if (index == 0 || index >= clicks.size() || !element || element->role != QLatin1String("AXMenuItem") ||
            !namesAControl(element))
            return false;
        const std::optional<ElementLocator::Element>& opener = clicks[index - 1].element;
        return opener && opener->role == QLatin1String("AXPopUpButton") && opener->label &&
               opener->label->trimmed() == element->label->trimmed();
    }
    // Entries read before the press that opened their list had been: kept until it has, then
    // checked as an entry read after it is (`readAgainIfNamedAsItsBox`).
    std::map<std::size_t, LookUp> entriesBeforeTheirBox;
    void keepUntilItsBoxIsRead(const LookUp& press, const std::optional<ElementLocator::Element>& element) {
        if (press.index > 0 && press.index < clicks.size() && !clicks[press.index - 1].element && element &&
            element->role == QLatin1String("AXMenuItem") && namesAControl(element))
            entriesBeforeTheirBox.insert_or_assign(press.index, press);
    }
    // Once the press `opener` is named, the entry read before it is read again if it took the
    // name of the drop-down that press opened its list from.
    void readAgainIfNamedAsItsBox(std::size_t opener) {
        const auto waiting = entriesBeforeTheirBox.find(opener + 1);
        if (waiting == entriesBeforeTheirBox.end() || !clicks[opener].element) return;
        LookUp entry = std::move(waiting->second);
        entriesBeforeTheirBox.erase(waiting);
        if (!entryNamedAsItsBox(entry.index, clicks[entry.index].element)) return;
        qCDebug(lookUpLog, "press %zu: read %s before the press that opened its list, which named that drop-down",
                entry.index, qUtf8Printable(described(clicks[entry.index].element)));
        clicks[entry.index].element.reset();
        journaled.changedClicks.push_back(entry.index);
        entry.fellBehind = true;
        if (stopped)
            queue(std::move(entry));
        else
            behind.push_back(std::move(entry));
    }
    std::deque<LookUp> lookUps;
    // Look-ups of presses whose second try found no control, made again once the take stops: they
    // read after the press's effect either way, and while the take runs a read of theirs would
    // hold the bus from the rests and presses still to come.
    std::vector<LookUp> afterTake;
    // Until when presses of applications that joined the bus late are read again (host time).
    std::optional<double> lateJoinUntil;
    // Look-ups of presses that fell behind with nothing read at their rest, or are tried a second
    // time. Each reads once no other look-up is queued and no rest is being read, while the take
    // runs: what the press pressed often lasts a while after its effect, not until the take's end
    // (a dialog's field until its closing button, the focus on a drop-down chosen from until the
    // next press), and a rest that comes meanwhile waits for the bus while the pointer stays. One
    // whose application the pointer has left for another's window waits until it comes back or
    // the take stops (`pointerLeft`).
    std::deque<LookUp> behind;
    // A list showed at a key that moves through lists since the last press: a key that confirms
    // an entry chooses from it even once the list has closed.
    bool listShownSinceClick = false;
    // Up and Down less Up since the last press, and whether other keys moved through a list too.
    int listMoves = 0;
    bool otherListMoves = false;
    // What drop-downs showed before a key chose from their lists, by the click that opened them.
    std::map<std::size_t, std::optional<QString>> shownBeforeChoice;
    // The process of the window the pointer last rested or pressed on; 0 unknown.
    std::int64_t pointerApp = 0;
    std::optional<double> lastSpotLookUpHost;
    bool lookUpRunning = false;
    // Look-ups ended so far: what stop() sees the queue move by.
    std::uint64_t lookUpsEnded = 0;
    // Wakes the look-up thread, and press look-ups waiting for a rest being read.
    std::condition_variable lookUpsChanged;
    // Wakes the rest reader.
    std::condition_variable restChanged;
    std::condition_variable samplerWake;

    // How far journalEntries has handed the records on, and the earlier records changed since
    // (a look-up's answer, a double click's count).
    struct Journaled {
        std::size_t cursor = 0;
        std::size_t clicks = 0;
        std::size_t keys = 0;
        std::size_t scrolls = 0;
        std::size_t shapes = 0;
        bool pressesUnreadable = false;
        std::vector<std::size_t> changedClicks;
        std::vector<std::size_t> changedKeys;
    } journaled;

    std::thread sampler;
    std::thread lookUpThread;
    std::thread restThread;

    void runSampler() {
        auto next = std::chrono::steady_clock::now();
        for (;;) {
            {
                std::unique_lock lock(mutex);
                if (samplerWake.wait_until(lock, next, [&] { return stopped; })) return;
                if (paused) {
                    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(kSampleIntervalSeconds));
                    continue;
                }
            }
            if (const std::optional<QPointF> point = source->pointer()) {
                const double host = RecordingClock::hostTime();
                addSample(host, *point);
                noteRest(host, *point);
            }
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kSampleIntervalSeconds));
            // A sampler that fell behind (a stalled server) starts afresh instead of catching up.
            const auto now = std::chrono::steady_clock::now();
            if (next < now) next = now;
        }
    }

    void addSample(double host, QPointF point) {
        std::lock_guard lock(mutex);
        if (!cursor.empty()) {
            const RawCursor& last = cursor.back();
            if (last.point == point && last.shape == currentShape && host - last.host < kRestingSampleSeconds)
                return;
        }
        cursor.push_back({host, point, currentShape});
    }

    // Once the pointer has rested a moment at a point, the element there is read in the
    // background, as the press on it would be.
    void noteRest(double host, QPointF point) {
        std::shared_ptr<RestReading> reading;
        {
            std::unique_lock lock(mutex);
            if (!locator || stopped || paused) return;
            if (!rest || rest->point != point) {
                const bool dropped = rest && rest->reading && rest->reading->stage == RestReading::Stage::waiting;
                if (dropped) rest->reading->stage = RestReading::Stage::dropped;
                rest = Rest{point, host, nullptr};
                lock.unlock();
                // Look-ups letting it go first need wait no more.
                if (dropped) lookUpsChanged.notify_all();
                return;
            }
            if (rest->reading || host - rest->since < (rest->afterPress ? kRestAfterPressSeconds : kRestLookUpSeconds))
                return;
            rest->reading = reading = std::make_shared<RestReading>(RestReading{point});
            if (ownWindows && ownWindows->coversPoint(point)) {
                reading->stage = RestReading::Stage::dropped;
                return;
            }
        }
        // Its reader may wait for the bus for as long as this rest lasts.
        const RestReading* read = reading.get();
        ElementLocator::LookUp element = locator->restingAt(point, [this, read] {
            std::lock_guard lock(mutex);
            return !stopped && rest && rest->reading.get() == read && read->stage == RestReading::Stage::reading;
        });
        {
            std::lock_guard lock(mutex);
            if (!element) {
                reading->stage = RestReading::Stage::dropped;
                return;
            }
            // A press or a move meanwhile dropped it.
            if (reading->stage != RestReading::Stage::waiting) return;
            reading->lookUp = std::move(element);
        }
        restChanged.notify_all();
        // Asked once the rest's read may begin, which it would only delay: the window stack is
        // asked of the display server, as slow as the rest of a busy desktop.
        const std::optional<WindowStack::Window> window = locator->topWindowAt(point);
        const bool popup = locator->popupAt(point);
        {
            std::lock_guard lock(mutex);
            if (rest && rest->reading == reading) rest->popup = popup;
            // The controls of the window it rests in are read once, after this rest's read.
            readControlsOf(window, point, clicks.size());
            // Look-ups of the application the pointer left give way.
            if (window && window->pid != pointerApp) pointerApp = window->pid;
        }
        lookUpsChanged.notify_all();
    }

    // The reading of the newest rest, when it is ready to begin.
    std::shared_ptr<RestReading> restToRead() const {
        if (!rest || !rest->reading || rest->reading->stage != RestReading::Stage::waiting || !rest->reading->lookUp)
            return nullptr;
        return rest->reading;
    }

    // Whether the rest reader has the newest rest to read or is reading it. The accessibility
    // bus answers one call at a time: a look-up that can wait (a typing spot) lets that read,
    // which is only worth something before the next press, go first.
    bool restBeingRead() const {
        return restToRead() || (rest && rest->reading && rest->reading->stage == RestReading::Stage::reading);
    }
    void letRestGoFirst(std::unique_lock<std::mutex>& lock) {
        lookUpsChanged.wait(lock, [&] { return stopped || !restBeingRead(); });
    }

    // Reads the newest rest, and reads it again while it found nothing and the pointer still
    // rests there (a busy application let its calls time out): what it reads then is still from
    // before any press.
    void readRests() {
        for (;;) {
            std::shared_ptr<RestReading> reading;
            ElementLocator::LookUp read;
            {
                std::unique_lock lock(mutex);
                restChanged.wait(lock, [&] { return stopped || restToRead(); });
                if (stopped) return;
                reading = restToRead();
                reading->stage = RestReading::Stage::reading;
                ++reading->attempts;
                read = reading->lookUp;
            }
            const double begun = RecordingClock::hostTime();
            std::optional<ElementLocator::Element> element = read();
            {
                std::lock_guard lock(mutex);
                const bool current = rest && rest->reading == reading;
                qCDebug(lookUpLog, "rest at (%.0f, %.0f) attempt %d: read %.3f s: %s%s", reading->point.x(),
                        reading->point.y(), reading->attempts, RecordingClock::hostTime() - begun,
                        qUtf8Printable(described(element)), current ? "" : " (ended meanwhile)");
                reading->element = std::move(element);
                reading->stage = !namesAControl(reading->element) && current && reading->attempts < kLookUpAttempts
                                     ? RestReading::Stage::waiting
                                     : RestReading::Stage::read;
                nameClickFromRest(*reading);
            }
            lookUpsChanged.notify_all();
        }
    }

    // The reading of the rest a press at `point` ends, if it began before the press; one still
    // waiting would only read the press's effect, and is dropped. The press begins a rest of its
    // own, read anew for a later press at the same point.
    std::shared_ptr<RestReading> restEndedBy(double host, QPointF point) {
        if (!rest) return nullptr;
        std::shared_ptr<RestReading> reading = rest->reading;
        const QPointF delta = rest->point - point;
        const bool here = std::hypot(delta.x(), delta.y()) <= kRestDistance;
        if (reading && reading->stage == RestReading::Stage::waiting)
            reading->stage = RestReading::Stage::dropped;
        rest = Rest{rest->point, host, nullptr, true};
        if (!here || !reading || reading->stage == RestReading::Stage::dropped) return nullptr;
        return reading;
    }

    // The click that ended a rest is named by what the rest read as soon as it is read, ahead
    // of its own look-up, which may wait behind others for the bus until after the take.
    void nameClickFromRest(const RestReading& reading) {
        if (reading.click && reading.stage == RestReading::Stage::read && namesAControl(reading.element) &&
            !clicks[*reading.click].element) {
            const std::optional<ElementLocator::Element> box = boxUnderEntry(*reading.click, reading.element);
            if (box)
                qCDebug(lookUpLog, "press %zu: the rest read %s, which no press had opened; its drop-down %s",
                        *reading.click, qUtf8Printable(described(reading.element)), qUtf8Printable(described(box)));
            clicks[*reading.click].element = box ? box : reading.element;
            journaled.changedClicks.push_back(*reading.click);
            readAgainIfNamedAsItsBox(*reading.click);
        }
    }

    // Notes, at a press's first read that found nothing, whether its application was on the bus;
    // answers, at a read that found nothing once the take has stopped and the tries are spent,
    // whether it has joined since (and is worth reading again).
    bool joinedLate(LookUp& press, const std::optional<ElementLocator::Element>& element, bool later) {
        if (element || later || press.app == 0) return false;
        if (press.attempt == 1) {
            press.listedAtPress = locator->applicationListed(press.app);
            return false;
        }
        {
            std::lock_guard lock(mutex);
            if (!stopped || press.attempt < kLookUpAttempts || press.listedAtPress) return false;
        }
        return locator->applicationListed(press.app);
    }

    // Whether the pointer has moved on to another application's window than the one `press` was
    // made in. A look-up made again of the one it left waits meanwhile (and gives way if under
    // way): a browser too busy to answer would hold the accessibility bus for a second or more
    // from the reads of the window now on top, whose closing button may take it away at its press.
    // Of the same application it does not: its own reads are what are waiting.
    bool pointerIn(std::int64_t app) const { return pointerApp == 0 || pointerApp == app; }
    bool pointerLeft(const LookUp& press) const {
        return !stopped && press.app != 0 && pointerApp != 0 && pointerApp != press.app;
    }

    // The element under a press. The rest it ended, read before it at the same point, is waited
    // for, and where it named a control that names the press: it read what the press hit before
    // the press could change it (open a list over the point, close a dialog), and a second read
    // would only hold the bus from the rests still to come. Without one, a look-up begun later
    // than kPressReadSeconds after the press may read the press's effect: it reads once the bus
    // is free (`later`), after the rests, each worth more than it.
    std::optional<ElementLocator::Element> pressedElement(const LookUp& press, bool& later) {
        double behind = 0;
        bool mayGiveWay = false;
        {
            std::unique_lock lock(mutex);
            if (press.rest)
                lookUpsChanged.wait(lock, [&] { return press.rest->stage != RestReading::Stage::reading; });
            behind = RecordingClock::hostTime() - clicks[press.index].host;
            if (press.rest && press.rest->stage == RestReading::Stage::read && namesAControl(press.rest->element)) {
                qCDebug(lookUpLog, "press %zu at (%.0f, %.0f): %.3f s behind, the rest's %s", press.index,
                        press.point.x(), press.point.y(), behind, qUtf8Printable(described(press.rest->element)));
                return press.rest->element;
            }
            // A read now would come after the press's effect, and hold the bus from the reads
            // still in time: the control read in its window before names it.
            if (behind > kPressReadSeconds || press.fellBehind) {
                if (std::optional<ElementLocator::Element> control = rememberedControl(press.index, press.onPopup)) {
                    qCDebug(lookUpLog, "press %zu at (%.0f, %.0f): %.3f s behind, its window's %s", press.index,
                            press.point.x(), press.point.y(), behind, qUtf8Printable(described(control)));
                    return control;
                }
            }
            if (behind > kPressReadSeconds && !press.fellBehind && !stopped) {
                later = true;
                return std::nullopt;
            }
            mayGiveWay = press.fellBehind && press.element && !stopped;
        }
        const std::function<bool()> wanted = [this, &press] {
            std::lock_guard lock(mutex);
            return !pointerLeft(press);
        };
        const auto read = [&](const char* what) {
            const double begun = RecordingClock::hostTime();
            std::optional<ElementLocator::Element> element = !press.element ? locator->elementAt(press.point)
                                                             : mayGiveWay   ? locator->readWhile(press.element, wanted)
                                                                            : press.element();
            // One that gave way is made again later, as it was.
            if (mayGiveWay && !namesAControl(element) && !wanted()) {
                later = true;
                element.reset();
            }
            qCDebug(lookUpLog, "press %zu attempt %d%s at (%.0f, %.0f): %.3f s behind, read %.3f s: %s%s", press.index,
                    press.attempt, what, press.point.x(), press.point.y(), behind, RecordingClock::hostTime() - begun,
                    qUtf8Printable(described(element)), later ? " (gave way)" : "");
            return element;
        };
        std::optional<ElementLocator::Element> element = read("");
        if (later || !isPageOrWindow(element)) return element;
        // Asked again a moment later, a browser names what lies at the point; the page stays the
        // answer only when the second read finds nothing, as the sign that its tree is exposed.
        std::this_thread::sleep_for(std::chrono::duration<double>(kPageAnswerRepeatSeconds));
        std::optional<ElementLocator::Element> again = read(" again");
        if (later) return std::nullopt;
        return again ? again : element;
    }

    // The entry a key confirmed in an open list: once the list has closed, what the drop-down
    // pressed before it shows, read until two reads agree. None while the list stays open (the
    // key chose nothing), and where the box tells nothing.
    std::optional<QString> keyChoice(const LookUp& key) {
        const auto labelOf = [](const std::optional<ElementLocator::Element>& chosen) {
            return namesAControl(chosen) ? std::optional(chosen->label->trimmed()) : std::nullopt;
        };
        if (key.beforeChoice) {
            const std::optional<QString> shown = labelOf(key.element());
            qCDebug(lookUpLog, "key %zu: the drop-down showed %s before the choice", key.index,
                    qUtf8Printable(shown.value_or(QStringLiteral("nothing"))));
            std::lock_guard lock(mutex);
            shownBeforeChoice.insert_or_assign(key.opener, shown);
            return std::nullopt;
        }
        // Moved to another entry, the box still showing what it showed before is not updated yet.
        std::optional<QString> before;
        {
            std::lock_guard lock(mutex);
            if (const auto it = shownBeforeChoice.find(key.opener); it != shownBeforeChoice.end() && key.moves != 0)
                before = it->second;
        }
        const double listed = RecordingClock::hostTime();
        while (locator->listOpen(key.app)) {
            if (RecordingClock::hostTime() - listed > kChoiceListCloseSeconds) {
                qCDebug(lookUpLog, "key %zu: the list stayed open, no choice", key.index);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::optional<QString> last;
        for (int read = 1; read <= kChoiceReads; ++read) {
            const double begun = RecordingClock::hostTime();
            const std::optional<ElementLocator::Element> chosen = key.element();
            std::optional<QString> label = labelOf(chosen);
            if (label && before && label == before) label.reset();
            qCDebug(lookUpLog, "key %zu choice at (%.0f, %.0f), read %d: %.3f s: %s", key.index, key.point.x(),
                    key.point.y(), read, RecordingClock::hostTime() - begun, qUtf8Printable(described(chosen)));
            if (label && label == last) return label;
            last = label;
            std::this_thread::sleep_for(std::chrono::duration<double>(kChoiceReadAgainSeconds));
        }
        return std::nullopt;
    }

    // The newest look-up fallen behind that may read at `host`, and the earliest time one may
    // when none can yet. Newest first: what it pressed is the likeliest still there, and an older
    // press's backlog does not hold it until its own window has closed too.
    std::deque<LookUp>::iterator readyBehind(double host, std::optional<double>& earliest) {
        for (auto it = behind.end(); it != behind.begin();) {
            --it;
            if (pointerLeft(*it)) continue; // woken when the pointer moves on again
            if (it->notBefore <= host) return it;
            earliest = std::min(earliest.value_or(it->notBefore), it->notBefore);
        }
        return behind.end();
    }

    void runLookUps() {
        for (;;) {
            LookUp next;
            {
                std::unique_lock lock(mutex);
                auto ready = behind.end();
                for (;;) {
                    std::optional<double> earliest;
                    ready = readyBehind(RecordingClock::hostTime(), earliest);
                    if (!lookUps.empty() || (ready != behind.end() && !restBeingRead()) ||
                        (stopped && !lookUpRunning && lookUps.empty()))
                        break;
                    if (earliest)
                        lookUpsChanged.wait_for(lock, std::chrono::duration<double>(*earliest - RecordingClock::hostTime()));
                    else
                        lookUpsChanged.wait(lock);
                }
                if (!lookUps.empty()) {
                    next = std::move(lookUps.front());
                    lookUps.pop_front();
                } else if (ready != behind.end()) {
                    next = std::move(*ready);
                    behind.erase(ready);
                } else {
                    return;
                }
                lookUpRunning = true;
            }
            if (next.kind == LookUp::Kind::clickElement) {
                if (next.attempt > kLookUpAttempts)
                    std::this_thread::sleep_for(
                        std::chrono::duration<double>(std::max(0.0, next.notBefore - RecordingClock::hostTime())));
                bool later = false;
                std::optional<ElementLocator::Element> element = pressedElement(next, later);
                const bool lateJoined = joinedLate(next, element, later);
                std::lock_guard lock(mutex);
                if (!later && entryNamedAsItsBox(next.index, element)) {
                    qCDebug(lookUpLog, "press %zu: read %s, the drop-down it chose from", next.index,
                            qUtf8Printable(described(element)));
                    element.reset();
                }
                if (!later) {
                    if (std::optional<ElementLocator::Element> box = boxUnderEntry(next.index, element)) {
                        qCDebug(lookUpLog, "press %zu: read %s, which no press had opened; its drop-down %s", next.index,
                                qUtf8Printable(described(element)), qUtf8Printable(described(box)));
                        element = std::move(box);
                    }
                }
                if (!later && !namesAControl(element)) {
                    if (std::optional<ElementLocator::Element> control = rememberedControl(next.index, next.onPopup)) {
                        qCDebug(lookUpLog, "press %zu: read %s, its window's control read before: %s", next.index,
                                qUtf8Printable(described(element)), qUtf8Printable(described(control)));
                        element = std::move(control);
                    }
                }
                // A read that found nothing keeps what an earlier one found (the page a browser
                // named, which says whether it names anything on its pages at all).
                if (!later && next.index < clicks.size() && (element || !clicks[next.index].element)) {
                    clicks[next.index].element = element;
                    journaled.changedClicks.push_back(next.index);
                    readAgainIfNamedAsItsBox(next.index);
                }
                // What names no control is tried again: nothing, or the page or the window around
                // the point, which a browser answers until it can tell what lies there.
                const bool again = !namesAControl(element) && next.attempt < kLookUpAttempts;
                // It is read once more while the take runs, before the presses after it take what
                // it pressed away (close the dialog): an answer around the point came from an
                // application that could not tell yet (a page still being read, a group whose
                // control moved as the press opened its list), and nothing from one too busy to
                // answer in time, which is given a while first. Later tries wait for its end.
                const bool soon = !later && again && next.attempt == 1 && !stopped;
                if (later || soon) {
                    if (soon) {
                        ++next.attempt;
                        if (!element) next.notBefore = RecordingClock::hostTime() + kRetryAfterNothingSeconds;
                    }
                    next.fellBehind = true;
                    behind.push_back(std::move(next));
                } else {
                    ++next.attempt;
                    if (!again) keepUntilItsBoxIsRead(next, element);
                    if (again && stopped) {
                        queue(std::move(next));
                    } else if (again) {
                        afterTake.push_back(std::move(next));
                    } else if (lateJoined) {
                        const double now = RecordingClock::hostTime();
                        if (!lateJoinUntil) lateJoinUntil = now + kLateJoinSeconds;
                        next.notBefore = now + kLateJoinRetrySeconds;
                        if (next.notBefore < *lateJoinUntil) queue(std::move(next));
                    }
                }
            } else if (next.kind == LookUp::Kind::windowControls) {
                bool wanted = false;
                {
                    std::unique_lock lock(mutex);
                    letRestGoFirst(lock);
                    // Once the take has stopped no press is left to name; the pointer gone to
                    // another application's window, its reads go first (a browser's calls would
                    // hold the bus from the dialog over it).
                    wanted = !stopped && pointerIn(next.window.pid);
                }
                // Once begun it keeps the bus until it has read them: the presses meanwhile are
                // named by what it reads, with no read of their own.
                const std::function<bool()> stillWanted = [this, &next] {
                    std::lock_guard lock(mutex);
                    return !stopped && pointerIn(next.window.pid);
                };
                std::optional<std::vector<ElementLocator::Element>> controls;
                if (wanted) {
                    const double begun = RecordingClock::hostTime();
                    controls = locator->windowControls(next.point, next.window, stillWanted);
                    qCDebug(lookUpLog, "controls of the window at (%.0f, %.0f), attempt %d: read %.3f s: %s", next.point.x(),
                            next.point.y(), next.attempt, RecordingClock::hostTime() - begun,
                            controls ? qUtf8Printable(QString::number(controls->size())) : "cut short");
                }
                std::lock_guard lock(mutex);
                const auto known = std::find_if(windowControls.begin(), windowControls.end(), [&](const WindowControls& w) {
                    return w.pending == next.controlsRead;
                });
                if (known == windowControls.end()) {
                    // Dropped meanwhile (a scroll): what it read may have moved.
                } else if (controls) {
                    for (const ElementLocator::Element& control : *controls) {
                        const QRectF frame = control.frame.value_or(QRectF());
                        qCDebug(lookUpLog, "  %s at (%.0f, %.0f) %.0fx%.0f", qUtf8Printable(described(control)), frame.x(),
                                frame.y(), frame.width(), frame.height());
                    }
                    known->controls = std::move(*controls);
                    known->pending = 0;
                } else if (wanted && !stopped && pointerIn(next.window.pid) && next.attempt < kLookUpAttempts) {
                    ++next.attempt;
                    lookUps.push_back(std::move(next));
                } else {
                    // Read again at the next rest there.
                    windowControls.erase(known);
                }
            } else if (next.kind == LookUp::Kind::keyChoice) {
                const std::optional<QString> choice = keyChoice(next);
                std::lock_guard lock(mutex);
                if (choice && !next.beforeChoice && next.index < keys.size()) {
                    keys[next.index].choice = choice;
                    journaled.changedKeys.push_back(next.index);
                }
            } else {
                {
                    std::unique_lock lock(mutex);
                    letRestGoFirst(lock);
                }
                const double begun = RecordingClock::hostTime();
                const std::optional<QRectF> spot = locator->typingSpot();
                qCDebug(lookUpLog, "typing spot of key %zu: read %.3f s: %s", next.index, RecordingClock::hostTime() - begun,
                        spot ? "found" : "none");
                std::lock_guard lock(mutex);
                if (next.index < keys.size()) {
                    keys[next.index].typingSpot = spot;
                    journaled.changedKeys.push_back(next.index);
                }
            }
            {
                std::lock_guard lock(mutex);
                lookUpRunning = false;
                ++lookUpsEnded;
            }
            lookUpsChanged.notify_all();
        }
    }
};

InputMonitor::InputMonitor(const QString& packagePath, InputEventSource& source, ElementLocator* locator,
                           const OwnWindows* ownWindows)
    : state_(std::make_shared<State>()) {
    state_->packagePath = packagePath;
    state_->source = &source;
    state_->locator = locator;
    state_->ownWindows = ownWindows;
    // From before the take's first frame, so applications have built their trees by its first click.
    if (locator) locator->exposeTrees();
}

InputMonitor::~InputMonitor() {
    stop();
    if (state_->lookUpThread.joinable()) state_->lookUpThread.join();
    if (state_->restThread.joinable()) state_->restThread.join();
    if (state_->locator) state_->locator->restoreTrees();
}

void InputMonitor::start() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->started) return;
        state_->started = true;
    }
    InputEventSource::Callbacks callbacks;
    callbacks.buttonPressed = [this](const InputEventSource::ButtonPress& press) { recordClick(press); };
    callbacks.keyPressed = [this](const InputEventSource::KeyPress& press) { recordKey(press); };
    callbacks.cursorChanged = [this](const InputEventSource::CursorImage& cursor) {
        recordCursorImage(cursor);
    };
    callbacks.scrolled = [this](const InputEventSource::ScrollStep& step) { recordScroll(step); };
    const InputEventSource::Coverage coverage = state_->source->start(std::move(callbacks));
    {
        std::lock_guard lock(state_->mutex);
        state_->coverage = coverage;
    }
    state_->sampler = std::thread([state = state_.get()] { state->runSampler(); });
    if (state_->locator) {
        state_->lookUpThread = std::thread([state = state_] { state->runLookUps(); });
        state_->restThread = std::thread([state = state_] { state->readRests(); });
    }
}

InputEventSource::Coverage InputMonitor::coverage() const {
    std::lock_guard lock(state_->mutex);
    return state_->coverage;
}

void InputMonitor::setPaused(bool paused) {
    std::lock_guard lock(state_->mutex);
    state_->paused = paused;
}

void InputMonitor::stop(LookUps lookUps) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopped || !state_->started) {
            state_->stopped = true;
            return;
        }
        state_->stopped = true;
        for (State::LookUp& lookUp : state_->behind)
            state_->queue(std::move(lookUp));
        state_->behind.clear();
        for (State::LookUp& lookUp : state_->afterTake)
            state_->queue(std::move(lookUp));
        state_->afterTake.clear();
    }
    state_->samplerWake.notify_all();
    state_->restChanged.notify_all();
    if (state_->sampler.joinable()) state_->sampler.join();
    state_->source->stop();
    std::unique_lock lock(state_->mutex);
    if (lookUps == LookUps::drop) {
        // A take thrown away: its end (and the join) waits at most for the look-up running.
        state_->lookUps.clear();
        state_->lookUpsChanged.notify_all();
        return;
    }
    state_->lookUpsChanged.notify_all();
    const auto drained = [&] { return state_->lookUps.empty() && !state_->lookUpRunning; };
    const auto stall = std::chrono::duration<double>(kLookUpStallSeconds);
    const double begun = RecordingClock::hostTime();
    for (std::uint64_t ended = state_->lookUpsEnded; !drained(); ended = state_->lookUpsEnded) {
        if (state_->lookUpsChanged.wait_for(lock, stall,
                                            [&] { return drained() || state_->lookUpsEnded != ended; }))
            continue;
        qCDebug(lookUpLog, "stop: a look-up stalled, %zu left unread", state_->lookUps.size());
        state_->lookUps.clear();
        break;
    }
    qCDebug(lookUpLog, "stop: waited %.3f s for the look-ups", RecordingClock::hostTime() - begun);
}

void InputMonitor::recordClick(const InputEventSource::ButtonPress& press) {
    // Now, before the application answers the press: it may open a menu over the point.
    ElementLocator::LookUp element = state_->locator ? state_->locator->pressedAt(press.point) : nullptr;
    std::optional<WindowStack::Window> window =
        state_->locator ? state_->locator->topWindowAt(press.point) : std::nullopt;
    bool onPopup = state_->locator && window && state_->locator->popupAt(press.point);
    std::size_t index = 0;
    {
        std::lock_guard lock(state_->mutex);
        if (const std::optional<State::Rest>& rest = state_->rest; rest && rest->popup) {
            const QPointF delta = rest->point - press.point;
            if (std::hypot(delta.x(), delta.y()) <= kRestDistance) onPopup = *rest->popup;
        }
        ++state_->sourceClicks;
        if (state_->ownWindows && state_->ownWindows->coversPoint(press.point)) return;
        for (std::size_t i = 0; i < state_->clicks.size(); ++i) {
            RawClick& click = state_->clicks[i];
            const QPointF delta = click.point - press.point;
            if (std::fabs(press.host - click.host) < kDuplicateSeconds &&
                std::hypot(delta.x(), delta.y()) < kDuplicateDistance) {
                // The second press of a double click counts it, on the press already logged.
                if (click.button == press.button && press.clickCount > click.count) {
                    click.count = press.clickCount;
                    state_->journaled.changedClicks.push_back(i);
                }
                return;
            }
        }
        index = state_->clicks.size();
        state_->listShownSinceClick = false;
        state_->listMoves = 0;
        state_->otherListMoves = false;
        const std::int64_t app = window ? window->pid : 0;
        state_->clicks.push_back({press.host, press.point, press.button, std::max(1, press.clickCount),
                                  std::nullopt, std::move(window)});
        if (!state_->locator || state_->stopped) return;
        state_->pointerApp = app;
        State::LookUp lookUp{State::LookUp::Kind::clickElement, index, press.point, std::move(element)};
        lookUp.app = app;
        lookUp.onPopup = onPopup;
        lookUp.rest = state_->restEndedBy(press.host, press.point);
        if (lookUp.rest) {
            lookUp.rest->click = index;
            state_->nameClickFromRest(*lookUp.rest);
        }
        state_->queue(std::move(lookUp));
        // The controls of a window pressed in before the pointer rested there are read after
        // the look-ups before them.
        state_->readControlsOf(state_->clicks[index].window, press.point, index);
    }
    state_->lookUpsChanged.notify_all();
}

void InputMonitor::recordKey(const InputEventSource::KeyPress& press) {
    RawKey key{press.host, true, std::nullopt, std::nullopt};
    if (press.modifiers.control || press.modifiers.super) {
        key.typing = false;
        key.shortcut = KeyNames::chordText(press.modifiers, press.keysym);
    }
    const bool typing = key.typing;
    // Return or Space in the open list of the drop-down pressed last chooses its entry. The list
    // is asked after as the keys that move through it go down too: on a busy desktop the key is
    // handled here only once the application has closed the list it confirmed.
    const bool plain = !press.modifiers.control && !press.modifiers.super && !press.modifiers.alt;
    const bool confirms = plain && (press.keysym == 0xff0d || press.keysym == 0xff8d || press.keysym == 0x20);
    const bool moves = plain && press.keysym >= 0xff50 && press.keysym <= 0xff57;
    std::optional<State::LookUp> choice;
    if ((confirms || moves) && state_->locator) {
        std::optional<RawClick> opener;
        std::size_t openerIndex = 0;
        bool shown = false;
        int netMoves = 0;
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->stopped && !state_->clicks.empty()) {
                opener = state_->clicks.back();
                openerIndex = state_->clicks.size() - 1;
            }
            shown = state_->listShownSinceClick;
            netMoves = state_->otherListMoves ? 0 : state_->listMoves;
        }
        if (opener && opener->window && opener->window->pid > 0) {
            const bool open = (confirms && shown) || state_->locator->listOpen(opener->window->pid);
            // At the first key moving through the list, what the drop-down shows before the choice;
            // at the key that confirms, the choice.
            if (open && (confirms || !shown)) {
                choice = State::LookUp{State::LookUp::Kind::keyChoice, 0, opener->point,
                                       state_->locator->chosenAt(opener->point)};
                choice->app = opener->window->pid;
                choice->opener = openerIndex;
                choice->beforeChoice = !confirms;
                choice->moves = netMoves;
            }
            std::lock_guard lock(state_->mutex);
            state_->listShownSinceClick = open && !confirms;
            if (open && moves) {
                if (press.keysym == 0xff54)
                    ++state_->listMoves;
                else if (press.keysym == 0xff52)
                    --state_->listMoves;
                else
                    state_->otherListMoves = true;
            }
            if (confirms) {
                state_->listMoves = 0;
                state_->otherListMoves = false;
            }
        }
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->keys.push_back(std::move(key));
        if (choice && !state_->stopped) {
            choice->index = state_->keys.size() - 1;
            state_->queue(std::move(*choice));
        }
        const std::optional<double> last = state_->lastSpotLookUpHost;
        const bool asks = typing && state_->locator && !state_->stopped &&
                          (!last || press.host - *last >= kTypingSpotIntervalSeconds || press.host < *last);
        if (!asks && !choice) return;
        if (asks) {
            state_->lastSpotLookUpHost = press.host;
            state_->lookUps.push_back({State::LookUp::Kind::typingSpot, state_->keys.size() - 1, {}});
        }
    }
    state_->lookUpsChanged.notify_all();
}

void InputMonitor::recordScroll(const InputEventSource::ScrollStep& step) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->ownWindows && state_->ownWindows->coversPoint(step.point)) return;
        state_->scrolls.push_back({step.host, step.point, step.dx, step.dy});
        // What scrolled lies elsewhere now: read again at the next rest.
        state_->windowControls.clear();
        // What the rest read has scrolled away from under the pointer: a press there names it
        // only from a rest begun since.
        if (!state_->rest) return;
        if (state_->rest->reading && state_->rest->reading->stage == RestReading::Stage::waiting)
            state_->rest->reading->stage = RestReading::Stage::dropped;
        state_->rest = State::Rest{step.point, step.host, nullptr};
    }
    state_->lookUpsChanged.notify_all();
}

void InputMonitor::recordCursorImage(const InputEventSource::CursorImage& cursor) {
    const QString key = QStringLiteral("%1/%2x%3/%4,%5")
                            .arg(cursor.serial)
                            .arg(cursor.image.width())
                            .arg(cursor.image.height())
                            .arg(cursor.hotspot.x())
                            .arg(cursor.hotspot.y());
    int id = 0;
    {
        std::lock_guard lock(state_->mutex);
        const auto known = state_->shapeKeys.constFind(key);
        if (known != state_->shapeKeys.cend()) {
            state_->currentShape = *known;
            return;
        }
        id = int(state_->shapes.size());
    }
    const QString fileName = QStringLiteral("cursor-%1.png").arg(id);
    // A picture that cannot be written is still recorded as a shape.
    cursor.image.save(QDir(state_->packagePath).filePath(fileName), "PNG");
    std::lock_guard lock(state_->mutex);
    state_->shapes.push_back({id, fileName, double(cursor.hotspot.x()), double(cursor.hotspot.y()),
                              double(cursor.image.width()), double(cursor.image.height())});
    state_->shapeKeys.insert(key, id);
    state_->currentShape = id;
}

void InputMonitor::sampleCursor(double host, QPointF point) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->paused) return;
    }
    state_->addSample(host, point);
}

QString InputMonitor::statusLine() const {
    std::lock_guard lock(state_->mutex);
    QString tap;
    switch (state_->coverage) {
    case InputEventSource::Coverage::mouseAndKeyboard:
        tap = QStringLiteral("mouse+keyboard");
        break;
    case InputEventSource::Coverage::mouseOnly:
        tap = QStringLiteral("mouse only");
        break;
    case InputEventSource::Coverage::unavailable:
        tap = QStringLiteral("unavailable");
        break;
    }
    const bool accessibility = state_->locator && state_->locator->isAvailable();
    // Presses have one source here, so the second count of the line is always 0.
    return QStringLiteral("input: tap=%1 accessibility=%2 clicks=%3 (tap %4, monitor 0) keys=%5 "
                          "tapDisabled=0 cursorSamples=%6")
        .arg(tap, accessibility ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(state_->clicks.size())
        .arg(state_->sourceClicks)
        .arg(state_->keys.size())
        .arg(state_->cursor.size());
}

InputLog InputMonitor::snapshot(const RecordingClock& clock, const CaptureAreas& areas) const {
    std::vector<RawCursor> cursor;
    std::vector<RawClick> clicks;
    std::vector<RawKey> keys;
    std::vector<RawScroll> scrolls;
    std::vector<CursorShape> shapes;
    {
        std::lock_guard lock(state_->mutex);
        cursor = state_->cursor;
        clicks = state_->clicks;
        keys = state_->keys;
        scrolls = state_->scrolls;
        shapes = state_->shapes;
    }
    const LogEntries entries{clock, areas};
    InputLog log;
    for (const RawCursor& sample : cursor)
        if (std::optional<CursorSample> entry = entries.cursor(sample)) log.cursor.push_back(*entry);
    for (const RawClick& click : clicks)
        if (std::optional<ClickEvent> entry = entries.click(click)) log.clicks.push_back(std::move(*entry));
    for (const RawKey& key : keys)
        if (std::optional<KeyEvent> entry = entries.key(key)) log.keys.push_back(std::move(*entry));
    for (const RawScroll& scroll : scrolls)
        if (std::optional<ScrollEvent> entry = entries.scroll(scroll)) log.scrolls.push_back(*entry);
    log.cursorShapes = std::move(shapes);
    log.pressesUnreadable = coverage() == InputEventSource::Coverage::unavailable;
    return log;
}

InputLogJournal::Entries InputMonitor::journalEntries(const RecordingClock& clock, const CaptureAreas& areas) {
    InputLogJournal::Entries news;
    // Before the first frame no record has its recording time yet: they wait.
    if (!clock.hasStarted()) return news;
    const LogEntries entries{clock, areas};
    std::lock_guard lock(state_->mutex);
    State::Journaled& journaled = state_->journaled;
    for (std::size_t i = journaled.cursor; i < state_->cursor.size(); ++i)
        if (std::optional<CursorSample> entry = entries.cursor(state_->cursor[i])) news.cursor.push_back(*entry);
    journaled.cursor = state_->cursor.size();

    // Changed ones first, then new ones: a number's last record is its latest.
    std::sort(journaled.changedClicks.begin(), journaled.changedClicks.end());
    journaled.changedClicks.erase(std::unique(journaled.changedClicks.begin(), journaled.changedClicks.end()),
                                  journaled.changedClicks.end());
    for (const std::size_t i : journaled.changedClicks)
        if (i < journaled.clicks)
            if (std::optional<ClickEvent> entry = entries.click(state_->clicks[i])) news.clicks.emplace_back(i, *entry);
    journaled.changedClicks.clear();
    for (std::size_t i = journaled.clicks; i < state_->clicks.size(); ++i)
        if (std::optional<ClickEvent> entry = entries.click(state_->clicks[i])) news.clicks.emplace_back(i, *entry);
    journaled.clicks = state_->clicks.size();

    std::sort(journaled.changedKeys.begin(), journaled.changedKeys.end());
    journaled.changedKeys.erase(std::unique(journaled.changedKeys.begin(), journaled.changedKeys.end()),
                                journaled.changedKeys.end());
    for (const std::size_t i : journaled.changedKeys)
        if (i < journaled.keys)
            if (std::optional<KeyEvent> entry = entries.key(state_->keys[i])) news.keys.emplace_back(i, *entry);
    journaled.changedKeys.clear();
    for (std::size_t i = journaled.keys; i < state_->keys.size(); ++i)
        if (std::optional<KeyEvent> entry = entries.key(state_->keys[i])) news.keys.emplace_back(i, *entry);
    journaled.keys = state_->keys.size();

    for (std::size_t i = journaled.scrolls; i < state_->scrolls.size(); ++i)
        if (std::optional<ScrollEvent> entry = entries.scroll(state_->scrolls[i])) news.scrolls.push_back(*entry);
    journaled.scrolls = state_->scrolls.size();
    news.cursorShapes.assign(state_->shapes.begin() + std::ptrdiff_t(journaled.shapes), state_->shapes.end());
    journaled.shapes = state_->shapes.size();

    const bool unreadable = state_->coverage == InputEventSource::Coverage::unavailable;
    if (journaled.pressesUnreadable != unreadable) news.pressesUnreadable = journaled.pressesUnreadable = unreadable;
    return news;
}

std::vector<InputMonitor::RawCursor> InputMonitor::cursorSamples() const {
    std::lock_guard lock(state_->mutex);
    return state_->cursor;
}

std::vector<InputMonitor::RawClick> InputMonitor::clicks() const {
    std::lock_guard lock(state_->mutex);
    return state_->clicks;
}

std::vector<InputMonitor::RawKey> InputMonitor::keys() const {
    std::lock_guard lock(state_->mutex);
    return state_->keys;
}

std::vector<CursorShape> InputMonitor::shapes() const {
    std::lock_guard lock(state_->mutex);
    return state_->shapes;
}

} // namespace vistrel
