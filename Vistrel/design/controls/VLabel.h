#pragma once

// A themed text: a palette colour and a font chosen from the widget's theme when it paints.
// It either stays on one line and ends in an ellipsis when it is too narrow, or wraps onto as
// many lines as it needs (keeping its full height). Headings report themselves as such to
// assistive technologies.

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QFont>
#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class VLabel : public QWidget {
    Q_OBJECT
public:
    using FontRule = std::function<QFont(const ResolvedTheme&)>;

    // What the label does with text wider than itself: an ellipsis at the end, one in the middle
    // (paths, whose ends tell most), or more lines.
    enum class Overflow { elide, elideMiddle, wrap };

    // A label in one face at a fixed size.
    struct Options {
        double size = 13;
        QFont::Weight weight = QFont::Normal;
        VColor color = VColor::text;
        Overflow overflow = Overflow::elide;
        // The monospaced face suits values whose digits should line up.
        ThemeFonts::Family family = ThemeFonts::Family::system;
        // Extra space between wrapped lines, in points.
        double lineSpacing = 0;
    };

    // A hint under a setting: small muted text that wraps, its lines a little apart.
    static Options hint();

    VLabel(const QString& text, const Options& options, QWidget* parent = nullptr);
    VLabel(const QString& text, FontRule font, VColor color = VColor::text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    const VColor& color() const { return color_; }
    void setColor(const VColor& color);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // Wraps the text onto at most `lines` lines, the last ending in an ellipsis when more is left.
    void setWrapping(int lines);
    bool isHeading() const { return heading_; }
    void setHeading(bool heading);
    // What assistive technologies read as the label's value (a time beside its name, say).
    const QString& accessibleValue() const { return accessibleValue_; }
    void setAccessibleValue(const QString& value);
    // The font the label draws with now.
    QFont currentFont() const;
    // The text as drawn at the current width (elided when it does not fit on one line).
    QString shownText() const;

    // The largest size in half-point steps, from `size` down to `size` × `minimumScale`, at which
    // `text` fits in `width`; the smallest allowed size when none fits.
    static double fittedSize(const QString& text, double size, QFont::Weight weight, double minimumScale,
                             double width);
    // The same in the font `fontAt` makes at each size.
    static double fittedSize(const QString& text, double size, const std::function<QFont(double)>& fontAt,
                             double minimumScale, double width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VLabel(const QString& text, FontRule font, VColor color, Overflow overflow, double lineSpacing,
           QWidget* parent);

    // Measuring shapes the text, and layouts ask for the same measures again and again: they are
    // kept for the text and font they were taken with. The font is the theme's, so it is compared
    // on every ask; any other change of it empties the store too. A wrapping text is shaped once
    // and only broken into lines again for each new width, which painting then draws.
    struct Measures {
        QFont font;
        std::optional<QSize> sizeHint;
        std::optional<double> advance; // the text on one line
        std::vector<std::pair<int, int>> heightForWidth; // the last few widths asked for
        std::unique_ptr<QTextLayout> wrapped;
        int wrappedWidth = -1;
        double wrappedHeight = -1; // of its lines at that width; -1 with none
    };
    Measures& measuresFor(const QFont& font) const;
    double advance(const QFont& font) const;
    int measuredHeight(const QFont& font, int width) const;
    // The wrapping text laid out in lines of `width`.
    const QTextLayout& wrappedAt(const QFont& font, int width) const;
    // The lines shown of a laid-out text, and their height.
    int shownLines(const QTextLayout& layout) const;
    double shownHeight(const QTextLayout& layout, double laidOut) const;

    QString text_;
    mutable Measures measures_;
    FontRule font_;
    VColor color_;
    Overflow overflow_;
    double lineSpacing_;
    int maximumLines_ = 0; // none
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool heading_ = false;
    QString accessibleValue_;
};

} // namespace vistrel
