#include "Vistrel/recording/overlays/RecordingControlBarView.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/recording/overlays/TakeCommands.h"
#include "Vistrel/recording/overlays/TakeNotes.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

using Phase = RecordingController::Phase;

constexpr double kCalloutSize = 13;

QFont calloutFont(QFont::Weight weight) {
    QFont font = ThemeFonts::font(ThemeFonts::Family::system, kCalloutSize, weight);
    return font;
}

class StatusDot final : public QWidget {
public:
    explicit StatusDot(QWidget* parent) : QWidget(parent) { setFixedSize(10, 10); }
    void setPaused(bool paused) {
        if (paused_ == paused) return;
        paused_ = paused;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ThemePalette& palette = ThemeContext::of(this).palette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paused_ ? VColor::warning.color(palette)
                                  : VColor::hudRed.opacity(0.9).color(palette));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    bool paused_ = false;
};

class TimeText final : public QWidget {
public:
    explicit TimeText(QWidget* parent) : QWidget(parent) {
        setFixedSize(44, kHeightOfRow);
        setFont(calloutFont(QFont::DemiBold));
    }
    void setText(const QString& text) {
        if (text_ == text) return;
        text_ = text;
        update();
    }
    const QString& text() const { return text_; }
    static constexpr int kHeightOfRow = 20;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(VColor::text.color(ThemeContext::of(this).palette));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
};

class SymbolButton final : public QAbstractButton {
public:
    SymbolButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), symbol_(symbol) {
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    void setSymbol(const QString& symbol) {
        symbol_ = symbol;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ThemePalette& palette = ThemeContext::of(this).palette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double fill = isDown() ? 0.16 : underMouse() ? 0.12 : 0.08;
        painter.setBrush(VColor::text.opacity(fill).color(palette));
        painter.drawEllipse(QRectF(rect()));
        QColor ink = VColor::text.color(palette);
        if (!isEnabled()) ink.setAlphaF(ink.alphaF() * 0.4f);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(7, 7, -7, -7), symbol_, ink);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    QString symbol_;
};

class StopButton final : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(vistrel::StopButton)

