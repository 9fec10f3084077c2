#pragma once

// The kit's card: a rounded surface in a palette colour with a themed outline (gold and at
// least 2 wide when selected, dashed for placeholders) and the theme's hard shadow, or flat
// (the Studio panels' cards: no shadow, the strong line with increased contrast). VCard is a
// container that wears it; paint() lets other controls wear it too. A titled card holds a
// heading row (symbol and semibold title) above one content widget, padded and spaced by the
// density, and takes all the width it is offered.

#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace vistrel {

struct VCardLook {
    bool selected = false;
    VColor fill = VColor::card;
    double radius = 10; // before theme scaling
    bool dashed = false; // a placeholder: dashed outline, no hard shadow (wins over selected)
    bool flat = false;   // no hard shadow; the strong line with increased contrast
};

struct VCardHeading {
    QString title;
    std::optional<QString> icon; // a symbol name
};

class VCard : public QWidget {
    Q_OBJECT
public:
    explicit VCard(const VCardLook& look = {}, QWidget* parent = nullptr);
    // A card laid out for one content widget, under a heading row when `heading` is given.
    VCard(const VCardLook& look, const std::optional<VCardHeading>& heading, QWidget* parent = nullptr);

    // The Studio panels' card look in `fill`.
    static VCardLook panelLook(const VColor& fill = VColor::card) { return {.fill = fill, .radius = 12, .flat = true}; }

    // Takes ownership of `content`, replacing the previous content (laid-out cards only).
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // The heading row; none without a heading.
    QWidget* heading() const { return heading_; }

    const VCardLook& look() const { return look_; }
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

    VCardLook look_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* heading_ = nullptr;
    QWidget* content_ = nullptr;
};

} // namespace vistrel
