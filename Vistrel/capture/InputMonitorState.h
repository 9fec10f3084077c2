#pragma once

// What an InputMonitor's threads share, behind its one mutex: the records, the rest being read,
// the queues of look-ups. The recording side is InputMonitor.cpp; naming presses (rests, look-ups,
// windows' controls) is InputMonitorLookUps.cpp. Only those two include it.

#include "Vistrel/capture/InputMonitor.h"

#include <QHash>
#include <QLoggingCategory>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vistrel {

// One line per press look-up and per rest read, with their delays: what a busy desktop did to them.
Q_DECLARE_LOGGING_CATEGORY(inputLookUpLog)

// What was read where the pointer rested; guarded by the monitor's mutex. `reading` means begun
// before any press there; one still `waiting` when a press or a move comes is `dropped`, as it
// would read their effect.
struct RestReading {
    QPointF point;
    enum class Stage { waiting, reading, read, dropped } stage = Stage::waiting;
    // Begun on the sampler's thread as the rest was noted; none until then.
    ElementLocator::LookUp lookUp;
    int attempts = 0;
    // When the last attempt began: one begun after the press that ended the rest read the
    // screen after it (the rests' thread fell behind), and names nothing of it.
    double begun = 0;
    std::optional<ElementLocator::Element> element;
    // The click whose press ended the rest.
    std::optional<std::size_t> click;
};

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
        // Handed on long after it happened: the screen then was the press's effect, and names
        // nothing of it. Only what was read there before it may.
        bool screenAfter = false;
        // A keyChoice look-up: the click that opened the list, whether it reads what the
        // drop-down showed before the choice (at the first key moving through its list), and
        // how many entries the keys moved down (less up) where that is all they did, else 0.
        std::size_t opener = 0;
        bool beforeChoice = false;
        int moves = 0;
    };
    // Clicks are looked up before typing spots and windows' controls: the element under a press
    // must be read before the press's effect (a dialog closing) takes it away.
    void queue(LookUp lookUp);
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
        // The application window on top there, and when that read of the window stack ended.
        std::optional<WindowStack::Window> window;
        double windowRead = 0;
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
    void readControlsOf(const std::optional<WindowStack::Window>& window, QPointF point, std::size_t index);
    // The smallest control read earlier in the window on top at the click whose frame holds its
    // point; none on a pop-up (an open list) over the window, whose controls it did not press.
    std::optional<ElementLocator::Element> rememberedControl(std::size_t index, bool onPopup) const;
    // Whether the press `index` may have gone to the open list of a drop-down the press before
    // it opened (no key went down between them to close it): the window's controls read before
    // hold none of the list, only what it covered.
    bool mayBeOnOpenList(std::size_t index) const;
    // Whether `element`, read for the press `index`, is an entry of a list named as the drop-down
    // that the press before it opened the list from: the box read again (its list could not be
    // read in time), not the entry chosen. It names no entry, and the press is read again.
    bool entryNamedAsItsBox(std::size_t index, const std::optional<ElementLocator::Element>& element) const;
    // Whether `element`, found for the press `index` by a look-up begun `behind` seconds after it
    // and not read at its rest, is a drop-down other than the one the press before opened: the
    // press went to that one's open list, which closed with it, and a read after that finds what
    // the list covered.
    bool boxUnderClosedList(std::size_t index, const std::optional<ElementLocator::Element>& element,
                            double behind) const;
    // The drop-down read before at the press `index`, where that press was read as an entry of a
    // list no press before it can have opened (the press before it was on no drop-down or menu,
    // or in another application's window): GTK draws a combo box's list over the box as the
    // button goes down, and a read a moment late finds the entry under the pointer, which was
    // never chosen. Only a drop-down of its window at the point stands in; else the entry stays.
    std::optional<ElementLocator::Element> boxUnderEntry(std::size_t index,
                                                         const std::optional<ElementLocator::Element>& element) const;
    // The entry a key confirmed in an open list: once the list has closed, what the drop-down
    // pressed before it shows, read until two reads agree, and never what it showed before the
    // keys moved through the list. None while the list stays open (the key chose nothing), and
    // where the box tells nothing. A `beforeChoice` look-up notes what the box shows.
    std::optional<QString> keyChoice(const LookUp& key);
    // Entries read before the press that opened their list had been: kept until it has, then
    // checked as an entry read after it is (`readAgainIfNamedAsItsBox`).
    std::map<std::size_t, LookUp> entriesBeforeTheirBox;
    void keepUntilItsBoxIsRead(const LookUp& press, const std::optional<ElementLocator::Element>& element);
    // Once the press `opener` is named, the entry read before it is read again if it took the
    // name of the drop-down that press opened its list from.
    void readAgainIfNamedAsItsBox(std::size_t opener);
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
    // The process of the window the pointer last rested or pressed on; 0 unknown.
    std::int64_t pointerApp = 0;
    // A list showed at a key that moves through lists since the last press: a key that confirms
    // an entry chooses from it even once the list has closed.
    bool listShownSinceClick = false;
    // Down less Up since the last press, and whether other keys moved through a list too.
    int listMoves = 0;
    bool otherListMoves = false;
    // What drop-downs showed before a key chose from their lists, by the click that opened them.
    std::map<std::size_t, std::optional<QString>> shownBeforeChoice;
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

    void runSampler();

    void addSample(double host, QPointF point);

    // Once the pointer has rested a moment at a point, the element there is read in the
    // background, as the press on it would be.
    void noteRest(double host, QPointF point);

    // The reading of the newest rest, when it is ready to begin.
    std::shared_ptr<RestReading> restToRead() const;

    // Whether the rest reader has the newest rest to read or is reading it. The accessibility
    // bus answers one call at a time: a look-up that can wait (a typing spot) lets that read,
    // which is only worth something before the next press, go first.
    bool restBeingRead() const;
    void letRestGoFirst(std::unique_lock<std::mutex>& lock);

    // Reads the newest rest, and reads it again while it found nothing and the pointer still
    // rests there (a busy application let its calls time out): what it reads then is still from
    // before any press.
    void readRests();

    // The reading of the rest a press at `point` ends, if it began before the press; one still
    // waiting would only read the press's effect, and is dropped. The press begins a rest of its
    // own, read anew for a later press at the same point.
    std::shared_ptr<RestReading> restEndedBy(double host, QPointF point);

    // The click that ended a rest is named by what the rest read as soon as it is read, ahead
    // of its own look-up, which may wait behind others for the bus until after the take.
    void nameClickFromRest(const RestReading& reading);

    // Notes, at a press's first read that found nothing, whether its application was on the bus;
    // answers, at a read that found nothing once the take has stopped and the tries are spent,
    // whether it has joined since (and is worth reading again).
    bool joinedLate(LookUp& press, const std::optional<ElementLocator::Element>& element, bool later);

    // Whether the pointer has moved on to another application's window than the one `press` was
    // made in. A look-up made again of the one it left waits meanwhile (and gives way if under
    // way): a browser too busy to answer would hold the accessibility bus for a second or more
    // from the reads of the window now on top, whose closing button may take it away at its press.
    // Of the same application it does not: its own reads are what are waiting.
    bool pointerIn(std::int64_t app) const { return pointerApp == 0 || pointerApp == app; }
    bool pointerLeft(const LookUp& press) const;

    // The element under a press. The rest it ended, read before it at the same point, is waited
    // for, and where it named a control that names the press: it read what the press hit before
    // the press could change it (open a list over the point, close a dialog), and a second read
    // would only hold the bus from the rests still to come. Without one, a look-up begun later
    // than kPressReadSeconds after the press may read the press's effect: it reads once the bus
    // is free (`later`), after the rests, each worth more than it.
    // `atRest` says the element is the rest's, read before the press.
    std::optional<ElementLocator::Element> pressedElement(const LookUp& press, bool& later, bool& atRest);

    // The newest look-up fallen behind that may read at `host`, and the earliest time one may
    // when none can yet. Newest first: what it pressed is the likeliest still there, and an older
    // press's backlog does not hold it until its own window has closed too.
    std::deque<LookUp>::iterator readyBehind(double host, std::optional<double>& earliest);

    void runLookUps();
};

} // namespace vistrel
