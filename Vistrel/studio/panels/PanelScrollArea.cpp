#include "Vistrel/studio/panels/PanelScrollArea.h"

#include <QScrollBar>

namespace vistrel {

PanelScrollArea::PanelScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area's own bar never takes room: its range and value drive the bar over the page.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setObjectName(QStringLiteral("panel.scrollBar"));
    bar_->hide();
    QScrollBar* own = verticalScrollBar();
    connect(own, &QScrollBar::rangeChanged, this, &PanelScrollArea::follow);
    connect(own, &QScrollBar::valueChanged, bar_, &QScrollBar::setValue);
    connect(bar_, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    follow();
}

void PanelScrollArea::follow() {
    const QScrollBar* own = verticalScrollBar();
    bar_->setRange(own->minimum(), own->maximum());
    bar_->setPageStep(own->pageStep());
    bar_->setSingleStep(own->singleStep());
    bar_->setValue(own->value());
    bar_->setVisible(own->maximum() > own->minimum());
    place();
}

void PanelScrollArea::place() {
    const QRect area = contentsRect();
    bar_->setGeometry(area.right() + 1 - barWidth, area.top(), barWidth, area.height());
    bar_->raise();
}

void PanelScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    place();
}

} // namespace vistrel
