#pragma once

// The kit's push button. Kinds: primary (accent), record (coral), ghost (card) and prominent
// (violet). Sizes: regular, compact (smaller) and panel, the Studio panels' look: a 12.5-point
// medium label on a flat rounded face that only its face takes clicks on, a plain (ghost) face
// lightening under the pointer, pressed at 80 % opacity. Full-width buttons stretch across their
// row. In the other sizes hover brightens an enabled button and pressing shrinks it a little
// (not with reduced motion). Keyboard focus draws an accent ring in room the button keeps at all
// times, so focus never changes its size; a disabled button is drawn at 45 % opacity.
// The top-bar size draws the Studio top bar's controls in their looks (TopBarStyles): an
// ordinary button (ghost, grouped, selected, icon only), a version tab, the add-version button or
// a suggestion chip. Icon-only buttons show their symbol and keep their text for accessibility.

#include "Vistrel/design/theme/TopBarStyles.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QAbstractButton>
#include <QFont>

#include <optional>
#include <utility>

namespace vistrel {

class VButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { primary, record, ghost, prominent };
    enum class Size { regular, compact, panel, topBar };
    enum class Width { hug, full };
    // What follows the label: nothing, or a chevron for a button that pops up a menu.
    enum class Indicator { none, menu };
    // What a top-bar-sized button is.
    enum class TopBarRole { button, versionTab, addVersion, chip };
    struct Options {
        Kind kind = Kind::primary;
        Size size = Size::regular;
        Width width = Width::hug;
        // At the top-bar size: the control drawn and its symbol.
        TopBarRole topBarRole = TopBarRole::button;
        QString symbol;
        // At the panel size: the label's colour in place of the kind's (a destructive icon in coral).
        std::optional<VColor> tint;
        Indicator indicator = Indicator::none;
    };
    // The Studio panels' button: plain (ghost) or prominent.
    static Options panel(Kind kind = Kind::ghost, Width width = Width::hug) { return {kind, Size::panel, width}; }
    // A control of the Studio's top bar.
    static Options topBar(TopBarRole role, const QString& symbol = {}) {
        return {.size = Size::topBar, .topBarRole = role, .symbol = symbol};
    }

    // Room around the button for its focus ring, which also takes the theme's hard shadow.
    static constexpr int kFocusGutter = 3;
    // The panel and top-bar sizes' room around the face, and the nominal radius of a panel face.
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
    // The leading (or, icon only, the sole) symbol: a button whose meaning flips, as Play and
    // Pause, changes it in place.
    const QString& symbol() const { return options_.symbol; }
    void setSymbol(const QString& symbol);
    // The regular sizes' label row: an optional leading symbol (Options::symbol) and a key cap
    // after the text ("Ctrl+Enter"), drawn small, monospaced and faded; hidden from
    // accessibility, so give the shortcut in the tooltip too.
    const QString& keyCap() const { return keyCap_; }
    void setKeyCap(const QString& keyCap);

    // The top-bar size's variant flags, a version tab's shape and whether it is the current version.
    TopBarStyles::ButtonFlags topBarFlags() const { return topBarFlags_; }
    void setTopBarFlags(TopBarStyles::ButtonFlags flags);
    TopBarRole topBarRole() const { return options_.topBarRole; }
    void setGlyph(AspectRatio format, double recordingAspect);
    bool isOn() const { return on_; }
    void setOn(bool on);
    // The top-bar look for the current theme and state.
    TopBarStyles::Look topBarLook() const;

    // The room kept around the face for the focus ring (above and below only, for the panel size).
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
    QFont keyCapFont() const;
    // The label row's width: symbol, text and key cap, 7 pixels apart.
    double labelWidth() const;
    void paintLabel(QPainter& painter, const QRectF& box, const QColor& color) const;
    void applyWidth();
    void paintPanel(QPainter& painter, const ResolvedTheme& theme);
    // The top-bar size (VButtonTopBar.cpp).
    QFont topBarFont() const;
    QSize topBarSizeHint() const;
    void paintTopBar(QPainter& painter, const ResolvedTheme& theme);

    // Shaping a text to measure it is the dear part of laying out and painting a button, and both
    // ask again and again: a width is kept for the text and font it was taken with.
    struct Advance {
        QFont font;
        QString text;
        std::optional<double> width;
        double of(const QFont& inFont, const QString& ofText);
    };

    Options options_;
    QString keyCap_;
    mutable Advance textAdvance_;
    mutable Advance keyCapAdvance_;
    bool hover_ = false;
    TopBarStyles::ButtonFlags topBarFlags_;
    std::optional<std::pair<AspectRatio, double>> glyph_;
    bool on_ = false;
};

} // namespace vistrel
