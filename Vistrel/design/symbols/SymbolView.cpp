#include "Vistrel/design/symbols/SymbolView.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

SymbolView::SymbolView(const QString& name, double size, const VColor& color, QWidget* parent)
    : QWidget(parent), name_(name), size_(size), color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setName(const QString& name) {
    name_ = name;
    update();
}

void SymbolView::setColor(const VColor& color) {
    color_ = color;
    update();
}

QSize SymbolView::sizeHint() const {
    const int side = int(std::ceil(size_));
    return {side, side};
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SymbolRegistry::paint(painter, rect(), name_, color_.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
