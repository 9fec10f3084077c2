#include "Vistrel/shoteditor/ShotCanvas.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotCanvasBars.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotMarkElement.h"

#include "Render/frame/FontMap.h"
#include "Render/shotimaging/ShotRenderer.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace vistrel {

namespace {

using Known = ShotAnnotation::Kind::Known;
using Handle = ShotCanvasGeometry::Handle;

constexpr int kCheckerSquare = 11;

// Default sizes, in points of the shot, of a mark made by a click.
QSizeF clickSize(Known kind) {
    switch (kind) {
    case Known::highlight: return {180, 26};
    case Known::blur:
    case Known::pixelate: return {160, 34};
    case Known::spotlight: return {260, 160};
    default: return {160, 90};
    }
}

NPoint clamped(NPoint p) { return {std::clamp(p.x, 0.0, 1.0), std::clamp(p.y, 0.0, 1.0)}; }

NRect spanning(NPoint a, NPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Two squares each way, tiled: one fill instead of a fill per square on every repaint.
const QBrush& checkerboard() {
    static const QBrush brush = [] {
        QImage tile(2 * kCheckerSquare, 2 * kCheckerSquare, QImage::Format_RGB32);
        tile.fill(QColor("#0C0E1C"));
        QPainter p(&tile);
        const QColor square("#0F1122");
        p.fillRect(QRect(0, 0, kCheckerSquare, kCheckerSquare), square);
        p.fillRect(QRect(kCheckerSquare, kCheckerSquare, kCheckerSquare, kCheckerSquare), square);
        return QBrush(tile);
    }();
    return brush;
}

void drawCheckerboard(QPainter& painter, QSizeF size) { painter.fillRect(QRectF(QPointF(), size), checkerboard()); }

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

void drawHandle(QPainter& painter, QPointF at, const QColor& gold) {
    QPainterPath path;
    path.addRoundedRect(QRectF(at - QPointF(4, 4), QSizeF(8, 8)), 2, 2);
    painter.fillPath(path, gold);
    painter.strokePath(path, QPen(QColor(0, 0, 0, 128), 1));
}

} // namespace

namespace {

// Over the canvas while Nilo's plan waits for Apply: the picture shows the plan, not the shot.
class NiloPreviewBadge final : public QWidget {
public:
    explicit NiloPreviewBadge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("shot.nilo.previewBadge"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(text());
        hide();
    }
    static QString text() { return ShotCanvas::tr("NILO PREVIEW · NOT APPLIED YET"); }
    QSize sizeHint() const override {
        const QFontMetricsF metrics(labelFont());
        return {int(std::ceil(metrics.horizontalAdvance(text()) + 18)), int(std::ceil(metrics.height() + 10))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = ThemeMetrics::radius(this, 6);
        // The theme's card under its accent, so the words read in light and dark themes alike.
        painter.setPen(QPen(ThemeContext::color(this, VColor::lineWarm), 1));
        painter.setBrush(ThemeContext::color(this, VColor::card.opacity(0.92)));
        painter.drawPath(ThemePainting::rounded(box, radius));
        painter.setFont(labelFont());
        painter.setPen(ThemeContext::color(this, VColor::gold));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    static QFont labelFont() {
        QFont font = ThemeFonts::themeLabel(10, QFont::DemiBold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
        return font;
    }
};

constexpr int kBadgeInset = 12;

} // namespace

ShotCanvas::ShotCanvas(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("shot.canvas"));
    setAccessibleName(tr("Canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(&model_, &ShotEditorModel::changed, this, [this] {
        syncElements();
        placeField();
        update();
    });
    connect(&model_, &ShotEditorModel::previewChanged, this, [this] {
        syncElements();
        placeField();
        update();
    });
    bars_ = new ShotCanvasBars(model_, this);
    niloBadge_ = new NiloPreviewBadge(this);
    connect(&model_, &ShotEditorModel::changed, niloBadge_, [this] { placeNiloBadge(); });
    connect(&model_, &ShotEditorModel::previewChanged, niloBadge_, [this] { placeNiloBadge(); });
    placeNiloBadge();
    syncElements();
}

ShotCanvas::~ShotCanvas() = default;

void ShotCanvas::placeNiloBadge() {
    niloBadge_->setVisible(model_.niloProposal().has_value());
    niloBadge_->resize(niloBadge_->sizeHint());
    // At the top left, below the tool options bar when that reaches over it.
    const QRect bar = bars_->toolBarGeometry();
    const QRect wanted(QPoint(kBadgeInset, kBadgeInset), niloBadge_->size());
    niloBadge_->move(kBadgeInset, wanted.intersects(bar) ? bar.bottom() + 8 : kBadgeInset);
    niloBadge_->raise();
}

// ---- Geometry ---------------------------------------------------------------------------------

double ShotCanvas::scale() const {
    if (model_.zoom()) return *model_.zoom();
    const std::optional<ShotLayout>& layout = model_.previewLayout();
    if (!layout) return 1;
    const QSizeF content = QSizeF(layout->canvasSize) / std::max(1e-6, layout->displayScale());
    return std::max(0.05, ShotCanvasGeometry::fitScale(size(), content));
}

std::optional<QRectF> ShotCanvas::imageFrame() const {
    const std::optional<ShotLayout>& layout = model_.previewLayout();
    if (!model_.preview() || !layout) return std::nullopt;
    const QSizeF shown = QSizeF(layout->canvasSize) / std::max(1e-6, layout->displayScale()) * scale();
    // Centred, above the bars' room at the bottom; a larger picture scrolls with the wheel.
    QPointF origin((width() - shown.width()) / 2, (height() - 40 - shown.height()) / 2);
    if (shown.width() > width()) origin.setX(std::clamp(-scroll_.x(), width() - shown.width(), 0.0));
    if (shown.height() > height()) origin.setY(std::clamp(-scroll_.y(), height() - shown.height(), 0.0));
    else origin.setY(std::max(0.0, origin.y()));
    return QRectF(QPointF(std::round(origin.x()), std::round(origin.y())), shown);
}

std::optional<ShotCanvasGeometry> ShotCanvas::geometry() const {
    const std::optional<QRectF> frame = imageFrame();
    if (!frame) return std::nullopt;
    const ShotLayout& layout = *model_.previewLayout();
    return ShotCanvasGeometry(layout, frame->width() / std::max(1, layout.canvasSize.width()));
}

std::optional<QPointF> ShotCanvas::widgetPoint(NPoint image) const {
    const std::optional<ShotCanvasGeometry> g = geometry();
    if (!g) return std::nullopt;
    return g->overlayPoint(image) + imageFrame()->topLeft();
}

QPointF ShotCanvas::toOverlay(QPointF widget) const {
    const std::optional<QRectF> frame = imageFrame();
    return frame ? widget - frame->topLeft() : widget;
}

void ShotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!sizedPreview_ && width() > 0) {
        // The preview is drawn at twice the view's size at most, so marks stay cheap to redraw.
        sizedPreview_ = true;
        model_.setPreviewMaxPixel(std::max(1200, 2 * std::max(width(), height())));
        model_.renderPreview();
    }
    if (bars_) bars_->place();
    if (niloBadge_) placeNiloBadge();
    syncElements();
    placeField();
}

void ShotCanvas::wheelEvent(QWheelEvent* event) {
    const std::optional<QRectF> frame = imageFrame();
    if (!frame) return;
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 2 : QPointF(event->pixelDelta());
    const QPointF wheel = event->modifiers() & Qt::ShiftModifier ? QPointF(delta.y(), delta.x()) : delta;
    scroll_ = QPointF(std::clamp(scroll_.x() - wheel.x(), 0.0, std::max(0.0, frame->width() - width())),
                      std::clamp(scroll_.y() - wheel.y(), 0.0, std::max(0.0, frame->height() - height())));
    syncElements();
    placeField();
    update();
}

// ---- Drawing ----------------------------------------------------------------------------------

void ShotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const std::optional<QRectF> frame = imageFrame();
    if (frame) {
        const QImage& preview = *model_.preview();
        const QSize size = frame->size().toSize();
        if (shownKey_ != preview.cacheKey() || shown_.size() != size) {
            shown_ = preview.size() == size ? preview : preview.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shownKey_ = preview.cacheKey();
            shownOpaque_ = isOpaque(shown_);
        }
    }
    // Under an opaque picture the board would only be painted over.
    if (frame && shownOpaque_) painter.setClipRegion(QRegion(rect()).subtracted(QRect(frame->topLeft().toPoint(), shown_.size())));
    drawCheckerboard(painter, size());
    painter.setClipping(false);
    if (!frame) {
        painter.setPen(ThemeContext::color(this, VColor::muted));
        QFont font = painter.font();
        font.setPointSizeF(13);
        painter.setFont(font);
        const QString text = model_.loadError() ? tr("Can't open") + u'\n' + *model_.loadError() : tr("Loading the shot…");
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    painter.drawImage(frame->topLeft(), shown_);
    if (model_.shownLook().tilt && !model_.flattensTilt()) return; // marks cannot be picked on a tilted picture
    painter.translate(frame->topLeft());
    const ShotCanvasGeometry g = *geometry();
    if (const ShotAnnotation* live = model_.annotation(model_.liveMark())) drawLiveMark(painter, *live, g);
    painter.setRenderHint(QPainter::Antialiasing);
    drawOverlay(painter, g);
}

// The mark a drag moves, which the preview leaves out, drawn here at the size it is shown.
void ShotCanvas::drawLiveMark(QPainter& painter, const ShotAnnotation& mark, const ShotCanvasGeometry& g) const {
    const ShotLayout shown = g.layout().scaled(g.k());
    if (mark.kind == Known::step) {
        // A step's number is text set for the renderer's pictures: drawn on a copy of the picture
        // shown, prepared as the renderer prepares its own.
        if (layer_.size() != shown_.size()) {
            layer_ = QImage(shown_.size(), QImage::Format_ARGB32_Premultiplied);
            FontMap::prepareForText(layer_);
        }
        QPainter onLayer(&layer_);
        onLayer.setCompositionMode(QPainter::CompositionMode_Source);
        onLayer.drawImage(0, 0, shown_);
        onLayer.setCompositionMode(QPainter::CompositionMode_SourceOver);
        ShotRenderer::drawMark(onLayer, model_.shot(), mark, shown);
        onLayer.end();
        painter.drawImage(QPointF(0, 0), layer_);
        return;
    }
    if (!mark.kind.isRedaction()) {
        ShotRenderer::drawMark(painter, model_.shot(), mark, shown);
        return;
    }
    const QRect region = shown.canvasRect(mark.rect).toAlignedRect().intersected(shown.content.toAlignedRect()).intersected(shown_.rect());
    const double scale = shown.content.width() / std::max(1, shown.crop.width());
    const QImage patch = ShotRenderer::redacted(shown_, mark, region, scale);
    if (!patch.isNull()) painter.drawImage(region.topLeft(), patch);
}

void ShotCanvas::drawOverlay(QPainter& painter, const ShotCanvasGeometry& g) const {
    const QColor gold = ThemeContext::color(this, VColor::gold);
    if (model_.tool() == ShotTool::crop && model_.cropDraft()) {
        const QRectF c = g.overlayRect(*model_.cropDraft());
        QPainterPath shade;
        shade.setFillRule(Qt::OddEvenFill);
        shade.addRect(QRectF(QPointF(), QSizeF(g.layout().canvasSize) * g.k()));
        shade.addRect(c);
        painter.fillPath(shade, QColor(0, 0, 0, 140));
        painter.setPen(QPen(gold, 1.5));
        painter.drawRect(c);
        painter.setPen(QPen(QColor(255, 255, 255, 64), 0.5));
        for (int i = 1; i <= 2; ++i) {
            painter.drawLine(QPointF(c.left() + c.width() * i / 3, c.top()), QPointF(c.left() + c.width() * i / 3, c.bottom()));
            painter.drawLine(QPointF(c.left(), c.top() + c.height() * i / 3), QPointF(c.right(), c.top() + c.height() * i / 3));
        }
        for (Handle h : ShotCanvasGeometry::kHandles) drawHandle(painter, ShotCanvasGeometry::anchor(h, c), gold);
        return;
    }
    if (const ShotAnnotation* m = model_.annotation(model_.selection())) {
        if (m->kind == Known::arrow) {
            for (const NPoint end : {m->from, m->to}) {
                const QPointF at = g.overlayPoint(end);
                painter.setBrush(gold);
                painter.setPen(QPen(QColor(0, 0, 0, 128), 1));
                painter.drawEllipse(at, 5, 5);
            }
        } else {
            const QRectF f = g.frame(*m, model_.shot());
            QPainterPath outline;
            outline.addRoundedRect(f.adjusted(-4, -4, 4, 4), 6, 6);
            QPen dashed(gold, 1);
            dashed.setDashPattern({4, 3});
            painter.strokePath(outline, dashed);
            if (m->kind != Known::step && m->kind != Known::text)
                for (Handle h : ShotCanvasGeometry::kHandles) drawHandle(painter, ShotCanvasGeometry::anchor(h, f), gold);
        }
    }
    if (marquee_) {
        QColor violet = ThemeContext::color(this, VColor::violet);
        QColor fill = violet;
        fill.setAlphaF(violet.alphaF() * 0.15f);
        QPen dashed(violet, 1);
        dashed.setDashPattern({4, 3});
        painter.setPen(dashed);
        painter.setBrush(fill);
        painter.drawRect(*marquee_);
    }
}

// ---- Mark elements ----------------------------------------------------------------------------

void ShotCanvas::syncElements() {
    const Shot& shot = model_.shot();
    bool same = elements_.size() == shot.annotations.size();
    for (std::size_t i = 0; same && i < elements_.size(); ++i) same = elements_[i]->markID() == shot.annotations[i].id;
    if (!same) {
        for (ShotMarkElement* element : elements_) element->deleteLater();
        elements_.clear();
        QWidget* previous = this;
        for (const ShotAnnotation& mark : shot.annotations) {
            auto* element = new ShotMarkElement(model_, mark.id, this);
            setTabOrder(previous, element);
            previous = element;
            elements_.push_back(element);
        }
    }
    const std::optional<ShotCanvasGeometry> g = geometry();
    const QPointF origin = imageFrame().value_or(QRectF()).topLeft();
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        ShotMarkElement* element = elements_[i];
        const ShotAnnotation& mark = shot.annotations[i];
        element->setAccessibleName(model_.describe(mark));
        element->setObjectName(QStringLiteral("shot.annotation.") + mark.kind.name());
        element->setChecked(model_.selection() == mark.id);
        if (g) {
            const QRectF f = g->frame(mark, shot).translated(origin);
            element->setGeometry(QRectF(f.topLeft(), QSizeF(std::max(8.0, f.width()), std::max(8.0, f.height()))).toRect());
            element->show();
        } else {
            element->hide();
        }
    }
}

