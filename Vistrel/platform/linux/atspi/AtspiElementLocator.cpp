#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "Vistrel/platform/linux/atspi/AtspiApplications.h"
#include "Vistrel/platform/linux/atspi/AtspiCalls.h"
#include "Vistrel/platform/linux/atspi/AtspiControls.h"
#include "Vistrel/platform/linux/atspi/AtspiDropdowns.h"
#include "Vistrel/platform/linux/atspi/AtspiSession.h"
#include "Vistrel/platform/linux/atspi/AtspiWindowSearch.h"

#include <QLineF>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include <atspi/atspi.h>

namespace vistrel {

using namespace atspi;

QString AtspiElementLocator::roleWord(int atspiRole) {
    switch (AtspiRole(atspiRole)) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return QStringLiteral("AXButton");
    case ATSPI_ROLE_CHECK_BOX:
        return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_PAGE_TAB:
        return QStringLiteral("AXRadioButton");
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
        return QStringLiteral("AXStaticText");
    case ATSPI_ROLE_IMAGE:
    case ATSPI_ROLE_ICON:
        return QStringLiteral("AXImage");
    case ATSPI_ROLE_LINK:
        return QStringLiteral("AXLink");
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return QStringLiteral("AXMenuItem");
    case ATSPI_ROLE_MENU:
        return QStringLiteral("AXMenu");
    case ATSPI_ROLE_MENU_BAR:
        return QStringLiteral("AXMenuBar");
    case ATSPI_ROLE_TABLE_CELL:
        return QStringLiteral("AXCell");
    case ATSPI_ROLE_TABLE_ROW:
    case ATSPI_ROLE_LIST_ITEM:
        return QStringLiteral("AXRow");
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
        return QStringLiteral("AXTextField");
    case ATSPI_ROLE_TEXT:
        return QStringLiteral("AXTextArea");
    case ATSPI_ROLE_COMBO_BOX:
        return QStringLiteral("AXComboBox");
    case ATSPI_ROLE_SLIDER:
        return QStringLiteral("AXSlider");
    case ATSPI_ROLE_LIST:
        return QStringLiteral("AXList");
    case ATSPI_ROLE_TABLE:
        return QStringLiteral("AXTable");
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_TREE_TABLE:
        return QStringLiteral("AXOutline");
    case ATSPI_ROLE_TOOL_BAR:
        return QStringLiteral("AXToolbar");
    case ATSPI_ROLE_SCROLL_BAR:
        return QStringLiteral("AXScrollBar");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
        return QStringLiteral("AXWindow");
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SECTION:
        return QStringLiteral("AXGroup");
    default:
        return QStringLiteral("AXUnknown");
    }
}

bool AtspiElementLocator::isAvailable() {
    return AtspiSession::enabled();
}

void AtspiElementLocator::exposeTrees() {
    const std::lock_guard lock(exposureMutex_);
    if (exposures_++ > 0) return;
    if (AtspiSession::status("IsEnabled").value_or(false)) return;
    switchedOn_ = AtspiSession::setStatus("IsEnabled", true);
}

void AtspiElementLocator::restoreTrees() {
    const std::lock_guard lock(exposureMutex_);
    if (exposures_ == 0 || --exposures_ > 0 || !switchedOn_) return;
    switchedOn_ = false;
    // A screen reader started during the take needs it on.
    if (AtspiSession::status("ScreenReaderEnabled").value_or(false)) return;
    AtspiSession::setStatus("IsEnabled", false);
}

ElementLocator::LookUp AtspiElementLocator::pressedAt(QPointF point) {
    std::optional<WindowStack::Window> top;
    std::optional<Press> opener;
    const std::uint64_t press = ++presses_;
    if (windows_) top = windows_->topmostAt(point.toPoint());
    {
        // A press handled late on a busy desktop finds its effect on the screen already: the list
        // it chose from closed, or the list it opened drawn over the box.
        const std::lock_guard lock(restMutex_);
        top = pressedWindow(point, std::move(top), rested_);
        rested_.reset();
        if (top && top->popup)
            opener = lastPress_;
        else if (top)
            lastPress_ = Press{point, *top};
        else
            lastPress_.reset();
    }
    return [this, point, top, opener, press] { return elementAt(point, top, {}, opener, press); };
}

ElementLocator::LookUp AtspiElementLocator::restingAt(QPointF point, std::function<bool()> stillResting) {
    std::optional<WindowStack::Window> top;
    if (windows_) top = windows_->topmostAt(point.toPoint());
    {
        const std::lock_guard lock(restMutex_);
        rested_.reset();
        if (top) rested_ = Rest{point, *top};
    }
    return [this, point, top, stillResting = std::move(stillResting)] { return elementAt(point, top, stillResting); };
}

