#include "Vistrel/studio/props/PropTile.h"
#include "VistrelCore/look/props/PropNames.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/studio/props/PropGallery.h"
#include "Vistrel/studio/props/PropThumbs.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace vistrel {

PropTile::PropTile(const PropKind& kind, const RGBAColor& color, QWidget* parent)
    : QAbstractButton(parent), kind_(kind), color_(color) {
    setObjectName(QStringLiteral("studio.props.tile.") + kind_.id);
    setAccessibleName(PropNames::title(kind_));
    setAccessibleDescription(tr("Adds it at the playhead"));
    setToolTip(tr("%1 · click to add it at the playhead, or drag it onto the video").arg(PropNames::title(kind_)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    animation_.setInterval(1000 / PropThumbs::framesPerSecond);
    connect(&animation_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void PropTile::setHover(bool hover) {
    hover_ = hover;
    if (hover_ && !AccessibilityFlags::shared().reduceMotion())
        animation_.start();
    else
        animation_.stop();
    update();
}

void PropTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    const double radius = ThemeMetrics::radius(theme, 9);
    painter.setOpacity(isDown() ? 0.8 : 1.0);
    painter.fillPath(ThemePainting::rounded(box, radius), (hover_ ? VColor::card2 : VColor::card).color(theme.palette));
    ThemePainting::strokeInside(painter, box, radius,
                                QPen((hover_ ? VColor::lineStrong : VColor::line).color(theme.palette), 1));
    if (hasFocus())
        ThemePainting::strokeInside(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 2,
                                    QPen(VColor::gold.color(theme.palette), 2));
    const double titleHeight = 14;
    const double side = std::max(8.0, std::min(box.width() - 12, box.height() - titleHeight - 10));
    const std::optional<int> frame =
        animation_.isActive() ? std::optional(PropThumbs::frameAt(QDateTime::currentDateTimeUtc())) : std::nullopt;
    const QImage image = PropThumbs::shared().picture(kind_.id, color_, frame, pictureSide);
    if (!image.isNull())
        painter.drawImage(QRectF(box.center().x() - side / 2, box.top() + 5, side, side), image);
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::system, 9.5));
    painter.setPen(VColor::muted.color(theme.palette));
    const QRectF title(box.left() + 3, box.bottom() - titleHeight - 3, box.width() - 6, titleHeight);
    painter.drawText(title, Qt::AlignCenter, painter.fontMetrics().elidedText(PropNames::title(kind_), Qt::ElideRight, int(title.width())));
}

void PropTile::enterEvent(QEnterEvent* event) {
    setHover(true);
    QAbstractButton::enterEvent(event);
}

void PropTile::leaveEvent(QEvent* event) {
    setHover(false);
    QAbstractButton::leaveEvent(event);
}

void PropTile::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void PropTile::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return QAbstractButton::mouseMoveEvent(event);
    setDown(false);
    startDrag(this, kind_.id, color_, DragPicture::still);
}

void PropTile::startDrag(QWidget* source, const QString& id, const RGBAColor& color, DragPicture picture) {
    auto* drag = new QDrag(source);
    auto* payload = new QMimeData();
    payload->setText(QLatin1String(PropGallery::dragPrefix) + id);
    drag->setMimeData(payload);
    if (picture == DragPicture::still) {
        const QImage image = PropThumbs::shared().picture(id, color, std::nullopt, pictureSide);
        if (!image.isNull())
            drag->setPixmap(QPixmap::fromImage(image).scaled(QSize(dragSide, dragSide) * image.devicePixelRatio(),
                                                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    drag->exec(Qt::CopyAction);
}

} // namespace vistrel
