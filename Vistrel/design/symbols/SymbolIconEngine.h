#pragma once

// An icon drawn from a symbol of the set in a palette colour of a widget's theme, rendered when
// it is painted. The style hands these out in place of the stock pixmaps, which would make Qt
// load every image-format plug-in to read them.

#include "Vistrel/design/theme/VColor.h"

#include <QIconEngine>
#include <QPointer>

class QWidget;

namespace vistrel {

class SymbolIconEngine final : public QIconEngine {
public:
    // The theme is read from `widget` when the icon paints, so the icon follows theme changes;
    // without a widget (or once it is gone) the default theme's colour is used.
    SymbolIconEngine(QString name, VColor color, const QWidget* widget);

    static QIcon icon(const QString& name, const VColor& color, const QWidget* widget);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QColor colorFor(QIcon::Mode mode) const;

    QString name_;
    VColor color_;
    QPointer<QWidget> widget_;
};

} // namespace vistrel
