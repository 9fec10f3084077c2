#include "Vistrel/shots/ShotSelectionView.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {
namespace {

constexpr int kHandle = 8;
constexpr double kRadius = 8;

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

ShotSelectionView::ShotSelectionView(ShotSelectionModel& model, QRect bounds, QImage backdrop,
                                     std::function<void()> hovered, QWidget* parent)
    : FloatingPanel(Level::screenSaver, parent), model_(model), bounds_(bounds), backdrop_(std::move(backdrop)),
      hovered_(std::move(hovered)) {
    setObjectName(QStringLiteral("shotSelection"));
    setWindowTitle(tr("Select an area to take a shot of"));
    // The layer takes the keyboard, so Return, Escape and the arrows reach it.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    ThemeContext::follow(this, ThemeScope::matched);
    setGeometry(bounds);
    setAccessibleName(hint());
}

QString ShotSelectionView::hint() const {
    if (model_.selection())
        return tr("Drag a corner to resize · Arrows move it, Alt+arrows resize · Return takes the shot · Esc cancels");
    return tr("Drag to select an area, or click to take what's highlighted · Esc cancels");
}

QPoint ShotSelectionView::global(const QPointF& local) const { return bounds_.topLeft() + local.toPoint(); }

QRect ShotSelectionView::loupePlace(QPoint pointer, QSize box, QSize layer) {
    QPoint at = pointer + QPoint(kLoupeGap, kLoupeGap);
    if (at.x() + box.width() > layer.width()) at.setX(pointer.x() - kLoupeGap - box.width());
    if (at.y() + box.height() > layer.height()) at.setY(pointer.y() - kLoupeGap - box.height());
    at.setX(std::max(0, at.x()));
    at.setY(std::max(0, at.y()));
    return QRect(at, box);
}

void ShotSelectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(QRectF(rect()), backdrop_);

    std::optional<QRect> focus;
    QString label;
    if (const std::optional<QRect> selection = model_.selection()) {
        focus = selection->translated(-bounds_.topLeft());
        label = QStringLiteral("%1 × %2").arg(selection->width()).arg(selection->height());
    } else if (const std::optional<ShotSelectionModel::Snap> snap = model_.snap()) {
        focus = snap->frame.translated(-bounds_.topLeft());
        label = QStringLiteral("%1 · %2 × %3").arg(snap->label).arg(snap->frame.width()).arg(snap->frame.height());
    }
    // Everything but the focus is dimmed, so the part to be taken stands out as it will look.
    QPainterPath dim;
    dim.addRect(QRectF(rect()));
    if (focus) dim.addRect(QRectF(*focus));
    dim.setFillRule(Qt::OddEvenFill);
    painter.fillPath(dim, QColor(0, 0, 0, qRound(0.4 * 255)));

    painter.setRenderHint(QPainter::Antialiasing);
    if (focus && focus->intersects(rect())) paintFocus(painter, *focus, label, model_.selection().has_value());
    paintHint(painter);
    if (const std::optional<ShotSelectionModel::Loupe> loupe = model_.loupe())
        if (bounds_.contains(loupe->point)) paintLoupe(painter, *loupe);
}

void ShotSelectionView::paintFocus(QPainter& painter, const QRect& focus, const QString& label, bool handles) {
    const QColor accent = ThemeContext::color(this, VColor::violet);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(focus).adjusted(-1, -1, 1, 1));
    if (handles) {
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::white);
        const QPoint corners[] = {focus.topLeft(), {focus.x() + focus.width(), focus.y()},
                                  {focus.x(), focus.y() + focus.height()},
                                  {focus.x() + focus.width(), focus.y() + focus.height()}};
        for (const QPoint& corner : corners)
            painter.drawRect(QRectF(corner.x() - kHandle / 2.0, corner.y() - kHandle / 2.0, kHandle, kHandle));
    }

    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 12, QFont::Medium);
    const QFontMetrics metrics(font);
    const QSize plate(metrics.horizontalAdvance(label) + 16, metrics.height() + 8);
    // Above the focus, inside it where the screen ends.
    QPoint at(focus.x(), focus.y() - plate.height() - 6);
    if (at.y() < 0) at.setY(focus.y() + 6);
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - plate.width())));
    const QRectF box(at, plate);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
}

