#pragma once

// Asks the user whether an outside request may go ahead. Main thread only; may run a modal
// dialog inside the call.

#include <QString>

namespace vistrel {

class ConsentPrompt {
public:
    virtual ~ConsentPrompt() = default;
    // True only when the user chose `action`; "Don't Allow", Escape and closing answer false.
    virtual bool confirm(const QString& message, const QString& action) = 0;
};

} // namespace vistrel
