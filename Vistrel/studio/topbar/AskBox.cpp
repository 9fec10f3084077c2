#include "Vistrel/studio/topbar/AskBox.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/design/theme/TopBarStyles.h"
#include "Vistrel/studio/shortcuts/FieldUndoFallback.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace vistrel {
namespace {

constexpr int boxHeight = 34;
constexpr int dotSize = 20;
constexpr int hintWidth = 40;

QFont hintFont() {
    return ThemeFonts::font(ThemeFonts::Family::mono, 10.5);
}

} // namespace

AskBox::AskBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.askBox"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(narrowest);
    setMaximumWidth(widest);
    setToolTip(
        tr("Tell Nilo what to change, e.g. “cut the pauses and make it vertical” (Ctrl+K). You'll see a "
           "preview first."));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(7 + dotSize + 8, 0, 5 + hintWidth, 0);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("studio.ask"));
    field_->setAccessibleName(tr("Ask Nilo"));
    field_->setFrame(false);
    FieldUndoFallback::install(field_);
    field_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    row->addWidget(field_);
    setLongPlaceholder(false);
    connect(field_, &QLineEdit::returnPressed, this, [this] { emit submitted(field_->text()); });
    applyTheme();
}

void AskBox::setLongPlaceholder(bool longPlaceholder) {
    field_->setPlaceholderText(longPlaceholder ? tr("Ask Nilo to edit… “cut the pauses and make it vertical”")
                                               : tr("Ask Nilo to edit…"));
}

QSize AskBox::sizeHint() const {
    return QSize(widest, boxHeight);
}
QSize AskBox::minimumSizeHint() const {
    return QSize(narrowest, boxHeight);
}

void AskBox::applyTheme() {
    ThemePainting::transparentField(field_, ThemeContext::of(this).palette);
}

bool AskBox::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        applyTheme();
        update();
    }
    return QWidget::event(event);
}

void AskBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const bool retro = theme.theme() == AppTheme::retro;
    const QRectF box = QRectF(0, (height() - boxHeight) / 2.0, width() - theme.style.hardShadow, boxHeight);
    const bool capsule = theme.theme() == AppTheme::midnight || theme.theme() == AppTheme::glass;
    const double radius = capsule ? boxHeight / 2.0 : TopBarStyles::radius(theme, 9);
    const QPainterPath shape = ThemePainting::rounded(box, radius);
    const QColor line = (retro ? VColor::line : VColor::lineWarm).color(theme.palette);
    ThemePainting::hardShadow(painter, shape, theme);
    painter.fillPath(shape, (retro ? VColor::card2 : VColor::ink).color(theme.palette));
    ThemePainting::strokeInside(painter, box, radius, QPen(line, theme.style.outlineWidth));

    // The assistant's dot: the accent with a bright core, ringed in the retro theme.
    const QRectF dot(box.left() + 7, box.center().y() - dotSize / 2.0, dotSize, dotSize);
    QRadialGradient glow(dot.center(), dotSize / 2.0);
    const QColor accent = VColor::gold.color(theme.palette);
    glow.setColorAt(0, accent.lighter(150));
    glow.setColorAt(0.55, accent);
    QColor rim = accent;
    rim.setAlphaF(0.35);
    glow.setColorAt(1, rim);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(dot);
    if (retro)
        ThemePainting::strokeInside(painter, dot, dotSize / 2.0, QPen(VColor::text.color(theme.palette), 2));

    painter.setFont(hintFont());
    painter.setPen(accent);
    painter.drawText(QRectF(box.right() - 5 - hintWidth, box.top(), hintWidth, box.height()), Qt::AlignCenter,
                     QStringLiteral("Ctrl+K"));
}

} // namespace vistrel
