#include "Vistrel/recording/overlays/RecordingControlBarView.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/recording/overlays/TakeCommands.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>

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
        if (m_paused == paused) return;
        m_paused = paused;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ThemePalette& palette = ThemeContext::of(this).palette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_paused ? VColor::warning.color(palette)
                                  : VColor::hudRed.opacity(0.9).color(palette));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    bool m_paused = false;
};

class TimeText final : public QWidget {
public:
    explicit TimeText(QWidget* parent) : QWidget(parent) {
        setFixedSize(44, kHeightOfRow);
        setFont(calloutFont(QFont::DemiBold));
    }
    void setText(const QString& text) {
        if (m_text == text) return;
        m_text = text;
        update();
    }
    const QString& text() const { return m_text; }
    static constexpr int kHeightOfRow = 20;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(VColor::text.color(ThemeContext::of(this).palette));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

private:
    QString m_text;
};

class SymbolButton final : public QAbstractButton {
public:
    SymbolButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), m_symbol(symbol) {
        setFixedSize(26, 26);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    void setSymbol(const QString& symbol) {
        m_symbol = symbol;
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
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(7, 7, -7, -7), m_symbol, ink);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    QString m_symbol;
};

class StopButton final : public QAbstractButton {
public:
    explicit StopButton(QWidget* parent) : QAbstractButton(parent) {
        setText(QStringLiteral("Stop"));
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

// A small indeterminate spinner.
class SavingSpinner final : public QWidget {
public:
    explicit SavingSpinner(QWidget* parent) : QWidget(parent) {
        setFixedSize(16, 16);
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { m_timer.start(); }
    void hideEvent(QHideEvent*) override { m_timer.stop(); }
    void paintEvent(QPaintEvent*) override {
        const ThemePalette& palette = ThemeContext::of(this).palette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(VColor::text.opacity(0.15).color(palette), 2));
        painter.drawEllipse(ring);
        painter.setPen(QPen(VColor::text.color(palette), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, -m_angle * 16, 100 * 16);
    }

private:
    QTimer m_timer;
    int m_angle = 0;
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
                                                 QWidget* parent)
    : QWidget(parent), m_recorder(recorder), m_shortcutLabel(std::move(shortcutLabel)) {
    setObjectName(QStringLiteral("controlBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(kHeight);
    m_rows = new QStackedLayout(this);

    QHBoxLayout* recording = nullptr;
    m_rows->addWidget(row(this, recording));
    m_dot = new StatusDot(this);
    m_time = new TimeText(this);
    m_pause = new SymbolButton(QStringLiteral("pause.fill"), this);
    m_restart = new SymbolButton(QStringLiteral("arrow.clockwise"), this);
    m_discard = new SymbolButton(QStringLiteral("trash"), this);
    m_stop = new StopButton(this);
    recording->addWidget(m_dot);
    recording->addWidget(m_time);
    recording->addStretch(1);
    recording->addWidget(m_pause);
    recording->addWidget(m_restart);
    recording->addWidget(m_discard);
    recording->addWidget(m_stop);
    m_restart->setToolTip(QStringLiteral("Restart take"));
    m_restart->setAccessibleName(QStringLiteral("Restart take"));

    QHBoxLayout* saving = nullptr;
    m_rows->addWidget(row(this, saving));
    saving->addWidget(new SavingSpinner(this));
    saving->addWidget(new SavingText(this));
    saving->addStretch(1);

    connect(m_pause, &QAbstractButton::clicked, this, [this] { TakeCommands::togglePause(m_recorder); });
    connect(m_restart, &QAbstractButton::clicked, this, [this] { TakeCommands::restart(m_recorder); });
    connect(m_discard, &QAbstractButton::clicked, this, [this] { TakeCommands::discard(m_recorder); });
    connect(m_stop, &QAbstractButton::clicked, this,
            [this] { TakeCommands::stop(m_recorder, StopMethod::appWindow); });
    connect(&m_recorder, &RecordingController::stateChanged, this, &RecordingControlBarView::refresh);
    connect(&m_recorder, &RecordingController::elapsedChanged, this, &RecordingControlBarView::refresh);
    refresh();
}

bool RecordingControlBarView::showsSavingRow() const {
    return m_rows->currentIndex() == 1;
}

void RecordingControlBarView::refresh() {
    const Phase phase = m_recorder.state().phase;
    m_rows->setCurrentIndex(phase == Phase::finishing ? 1 : 0);
    const bool paused = phase == Phase::paused;
    static_cast<StatusDot*>(m_dot)->setPaused(paused);
    const QString time = clockText(m_recorder.elapsed());
    static_cast<TimeText*>(m_time)->setText(time);
    m_time->setAccessibleName(paused ? QStringLiteral("Paused at ") + time
                                     : QStringLiteral("Recording, ") + time);

    const QString label =
        m_shortcutLabel ? m_shortcutLabel(HotKeys::Action::togglePause) : QStringLiteral("—");
    static_cast<SymbolButton*>(m_pause)->setSymbol(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"));
    const QString pauseTip = (paused ? QStringLiteral("Resume (") : QStringLiteral("Pause (")) + label + u')';
    m_pause->setToolTip(pauseTip);
    m_pause->setAccessibleName(pauseTip);
    const QString discardTip =
        QStringLiteral("Discard take (") +
        (m_shortcutLabel ? m_shortcutLabel(HotKeys::Action::discard) : QStringLiteral("—")) + u')';
    m_discard->setToolTip(discardTip);
    m_discard->setAccessibleName(discardTip);
    m_stop->setToolTip(
        QStringLiteral("Stop and edit (") +
        (m_shortcutLabel ? m_shortcutLabel(HotKeys::Action::toggleRecording) : QStringLiteral("—")) + u')');
    m_restart->setEnabled(TakeCommands::canRestart(m_recorder));
}

void RecordingControlBarView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    painter.setPen(QPen(VColor::text.opacity(theme.highContrast ? 0.45 : 0.1).color(theme.palette), 1));
    painter.setBrush(ThemeContext::windowBackground(theme));
    painter.drawRoundedRect(capsule, radius, radius);
}

} // namespace vistrel
