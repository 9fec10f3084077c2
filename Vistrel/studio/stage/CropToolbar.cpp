#include "Vistrel/studio/stage/CropToolbar.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

CropToolbar::CropToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.crop.toolbar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(6);
    reset_ = new VButton(tr("Reset"), VButton::panel(), this);
    reset_->setObjectName(QStringLiteral("studio.crop.reset"));
    done_ = new VButton(tr("Done"), VButton::panel(VButton::Kind::primary), this);
    done_->setObjectName(QStringLiteral("studio.crop.done"));
    row->addWidget(reset_);
    row->addWidget(done_);
}

void CropToolbar::setResettable(bool resettable) {
    if (reset_->isVisibleTo(this) == resettable) return;
    reset_->setVisible(resettable);
    adjustSize();
}

void CropToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillPath(ThemePainting::rounded(QRectF(rect()), ThemeMetrics::radius(theme, 10)),
                     VColor::token(&ThemePalette::hudInk, 0.9).color(theme.palette));
}

} // namespace vistrel
