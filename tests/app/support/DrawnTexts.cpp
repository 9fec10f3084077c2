#include "tests/app/support/DrawnTexts.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vistrel::testing {
namespace {

QString describe(const QWidget* widget, const QWidget* window) {
    QStringList path;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        path.prepend(QString::fromLatin1(w->metaObject()->className()) +
                     (w->objectName().isEmpty() ? QString() : u'#' + w->objectName()));
    return path.join(QStringLiteral(" > "));
}

// Keeps the texts and throws everything else away.
class TextEngine final : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty() || !painting_) return;
        const QTransform transform = painter()->deviceTransform();
        const QRectF drawn = transform.mapRect(
            QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        const QRectF own(painting_->mapTo(window_, QPoint(0, 0)), QSizeF(painting_->size()));
        // A scroll area's viewport shows rows partly scrolled out of it: no cut there.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(painting_->parentWidget());
        const bool scrolled = area && area->viewport() == painting_;
        const QFont font = item.font();
        const double size = (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72) *
                            std::sqrt(std::abs(transform.determinant()));
        texts_.push_back({text, describe(painting_, window_), drawn, own, size, scrolled});
    }

    QWidget* window_ = nullptr;
    QPointer<QWidget> painting_;
    std::vector<DrawnText> texts_;
};

class TextDevice final : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    TextEngine& engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable TextEngine engine_;
};

// Tells the engine which widget paints, from the paint events the rendering sends.
class PaintWatcher final : public QObject {
public:
    explicit PaintWatcher(TextEngine& engine) : engine_(engine) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            engine_.painting_ = static_cast<QWidget*>(watched);
        return false;
    }

private:
    TextEngine& engine_;
};

} // namespace

bool DrawnText::cutOff() const {
    // A glyph's advance runs past its ink by a pixel or two. A font's ascent and descent leave room above and
    // below its glyphs, so a line is cut in height only when less than two thirds of that box shows.
    if (rect.left() < widgetRect.left() - 3 || rect.right() > widgetRect.right() + 3) return true;
    if (inScrolledView) return false;
    const double shown =
        std::min(rect.bottom(), widgetRect.bottom()) - std::max(rect.top(), widgetRect.top());
    return shown < rect.height() * 2 / 3;
}

std::vector<DrawnText> drawnTexts(QWidget* window) {
    TextDevice device(window->size());
    device.engine().window_ = window;
    PaintWatcher watcher(device.engine());
    QCoreApplication::instance()->installEventFilter(&watcher);
    window->render(&device);
    QCoreApplication::instance()->removeEventFilter(&watcher);
    return std::move(device.engine().texts_);
}

} // namespace vistrel::testing