std::optional<WindowStack::Window> AtspiElementLocator::pressedWindow(QPointF point,
                                                                     std::optional<WindowStack::Window> top,
                                                                     const std::optional<Rest>& rested) {
    if (!rested || QLineF(rested->point, point).length() > kRestedDistance) return top;
    const bool popupNow = top && top->popup;
    if (rested->window.popup != popupNow) return rested->window;
    return top;
}

std::optional<ElementLocator::Element> AtspiElementLocator::elementAt(QPointF point) {
    return pressedAt(point)();
}

std::optional<ElementLocator::Element> AtspiElementLocator::readWhile(const LookUp& lookUp,
                                                                     const std::function<bool()>& wanted) {
    const WantedScope scope(wanted);
    return lookUp();
}

std::optional<WindowStack::Window> AtspiElementLocator::topWindowAt(QPointF point) {
    if (!windows_) return std::nullopt;
    return windows_->topmostAt(point.toPoint(), WindowStack::Layer::applications);
}

ElementLocator::LookUp AtspiElementLocator::chosenAt(QPointF point) {
    std::optional<WindowStack::Window> top;
    if (windows_) top = windows_->topmostAt(point.toPoint(), WindowStack::Layer::applications);
    return [this, point, top]() -> std::optional<Element> {
        if (!isAvailable() || !AtspiSession::ready() || (top && top->pid <= 0)) return std::nullopt;
        const std::lock_guard lock(AtspiSession::mutex());
        const LookUpTime time(kLookUpBudgetMs, "key choice", point);
        Target target;
        if (top) target = {top->pid, top->frame, false};
        const GObjectPtr<AtspiAccessible> box = deepestAt(point, target);
        if (!box || outOfTime() || roleOfAccessible(box.get()) != ATSPI_ROLE_COMBO_BOX ||
            hasState(box.get(), ATSPI_STATE_EDITABLE))
            return std::nullopt;
        Element chosen;
        chosen.role = QStringLiteral("AXMenuItem");
        chosen.label = chosenEntry(box.get());
        chosen.app = applicationName(box.get());
        if (outOfTime() || !chosen.label) return std::nullopt;
        return chosen;
    };
}

bool AtspiElementLocator::listOpen(std::int64_t processID) {
    if (!windows_) return false;
    for (const WindowStack::Window& window : windows_->bottomToTop())
        if (window.popup && window.pid == processID) return true;
    return false;
}

bool AtspiElementLocator::popupAt(QPointF point) {
    if (!windows_) return false;
    const std::optional<WindowStack::Window> top = windows_->topmostAt(point.toPoint());
    return top && top->popup;
}

