#pragma once

// The kit's push button. Kinds: primary (accent), record (coral), ghost (card) and prominent
// (violet). Sizes: regular, compact (smaller) and panel, the Studio panels' look: a 12.5-point
// medium label on a flat rounded face that only its face takes clicks on, a plain (ghost) face
// lightening under the pointer, pressed at 80 % opacity. Full-width buttons stretch across their
// row. In the other sizes hover brightens an enabled button and pressing shrinks it a little
// (not with reduced motion). Keyboard focus draws an accent ring in room the button keeps at all
// times, so focus never changes its size; a disabled button is drawn at 45 % opacity.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QAbstractButton>

namespace vistrel {

class VButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { primary, record, ghost, prominent };
    enum class Size { regular, compact, panel };
    enum class Width { hug, full };
    struct Options {
        Kind kind = Kind::primary;
        Size size = Size::regular;
        Width width = Width::hug;
    };
    // The Studio panels' button: plain (ghost) or prominent.
    static Options panel(Kind kind = Kind::ghost, Width width = Width::hug) { return {kind, Size::panel, width}; }

    // Room around the button for its focus ring, which also takes the theme's hard shadow.
    static constexpr int kFocusGutter = 3;
    // The panel size's room for its ring, and the nominal radius of its face.
    static constexpr int kPanelFocusGutter = 2;
    static constexpr double kPanelRadius = 9;

    explicit VButton(const QString& text, Kind kind = Kind::primary, QWidget* parent = nullptr);
    VButton(const QString& text, const Options& options, QWidget* parent = nullptr);

    Kind kind() const { return options_.kind; }
    void setKind(Kind kind);
    Size buttonSize() const { return options_.size; }
    bool isCompact() const { return options_.size == Size::compact; }
    void setCompact(bool compact);
    bool isFullWidth() const { return options_.width == Width::full; }
    void setFullWidth(bool fullWidth);
    bool isHovered() const { return hover_; }

    // The room kept around the face for the focus ring.
    int focusGutter() const;
    // The face, inside the ring's room.
    QRectF faceRect() const;
    // The opacity the whole button is drawn at now.
    double drawnOpacity() const;

    // Horizontal (unrounded) and vertical (rounded) padding for the theme's density.
    static QSizeF padding(const ResolvedTheme& theme, bool compact);
    struct Colors {
        QColor foreground;
        QColor background;
        QColor border;
        bool hardShadow;
    };
    static Colors colors(Kind kind, bool compact, const ResolvedTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont buttonFont() const;
    void applyWidth();
    void paintPanel(QPainter& painter, const ResolvedTheme& theme);

    Options options_;
    bool hover_ = false;
};

} // namespace vistrel
