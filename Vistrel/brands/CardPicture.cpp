#include "Vistrel/brands/CardPicture.h"

#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/VColor.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace vistrel {

CardPicture::CardPicture(double aspect, QWidget* parent)
    : QWidget(parent), aspect_(aspect > 0 ? aspect : 16.0 / 9.0), spinner_(new VSpinner(16, this)),
      fade_(new QVariantAnimation(this)) {
    // A picture of what the controls beside it already say.
    setAccessibleName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    fade_->setDuration(int(kFadeSeconds * 1000));
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toDouble();
        update();
    });
}

void CardPicture::setImage(const std::optional<QImage>& image) {
    const bool another = image && (!image_ || image->cacheKey() != image_->cacheKey());
    image_ = image;
    spinner_->setVisible(!image_);
    if (another) {
        fade_->stop();
        if (AccessibilityFlags::shared().reduceMotion()) {
            shown_ = 1;
        } else {
            shown_ = 0;
            fade_->start();
        }
    }
    update();
}

void CardPicture::render(std::function<std::optional<QImage>()> draw, QThreadPool& pool) {
    const quint64 generation = ++renders_;
    const QPointer<CardPicture> view(this);
    pool.start([view, generation, draw = std::move(draw)] {
        std::optional<QImage> picture = draw();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [view, generation, picture = std::move(picture)] {
                if (view && generation == view->renders_) view->setImage(picture);
            },
            Qt::QueuedConnection);
    });
}

void CardPicture::setAspect(double aspect) {
    if (aspect <= 0 || aspect == aspect_) return;
    aspect_ = aspect;
    updateGeometry();
    update();
}

int CardPicture::heightForWidth(int width) const {
    return int(std::ceil(width / aspect_));
}

QSize CardPicture::sizeHint() const {
    return {320, heightForWidth(320)};
}

QRectF CardPicture::frame() const {
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QSizeF size(area.width(), area.width() / aspect_);
    if (size.height() > area.height()) size = QSizeF(area.height() * aspect_, area.height());
    QRectF frame(QPointF(), size);
    frame.moveCenter(area.center());
    return frame;
}

void CardPicture::resizeEvent(QResizeEvent*) {
    const QRectF box = frame();
    spinner_->move((box.center() - QPointF(spinner_->width(), spinner_->height()) / 2).toPoint());
}

void CardPicture::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF box = frame();
    const double radius = ThemeMetrics::radius(this, 8);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, VColor::panel.color(theme.palette));
    if (image_ && !image_->isNull()) {
        painter.save();
        painter.setClipPath(shape);
        painter.setOpacity(shown_);
        QSizeF fitted = image_->deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(box.center() + QPointF(0, kRiseDistance * (1 - shown_)));
        painter.drawImage(target, *image_);
        painter.restore();
    }
    painter.setPen(QPen(VColor::line.color(theme.palette), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace vistrel
