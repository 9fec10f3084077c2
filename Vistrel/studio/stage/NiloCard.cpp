#include "Vistrel/studio/stage/NiloCard.h"

#include "Vistrel/design/art/StudioReactorDot.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double cardRadius = 14;
constexpr int textLines = 2;

} // namespace

NiloCard::NiloCard(QWidget* parent) : QWidget(parent) {
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(12, 8, 10, 8);
    row_->setSpacing(10);
    row_->addWidget(new StudioReactorDot(18, this), 0, Qt::AlignVCenter);
    text_ = new VLabel(QString(),
                       VLabel::Options{.size = 13, .color = VColor::token(&ThemePalette::hudText),
                                       .overflow = VLabel::Overflow::wrap},
                       this);
    row_->addWidget(text_, 1, Qt::AlignVCenter);
}

void NiloCard::setText(const QString& text) {
    text_->setText(text);
    // At most two lines; a longer text is cut.
    text_->setMaximumHeight(int(std::ceil(QFontMetricsF(text_->font()).lineSpacing() * textLines)));
}

QString NiloCard::text() const { return text_->text(); }

VButton* NiloCard::addButton(const QString& title, Role role, const QString& objectName) {
    auto* button = new VButton(title, VButton::panel(role == Role::go ? VButton::Kind::primary : VButton::Kind::ghost),
                               this);
    button->setObjectName(objectName);
    row_->addWidget(button, 0, Qt::AlignVCenter);
    return button;
}

bool NiloCard::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void NiloCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF box(rect());
    const double radius = ThemeMetrics::radius(theme, cardRadius);
    painter.fillPath(ThemePainting::rounded(box, radius), VColor::token(&ThemePalette::hudInk).color(theme.palette));
    const VColor border = AccessibilityFlags::shared().increaseContrast() ? VColor::lineStrong : VColor::lineWarm;
    ThemePainting::strokeInside(painter, box, radius, QPen(border.color(theme.palette), 1));
}

} // namespace vistrel
