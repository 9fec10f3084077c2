#pragma once

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace vistrel {

// The side panel's background and margins around one panel or card, for pictures of it alone.
class PanelHost final : public QWidget {
public:
    explicit PanelHost(QWidget* content) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), VColor::panel.color(ThemeContext::of(this).palette));
    }
};

} // namespace vistrel
