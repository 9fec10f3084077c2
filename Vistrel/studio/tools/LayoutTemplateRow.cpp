#include "Vistrel/studio/tools/LayoutTemplateRow.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>

#include <algorithm>

namespace vistrel {

LayoutTemplateRow::LayoutTemplateRow(const LayoutTemplate& layoutTemplate, QWidget* parent)
    : QAbstractButton(parent), id_(layoutTemplate.id),
      name_(new VLabel(CatalogNames::localizedName(layoutTemplate), VLabel::Options{.size = 12.5, .weight = QFont::DemiBold}, this)),
      summary_(new VLabel(CatalogNames::localizedSummary(layoutTemplate), VLabel::Options{.size = 11, .color = VColor::muted}, this)) {
    setObjectName(QStringLiteral("layout.template.") + id_);
    setText(CatalogNames::localizedName(layoutTemplate));
    setAccessibleName(CatalogNames::localizedName(layoutTemplate) + QStringLiteral(", ") +
                      CatalogNames::localizedSummary(layoutTemplate));
    setCheckable(true); // the chosen template, heard as selected
    exposeCheckedAsChosen(this);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    summary_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Checked is how assistive technologies hear that the template is the one shown.
void LayoutTemplateRow::setMatches(bool matches) {
    matches_ = matches;
    setChecked(matches);
    update();
}

QSize LayoutTemplateRow::sizeHint() const {
    return {name_->sizeHint().width() + kCheck + 3 * kInset,
            kInset + name_->sizeHint().height() + 1 + summary_->sizeHint().height() + kInset};
}

QSize LayoutTemplateRow::minimumSizeHint() const {
    return {kCheck + 4 * kInset, sizeHint().height()};
}

void LayoutTemplateRow::resizeEvent(QResizeEvent*) {
    const int textWidth = std::max(0, width() - 3 * kInset - kCheck);
    const int nameHeight = name_->sizeHint().height();
    name_->setGeometry(kInset, kInset, textWidth, nameHeight);
    summary_->setGeometry(kInset, kInset + nameHeight + 1, textWidth, summary_->sizeHint().height());
}

void LayoutTemplateRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = underMouse() || hasFocus();
    ThemePainting::face(painter, face, ThemeMetrics::radius(this, 8), ThemeContext::color(this, VColor::panel),
                        ThemeContext::color(this, matches_ || hasFocus() ? VColor::violet
                                                  : lit             ? VColor::lineStrong
                                                                    : VColor::line),
                        1);
    if (!matches_) return;
    const QRectF check(width() - kInset - kCheck, (height() - kCheck) / 2.0, kCheck, kCheck);
    SymbolRegistry::paint(painter, check, QStringLiteral("checkmark"), ThemeContext::color(this, VColor::violet));
}

} // namespace vistrel