// ---- Gestures ---------------------------------------------------------------------------------

void ShotCanvas::editMark(const QUuid& id, const std::function<void(ShotAnnotation&)>& change) {
    model_.editDuringGesture([&](Shot& shot) {
        for (ShotAnnotation& mark : shot.annotations)
            if (mark.id == id) {
                change(mark);
                return;
            }
    });
}

void ShotCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !geometry()) return;
    setFocus(Qt::MouseFocusReason);
    pressAt_ = event->position();
    beginDrag(toOverlay(event->position()));
    applyDrag(toOverlay(event->position()));
    update();
}

void ShotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF overlay = toOverlay(event->position());
    if (drag_.kind == DragKind::none) {
        updateCursor(overlay);
        return;
    }
    applyDrag(overlay);
    update();
}

void ShotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_.kind == DragKind::none) return;
    endDrag(toOverlay(event->position()), QLineF(pressAt_, event->position()).length());
    drag_ = Drag{};
    update();
}

void ShotCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event); // the second press of a double click is a press like the first
    if (model_.tool() != ShotTool::select) return;
    const ShotAnnotation* m = model_.annotation(model_.selection());
    if (!m) return;
    if (m->kind == Known::text) {
        const ShotAnnotation mark = *m;
        drag_ = Drag{};
        model_.endGesture();
        beginTextEdit(mark);
    } else if (m->kind == Known::step) {
        model_.setTab(ShotEditorModel::Tab::item);
    }
}

