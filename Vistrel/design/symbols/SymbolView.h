#pragma once

// A symbol image: `size` points square in a palette colour of the widget's theme. Icons are
// decoration, so it is hidden from assistive technologies.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

namespace vistrel {

class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(const QString& name, double size, const VColor& color, QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    void setName(const QString& name);
    void setColor(const VColor& color);
    const VColor& color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double size_;
    VColor color_;
};

} // namespace vistrel
