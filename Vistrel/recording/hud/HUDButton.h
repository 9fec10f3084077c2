#pragma once

// The HUD's small buttons: a symbol on a rounded square (the console's header) or a symbol or
// word on a capsule (the pill's chips and its STOP), or a symbol and a word on a rounded chip
// (the shot targets). Selected ones are gold; the stop face is coral. The tooltip is the
// accessible name too, unless one of its own is set after it.

#include <QAbstractButton>

class QPainter;

namespace vistrel {

struct ResolvedTheme;

class HUDButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { square, capsule, chip };
    enum class Face { plain, selected, stop };
    struct Options {
        Shape shape = Shape::square;
        QString symbol; // empty: the text is drawn (a chip draws both)
        QString text;
    };

    HUDButton(const Options& options, const QString& tooltip, QWidget* parent = nullptr);

    void setFace(Face face);
    Face face() const { return face_; }
    void setSymbol(const QString& symbol);
    void setTip(const QString& tooltip);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintChip(QPainter& painter, const ResolvedTheme& theme);

    Options options_;
    Face face_ = Face::plain;
    bool hover_ = false;
};

} // namespace vistrel
