#include "Vistrel/onboarding/OnboardingSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/onboarding/OnboardingPermissions.h"
#include "Vistrel/onboarding/OnboardingProgress.h"
#include "Vistrel/onboarding/OnboardingTryIt.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Permissions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

OnboardingSheet::OnboardingSheet(AppState& state, Permissions& permissions, OnboardingTrial::Services trial,
                                 OnboardingIntro::Motion motion, QWidget* parent)
    : QDialog(parent), state_(state), permissions_(permissions), motion_(motion),
      trial_(OnboardingTrial::make(std::move(trial))) {
    setObjectName(QStringLiteral("onboarding"));
    setWindowTitle(tr("Welcome to Vistrel"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(kSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    stepArea_ = new QVBoxLayout;
    stepArea_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(stepArea_, 1);
    divider_ = new QWidget(this);
    divider_->setObjectName(QStringLiteral("onboarding.divider"));
    divider_->setFixedHeight(1);
    column->addWidget(divider_);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(20, 14, 20, 14);
    footer->setSpacing(10);
    leading_ = new QHBoxLayout;
    leading_->setSpacing(10);
    footer->addLayout(leading_);
    footer->addStretch(1);
    progress_ = new OnboardingProgress(3, this);
    footer->addWidget(progress_, 0, Qt::AlignVCenter);
    footer->addStretch(1);
    trailing_ = new QHBoxLayout;
    trailing_->setSpacing(10);
    footer->addLayout(trailing_);
    column->addLayout(footer);
    ThemeContext::follow(this, ThemeScope::hub);
    showStep();
}

OnboardingSheet::~OnboardingSheet() = default;

OnboardingTryIt* OnboardingSheet::tryIt() const {
    return qobject_cast<OnboardingTryIt*>(stepView_);
}

void OnboardingSheet::goTo(Step step) {
    if (step == step_) return;
    step_ = step;
    showStep();
}

void OnboardingSheet::goBack() {
    if (step_ == Step::tryIt) return goTo(Step::permissions);
    if (step_ == Step::permissions) goTo(Step::intro);
}

void OnboardingSheet::finish() {
    state_.finishOnboarding();
    QDialog::done(QDialog::Accepted);
}

void OnboardingSheet::openSample() {
    finish();
    // After the sheet has gone: the sample opens in a Studio window of its own.
    QTimer::singleShot(0, &state_, [state = &state_] { state->openSampleProject(); });
}

void OnboardingSheet::reject() {
    // Closing the window skips the tour, as "Skip for now" does.
    finish();
}

VButton* OnboardingSheet::footerButton(const QString& text, int kind, const QString& id) {
    auto* button = new VButton(text, VButton::Kind(kind), this);
    button->setObjectName(id);
    return button;
}

void OnboardingSheet::showStep() {
    // Each step's view is made anew when it shows; leaving one stops whatever it was doing.
    const auto drop = [](QWidget* widget) {
        widget->hide();
        widget->deleteLater();
    };
    if (stepView_) drop(stepView_);
    for (QHBoxLayout* row : {leading_, trailing_})
        while (QLayoutItem* item = row->takeAt(0)) {
            if (QWidget* widget = item->widget()) drop(widget);
            delete item;
        }
    const auto add = [this](QHBoxLayout* row, const QString& text, VButton::Kind kind, const QString& id,
                            auto action) {
        VButton* button = footerButton(text, int(kind), id);
        connect(button, &QAbstractButton::clicked, this, action);
        row->addWidget(button);
        // At once, not when the layout gets round to it: the footer answers keys right away.
        button->show();
        return button;
    };
    switch (step_) {
    case Step::intro: {
        auto* intro = new OnboardingIntro(motion_, this);
        connect(intro, &OnboardingIntro::finished, this, [this] { introFinished_ = true; });
        connect(intro, &OnboardingIntro::tapped, this, [this] { goTo(Step::permissions); });
        stepView_ = intro;
        add(leading_, tr("Skip for now"), VButton::Kind::ghost, QStringLiteral("onboarding.skip"), &OnboardingSheet::finish);
        add(trailing_, tr("Continue"), VButton::Kind::primary, QStringLiteral("onboarding.continue"),
            [this] { goTo(Step::permissions); });
        break;
    }
    case Step::permissions: {
        stepView_ = new OnboardingPermissions(permissions_, {}, this);
        add(leading_, tr("Back"), VButton::Kind::ghost, QStringLiteral("onboarding.back"), &OnboardingSheet::goBack);
        add(trailing_, tr("Skip for now"), VButton::Kind::ghost, QStringLiteral("onboarding.skip"),
            &OnboardingSheet::finish);
        add(trailing_, tr("Continue"), VButton::Kind::primary, QStringLiteral("onboarding.continue"),
            [this] { goTo(Step::tryIt); });
        break;
    }
    case Step::tryIt: {
        auto* tryIt = new OnboardingTryIt(trial_, permissions_, this);
        connect(tryIt, &OnboardingTryIt::sampleRequested, this, &OnboardingSheet::openSample);
        stepView_ = tryIt;
        add(leading_, tr("Back"), VButton::Kind::ghost, QStringLiteral("onboarding.back"), &OnboardingSheet::goBack);
        VButton* skip = add(trailing_, tr("I'll explore myself"), VButton::Kind::ghost,
                            QStringLiteral("onboarding.try.skip"), &OnboardingSheet::finish);
        skip->setToolTip(tr("Skip the try-it step and start using Vistrel"));
        add(trailing_, tr("Start using Vistrel"), VButton::Kind::primary, QStringLiteral("onboarding.finish"),
            &OnboardingSheet::finish);
        break;
    }
    }
    stepArea_->addWidget(stepView_, 1);
    stepView_->show();
    progress_->setCurrent(int(step_));
    update();
}

void OnboardingSheet::primaryAction() {
    switch (step_) {
    case Step::intro: return goTo(Step::permissions);
    case Step::permissions: return goTo(Step::tryIt);
    case Step::tryIt: return finish();
    }
}

void OnboardingSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // While the welcome still plays, Escape only skips the welcome.
        if (step_ == Step::intro && !introFinished_) return goTo(Step::permissions);
        if (step_ != Step::tryIt) finish();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The request field takes Return itself (it asks Nilo), so it never reaches here.
        return primaryAction();
    default: QDialog::keyPressEvent(event);
    }
}

void OnboardingSheet::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    // Only what is repainted is filled: the intro's art repaints its own square many times a
    // second, and the glow filled over the whole sheet each time cost a share of a core.
    const QRect dirty = event->rect();
    painter.fillRect(dirty, ThemeContext::windowBackground(theme));
    painter.fillRect(dirty, VColor::window.color(theme.palette));
    const QPointF top(width() / 2.0, 0);
    QRadialGradient glow(top, 420);
    QColor violet = VColor::violet.color(theme.palette);
    const double strength = step_ == Step::intro ? 0.16 : 0.08;
    violet.setAlphaF(float(violet.alphaF() * strength));
    glow.setColorAt(10.0 / 420, violet);
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(dirty, glow);
    painter.fillRect(divider_->geometry(), VColor::line.color(theme.palette));
}

} // namespace vistrel
