#pragma once

// The kit's card: a rounded surface in a palette colour with a themed outline (gold and at
// least 2 wide when selected, dashed for placeholders) and the theme's hard shadow. VCard is a
// container that wears it; paint() lets other controls wear it too.

#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

namespace vistrel {

struct VCardLook {
    bool selected = false;
    VColor fill = VColor::card;
    double radius = 10; // before theme scaling
    bool dashed = false; // a placeholder: dashed outline, no hard shadow (wins over selected)
};

class VCard : public QWidget {
    Q_OBJECT
public:
    explicit VCard(const VCardLook& look = {}, QWidget* parent = nullptr);

    const VCardLook& look() const { return m_look; }
    void setLook(const VCardLook& look);

    // Draws the card in `rect`, leaving room at the right and bottom for the hard shadow.
    static void paint(QPainter& painter, const QRectF& rect, const VCardLook& look, const ResolvedTheme& theme,
                      bool reduceTransparency);
    // The outline's pen and whether the card casts a hard shadow.
    static QPen outlinePen(const VCardLook& look, const ResolvedTheme& theme);
    // The room the hard shadow needs right and below.
    static int shadowRoom(const ResolvedTheme& theme);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMargins();

    VCardLook m_look;
};

} // namespace vistrel