void ShotCanvas::beginDrag(QPointF x0) {
    commitTextEdit();
    const ShotCanvasGeometry g = *geometry();
    const NPoint p0 = g.imagePoint(x0);
    const Shot& shot = model_.shot();
    drag_ = Drag{};
    drag_.start = p0;
    drag_.startOverlay = x0;
    const auto newMark = [&](ShotAnnotation mark, DragKind kind) {
        mark.strokeWidth = mark.kind == Known::step ? mark.strokeWidth : model_.strokeWidth();
        model_.beginGesture(mark.id);
        model_.editDuringGesture([&mark](Shot& s) { s.annotations.push_back(mark); });
        model_.setSelection(mark.id);
        drag_.kind = kind;
        drag_.id = mark.id;
        drag_.original = mark;
    };
    switch (model_.tool()) {
    case ShotTool::select: {
        if (const ShotAnnotation* m = model_.annotation(model_.selection())) {
            const QRectF f = g.frame(*m, shot);
            if (m->kind == Known::arrow) {
                for (const bool head : {true, false}) {
                    if (QLineF(x0, g.overlayPoint(head ? m->to : m->from)).length() <= ShotCanvasGeometry::arrowEndReach) {
                        model_.beginGesture(m->id);
                        drag_.kind = DragKind::arrowEnd;
                        drag_.id = m->id;
                        drag_.head = head;
                        return;
                    }
                }
            } else if (m->kind != Known::step && m->kind != Known::text) {
                if (const std::optional<Handle> h = ShotCanvasGeometry::handle(x0, f)) {
                    model_.beginGesture(m->id);
                    drag_.kind = DragKind::resize;
                    drag_.id = m->id;
                    drag_.handle = *h;
                    drag_.original = *m;
                    return;
                }
            }
        }
        const ShotAnnotation* hit = g.hitTest(x0, shot);
        if (!hit) {
            model_.setSelection(std::nullopt);
            drag_.kind = DragKind::ignored;
            return;
        }
        model_.setSelection(hit->id);
        drag_.original = *hit;
        drag_.id = hit->id;
        drag_.kind = DragKind::move;
        model_.beginGesture(hit->id);
        return;
    }
    case ShotTool::arrow: {
        ShotAnnotation arrow = ShotAnnotation::arrow(p0, p0, model_.color());
        newMark(arrow, DragKind::arrowEnd);
        drag_.head = true;
        return;
    }
    case ShotTool::box:
    case ShotTool::highlight:
    case ShotTool::blur:
    case ShotTool::spotlight: {
        const Known kind = model_.tool() == ShotTool::box         ? Known::box
                           : model_.tool() == ShotTool::highlight ? Known::highlight
                           : model_.tool() == ShotTool::spotlight ? Known::spotlight
                           : model_.pixelate()                    ? Known::pixelate
                                                                  : Known::blur;
        RGBAColor color = model_.color();
        if (kind == Known::highlight && color == ShotAnnotation::defaultColor()) color = RGBAColor::parse(QStringLiteral("#FFE066"));
        newMark(ShotAnnotation::mark(kind, {p0.x, p0.y, 0, 0}, color), DragKind::create);
        return;
    }
    case ShotTool::step: {
        const ShotAnnotation::StepStyle style = model_.currentStepStyle();
        newMark(ShotAnnotation::step(p0, model_.color(), style), DragKind::move);
        return;
    }
    case ShotTool::text: drag_.kind = DragKind::ignored; return;
    case ShotTool::crop: {
        const NRect c = model_.cropDraft().value_or(NRect::unit);
        const QRectF cr = g.overlayRect(c);
        drag_.cropOriginal = c;
        if (const std::optional<Handle> h = ShotCanvasGeometry::handle(x0, cr)) {
            drag_.kind = DragKind::cropResize;
            drag_.handle = *h;
        } else if (cr.contains(x0)) {
            drag_.kind = DragKind::cropMove;
        } else {
            drag_.kind = DragKind::cropNew;
            drag_.start = clamped(p0);
        }
        return;
    }
    case ShotTool::copyText: drag_.kind = DragKind::marquee; return;
    }
}