std::optional<ElementLocator::Element> AtspiElementLocator::elementAt(QPointF point,
                                                                     const std::optional<WindowStack::Window>& top,
                                                                     const std::function<bool()>& stillResting,
                                                                     const std::optional<Press>& opener,
                                                                     std::optional<std::uint64_t> press) {
    const bool atRest = bool(stillResting);
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    // A later press has come since this one: its effect may lie at the point now.
    const bool laterPress = press && presses_.load() != *press;
    // Another list lies over the point now than the one pressed in (a later press opened
    // another drop-down's there): the press's own list has gone, and only its drop-down tells.
    bool listGone = false;
    if (laterPress && top && top->popup && windows_) {
        const std::optional<WindowStack::Window> now = windows_->topmostAt(point.toPoint());
        listGone = now && now->popup && (now->id != top->id || now->frame != top->frame);
        if (listGone)
            qCDebug(lookUpLog, "(%.0f, %.0f): read after a later press, another list lies there", point.x(), point.y());
    }
    Target target;
    if (top) {
        // A window that does not say whose it is could be anyone's: nothing is named then.
        if (top->pid <= 0) {
            qCDebug(lookUpLog, "(%.0f, %.0f): the window on top says no process", point.x(), point.y());
            return std::nullopt;
        }
        target = {top->pid, top->frame, top->popup};
    }
    // Read ahead of a press, the element is worth something only while no press can have come
    // since: the bus is waited for while the pointer rests, and given up once it does not.
    std::unique_lock lock(AtspiSession::mutex(), std::defer_lock);
    if (!atRest) {
        lock.lock();
    } else {
        const auto waited = [begun = std::chrono::steady_clock::now()] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        };
        while (!lock.try_lock_for(std::chrono::milliseconds(kRestBusWaitMs)))
            if (!stillResting()) {
                qCDebug(lookUpLog, "rest at (%.0f, %.0f): the bus was busy for the %.3f s it lasted", point.x(), point.y(),
                        waited());
                return std::nullopt;
            }
        if (!stillResting()) return std::nullopt;
        if (waited() > 0.05) qCDebug(lookUpLog, "rest at (%.0f, %.0f): waited %.3f s for the bus", point.x(), point.y(), waited());
    }
    const LookUpTime time(kLookUpBudgetMs, atRest ? "rest read" : "press read", point);
    GObjectPtr<AtspiAccessible> element;
    bool chosenOfDropdown = false;
    if (target.popup) {
        // A pop-up listed among the application's windows is read as one; else the point lies
        // in it, not in the window beneath.
        WindowFound found = listGone ? WindowFound{} : windowAt(point, target);
        const AtspiAccessible* listed = found.window.get();
        if (found.window && found.distance <= kSameFrameDistance)
            element = deepestFrom(std::move(found.window), point);
        // A listed pop-up with nothing inside it (a browser draws a <select>'s open list from the
        // page, whose tree holds the entries) is read as one that is not listed. Read after a
        // later press, a list read so belongs to the drop-down whose press opened it, or to none.
        if (!listGone && (!element || element.get() == listed)) {
            const std::optional<QPointF> owner = opener ? std::optional(opener->point) : std::nullopt;
            PopupElement inside = popupElementAt(point, *target.processID, target.frame.value_or(QRect()), atRest,
                                                 laterPress ? std::optional<PopupOwner>(PopupOwner{owner}) : std::nullopt);
            if (inside.element) {
                element = std::move(inside.element);
                chosenOfDropdown = inside.chosenOfDropdown;
            }
        }
        // Read once the list had closed and a later press had moved the focus on (a busy
        // desktop), what lies at the point now is the page beneath: the drop-down whose press
        // opened the list shows the entry chosen.
        if (opener && !chosenOfDropdown && !outOfTime() && !(element && inEntry(element.get()))) {
            GObjectPtr<AtspiAccessible> box = deepestAt(opener->point, {opener->window.pid, opener->window.frame});
            if (box && roleOfAccessible(box.get()) == ATSPI_ROLE_COMBO_BOX && !hasState(box.get(), ATSPI_STATE_EDITABLE)) {
                element = std::move(box);
                chosenOfDropdown = true;
            }
        }
    } else {
        WindowFound found = windowAt(point, target);
        const bool windowFound = bool(found.window);
        if (windowFound)
            element = deepestFrom(std::move(found.window), point);
        // Read after a later press, an entry of a drop-down's list at the point is that press's.
        if (laterPress && element && !outOfTime() && isEntry(element.get()) && inDropdownList(element.get())) {
            qCDebug(lookUpLog, "(%.0f, %.0f): read after a later press, a list's entry lies there", point.x(), point.y());
            return std::nullopt;
        }
        if (!windowFound && !outOfTime() && target.frame)
            qCDebug(lookUpLog, "(%.0f, %.0f): no window of process %lld at (%d, %d) %dx%d on the bus", point.x(), point.y(),
                    static_cast<long long>(*target.processID), target.frame->x(), target.frame->y(),
                    target.frame->width(), target.frame->height());
    }
    // A walk cut short found an ancestor at best.
    if (!element || outOfTime()) return std::nullopt;

    GError* error = nullptr;
    if (chosenOfDropdown) {
        Element chosen;
        chosen.role = QStringLiteral("AXMenuItem");
        chosen.label = chosenEntry(element.get());
        chosen.app = applicationName(element.get());
        if (outOfTime()) return std::nullopt;
        if (opener && chosen.label) {
            const std::lock_guard lock(restMutex_);
            if (lastDropdown_ && lastDropdown_->label == *chosen.label &&
                QLineF(lastDropdown_->point, opener->point).length() <= kRestedDistance)
                chosen.label.reset();
        }
        return chosen;
    }
    AtspiRole atspiRole = roleOfAccessible(element.get());
    // A browser's hit test may stop at a group around the point (a page's dialog, whose buttons
    // lie inside it): the smallest named control below that holds the point is what was pressed.
    if (isContainerRole(atspiRole) && !outOfTime()) {
        int budget = kContainerSearchNodes;
        if (GObjectPtr<AtspiAccessible> control = smallestControlAt(element.get(), point, budget)) {
            element = std::move(control);
            atspiRole = roleOfAccessible(element.get());
        }
        if (outOfTime()) return std::nullopt;
    }
    QString role = dropdownRole(element.get(), AtspiElementLocator::roleWord(int(atspiRole)));
    if (role == QLatin1String("AXStaticText") || role == QLatin1String("AXImage")) {
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
        clear(error);
        if (parent) {
            const QString parentRole = roleOf(parent.get());
            static const QStringList kActionRoles = {QStringLiteral("AXButton"), QStringLiteral("AXLink"),
                                                     QStringLiteral("AXMenuItem"), QStringLiteral("AXCell"),
                                                     QStringLiteral("AXRow")};
            if (kActionRoles.contains(parentRole)) {
                element = std::move(parent);
                role = parentRole;
            }
        }
    }

    Element result = named(element.get(), atspiRole, role);
    const bool dropdown = role == QLatin1String("AXPopUpButton");
    result.app = applicationName(element.get());
    if (outOfTime()) return std::nullopt;
    if (dropdown && result.label) {
        const std::lock_guard lock(restMutex_);
        lastDropdown_ = DropdownRead{point, *result.label};
    }
    return result;
}

