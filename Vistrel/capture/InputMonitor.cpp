#include "Vistrel/capture/InputMonitor.h"

#include "Vistrel/capture/InputLogEntries.h"
#include "Vistrel/capture/InputMonitorState.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vistrel {

void InputMonitor::State::runSampler() {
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

void InputMonitor::State::addSample(double host, QPointF point) {
    std::lock_guard lock(mutex);
    if (!cursor.empty()) {
        const RawCursor& last = cursor.back();
        if (last.point == point && last.shape == currentShape && host - last.host < kRestingSampleSeconds)
            return;
    }
    cursor.push_back({host, point, currentShape});
}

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
        qCDebug(inputLookUpLog, "stop: a look-up stalled, %zu left unread", state_->lookUps.size());
        state_->lookUps.clear();
        break;
    }
    qCDebug(inputLookUpLog, "stop: waited %.3f s for the look-ups", RecordingClock::hostTime() - begun);
}

void InputMonitor::recordClick(const InputEventSource::ButtonPress& press) {
    // Now, before the application answers the press: it may open a menu over the point. A press
    // handed on late (a busy desktop) finds the screen as the press left it, a dialog it closed
    // gone and another window there: the window the pointer rested in before it stands for it.
    const bool late = press.handedAfter > kLatePressSeconds;
    ElementLocator::LookUp element = state_->locator ? state_->locator->pressedAt(press.point) : nullptr;
    std::optional<WindowStack::Window> window =
        state_->locator && !late ? state_->locator->topWindowAt(press.point) : std::nullopt;
    bool onPopup = state_->locator && window && state_->locator->popupAt(press.point);
    if (late) element = nullptr;
    std::size_t index = 0;
    {
        std::lock_guard lock(state_->mutex);
        if (const std::optional<State::Rest>& rest = state_->rest) {
            const QPointF delta = rest->point - press.point;
            const bool here = std::hypot(delta.x(), delta.y()) <= kRestDistance;
            if (here && rest->popup) onPopup = *rest->popup;
            if (here && late && rest->window && rest->windowRead <= press.host) window = rest->window;
        }
        if (late)
            qCDebug(inputLookUpLog, "press at (%.0f, %.0f) handed on %.3f s after it: %s", press.point.x(),
                    press.point.y(), press.handedAfter,
                    window ? "the window rested in before it stands for it" : "nothing of its window is known");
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
        lookUp.screenAfter = late;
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
    const InputLogEntries entries{clock, areas};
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
    const InputLogEntries entries{clock, areas};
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