void ShotCanvas::applyDrag(QPointF x) {
    const std::optional<ShotCanvasGeometry> g = geometry();
    if (!g) return;
    const NPoint p = g->imagePoint(x);
    const NPoint start = drag_.start;
    switch (drag_.kind) {
    case DragKind::create: editMark(drag_.id, [&](ShotAnnotation& m) { m.rect = spanning(start, p); }); break;
    case DragKind::move: {
        const double dx = p.x - start.x, dy = p.y - start.y;
        const ShotAnnotation original = drag_.original;
        editMark(drag_.id, [&](ShotAnnotation& m) {
            m = original;
            m.rect.x += dx;
            m.rect.y += dy;
            m.from = {m.from.x + dx, m.from.y + dy};
            m.to = {m.to.x + dx, m.to.y + dy};
        });
        break;
    }
    case DragKind::resize: {
        const NRect r = drag_.original.rect;
        double x1 = r.x, y1 = r.y, x2 = r.x + r.width, y2 = r.y + r.height;
        switch (drag_.handle) {
        case Handle::topLeft: x1 = p.x, y1 = p.y; break;
        case Handle::top: y1 = p.y; break;
        case Handle::topRight: x2 = p.x, y1 = p.y; break;
        case Handle::right: x2 = p.x; break;
        case Handle::bottomRight: x2 = p.x, y2 = p.y; break;
        case Handle::bottom: y2 = p.y; break;
        case Handle::bottomLeft: x1 = p.x, y2 = p.y; break;
        case Handle::left: x1 = p.x; break;
        }
        editMark(drag_.id, [&](ShotAnnotation& m) { m.rect = spanning({x1, y1}, {x2, y2}); });
        break;
    }
    case DragKind::arrowEnd:
        editMark(drag_.id, [&](ShotAnnotation& m) { (drag_.head ? m.to : m.from) = p; });
        break;
    case DragKind::cropMove: {
        const NRect o = drag_.cropOriginal;
        model_.setCropDraft({std::clamp(p.x + o.x - start.x, 0.0, 1 - o.width), std::clamp(p.y + o.y - start.y, 0.0, 1 - o.height),
                             o.width, o.height});
        break;
    }
    case DragKind::cropResize: {
        const NPoint q = clamped(p);
        const NRect o = drag_.cropOriginal;
        NPoint a{o.x, o.y}, b{o.x + o.width, o.y + o.height};
        switch (drag_.handle) {
        case Handle::topLeft: a = q; break;
        case Handle::top: a.y = q.y; break;
        case Handle::topRight: b.x = q.x, a.y = q.y; break;
        case Handle::right: b.x = q.x; break;
        case Handle::bottomRight: b = q; break;
        case Handle::bottom: b.y = q.y; break;
        case Handle::bottomLeft: a.x = q.x, b.y = q.y; break;
        case Handle::left: a.x = q.x; break;
        }
        model_.setCropDraft(spanning(a, b));
        break;
    }
    case DragKind::cropNew: model_.setCropDraft(spanning(clamped(p), start)); break;
    case DragKind::marquee: marquee_ = QRectF(drag_.startOverlay, x).normalized(); break;
    case DragKind::none:
    case DragKind::ignored: break;
    }
}

