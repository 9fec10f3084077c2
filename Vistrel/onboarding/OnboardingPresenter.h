#pragma once

// Shows the welcome tour over the Hub while the application state asks for it: at the first
// launch (until the tour was once finished or skipped) and whenever Help › Show Welcome Tour
// asks again. Each showing is a new sheet that starts at the welcome; the sheet goes when the
// state no longer asks for it. Main thread only.

#include "Vistrel/onboarding/OnboardingSheet.h"
#include "Vistrel/onboarding/OnboardingTrial.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace vistrel {

class AppState;
class Permissions;

class OnboardingPresenter final : public QObject {
    Q_OBJECT
public:
    // `host` answers the window the sheet goes over (the Hub).
    OnboardingPresenter(AppState& state, Permissions& permissions, OnboardingTrial::Services trial,
                        std::function<QWidget*()> host, QObject* parent = nullptr);
    ~OnboardingPresenter() override;

    // The sheet on screen; null while none shows.
    OnboardingSheet* sheet() const { return sheet_; }

private:
    void follow();

    AppState& state_;
    Permissions& permissions_;
    OnboardingTrial::Services trial_;
    std::function<QWidget*()> host_;
    QPointer<OnboardingSheet> sheet_;
};

} // namespace vistrel
