#include "Vistrel/hub/window/HubPage.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

HubPage::HubPage(const QString& identifier, QWidget* parent) : QScrollArea(parent) {
    setObjectName(identifier);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    // A page that grows as its lists fill in repaints only what it gains, not every card above.
    content->setAttribute(Qt::WA_StaticContents);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(22, 0, 22, 24);
    column_->setSpacing(14);
    setWidget(content);
}

bool HubPage::endIsNear() const {
    const QWidget* page = content();
    const int view = viewport()->height();
    const int height =
        page->hasHeightForWidth() ? page->heightForWidth(viewport()->width()) : page->sizeHint().height();
    return std::max(height, view) - verticalScrollBar()->value() - view <= view;
}

} // namespace vistrel