void ShotCanvas::endDrag(QPointF x, double travel) {
    const std::optional<ShotCanvasGeometry> g = geometry();
    const bool click = travel <= ShotCanvasGeometry::clickTravel;
    const NPoint p = g ? g->imagePoint(x) : drag_.start;
    switch (drag_.kind) {
    case DragKind::create:
        if (click) {
            const QSizeF size = model_.normalizedSize(clickSize(drag_.original.kind.known));
            editMark(drag_.id, [&](ShotAnnotation& m) {
                m.rect = {p.x - size.width() / 2, p.y - size.height() / 2, size.width(), size.height()};
            });
        }
        model_.endGesture();
        break;
    case DragKind::move:
    case DragKind::resize: model_.endGesture(); break;
    case DragKind::arrowEnd:
        if (click && model_.tool() == ShotTool::arrow) {
            const QSizeF size = model_.normalizedSize({90, 60});
            editMark(drag_.id, [&](ShotAnnotation& m) {
                m.from = {p.x - size.width(), p.y - size.height()};
                m.to = p;
            });
        }
        model_.endGesture();
        break;
    case DragKind::marquee:
        if (marquee_ && !click && g) {
            NRect r = g->imageRect(*marquee_);
            r.x = std::clamp(r.x, 0.0, 1.0);
            r.y = std::clamp(r.y, 0.0, 1.0);
            r.width = std::min(r.width, 1 - r.x);
            r.height = std::min(r.height, 1 - r.y);
            model_.copyText(r);
        } else {
            model_.copyText(std::nullopt);
        }
        marquee_.reset();
        break;
    case DragKind::ignored:
        if (model_.tool() == ShotTool::text && click && g) {
            const ShotAnnotation* hit = g->hitTest(x, model_.shot());
            if (hit && hit->kind == Known::text)
                beginTextEdit(*hit);
            else if (!g->onPicture(x))
                break; // a label there would never be drawn: marks are clipped to the picture
            else if (model_.isReadOnly())
                model_.setMessage(model_.readOnlyReason());
            else
                openField({std::nullopt, p});
        }
        break;
    case DragKind::cropMove:
    case DragKind::cropResize:
    case DragKind::cropNew:
    case DragKind::none: break;
    }
}

