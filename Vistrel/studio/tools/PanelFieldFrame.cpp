#include "Vistrel/studio/tools/PanelFieldFrame.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr double nominalRadius = 6;

} // namespace

PanelFieldFrame::PanelFieldFrame(QWidget* field, int padding, QWidget* parent) : QWidget(parent), field_(field) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(field_);
    field_->installEventFilter(this);
    applyTheme();
}

void PanelFieldFrame::applyTheme() {
    ThemePainting::transparentField(field_, ThemeContext::of(this).palette);
}

bool PanelFieldFrame::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) {
        applyTheme();
        update();
    }
    return QWidget::event(event);
}

bool PanelFieldFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
}

void PanelFieldFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const VColor& border = field_->hasFocus() ? VColor::violet : VColor::line;
    ThemePainting::face(painter, QRectF(rect()), ThemeMetrics::radius(this, nominalRadius), VColor::panel.color(palette),
                        border.color(palette), 1);
}

} // namespace vistrel
