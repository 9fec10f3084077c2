#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace vistrel {

namespace {

const QString kPrefix = QStringLiteral(":/symbols/");

QSvgRenderer* renderer(const QString& resolved) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(resolved);
    if (found == renderers.end())
        found = renderers.insert(resolved, std::make_shared<QSvgRenderer>(kPrefix + resolved));
    return found->get();
}

struct ImageKey {
    QString name;
    int side;
    QRgb color;
    bool operator==(const ImageKey&) const = default;
};

size_t qHash(const ImageKey& key, size_t seed) {
    return qHashMulti(seed, key.name, key.side, key.color);
}

} // namespace

bool SymbolRegistry::exists(const QString& name) {
    return !name.isEmpty() && QFile::exists(kPrefix + name);
}

QStringList SymbolRegistry::names() {
    return QDir(kPrefix).entryList(QDir::Files, QDir::Name);
}

QString SymbolRegistry::resolvedName(const QString& name, SymbolFill fill) {
    if (fill == SymbolFill::filled && !name.endsWith(QStringLiteral(".fill")) && exists(name + QStringLiteral(".fill")))
        return name + QStringLiteral(".fill");
    return exists(name) ? name : QString();
}

QImage SymbolRegistry::image(const QString& name, int side, const QColor& color, SymbolFill fill) {
    const QString resolved = resolvedName(name, fill);
    if (resolved.isEmpty() || side <= 0) return {};
    // Images are kept per name, size and colour; a long session meets only a few of each.
    static QHash<ImageKey, QImage> cache;
    const ImageKey key{resolved, side, color.rgba()};
    if (const auto cached = cache.constFind(key); cached != cache.constEnd()) return *cached;
    if (cache.size() > 2048) cache.clear();

    QImage made(side, side, QImage::Format_ARGB32_Premultiplied);
    made.fill(Qt::transparent);
    {
        QPainter painter(&made);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer(resolved)->render(&painter, QRectF(0, 0, side, side));
        // The drawing's coverage, in the one colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(made.rect(), color);
    }
    cache.insert(key, made);
    return made;
}

void SymbolRegistry::paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color,
                           SymbolFill fill) {
    const double side = std::min(box.width(), box.height());
    if (side <= 0) return;
    // Rendered at the pixels the box covers on the device (the device transform holds the pixel
    // ratio of the device painted on, also when a widget is rendered into an image), so nothing
    // is scaled afterwards.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const int pixels = int(std::lround(side * (scale > 0 ? scale : 1)));
    const QImage symbol = image(name, pixels, color, fill);
    if (symbol.isNull()) return;
    const QRectF target(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, symbol);
    painter.restore();
}

} // namespace vistrel