void ShotCanvas::updateCursor(QPointF overlay) {
    const std::optional<ShotCanvasGeometry> g = geometry();
    switch (model_.tool()) {
    case ShotTool::text: setCursor(Qt::IBeamCursor); return;
    case ShotTool::select:
        setCursor(g && g->hitTest(overlay, model_.shot()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    default: setCursor(Qt::CrossCursor); return;
    }
}

// ---- Inline text ------------------------------------------------------------------------------

void ShotCanvas::beginTextEdit(const ShotAnnotation& mark) {
    if (model_.isReadOnly()) return;
    model_.setSelection(mark.id);
    model_.setEditingText(mark.id);
    openField({mark.id, {mark.rect.x, mark.rect.y}});
    field_->setText(mark.text);
}

void ShotCanvas::openField(const TextEdit& edit) {
    textEdit_ = edit;
    if (!field_) {
        field_ = new QLineEdit(this);
        field_->setObjectName(QStringLiteral("shot.text.field"));
        field_->setPlaceholderText(tr("Type a label"));
        field_->setFrame(false);
        field_->installEventFilter(this);
        connect(field_, &QLineEdit::returnPressed, this, &ShotCanvas::commitTextEdit);
        connect(field_, &QLineEdit::textChanged, this, [this] { placeField(); });
    }
    field_->clear();
    placeField();
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
}

void ShotCanvas::placeField() {
    if (!field_ || !textEdit_) return;
    const std::optional<QPointF> at = widgetPoint(textEdit_->at);
    if (!at) return;
    const ShotAnnotation* mark = model_.annotation(textEdit_->id);
    const double f = mark ? mark->fontSize : ShotAnnotation::kDefaultFontSize;
    const double big = f * scale();
    QFont font = field_->font();
    font.setPixelSize(int(std::max(9.0, big)));
    font.setWeight(QFont::DemiBold);
    field_->setFont(font);
    const QColor background = toQColor(mark ? mark->color : model_.color());
    field_->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: %1; border-radius: %2px; padding: %3px %4px; }")
                              .arg(background.name(QColor::HexArgb))
                              .arg(7 * scale())
                              .arg(0.35 * big)
                              .arg(0.55 * big));
    const QFontMetrics metrics(font);
    const QString shown = field_->text().isEmpty() ? field_->placeholderText() : field_->text();
    const int w = metrics.horizontalAdvance(shown) + int(1.1 * big) + 12;
    field_->setGeometry(QRect(at->toPoint(), QSize(w, metrics.height() + int(0.7 * big) + 4)));
}

