#pragma once

// The calls every AT-SPI look-up is made of, within the time the look-up has: one look-up runs on
// a thread at a time, and the walks stop between calls once `outOfTime` says so. For the element
// locator's parts only.

#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <QLoggingCategory>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include <atspi/atspi.h>

namespace vistrel::atspi {

template <typename T> using GObjectPtr = AtspiSession::Ref<T>;

// The rests' waits for the bus, beside the monitor's lines of the same category.
Q_DECLARE_LOGGING_CATEGORY(lookUpLog)

// When the look-up running on this thread must end (none: never). The walks stop between calls
// once it has passed and the look-up answers nothing: the bus answers one call at a time, and an
// application too busy to answer would otherwise hold it from every other look-up.
extern thread_local std::optional<std::chrono::steady_clock::time_point> lookUpEnds;
// Set when a step of that look-up's walk down to the point got no answer (its application let the
// call time out): the walk stopped at an ancestor, which the look-up must not give for the element.
extern thread_local bool walkCutShort;
// The calls the look-up running on this thread has asked of libatspi (some it may answer from its
// cache): what a busy application has to answer for it.
extern thread_local int callsAsked;

bool outOfTime();

// Gives the look-up in this scope its time, and logs the calls it asked as `what` at `point`.
class LookUpTime {
public:
    LookUpTime(int milliseconds, const char* what, QPointF point);
    ~LookUpTime();
    LookUpTime(const LookUpTime&) = delete;
    LookUpTime& operator=(const LookUpTime&) = delete;

private:
    const char* what_;
    QPointF point_;
};

// While it lives, the look-up running on this thread ends between its calls once `wanted` no longer holds.
class WantedScope {
public:
    explicit WantedScope(const std::function<bool()>& wanted);
    ~WantedScope();
    WantedScope(const WantedScope&) = delete;
    WantedScope& operator=(const WantedScope&) = delete;
};

// Takes the string libatspi gave; none for an empty one.
std::optional<QString> text(gchar* value);
// Follows every call that may ask the application.
void clear(GError*& error);
// As `clear`, and an unanswered call cuts the look-up short.
void clearNotingUnanswered(GError*& error);
// The element's name, asked again while a busy application lets the call time out.
std::optional<QString> nameOf(AtspiAccessible* accessible);
bool contains(AtspiAccessible* accessible, QPointF point);
std::optional<QRectF> frameOf(AtspiAccessible* accessible);
bool hasState(AtspiAccessible* accessible, AtspiStateType state);
AtspiRole roleOfAccessible(AtspiAccessible* accessible);
// The "AX…" word of the element's role.
QString roleOf(AtspiAccessible* accessible);
std::optional<QString> applicationName(AtspiAccessible* accessible);
// The caret's box on screen.
std::optional<QRectF> caretOf(AtspiAccessible* accessible);

} // namespace vistrel::atspi
