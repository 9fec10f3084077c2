#pragma once

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

class QScrollArea;

namespace vistrel {

// A rounded surface the side panel's tabs lay their parts on: a fill and a one-point outline
// inside its edge, the corner radius scaled by the theme.
class PanelSurface final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        VColor fill = VColor::card;
        VColor outline = VColor::line;
        double radius = 10;
    };

    explicit PanelSurface(const Look& look, QWidget* parent = nullptr);

    // A vertical scroll area without a frame or a background of its own, for a tab's content.
    static QScrollArea* scrollArea(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

} // namespace vistrel
