#include "Vistrel/shotlibrary/PinPanel.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/support/BackgroundTask.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {

// The control bar over the picture, on the theme's ink.
class PinBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, VColor::ink.opacity(0.7).color(theme.palette));
    }
};

} // namespace

PinPanel::PinPanel(ShotPin record, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), record_(std::move(record)) {
    setObjectName(QStringLiteral("shot.pin"));
    setAccessibleName(tr("Pinned shot"));
    setAccessibleDescription(tr("Kept out of Vistrel's recordings"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setMinimumSize(kMinimumSize);
    record_.opacity = ShotPin::clampedOpacity(record_.opacity);
    if (const std::optional<QRect> frame = usableFrame(record_.frame)) {
        setGeometry(*frame);
        placed_ = true;
    } else {
        record_.frame.reset();
        const QRect visible = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                               : QRect(0, 0, 1440, 900);
        setGeometry(QRect(QPoint(), kDefaultSize).translated(visible.center() - QRect(QPoint(), kDefaultSize).center()));
    }
    setWindowOpacity(record_.opacity);
    applyClickThrough();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    bar_ = new PinBar(this);
    bar_->setObjectName(QStringLiteral("shot.pin.bar"));
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("pin.fill"), 11, VColor::gold, bar_));
    opacity_ = new VSlider(tr("Opacity"), record_.opacity, ShotPin::kMinOpacity, 1.0, VSlider::percent, bar_);
    opacity_->setObjectName(QStringLiteral("shot.pin.opacity"));
    opacity_->setFixedWidth(150);
    connect(opacity_, &VSlider::valueEdited, this, &PinPanel::setOpacity);
    row->addWidget(opacity_);
    row->addStretch(1);
    auto* through = new VButton(QString(), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("cursorarrow.rays")}, bar_);
    through->setObjectName(QStringLiteral("shot.pin.clickThrough"));
    through->setCompact(true);
    through->setAccessibleName(tr("Let clicks pass through"));
    through_ = through;
    setCtrlClickHeard(true);
    connect(through, &QAbstractButton::clicked, this, [this] { setClickThrough(true); });
    row->addWidget(through);
    auto* close = new VButton(QString(), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("xmark.circle.fill")}, bar_);
    close->setObjectName(QStringLiteral("shot.pin.close"));
    close->setCompact(true);
    close->setAccessibleName(tr("Unpin"));
    close->setToolTip(tr("Unpin (Esc)"));
    connect(close, &QAbstractButton::clicked, this, &PinPanel::closeRequested);
    row->addWidget(close);
    column->addWidget(bar_, 0, Qt::AlignTop);
    column->addStretch(1);
    auto* grip = new QSizeGrip(this);
    column->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    bar_->hide();
    ThemeContext::follow(this, ThemeScope::hub);
}

std::optional<QRect> PinPanel::usableFrame(const std::optional<QRectF>& frame) {
    if (!frame) return std::nullopt;
    const QRectF f = *frame;
    if (!std::isfinite(f.x()) || !std::isfinite(f.y()) || !std::isfinite(f.width()) || !std::isfinite(f.height()))
        return std::nullopt;
    if (f.width() < 40 || f.height() < 30 || f.width() > 100000 || f.height() > 100000 || std::abs(f.x()) > 100000 ||
        std::abs(f.y()) > 100000)
        return std::nullopt;
    const QRect rect = f.toAlignedRect();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = rect.intersected(screen->availableGeometry());
        if (overlap.width() >= 40 && overlap.height() >= 30) return rect;
    }
    return std::nullopt;
}

QRect PinPanel::fittedFrame(double naturalWidth, double ratio, const QRect& visible) {
    double width = std::min(visible.width() * 0.5, std::max(160.0, naturalWidth));
    double height = width / ratio;
    if (height > visible.height() * 0.6) {
        height = visible.height() * 0.6;
        width = ratio * height;
    }
    // QRect::center() rounds down by one: the middle is taken exactly.
    const QPointF middle(visible.x() + visible.width() / 2.0, visible.y() + visible.height() / 2.0);
    return QRectF(middle.x() - width / 2, middle.y() - height / 2, width, height).toRect();
}

