#pragma once

// The welcome tour: a sheet of three steps over the Hub (a short animated welcome, the
// capabilities Vistrel uses, and small real tasks to try), with a footer of navigation buttons
// around the step indicator. Every way out ("Skip for now", "I'll explore myself", "Start
// using Vistrel", the sample project) finishes the tour, which the application state records
// so it opens by itself only until then. Each showing starts over at the welcome with a new
// trial. Main thread only.

#include "Vistrel/onboarding/OnboardingIntro.h"
#include "Vistrel/onboarding/OnboardingTrial.h"

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QVBoxLayout;

namespace vistrel {

class AppState;
class OnboardingProgress;
class OnboardingTryIt;
class Permissions;
class VButton;

class OnboardingSheet final : public QDialog {
    Q_OBJECT
public:
    enum class Step { intro, permissions, tryIt };
    static constexpr QSize kSize{700, 590};

    OnboardingSheet(AppState& state, Permissions& permissions, OnboardingTrial::Services trial,
                    OnboardingIntro::Motion motion, QWidget* parent = nullptr);
    ~OnboardingSheet() override;

    Step step() const { return step_; }
    void goTo(Step step);
    void goBack();
    // Marks the tour done and closes it.
    void finish();
    // Finishes, then opens the sample project.
    void openSample();

    // The current step's view and the footer's buttons, for tests and the screenshots.
    QWidget* stepView() const { return stepView_; }
    OnboardingTryIt* tryIt() const;
    OnboardingProgress* progress() const { return progress_; }
    OnboardingTrial& trial() const { return *trial_; }

    // Escape, Return and closing the window do what the step's buttons say.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showStep();
    VButton* footerButton(const QString& text, int kind, const QString& id);
    void primaryAction();

    AppState& state_;
    Permissions& permissions_;
    OnboardingIntro::Motion motion_;
    std::shared_ptr<OnboardingTrial> trial_;
    Step step_ = Step::intro;
    bool introFinished_ = false;
    QVBoxLayout* stepArea_;
    QWidget* stepView_ = nullptr;
    QWidget* divider_;
    QHBoxLayout* leading_;
    QHBoxLayout* trailing_;
    OnboardingProgress* progress_;
};

} // namespace vistrel
