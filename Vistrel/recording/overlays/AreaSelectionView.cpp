#include "Vistrel/recording/overlays/AreaSelectionView.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/recording/overlays/AreaSelection.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

QString AreaSelectionView::hintText() {
    return tr("Drag to select an area · Esc to cancel");
}

AreaSelectionView::AreaSelectionView(std::function<void(std::optional<QRectF>)> onDone, QImage backdrop,
                                     QWidget* parent)
    : FloatingPanel(Level::screenSaver, parent), onDone_(std::move(onDone)),
      backdrop_(std::move(backdrop)) {
    setObjectName(QStringLiteral("areaSelection"));
    setWindowTitle(tr("Select an area to record"));
    setAccessibleName(hintText());
    // This layer takes the keyboard, so Escape reaches it.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setMouseTracking(false);
}

std::optional<QRectF> AreaSelectionView::selection() const {
    if (!start_ || !current_) return std::nullopt;
    return AreaSelection::spanned(*start_, *current_);
}

void AreaSelectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.isNull()) painter.drawImage(QRectF(rect()), backdrop_);
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole screen is dimmed, the selection too.
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(0.35 * 255)));
    if (const std::optional<QRectF> area = selection())
        paintSelection(painter, *area);
    else
        paintHint(painter);
}

void AreaSelectionView::paintHint(QPainter& painter) {
    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 20);
    const QFontMetricsF metrics(font);
    const QSizeF text(metrics.horizontalAdvance(hintText()), metrics.height());
    const QSizeF plate(text.width() + 24, text.height() + 24);
    const QRectF box(QPointF(width() / 2.0 - plate.width() / 2, height() / 2.0 - plate.height() / 2), plate);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, qRound(0.6 * 255)));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, hintText());
}

void AreaSelectionView::paintSelection(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, QColor(255, 255, 255, qRound(0.06 * 255)));
    // The theme of windows outside the main one, read from the store.
    const bool highContrast = ThemeStore::shared().resolved(true).highContrast;
    const double line = 2;
    painter.setPen(QPen(highContrast ? QColor(Qt::white) : QColor(108, 59, 255), line, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(line / 2, line / 2, -line / 2, -line / 2));

    QFont font = ThemeFonts::font(ThemeFonts::Family::system, 12);
    const QString label = AreaSelection::sizeText(area);
    const QFontMetricsF metrics(font);
    const QRectF box(AreaSelection::labelOrigin(area),
                     QSizeF(metrics.horizontalAdvance(label) + 8, metrics.height() + 8));
    painter.fillRect(box, QColor(0, 0, 0, qRound(0.7 * 255)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
}

void AreaSelectionView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    press_ = event->position();
}

void AreaSelectionView::mouseMoveEvent(QMouseEvent* event) {
    if (!press_ || !(event->buttons() & Qt::LeftButton)) return;
    if (!start_) {
        if (QLineF(*press_, event->position()).length() < AreaSelection::kMinimumDragDistance) return;
        start_ = press_;
    }
    current_ = event->position();
    update();
}

void AreaSelectionView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    press_.reset();
    if (!start_) return; // a click: nothing changes
    current_ = event->position();
    const std::optional<QRectF> answer = AreaSelection::accepted(*selection(), QSizeF(size()));
    start_.reset();
    current_.reset();
    update();
    if (answer && onDone_) onDone_(answer);
}

void AreaSelectionView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (onDone_) onDone_(std::nullopt);
        return;
    }
    FloatingPanel::keyPressEvent(event);
}

} // namespace vistrel
