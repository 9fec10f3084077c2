#include "Vistrel/hub/window/OrganizeStatusPill.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

namespace vistrel {

// A thin bar in the theme's violet.
class OrganizeProgressBar : public QWidget {
public:
    explicit OrganizeProgressBar(QWidget* parent) : QWidget(parent) {
        setFixedSize(60, 4);
        setAccessibleName(QString());
    }
    void setFraction(double fraction) {
        fraction_ = std::clamp(fraction, 0.0, 1.0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF track = QRectF(rect());
        QColor back = ThemeContext::color(this, VColor::violet);
        back.setAlphaF(0.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(track, 2, 2);
        if (fraction_ <= 0) return;
        painter.setBrush(ThemeContext::color(this, VColor::violet));
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * fraction_, track.height()),
                                2, 2);
    }

private:
    double fraction_ = 0;
};

namespace {

class PauseButton : public QToolButton {
public:
    explicit PauseButton(QWidget* parent) : QToolButton(parent) {
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(3, 3, -3, -3), QStringLiteral("pause.fill"),
                              ThemeContext::color(this, underMouse() ? VColor::text : VColor::muted));
    }
};

} // namespace

OrganizeStatusPill::OrganizeStatusPill(Organizer& organizer, QWidget* parent)
    : VCard({.fill = VColor::card, .radius = 10}, parent), organizer_(organizer) {
    setObjectName(QStringLiteral("hub.organize.status"));
    setToolTip(
        tr("Vistrel names, tags and summarises your shots and recordings on this computer, so search can "
           "find what's in them."));
    // The card's own padding is a panel's; the pill lays out its one row itself, closer in.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("sparkles"), 13, VColor::gold, this));
    status_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, this);
    status_->setObjectName(QStringLiteral("hub.organize.sentence"));
    // The sentence is short and always shown whole; the pill grows with it.
    status_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(status_);
    progress_ = new OrganizeProgressBar(this);
    row->addWidget(progress_);

    const VButton::Options compactGhost{.kind = VButton::Kind::ghost, .size = VButton::Size::compact};
    resume_ = new VButton(tr("Resume"), compactGhost, this);
    resume_->setObjectName(QStringLiteral("hub.organize.resume"));
    connect(resume_, &QAbstractButton::clicked, &organizer_, &Organizer::resume);
    row->addWidget(resume_);
    runNow_ = new VButton(tr("Run now"), compactGhost, this);
    runNow_->setObjectName(QStringLiteral("hub.organize.runNow"));
    runNow_->setToolTip(tr("Organise on battery too (Settings › Organise)"));
    connect(runNow_, &QAbstractButton::clicked, &organizer_, &Organizer::runNow);
    row->addWidget(runNow_);
    pause_ = new PauseButton(this);
    pause_->setObjectName(QStringLiteral("hub.organize.pause"));
    pause_->setToolTip(tr("Pause organising"));
    pause_->setAccessibleName(tr("Pause organising"));
    connect(pause_, &QAbstractButton::clicked, &organizer_, &Organizer::pause);
    row->addWidget(pause_);
    row->addStretch(1);
    row_ = row;

    connect(&organizer_, &Organizer::stateChanged, this, &OrganizeStatusPill::follow);
    follow();
}

bool OrganizeStatusPill::isShown(Organizer::Phase phase, int total) {
    return total > 0 && phase != Organizer::Phase::idle && phase != Organizer::Phase::off;
}

QString OrganizeStatusPill::sentence(Organizer::Phase phase, int done, int total) {
    if (!isShown(phase, total)) return {};
    switch (phase) {
    case Organizer::Phase::waitingForPower:
        return tr("Organising waits for power");
    case Organizer::Phase::waitingForTake:
        return tr("Organising waits while Vistrel records or exports");
    case Organizer::Phase::paused:
        return tr("Organising paused · %1 of %2").arg(done).arg(total);
    default:
        return tr("Organising %1 of %2…").arg(std::min(done + 1, total)).arg(total);
    }
}

void OrganizeStatusPill::follow() {
    const Organizer::Phase phase = organizer_.phase();
    const int done = organizer_.done(), total = organizer_.total();
    const bool shown = isShown(phase, total);
    setVisible(shown);
    if (!shown) return;
    const QString text = sentence(phase, done, total);
    status_->setText(text);
    status_->setMinimumWidth(status_->sizeHint().width());
    setAccessibleName(text);
    progress_->setFraction(double(done) / double(std::max(total, 1)));
    resume_->setVisible(phase == Organizer::Phase::paused);
    runNow_->setVisible(phase == Organizer::Phase::waitingForPower);
    pause_->setVisible(phase != Organizer::Phase::paused && phase != Organizer::Phase::waitingForPower);
    // Laid out now, so a longer sentence never draws over the bar until the next turn.
    row_->invalidate();
    row_->activate();
}

} // namespace vistrel
