#pragma once

// The small views the export sheets are built from: themed text, section labels, selectable
// chips with an aspect glyph or a symbol, destination preset and codec cards, estimate tiles and
// the key cap. They take all content from their callers and restyle with the window's theme.

#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/exporting/ExportPresetLook.h"

#include <QAbstractButton>
#include <QLabel>

#include <optional>

namespace vistrel {

// A wrapping or single-line text in a palette colour; its font is the system face at a size and
// weight, or the theme's label face (upper-cased, tracked) for headings.
class ExportText : public QLabel {
    Q_OBJECT
public:
    enum class Face { system, mono, label, display };
    ExportText(const QString& text, double size, QFont::Weight weight, VColor color, QWidget* parent = nullptr,
               Face face = Face::system);
    void setColor(const VColor& color);

protected:
    bool event(QEvent* event) override;

private:
    void restyle();

    double size_;
    QFont::Weight weight_;
    VColor color_;
    Face face_;
};

// A section heading ("FORMAT") with an optional widget at its right.
QWidget* exportLabel(const QString& text, QWidget* parent, QWidget* trailing = nullptr);
// A small caption above a control.
ExportText* exportSubLabel(const QString& text, QWidget* parent);

// The outline of an aspect ratio (width over height) in an 18-point box; dashed 4:3 without one.
void paintShapeGlyph(QPainter& painter, const QRectF& box, std::optional<double> ratio, const QColor& color);

// One selectable chip: an optional aspect glyph or symbol, then the title.
class ExportChip : public QAbstractButton {
    Q_OBJECT
public:
    struct Mark {
        enum class Kind { none, shape, symbol };
        Kind kind = Kind::none;
        std::optional<double> ratio; // shape
        QString symbol;              // symbol
    };
    ExportChip(const QString& title, Mark mark, QWidget* parent = nullptr);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont chipFont() const;

    Mark mark_;
    bool selected_ = false;
    bool hover_ = false;
};

// A destination preset: its gradient tile with a symbol, its title and a one-line summary.
class ExportPresetCard : public VCardButton {
    Q_OBJECT
public:
    ExportPresetCard(const ExportPresetLook& look, const QString& summary, QWidget* parent = nullptr);
};

// A codec choice: its name and a short detail.
class ExportCodecCard : public VCardButton {
    Q_OBJECT
public:
    ExportCodecCard(const QString& title, const QString& detail, QWidget* parent = nullptr);
};

// One estimate: a small label over a large value, on a card.
class ExportEstimateTile : public QWidget {
    Q_OBJECT
public:
    ExportEstimateTile(const QString& label, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ExportText* value_;
};

// A keyboard key's label ("esc") in a thin rounded outline.
class ExportKeyCap : public QWidget {
    Q_OBJECT
public:
    ExportKeyCap(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// A thin progress bar; values outside 0...1 or not finite are drawn clamped (or empty).
class ExportProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ExportProgressBar(double value = 0, QWidget* parent = nullptr);
    void setValue(double value);
    double value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double value_;
};

} // namespace vistrel
