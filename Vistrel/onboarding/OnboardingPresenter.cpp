#include "Vistrel/onboarding/OnboardingPresenter.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/windows/AboveOwnPanels.h"
#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/onboarding/OnboardingSheet.h"
#include "Vistrel/services/AppState.h"

#include <QTimer>

namespace vistrel {

OnboardingPresenter::OnboardingPresenter(AppState& state, Permissions& permissions, OnboardingTrial::Services trial,
                                         std::function<QWidget*()> host, QObject* parent)
    : QObject(parent), state_(state), permissions_(permissions), trial_(std::move(trial)), host_(std::move(host)) {
    // The Hub comes to the front after a trial take; the tour stays over it.
    if (trial_.showHub)
        trial_.showHub = [self = QPointer<OnboardingPresenter>(this), showHub = std::move(trial_.showHub)] {
            showHub();
            if (!self || !self->sheet_) return;
            AboveOwnPanels::join(*self->sheet_);
            self->sheet_->show();
            self->sheet_->raise();
            self->sheet_->activateWindow();
        };
    connect(&state_, &AppState::showOnboardingChanged, this, &OnboardingPresenter::follow);
    // At launch the Hub comes up first; the tour then opens over it.
    QTimer::singleShot(0, this, &OnboardingPresenter::follow);
}

OnboardingPresenter::~OnboardingPresenter() {
    delete sheet_.data();
}

void OnboardingPresenter::follow() {
    if (!state_.showOnboarding()) {
        if (sheet_) {
            sheet_->hide();
            sheet_->deleteLater();
        }
        sheet_ = nullptr;
        return;
    }
    if (sheet_) {
        sheet_->raise();
        sheet_->activateWindow();
        return;
    }
    const OnboardingIntro::Motion motion = AccessibilityFlags::shared().reduceMotion() ? OnboardingIntro::Motion::reduced
                                                                                        : OnboardingIntro::Motion::full;
    QWidget* host = host_ ? host_() : nullptr;
    sheet_ = new OnboardingSheet(state_, permissions_, trial_, motion, host);
    // Over the middle of the Hub, and inside the screen's usable area.
    WindowScreenFitter::centre(sheet_, host);
    WindowScreenFitter::attach(sheet_);
    AboveOwnPanels::join(*sheet_);
    sheet_->open();
}

} // namespace vistrel