public:
    explicit StopButton(QWidget* parent) : QAbstractButton(parent) {
        setText(tr("Stop"));
        setFont(calloutFont(QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {10 + kSymbol + 5 + metrics.horizontalAdvance(text()) + 10, metrics.height() + 10};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ThemePalette& palette = ThemeContext::of(this).palette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = VColor::coral.color(palette);
        if (isDown())
            fill = fill.darker(112);
        else if (underMouse())
            fill = fill.lighter(108);
        painter.setBrush(fill);
        const QRectF capsule(rect());
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        const QColor ink = VColor::onCoral.color(palette);
        const QRectF symbol(10, (height() - kSymbol) / 2.0, kSymbol, kSymbol);
        SymbolRegistry::paint(painter, symbol, QStringLiteral("stop.fill"), ink);
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(QRectF(symbol.right() + 5, 0, width() - symbol.right() - 5 - 10, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    static constexpr int kSymbol = 11;
};

class SavingText final : public QWidget {
public:
    explicit SavingText(QWidget* parent) : QWidget(parent) {
        setFont(calloutFont(QFont::Medium));
        setFixedHeight(20);
        setAccessibleName(text());
    }
    static QString text() { return QStringLiteral("Saving your recording…"); }
    QSize sizeHint() const override { return {QFontMetrics(font()).horizontalAdvance(text()) + 2, 20}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(VColor::text.color(ThemeContext::of(this).palette));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

QWidget* row(QWidget* parent, QHBoxLayout*& layout) {
    auto* widget = new QWidget(parent);
    layout = new QHBoxLayout(widget);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->setSpacing(10);
    return widget;
}

} // namespace

RecordingControlBarView::RecordingControlBarView(RecordingController& recorder, ShortcutLabel shortcutLabel,
                                                 ScriptRunner* scripts, QWidget* parent)
    : QWidget(parent), recorder_(recorder), shortcutLabel_(std::move(shortcutLabel)), scripts_(scripts) {
    setObjectName(QStringLiteral("controlBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* controls = new QWidget(this);
    controls->setFixedHeight(kHeight);
    column->addWidget(controls);
    rows_ = new QStackedLayout(controls);

    QHBoxLayout* recording = nullptr;
    rows_->addWidget(row(this, recording));
    dot_ = new StatusDot(this);
    time_ = new TimeText(this);
    pause_ = new SymbolButton(QStringLiteral("pause.fill"), this);
    restart_ = new SymbolButton(QStringLiteral("arrow.clockwise"), this);
    discard_ = new SymbolButton(QStringLiteral("trash"), this);
    stop_ = new StopButton(this);
    recording->addWidget(dot_);
    recording->addWidget(time_);
    recording->addStretch(1);
    recording->addWidget(pause_);
    recording->addWidget(restart_);
    recording->addWidget(discard_);
    recording->addWidget(stop_);
    restart_->setToolTip(tr("Restart take"));
    restart_->setAccessibleName(tr("Restart take"));

    QHBoxLayout* saving = nullptr;
    rows_->addWidget(row(this, saving));
    saving->addWidget(new VSpinner(16, this));
    saving->addWidget(new SavingText(this));
    saving->addStretch(1);

    notes_ = new QWidget(this);
    auto* notes = new QVBoxLayout(notes_);
    notes->setContentsMargins(14, 0, 14, 12); // in line with the row's dot
    notes->setSpacing(6);
    warning_ = new VLabel(QString(),
                          VLabel::Options{.size = 12,
                                          .weight = QFont::Medium,
                                          .color = VColor::warning,
                                          .overflow = VLabel::Overflow::wrap},
                          notes_);
    warning_->setObjectName(QStringLiteral("controlBar.keepUpWarning"));
    notes->addWidget(warning_);
    scriptRow_ = new QWidget(notes_);
    auto* script = new QHBoxLayout(scriptRow_);
    script->setContentsMargins(0, 0, 0, 0);
    script->setSpacing(10);
    scriptName_ = new VLabel(QString(), VLabel::Options{.size = 12, .color = VColor::muted}, scriptRow_);
    script->addWidget(scriptName_, 1);
    stopScript_ = new VLinkButton(tr("Stop script"), scriptRow_);
    stopScript_->setObjectName(QStringLiteral("controlBar.stopScript"));
    stopScript_->setToolTip(tr("Stop the script and discard its take"));
    script->addWidget(stopScript_);
    notes->addWidget(scriptRow_);
    column->addWidget(notes_);
    connect(stopScript_, &QAbstractButton::clicked, this, [this] {
        if (scripts_) scripts_->cancel();
    });
    connect(&recorder_, &RecordingController::keepUpWarningChanged, this, &RecordingControlBarView::refreshNotes);
    if (scripts_) connect(scripts_, &ScriptRunner::runningChanged, this, &RecordingControlBarView::refreshNotes);

    connect(pause_, &QAbstractButton::clicked, this, [this] { TakeCommands::togglePause(recorder_); });
    connect(restart_, &QAbstractButton::clicked, this, [this] { TakeCommands::restart(recorder_); });
    connect(discard_, &QAbstractButton::clicked, this, [this] { TakeCommands::discard(recorder_); });
    connect(stop_, &QAbstractButton::clicked, this,
            [this] { TakeCommands::stop(recorder_, StopMethod::appWindow); });
    connect(&recorder_, &RecordingController::stateChanged, this, &RecordingControlBarView::refresh);
    connect(&recorder_, &RecordingController::elapsedChanged, this, &RecordingControlBarView::refresh);
    refresh();
    refreshNotes();
}

bool RecordingControlBarView::showsSavingRow() const {
    return rows_->currentIndex() == 1;
}

bool RecordingControlBarView::showsNotes() const {
    return !notes_->isHidden();
}

int RecordingControlBarView::heightFor(int width) const {
    if (!showsNotes()) return kHeight;
    const QLayout* notes = notes_->layout();
    return kHeight + (notes->hasHeightForWidth() ? notes->totalHeightForWidth(width) : notes->totalSizeHint().height());
}

QString RecordingControlBarView::warningText() const {
    return warning_->isHidden() ? QString() : warning_->text();
}

void RecordingControlBarView::refreshNotes() {
    const TakeNotes notes = TakeNotes::of(recorder_, scripts_);
    if (notes == shownNotes_) return;
    shownNotes_ = notes;
    const QString warningText = notes.keepUpWarning.value_or(QString());
    warning_->setText(warningText);
    warning_->setAccessibleName(warningText);
    warning_->setHidden(!notes.keepUpWarning);
    scriptName_->setText(notes.script.value_or(QString()));
    scriptRow_->setHidden(!notes.script);
    notes_->setHidden(!notes.any());
    emit notesChanged();
}

void RecordingControlBarView::refresh() {
    const Phase phase = recorder_.state().phase;
    rows_->setCurrentIndex(phase == Phase::finishing ? 1 : 0);
    const bool paused = phase == Phase::paused;
    static_cast<StatusDot*>(dot_)->setPaused(paused);
    const QString time = clockText(recorder_.elapsed());
    static_cast<TimeText*>(time_)->setText(time);
    time_->setAccessibleName(paused ? QStringLiteral("Paused at ") + time
                                     : QStringLiteral("Recording, ") + time);

    const QString label =
        shortcutLabel_ ? shortcutLabel_(HotKeys::Action::togglePause) : QStringLiteral("—");
    static_cast<SymbolButton*>(pause_)->setSymbol(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"));
    const QString pauseTip = (paused ? QStringLiteral("Resume (") : QStringLiteral("Pause (")) + label + u')';
    pause_->setToolTip(pauseTip);
    pause_->setAccessibleName(pauseTip);
    const QString discardTip =
        QStringLiteral("Discard take (") +
        (shortcutLabel_ ? shortcutLabel_(HotKeys::Action::discard) : QStringLiteral("—")) + u')';
    discard_->setToolTip(discardTip);
    discard_->setAccessibleName(discardTip);
    stop_->setToolTip(
        QStringLiteral("Stop and edit (") +
        (shortcutLabel_ ? shortcutLabel_(HotKeys::Action::toggleRecording) : QStringLiteral("—")) + u')');
    restart_->setEnabled(TakeCommands::canRestart(recorder_));
}

void RecordingControlBarView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Taller with its notes, the bar keeps the round ends of its controls' row.
    const double radius = std::min(capsule.height(), double(kHeight)) / 2;
    painter.setPen(QPen(VColor::text.opacity(theme.highContrast ? 0.45 : 0.1).color(theme.palette), 1));
    painter.setBrush(ThemeContext::windowBackground(theme));
    painter.drawRoundedRect(capsule, radius, radius);
}

} // namespace vistrel
