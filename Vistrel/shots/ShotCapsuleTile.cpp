#include "Vistrel/shots/ShotCapsuleTile.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

ShotCapsuleTile::ShotCapsuleTile(const QString& symbol, const QString& title, Face face, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), face_(face) {
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QStringList ShotCapsuleTile::accessibleActionNames() const { return {QAccessibleActionInterface::pressAction()}; }

void ShotCapsuleTile::doAccessibleAction(const QString& name) {
    if (name == QAccessibleActionInterface::pressAction()) click();
}

void ShotCapsuleTile::setSymbol(const QString& symbol) {
    symbol_ = symbol;
    update();
}

void ShotCapsuleTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool prominent = face_ == Face::prominent;
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = ThemeContext::color(this, prominent ? VColor::gold : VColor::card);
    if (isDown()) fill = fill.darker(115);
    else if (hover_) fill = fill.lighter(112);
    painter.setPen(QPen(ThemeContext::color(this, prominent ? VColor::gold : VColor::line), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, 10, 10);

    const QColor symbolColor = ThemeContext::color(this, prominent ? VColor::onGold : VColor::text);
    const QColor titleColor = ThemeContext::color(this, prominent ? VColor::onGold : VColor::muted);
    const QRectF symbolBox(width() / 2.0 - 8.5, 9, 17, 17);
    SymbolRegistry::paint(painter, symbolBox, symbol_, symbolColor);
    // A title a little wide for the tile is set smaller; only what still does not fit is shortened.
    const auto fontAt = [](double size) { return ThemeFonts::font(ThemeFonts::Family::system, size); };
    const QRectF titleBox(2, symbolBox.bottom() + 4, width() - 4, height() - symbolBox.bottom() - 4);
    const QFont font = fontAt(VLabel::fittedSize(text(), 11, fontAt, 0.8, titleBox.width()));
    painter.setFont(font);
    painter.setPen(titleColor);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, titleBox.width()));
}

void ShotCapsuleTile::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ShotCapsuleTile::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace vistrel
