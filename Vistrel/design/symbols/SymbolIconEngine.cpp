#include "Vistrel/design/symbols/SymbolIconEngine.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace vistrel {

SymbolIconEngine::SymbolIconEngine(QString name, VColor color, const QWidget* widget)
    : name_(std::move(name)), color_(std::move(color)), widget_(const_cast<QWidget*>(widget)) {}

QIcon SymbolIconEngine::icon(const QString& name, const VColor& color, const QWidget* widget) {
    return QIcon(new SymbolIconEngine(name, color, widget));
}

QColor SymbolIconEngine::colorFor(QIcon::Mode mode) const {
    QColor color = color_.color(ThemeContext::of(widget_.data()).palette);
    if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * ThemeMetrics::kDisabledOpacity);
    return color;
}

void SymbolIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    SymbolRegistry::paint(*painter, rect, name_, colorFor(mode));
}

QPixmap SymbolIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1);
}

// `size` is in device pixels, `scale` the device pixel ratio it is shown at.
QPixmap SymbolIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) {
    if (size.isEmpty() || !(scale > 0)) return {};
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SymbolRegistry::paint(painter, QRectF(QPointF(), QSizeF(size) / scale), name_, colorFor(mode));
    return pixmap;
}

QIconEngine* SymbolIconEngine::clone() const { return new SymbolIconEngine(name_, color_, widget_.data()); }

QString SymbolIconEngine::key() const { return QStringLiteral("vistrel.symbol"); }

bool SymbolIconEngine::isNull() { return !SymbolRegistry::exists(name_); }

} // namespace vistrel
