#include "Vistrel/capture/InputMonitorState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace vistrel {

Q_LOGGING_CATEGORY(inputLookUpLog, "vistrel.lookups", QtWarningMsg)

namespace {

QString described(const std::optional<ElementLocator::Element>& element) {
    if (!element) return QStringLiteral("none");
    return QStringLiteral("%1 \"%2\"").arg(element->role.value_or(QString()), element->label.value_or(QString()));
}

// Whether a read names a control a press can be named after: one with a label, not the window or
// the page around it, which a browser answers for a point while it cannot yet tell what lies there.
bool isPageOrWindow(const std::optional<ElementLocator::Element>& element) {
    return element && (element->role == QLatin1String("AXWindow") || element->role == QLatin1String("AXUnknown"));
}

bool namesAControl(const std::optional<ElementLocator::Element>& element) {
    return element && element->label && !element->label->trimmed().isEmpty() && !isPageOrWindow(element);
}

} // namespace

void InputMonitor::State::queue(LookUp lookUp) {
    const auto before = lookUp.kind == LookUp::Kind::clickElement || lookUp.kind == LookUp::Kind::keyChoice
                            ? std::find_if(lookUps.begin(), lookUps.end(),
                                           [](const LookUp& l) {
                                               return l.kind != LookUp::Kind::clickElement &&
                                                      l.kind != LookUp::Kind::keyChoice;
                                           })
                            : lookUps.end();
    lookUps.insert(before, std::move(lookUp));
}

