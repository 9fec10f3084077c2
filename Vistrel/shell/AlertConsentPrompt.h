#pragma once

// The consent question as a warning dialog: "Allow this request?", the request's message, and
// the buttons "Don't Allow" (the default and the Escape button, so a stray Return or Escape
// never allows anything) and the action. Under user-interface tests it declines at once.

#include "Vistrel/shell/ConsentPrompt.h"

#include <functional>
#include <memory>

class QMessageBox;

namespace vistrel {

class AlertConsentPrompt final : public ConsentPrompt {
public:
    // `activate` brings the application to the front before the dialog shows.
    AlertConsentPrompt(bool uiTesting, std::function<void()> activate);

    bool confirm(const QString& message, const QString& action) override;

    // The dialog, not yet shown; its accept-role button is the action.
    static std::unique_ptr<QMessageBox> makeAlert(const QString& message, const QString& action);

private:
    bool uiTesting_;
    std::function<void()> activate_;
};

} // namespace vistrel