std::optional<std::vector<ElementLocator::Element>> AtspiElementLocator::windowControls(
    QPointF point, const WindowStack::Window& window, const std::function<bool()>& wanted) {
    std::vector<Element> controls;
    if (window.pid <= 0 || window.popup) return controls;
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    const WantedScope scope(wanted);
    const std::lock_guard lock(AtspiSession::mutex());
    const LookUpTime time(kWindowControlsBudgetMs, "window controls", point);
    WindowFound found = windowAt(point, {window.pid, window.frame, false});
    if (outOfTime()) return std::nullopt;
    if (!found.window) return controls;
    const GObjectPtr<AtspiAccessible> root = documentOf(std::move(found.window));
    if (outOfTime()) return std::nullopt;
    std::optional<std::vector<GObjectPtr<AtspiAccessible>>> matches = controlsAsked(root.get(), kWindowControls);
    if (!matches) {
        int budget = kWindowSearchNodes;
        matches.emplace();
        controlsWalked(root.get(), budget, *matches);
        if (budget <= 0 && !outOfTime()) return controls;
    }
    if (int(matches->size()) > kWindowControls) return controls;
    for (const GObjectPtr<AtspiAccessible>& match : *matches) {
        if (outOfTime()) break;
        // A control outside the window (scrolled out of a page, a hidden menu's) is no press's.
        if (std::optional<Element> control = controlNamed(match.get(), roleOfAccessible(match.get()));
            control && control->frame->intersects(QRectF(window.frame)))
            controls.push_back(std::move(*control));
    }
    const std::optional<QString> app = applicationName(root.get());
    // A read cut short may have missed a control that lies over another's place.
    if (outOfTime()) return std::nullopt;
    for (Element& control : controls)
        control.app = app;
    return controls;
}

std::vector<ElementLocator::Element> AtspiElementLocator::elementsAt(QPointF point, qint64 processID,
                                                                     int limit) {
    std::vector<Element> chain;
    if (limit < 1 || !isAvailable() || !AtspiSession::ready()) return chain;
    std::lock_guard lock(AtspiSession::mutex());
    // Shorter calls for this look-up only; the lock keeps every other call out meanwhile.
    atspi_set_timeout(kChainTimeoutMs, kChainTimeoutMs);
    GObjectPtr<AtspiAccessible> element = deepestAt(point, {processID, std::nullopt});
    GError* error = nullptr;
    while (element && int(chain.size()) < limit) {
        const AtspiRole role = atspi_accessible_get_role(element.get(), &error);
        clear(error);
        if (role == ATSPI_ROLE_APPLICATION) break;
        Element found;
        found.role = roleWord(int(role));
        // A name of blanks says nothing: the description stands in.
        found.label = text(atspi_accessible_get_name(element.get(), &error));
        clear(error);
        if (!found.label || found.label->trimmed().isEmpty()) {
            found.label = text(atspi_accessible_get_description(element.get(), &error));
            clear(error);
        }
        if (found.label && found.label->trimmed().isEmpty()) found.label.reset();
        found.frame = frameOf(element.get());
        chain.push_back(std::move(found));
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
        clear(error);
        element = std::move(parent);
    }
    atspi_set_timeout(AtspiSession::kTimeoutMs, AtspiSession::kTimeoutMs);
    return chain;
}

std::optional<QRectF> AtspiElementLocator::typingSpot() {
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    std::lock_guard lock(AtspiSession::mutex());
    const LookUpTime time(kLookUpBudgetMs, "typing spot", QPointF());
    GObjectPtr<AtspiAccessible> window = activeWindow();
    if (!window) return std::nullopt;
    int budget = kFocusSearchNodes;
    GObjectPtr<AtspiAccessible> focused = focusedWithin(window.get(), budget);
    if (!focused) return std::nullopt;
    if (const std::optional<QRectF> caret = caretOf(focused.get())) return caret;
    return frameOf(focused.get());
}

bool AtspiElementLocator::applicationListed(std::int64_t processID) {
    if (processID <= 0 || !isAvailable() || !AtspiSession::ready()) return false;
    const std::lock_guard lock(AtspiSession::mutex());
    return bool(AtspiApplications::of(processID));
}

} // namespace vistrel
