#include "Vistrel/design/controls/VCard.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

VCard::VCard(const VCardLook& look, QWidget* parent) : QWidget(parent), look_(look) {
    setObjectName(QStringLiteral("card"));
    applyMargins();
}

VCard::VCard(const VCardLook& look, const std::optional<VCardHeading>& heading, QWidget* parent)
    : VCard(look, parent) {
    layout_ = new QVBoxLayout(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (heading) {
        heading_ = new QWidget(this);
        heading_->setObjectName(QStringLiteral("card-heading"));
        auto* row = new QHBoxLayout(heading_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        if (heading->icon) row->addWidget(new SymbolView(*heading->icon, 13, VColor::muted, heading_));
        row->addWidget(new VLabel(heading->title, {.weight = QFont::DemiBold, .overflow = VLabel::Overflow::wrap},
                                  heading_),
                       1);
        heading_->setAccessibleName(heading->title);
        layout_->addWidget(heading_);
    }
    // A taller card keeps its content at the top. (Aligning the layout instead would size the
    // content by its size hint and ignore the height its wrapping text needs at this width.)
    layout_->addStretch(1);
    applyMargins();
}

void VCard::setContent(QWidget* content) {
    if (!layout_) return;
    if (content_) content_->deleteLater();
    content_ = content;
    if (content) layout_->insertWidget(layout_->count() - 1, content);
}

void VCard::setLook(const VCardLook& look) {
    look_ = look;
    applyMargins();
    update();
}

int VCard::shadowRoom(const ResolvedTheme& theme) {
    return int(std::ceil(theme.style.hardShadow));
}

QPen VCard::outlinePen(const VCardLook& look, const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    const double width = theme.style.outlineWidth;
    if (look.dashed) {
        QPen pen(VColor::line.color(p), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // Dash lengths are in pen widths.
        pen.setDashPattern({5 / width, 4 / width});
        pen.setMiterLimit(10);
        return pen;
    }
    if (look.selected) return QPen(VColor::gold.color(p), std::max(width, 2.0));
    if (look.flat && theme.highContrast) return QPen(VColor::lineStrong.color(p), width);
    return QPen(VColor::line.color(p), width);
}

void VCard::paint(QPainter& painter, const QRectF& rect, const VCardLook& look, const ResolvedTheme& theme,
                  bool reduceTransparency) {
    const bool shadowed = !look.dashed && !look.flat;
    const QRectF box = shadowed ? rect.adjusted(0, 0, -shadowRoom(theme), -shadowRoom(theme)) : rect;
    const double radius = ThemeMetrics::radius(theme, look.radius);
    const QPainterPath shape = ThemePainting::rounded(box, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shadowed) ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, reduceTransparency);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill.color(theme.palette));
    painter.drawPath(shape);
    ThemePainting::strokeInside(painter, box, radius, outlinePen(look, theme));
    painter.restore();
}

void VCard::applyMargins() {
    const int room = look_.dashed || look_.flat ? 0 : shadowRoom(ThemeContext::of(this));
    setContentsMargins(0, 0, room, room);
    if (!layout_) return;
    const int padding = ThemeMetrics::densityScaled(this, 11);
    layout_->setContentsMargins(padding, padding, padding, padding);
    layout_->setSpacing(ThemeMetrics::densityScaled(this, 9));
}

bool VCard::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) applyMargins();
    return QWidget::event(event);
}

void VCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), look_, ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
