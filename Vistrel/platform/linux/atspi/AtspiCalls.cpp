#include "Vistrel/platform/linux/atspi/AtspiCalls.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include <chrono>

#include <atspi/atspi.h>

namespace vistrel::atspi {

Q_LOGGING_CATEGORY(lookUpLog, "vistrel.lookups", QtWarningMsg)

thread_local std::optional<std::chrono::steady_clock::time_point> lookUpEnds;
thread_local bool walkCutShort = false;

namespace {
// While set, the look-up running on this thread ends between its calls once it is no longer wanted.
thread_local const std::function<bool()>* stillWanted = nullptr;

} // namespace
thread_local int callsAsked = 0;

bool outOfTime() {
    return walkCutShort || (lookUpEnds && std::chrono::steady_clock::now() > *lookUpEnds) ||
           (stillWanted && !(*stillWanted)());
}

LookUpTime::LookUpTime(int milliseconds, const char* what, QPointF point) : what_(what), point_(point) {
    lookUpEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    walkCutShort = false;
    callsAsked = 0;
}

LookUpTime::~LookUpTime() {
    qCDebug(lookUpLog, "%s at (%.0f, %.0f): %d calls", what_, point_.x(), point_.y(), callsAsked);
    lookUpEnds.reset();
    walkCutShort = false;
}

WantedScope::WantedScope(const std::function<bool()>& wanted) {
    stillWanted = &wanted;
}

WantedScope::~WantedScope() {
    stillWanted = nullptr;
}

std::optional<QString> text(gchar* value) {
    std::optional<QString> result;
    if (value && *value) result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

// Follows every call that may ask the application.
void clear(GError*& error) {
    ++callsAsked;
    if (error) g_error_free(error);
    error = nullptr;
}

// A call of the look-up that got no answer leaves what it read incomplete: the look-up answers
// nothing, and is tried again, rather than something that call would have told apart.
void clearNotingUnanswered(GError*& error) {
    if (error && lookUpEnds) walkCutShort = true;
    clear(error);
}

// The element's name. A call its application let time out is asked again while the look-up has
// time, as a busy application answers the next one often enough: a control read without its name
// would be named after its role alone ("Toggle the checkbox"). Still unanswered, the look-up is
// cut short and tried again as a whole.
std::optional<QString> nameOf(AtspiAccessible* accessible) {
    constexpr int kNameCalls = 3;
    for (int call = 1;; ++call) {
        GError* error = nullptr;
        const auto begun = std::chrono::steady_clock::now();
        gchar* value = atspi_accessible_get_name(accessible, &error);
        // A property call that got no reply gives an empty name and, unlike other calls, no
        // error: it is told from an empty name by having lasted the whole time-out.
        const bool unanswered =
            error || ((!value || !*value) &&
                      std::chrono::steady_clock::now() - begun >= std::chrono::milliseconds(AtspiSession::kTimeoutMs));
        std::optional<QString> name = text(value);
        clear(error);
        if (!unanswered) return name;
        if (call == kNameCalls || outOfTime()) break;
    }
    if (lookUpEnds) walkCutShort = true;
    return std::nullopt;
}

bool contains(AtspiAccessible* accessible, QPointF point) {
    GError* error = nullptr;
    AtspiComponent* component = atspi_accessible_get_component_iface(accessible);
    if (!component) return false;
    const bool inside =
        atspi_component_contains(component, int(point.x()), int(point.y()), ATSPI_COORD_TYPE_SCREEN, &error);
    clear(error);
    g_object_unref(component);
    return inside;
}

std::optional<QRectF> frameOf(AtspiAccessible* accessible) {
    std::optional<QRectF> frame;
    AtspiComponent* component = atspi_accessible_get_component_iface(accessible);
    if (!component) return frame;
    GError* error = nullptr;
    if (AtspiRect* extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
        if (extents->width > 0 && extents->height > 0)
            frame = QRectF(extents->x, extents->y, extents->width, extents->height);
        g_free(extents);
    }
    clear(error);
    g_object_unref(component);
    return frame;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state) {
    ++callsAsked;
    GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), state);
}

AtspiRole roleOfAccessible(AtspiAccessible* accessible) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    clear(error);
    return role;
}

// The caret's box on screen; a caret after the last character takes that character's right edge.
std::optional<QRectF> caretOf(AtspiAccessible* accessible) {
    AtspiText* text = atspi_accessible_get_text_iface(accessible);
    if (!text) return std::nullopt;
    GError* error = nullptr;
    std::optional<QRectF> caret;
    const int offset = atspi_text_get_caret_offset(text, &error);
    clear(error);
    const auto extentsAt = [&](int at) -> std::optional<QRectF> {
        std::optional<QRectF> box;
        if (AtspiRect* r = atspi_text_get_character_extents(text, at, ATSPI_COORD_TYPE_SCREEN, &error)) {
            if (r->height > 0) box = QRectF(r->x, r->y, std::max(1, r->width), r->height);
            g_free(r);
        }
        clear(error);
        return box;
    };
    if (offset >= 0) {
        caret = extentsAt(offset);
        if (!caret && offset > 0) {
            if (const std::optional<QRectF> before = extentsAt(offset - 1))
                caret = QRectF(before->right(), before->top(), 1, before->height());
        }
    }
    g_object_unref(text);
    return caret;
}

QString roleOf(AtspiAccessible* accessible) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    clear(error);
    return AtspiElementLocator::roleWord(int(role));
}

std::optional<QString> applicationName(AtspiAccessible* accessible) {
    GError* error = nullptr;
    std::optional<QString> name;
    if (GObjectPtr<AtspiAccessible> application{atspi_accessible_get_application(accessible, &error)})
        name = text(atspi_accessible_get_name(application.get(), &error));
    clear(error);
    return name;
}

} // namespace vistrel::atspi
