#include "Vistrel/studio/timeline/EmptyTrackHint.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double kFontSize = 11;

// The hint's small button: a medium label on a card face with a thin line, dimmed when disabled
// and while pressed.
class HintButton final : public QAbstractButton {
public:
    HintButton(const QString& label, QWidget* parent) : QAbstractButton(parent) {
        setText(label);
        setAccessibleName(label);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(ThemeFonts::labelFont(ThemeContext::of(this), kFontSize, QFont::Medium));
        return {metrics.horizontalAdvance(text()) + 14, metrics.height() + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        painter.setOpacity(!isEnabled() ? 0.4 : isDown() ? 0.75 : 1);
        ThemePainting::face(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ThemeMetrics::radius(theme, 6),
                            VColor::card2.color(theme.palette), VColor::line.color(theme.palette), 1);
        painter.setFont(ThemeFonts::labelFont(theme, kFontSize, QFont::Medium));
        painter.setPen(VColor::text.color(theme.palette));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The hint's line: faint, on one line, cut off rather than wrapped.
class HintText final : public QWidget {
public:
    explicit HintText(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); }

    void setText(const QString& text) {
        text_ = text;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(ThemeFonts::labelFont(ThemeContext::of(this), kFontSize));
        return {metrics.horizontalAdvance(text_) + 1, metrics.height()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QFont font = ThemeFonts::labelFont(theme, kFontSize);
        painter.setFont(font);
        painter.setPen(VColor::faint.color(theme.palette));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(font).elidedText(text_, Qt::ElideRight, width()));
    }

private:
    QString text_;
};

} // namespace

EmptyTrackHint::EmptyTrackHint(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 0, 0);
    row->setSpacing(6);
    text_ = new HintText(this);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setText(text);
}

QAbstractButton* EmptyTrackHint::addButton(const QString& label, std::function<void()> action) {
    auto* button = new HintButton(label, this);
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->insertWidget(row->count() - 1, button, 0, Qt::AlignVCenter);
    return button;
}

void EmptyTrackHint::setText(const QString& text) {
    setAccessibleName(text);
    static_cast<HintText*>(text_)->setText(text);
}

} // namespace vistrel
