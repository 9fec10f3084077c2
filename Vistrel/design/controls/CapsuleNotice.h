#pragma once

// A notice window: a capsule holding a symbol in a tint and a sentence of a few lines, the last
// elided when the text is longer, in the theme of windows outside the main one. A frameless tool
// window that never takes focus and lets clicks through to whatever is beneath it. Either the
// window has a fixed size with the capsule centred in it, or it fits the capsule and a margin.
// Without a compositing manager translucent pixels show black, so the opaque backing cuts the
// window to the capsule's shape with a mask (aliased edges) and draws the capsule fully opaque.

#include "Vistrel/design/theme/VColor.h"

#include <QFont>
#include <QWidget>

#include <optional>

namespace vistrel {

class CapsuleNotice : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double symbolSize = 17;
        double spacing = 10; // between the symbol and the text
        double insetX = 16;
        double insetY = 10;
        double textSize = 13;
        QFont::Weight textWeight = QFont::Medium;
        int maxLines = 2;
        // The widest the text gets; none: as wide as a fixed window allows.
        std::optional<double> maxTextWidth;
        // A fixed window; none: the window fits the capsule and `margin` on every side.
        std::optional<QSize> windowSize;
        double margin = 0;
    };

    // translucent: the capsule is drawn over transparent pixels (a compositor shows what is behind);
    // opaque: the window is the capsule's shape and every pixel of it is opaque.
    enum class Backing { translucent, opaque };

    CapsuleNotice(const Look& look, const QString& objectName, const QString& windowTitle);

    void setBacking(Backing backing);
    Backing backing() const { return backing_; }

    // Sets the sentence and the symbol (a name of the symbol registry) drawn in `tint`.
    void setContent(const QString& text, const QString& symbol, const VColor& tint);
    const QString& text() const { return text_; }
    const QString& symbol() const { return symbol_; }
    // The lines the text is drawn in (at most the look's line count, the last elided).
    QStringList shownLines() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont textFont() const;
    double textWidthLimit() const;
    // The capsule's size for the shown lines.
    QSizeF capsuleSize(const QStringList& lines) const;
    // Where the capsule is drawn in the window.
    QRectF capsuleRect(const QStringList& lines) const;
    void updateMask();

    Look look_;
    QString text_;
    QString symbol_;
    VColor tint_ = VColor::gold;
    Backing backing_ = Backing::translucent;
};

} // namespace vistrel