bool ShotCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        // Escape ends the typing as Return does: what was typed is kept, never thrown away.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            commitTextEdit();
            return true;
        }
        if (event->type() == QEvent::FocusOut) commitTextEdit();
    }
    return QWidget::eventFilter(watched, event);
}

void ShotCanvas::commitTextEdit() {
    if (!textEdit_) return;
    const TextEdit edit = *textEdit_;
    textEdit_.reset();
    const QString text = field_ ? field_->text().trimmed() : QString();
    if (field_) field_->hide();
    model_.setEditingText(std::nullopt);
    if (!edit.id) {
        if (!text.isEmpty()) {
            ShotAnnotation mark = ShotAnnotation::mark(Known::text, {edit.at.x, edit.at.y, 0, 0}, model_.color());
            mark.text = text;
            model_.add(mark, ShotEditorModel::Select::yes);
        }
    } else if (!text.isEmpty()) {
        const QUuid id = *edit.id;
        model_.edit(tr("Text"), ShotEditorModel::Merge::never,
                    [&](Shot& shot) { model_.updateMark(id, shot, [&text](ShotAnnotation& m) { m.text = text; }); });
    } else {
        model_.setSelection(edit.id);
        model_.deleteSelection();
    }
    setFocus(Qt::OtherFocusReason);
}

} // namespace vistrel