void InputMonitor::State::readControlsOf(const std::optional<WindowStack::Window>& window, QPointF point, std::size_t index) {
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

std::optional<ElementLocator::Element> InputMonitor::State::rememberedControl(std::size_t index, bool onPopup) const {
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

bool InputMonitor::State::mayBeOnOpenList(std::size_t index) const {
    if (index == 0 || index >= clicks.size()) return false;
    static const QStringList kOpeners = {QStringLiteral("AXPopUpButton"), QStringLiteral("AXComboBox"),
                                         QStringLiteral("AXMenuButton")};
    const RawClick& before = clicks[index - 1];
    const std::optional<ElementLocator::Element> opener = before.element ? before.element : rememberedControl(index - 1, false);
    if (!opener || !kOpeners.contains(opener->role.value_or(QString()))) return false;
    return std::none_of(keys.begin(), keys.end(), [&](const RawKey& key) {
        return key.host > before.host && key.host < clicks[index].host;
    });
}

std::optional<ElementLocator::Element> InputMonitor::State::boxUnderEntry(
    std::size_t index, const std::optional<ElementLocator::Element>& element) const {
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

std::optional<QString> InputMonitor::State::keyChoice(const LookUp& key) {
        const auto labelOf = [](const std::optional<ElementLocator::Element>& chosen) {
            return namesAControl(chosen) ? std::optional(chosen->label->trimmed()) : std::nullopt;
        };
        if (key.beforeChoice) {
            const double begun = RecordingClock::hostTime();
            const std::optional<QString> shown = labelOf(key.element());
            std::lock_guard lock(mutex);
            // Read only once a later key had gone down, the box may show the choice already:
            // nothing is known of what it showed before.
            const bool late = key.index < keys.size() &&
                              std::any_of(keys.begin() + std::ptrdiff_t(key.index) + 1, keys.end(),
                                          [&](const RawKey& later) { return later.host < begun; });
            qCDebug(inputLookUpLog, "key %zu: the drop-down showed %s before the choice%s", key.index,
                    qUtf8Printable(shown.value_or(QStringLiteral("nothing"))), late ? " (read after a later key)" : "");
            if (late)
                shownBeforeChoice.erase(key.opener);
            else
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
                qCDebug(inputLookUpLog, "key %zu: the list stayed open, no choice", key.index);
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
            qCDebug(inputLookUpLog, "key %zu choice at (%.0f, %.0f), read %d: %.3f s: %s", key.index, key.point.x(),
                    key.point.y(), read, RecordingClock::hostTime() - begun, qUtf8Printable(described(chosen)));
            if (label && label == last) return label;
            last = label;
            std::this_thread::sleep_for(std::chrono::duration<double>(kChoiceReadAgainSeconds));
        }
        return std::nullopt;
    }


bool InputMonitor::State::entryNamedAsItsBox(std::size_t index, const std::optional<ElementLocator::Element>& element) const {
    if (index == 0 || index >= clicks.size() || !element || element->role != QLatin1String("AXMenuItem") ||
        !namesAControl(element))
        return false;
    const std::optional<ElementLocator::Element>& opener = clicks[index - 1].element;
    return opener && opener->role == QLatin1String("AXPopUpButton") && opener->label &&
           opener->label->trimmed() == element->label->trimmed();
}

bool InputMonitor::State::boxUnderClosedList(std::size_t index, const std::optional<ElementLocator::Element>& element,
                                             double behind) const {
    static const QStringList kBoxes = {QStringLiteral("AXPopUpButton"), QStringLiteral("AXComboBox")};
    if (behind <= InputMonitor::kPressReadSeconds || index == 0 || index >= clicks.size() || !namesAControl(element) ||
        !kBoxes.contains(element->role.value_or(QString())))
        return false;
    const std::optional<ElementLocator::Element>& opener = clicks[index - 1].element;
    if (!opener || !kBoxes.contains(opener->role.value_or(QString()))) return false;
    return !(opener->label == element->label && opener->frame == element->frame);
}

void InputMonitor::State::keepUntilItsBoxIsRead(const LookUp& press, const std::optional<ElementLocator::Element>& element) {
    if (press.index > 0 && press.index < clicks.size() && !clicks[press.index - 1].element && element &&
        element->role == QLatin1String("AXMenuItem") && namesAControl(element))
        entriesBeforeTheirBox.insert_or_assign(press.index, press);
}

void InputMonitor::State::readAgainIfNamedAsItsBox(std::size_t opener) {
    const auto waiting = entriesBeforeTheirBox.find(opener + 1);
    if (waiting == entriesBeforeTheirBox.end() || !clicks[opener].element) return;
    LookUp entry = std::move(waiting->second);
    entriesBeforeTheirBox.erase(waiting);
    if (!entryNamedAsItsBox(entry.index, clicks[entry.index].element)) return;
    qCDebug(inputLookUpLog, "press %zu: read %s before the press that opened its list, which named that drop-down",
            entry.index, qUtf8Printable(described(clicks[entry.index].element)));
    clicks[entry.index].element.reset();
    journaled.changedClicks.push_back(entry.index);
    entry.fellBehind = true;
    if (stopped)
        queue(std::move(entry));
    else
        behind.push_back(std::move(entry));
}

void InputMonitor::State::noteRest(double host, QPointF point) {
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
        if (rest && rest->reading == reading) {
            rest->popup = popup;
            rest->window = window;
            rest->windowRead = RecordingClock::hostTime();
        }
        // The controls of the window it rests in are read once, after this rest's read.
        readControlsOf(window, point, clicks.size());
        // Look-ups of the application the pointer left give way.
        if (window && window->pid != pointerApp) pointerApp = window->pid;
    }
    lookUpsChanged.notify_all();
}

std::shared_ptr<RestReading> InputMonitor::State::restToRead() const {
    if (!rest || !rest->reading || rest->reading->stage != RestReading::Stage::waiting || !rest->reading->lookUp)
        return nullptr;
    return rest->reading;
}

bool InputMonitor::State::restBeingRead() const {
    return restToRead() || (rest && rest->reading && rest->reading->stage == RestReading::Stage::reading);
}

void InputMonitor::State::letRestGoFirst(std::unique_lock<std::mutex>& lock) {
    lookUpsChanged.wait(lock, [&] { return stopped || !restBeingRead(); });
}

void InputMonitor::State::readRests() {
    for (;;) {
        std::shared_ptr<RestReading> reading;
        ElementLocator::LookUp read;
        {
            std::unique_lock lock(mutex);
            restChanged.wait(lock, [&] { return stopped || restToRead(); });
            if (stopped) return;
            reading = restToRead();
            reading->stage = RestReading::Stage::reading;
            reading->begun = RecordingClock::hostTime();
            ++reading->attempts;
            read = reading->lookUp;
        }
        const double begun = RecordingClock::hostTime();
        std::optional<ElementLocator::Element> element = read();
        {
            std::lock_guard lock(mutex);
            const bool current = rest && rest->reading == reading;
            qCDebug(inputLookUpLog, "rest at (%.0f, %.0f) attempt %d: read %.3f s: %s%s", reading->point.x(),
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

std::shared_ptr<RestReading> InputMonitor::State::restEndedBy(double host, QPointF point) {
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

void InputMonitor::State::nameClickFromRest(const RestReading& reading) {
    if (reading.click && reading.stage == RestReading::Stage::read && namesAControl(reading.element) &&
        !clicks[*reading.click].element && reading.begun <= clicks[*reading.click].host) {
        const std::optional<ElementLocator::Element> box = boxUnderEntry(*reading.click, reading.element);
        if (box)
            qCDebug(inputLookUpLog, "press %zu: the rest read %s, which no press had opened; its drop-down %s",
                    *reading.click, qUtf8Printable(described(reading.element)), qUtf8Printable(described(box)));
        clicks[*reading.click].element = box ? box : reading.element;
        journaled.changedClicks.push_back(*reading.click);
        readAgainIfNamedAsItsBox(*reading.click);
    }
}

bool InputMonitor::State::joinedLate(LookUp& press, const std::optional<ElementLocator::Element>& element, bool later) {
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

bool InputMonitor::State::pointerLeft(const LookUp& press) const {
    return !stopped && press.app != 0 && pointerApp != 0 && pointerApp != press.app;
}

std::optional<ElementLocator::Element> InputMonitor::State::pressedElement(const LookUp& press, bool& later, bool& atRest) {
    double behind = 0;
    bool mayGiveWay = false;
    {
        std::unique_lock lock(mutex);
        if (press.rest)
            lookUpsChanged.wait(lock, [&] { return press.rest->stage != RestReading::Stage::reading; });
        behind = RecordingClock::hostTime() - clicks[press.index].host;
        if (press.rest && press.rest->stage == RestReading::Stage::read && namesAControl(press.rest->element)) {
            if (press.rest->begun <= clicks[press.index].host) {
                qCDebug(inputLookUpLog, "press %zu at (%.0f, %.0f): %.3f s behind, the rest's %s", press.index,
                        press.point.x(), press.point.y(), behind, qUtf8Printable(described(press.rest->element)));
                atRest = true;
                return press.rest->element;
            }
            qCDebug(inputLookUpLog, "press %zu: the rest's %s was read %.3f s after the press", press.index,
                    qUtf8Printable(described(press.rest->element)), press.rest->begun - clicks[press.index].host);
        }
        // Handed on after its effect, it is named by what was read before it, or not at all.
        if (press.screenAfter) {
            std::optional<ElementLocator::Element> control =
                rememberedControl(press.index, press.onPopup || mayBeOnOpenList(press.index));
            qCDebug(inputLookUpLog, "press %zu at (%.0f, %.0f): handed on late, %s%s", press.index, press.point.x(),
                    press.point.y(), control ? "its window's " : "nothing read before it",
                    control ? qUtf8Printable(described(control)) : "");
            atRest = true;
            return control;
        }
        // A read now would come after the press's effect, and hold the bus from the reads
        // still in time: the control read in its window before names it.
        if (behind > kPressReadSeconds || press.fellBehind) {
            if (std::optional<ElementLocator::Element> control =
                    rememberedControl(press.index, press.onPopup || mayBeOnOpenList(press.index))) {
                qCDebug(inputLookUpLog, "press %zu at (%.0f, %.0f): %.3f s behind, its window's %s", press.index,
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
        qCDebug(inputLookUpLog, "press %zu attempt %d%s at (%.0f, %.0f): %.3f s behind, read %.3f s: %s%s", press.index,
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

std::deque<InputMonitor::State::LookUp>::iterator InputMonitor::State::readyBehind(double host, std::optional<double>& earliest) {
    for (auto it = behind.end(); it != behind.begin();) {
        --it;
        if (pointerLeft(*it)) continue; // woken when the pointer moves on again
        if (it->notBefore <= host) return it;
        earliest = std::min(earliest.value_or(it->notBefore), it->notBefore);
    }
    return behind.end();
}

void InputMonitor::State::runLookUps() {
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
            bool atRest = false;
            const double began = RecordingClock::hostTime();
            std::optional<ElementLocator::Element> element = pressedElement(next, later, atRest);
            const bool lateJoined = joinedLate(next, element, later);
            std::lock_guard lock(mutex);
            if (!later && entryNamedAsItsBox(next.index, element)) {
                qCDebug(inputLookUpLog, "press %zu: read %s, the drop-down it chose from", next.index,
                        qUtf8Printable(described(element)));
                element.reset();
            }
            if (!later) {
                if (std::optional<ElementLocator::Element> box = boxUnderEntry(next.index, element)) {
                    qCDebug(inputLookUpLog, "press %zu: read %s, which no press had opened; its drop-down %s", next.index,
                            qUtf8Printable(described(element)), qUtf8Printable(described(box)));
                    element = std::move(box);
                }
            }
            if (!later && !namesAControl(element)) {
                if (std::optional<ElementLocator::Element> control =
                        rememberedControl(next.index, next.onPopup || mayBeOnOpenList(next.index))) {
                    qCDebug(inputLookUpLog, "press %zu: read %s, its window's control read before: %s", next.index,
                            qUtf8Printable(described(element)), qUtf8Printable(described(control)));
                    element = std::move(control);
                }
            }
            // Nothing of the moment of the press is known then: it stays unnamed (the picture
            // may name it), never named after what its list covered.
            bool closedList = false;
            if (!later && !atRest && next.index < clicks.size() &&
                boxUnderClosedList(next.index, element, began - clicks[next.index].host)) {
                qCDebug(inputLookUpLog, "press %zu: read %s after the list it chose from closed", next.index,
                        qUtf8Printable(described(element)));
                element.reset();
                closedList = true;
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
            const bool again = !closedList && !namesAControl(element) && next.attempt < kLookUpAttempts;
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
                qCDebug(inputLookUpLog, "controls of the window at (%.0f, %.0f), attempt %d: read %.3f s: %s", next.point.x(),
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
                    qCDebug(inputLookUpLog, "  %s at (%.0f, %.0f) %.0fx%.0f", qUtf8Printable(described(control)), frame.x(),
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
            qCDebug(inputLookUpLog, "typing spot of key %zu: read %.3f s: %s", next.index, RecordingClock::hostTime() - begun,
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

} // namespace vistrel