void ShotSelectionView::paintHint(QPainter& painter) {
    const QString text = hint();
    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 13);
    const QFontMetrics metrics(font);
    const QSize plate(metrics.horizontalAdvance(text) + 32, metrics.height() + 16);
    const QRectF box(QPointF((width() - plate.width()) / 2.0, 24), plate);
    painter.setPen(QPen(ThemeContext::color(this, VColor::line), 1));
    painter.setBrush(withAlpha(ThemeContext::color(this, VColor::panel), 0.94));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(font);
    painter.setPen(ThemeContext::color(this, VColor::text));
    painter.drawText(box, Qt::AlignCenter, text);
}

void ShotSelectionView::paintLoupe(QPainter& painter, const ShotSelectionModel::Loupe& loupe) {
    const int cells = loupe.pixels.width();
    const int side = cells * kLoupeZoom;
    const QFont font = ThemeFonts::font(ThemeFonts::Family::mono, 11, QFont::Medium);
    const QFontMetrics metrics(font);
    const int caption = metrics.height() + 12;
    const QSize box(side + 12, side + 12 + caption);
    const QRect place = loupePlace(loupe.point - bounds_.topLeft(), box, size());

    painter.setPen(QPen(ThemeContext::color(this, VColor::lineStrong), 1));
    painter.setBrush(ThemeContext::color(this, VColor::panel));
    painter.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    // The pixels as they are: no smoothing, each one a cell.
    const QRect picture(place.topLeft() + QPoint(6, 6), QSize(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(picture, ThemeContext::color(this, VColor::ink));
    painter.drawImage(picture, loupe.pixels);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    for (int i = 1; i < cells; ++i) {
        painter.drawLine(picture.left() + i * kLoupeZoom, picture.top(), picture.left() + i * kLoupeZoom,
                         picture.top() + side - 1);
        painter.drawLine(picture.left(), picture.top() + i * kLoupeZoom, picture.left() + side - 1,
                         picture.top() + i * kLoupeZoom);
    }
    // The pointer's own pixel, ringed dark and light so it shows on any colour.
    const QRect middle(picture.topLeft() + QPoint(cells / 2 * kLoupeZoom, cells / 2 * kLoupeZoom),
                       QSize(kLoupeZoom, kLoupeZoom));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(0, 0, -1, -1));
    painter.restore();

    const QRect line(picture.left(), picture.bottom() + 7, side, caption - 6);
    const QRect swatch(line.left(), line.center().y() - 6, 12, 12);
    painter.setPen(QPen(ThemeContext::color(this, VColor::line), 1));
    painter.setBrush(loupe.colour);
    painter.drawRoundedRect(QRectF(swatch), 3, 3);
    painter.setFont(font);
    painter.setPen(ThemeContext::color(this, VColor::text));
    painter.drawText(line.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     loupe.colour.name(QColor::HexRgb).toUpper());
    painter.setPen(ThemeContext::color(this, VColor::muted));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1, %2").arg(loupe.point.x()).arg(loupe.point.y()));
}

void ShotSelectionView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) model_.press(global(event->position()));
}

void ShotSelectionView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = global(event->position());
    if (model_.isDragging()) model_.drag(at);
    else model_.hover(at);
    if (hovered_) hovered_();
}

void ShotSelectionView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) model_.release(global(event->position()));
}

void ShotSelectionView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) model_.doubleClick(global(event->position()));
}

void ShotSelectionView::keyPressEvent(QKeyEvent* event) {
    using Key = ShotSelectionModel::Key;
    std::optional<Key> key;
    switch (event->key()) {
    case Qt::Key_Escape: key = Key::cancel; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: key = Key::confirm; break;
    case Qt::Key_Left: key = Key::left; break;
    case Qt::Key_Right: key = Key::right; break;
    case Qt::Key_Up: key = Key::up; break;
    case Qt::Key_Down: key = Key::down; break;
    default: break;
    }
    const auto step = event->modifiers() & Qt::ShiftModifier ? ShotSelectionModel::Step::ten : ShotSelectionModel::Step::one;
    const auto nudge = event->modifiers() & Qt::AltModifier ? ShotSelectionModel::Nudge::resize : ShotSelectionModel::Nudge::move;
    if (key && model_.key(*key, step, nudge)) return;
    FloatingPanel::keyPressEvent(event);
}

} // namespace vistrel
