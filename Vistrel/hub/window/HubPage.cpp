#include "Vistrel/hub/window/HubPage.h"

#include <QVBoxLayout>

namespace vistrel {

HubPage::HubPage(const QString& identifier, QWidget* parent) : QScrollArea(parent) {
    setObjectName(identifier);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(22, 0, 22, 24);
    column_->setSpacing(14);
    setWidget(content);
}

} // namespace vistrel