void PinPanel::load(const ShotPackage& package, const Shot& shot) {
    title_ = shot.title;
    setWindowTitle(shot.title);
    const quint64 load = ++loads_;
    // The panel is the context: a picture that arrives after it went is dropped.
    runInBackground<std::optional<QImage>>(
        this,
        [package, shot]() -> std::optional<QImage> {
            const std::optional<QString> render = ShotImaging::cachedRender(package, shot);
            return render ? ShotImaging::loadImage(*render) : std::nullopt;
        },
        [this, load, shot](std::optional<QImage> image) {
            if (load != loads_ || !image || image->isNull()) return;
            showPicture(*image, shot);
        });
}

void PinPanel::showPicture(const QImage& image, const Shot& shot) {
    image_ = image;
    const double ratio = double(image.width()) / image.height();
    if (!placed_) {
        const QRect visible = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                               : QRect(0, 0, 1440, 900);
        const double natural = shot.capture.pixelWidth / std::max(1.0, std::isfinite(shot.capture.scale) ? shot.capture.scale : 1.0);
        setGeometry(fittedFrame(natural, ratio, visible));
        placed_ = true;
        report();
    } else {
        const QRect now = geometry();
        setGeometry(now.x(), now.y(), now.width(), std::max(kMinimumSize.height(), int(std::lround(now.width() / ratio))));
    }
    update();
    emit loaded();
}

void PinPanel::setCtrlClickHeard(bool heard) {
    const QString help = heard ? tr("Let clicks pass through (Ctrl-click the pin to do it, Ctrl-click again to undo)")
                               : tr("Let clicks pass through (Ctrl-click the pin to do it). This desktop doesn't pass a "
                                    "Ctrl-click back to the pin: to take its clicks back, unpin the shot in the Hub's "
                                    "Shots page and pin it again");
    through_->setToolTip(help);
    through_->setAccessibleDescription(help);
}

void PinPanel::report() {
    if (!placed_) return;
    record_.frame = QRectF(geometry());
    emit recordChanged(record_);
}

void PinPanel::setOpacity(double opacity) {
    record_.opacity = ShotPin::clampedOpacity(opacity);
    setWindowOpacity(record_.opacity);
    opacity_->setValue(record_.opacity);
    emit recordChanged(record_);
}

void PinPanel::setClickThrough(bool on) {
    record_.clickThrough = on;
    // Changing the window's flags takes it off the screen: it comes straight back.
    const bool visible = isVisible();
    applyClickThrough();
    if (on) bar_->hide();
    if (visible) QWidget::show();
    emit recordChanged(record_);
}

// The window takes no pointer input. A window manager's frame around it would still catch the
// clicks, so a click-through pin also goes without one (it needs no focus while it takes no input).
void PinPanel::applyClickThrough() {
    setWindowFlag(Qt::WindowTransparentForInput, record_.clickThrough);
    setWindowFlag(Qt::X11BypassWindowManagerHint, record_.clickThrough);
}

void PinPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    painter.setClipPath(shape);
    if (image_.isNull()) painter.fillRect(rect(), QColor(0, 0, 0, 102));
    else painter.drawImage(QRectF(rect()), image_);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 255, 255, bar_->isVisible() ? 89 : 31), 1));
    painter.drawPath(shape);
}

void PinPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (event->modifiers() & Qt::ControlModifier) {
        setClickThrough(true);
        return;
    }
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void PinPanel::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_) move(event->globalPosition().toPoint() - *dragOffset_);
}

void PinPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (dragOffset_) {
        dragOffset_.reset();
        report();
    }
    QWidget::mouseReleaseEvent(event);
}

void PinPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize by the grip or the window manager: the record keeps the frame.
    if (!image_.isNull() && isVisible() && record_.frame != QRectF(geometry())) report();
}

void PinPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Wherever the window manager put it (a move by keyboard, snapping), it comes back there; a
    // drag reports once, as the button goes up.
    if (!dragOffset_ && isVisible() && record_.frame != QRectF(geometry())) report();
}

void PinPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) emit closeRequested();
    else QWidget::keyPressEvent(event);
}

void PinPanel::enterEvent(QEnterEvent* event) {
    if (!record_.clickThrough) bar_->show();
    update();
    QWidget::enterEvent(event);
}

void PinPanel::leaveEvent(QEvent* event) {
    bar_->hide();
    update();
    QWidget::leaveEvent(event);
}

} // namespace vistrel
