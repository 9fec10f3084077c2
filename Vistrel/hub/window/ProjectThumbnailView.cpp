#include "Vistrel/hub/window/ProjectThumbnailView.h"

#include "Vistrel/design/controls/VThumbBackdrop.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

ProjectThumbnailView::ProjectThumbnailView(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    // Not transparent for the mouse: that would hide the badges and buttons laid on the picture
    // from the pointer too. The picture takes no press itself, so the card under it gets them.
}

void ProjectThumbnailView::setImage(const QImage& image) {
    image_ = image;
    update();
}

void ProjectThumbnailView::setDuration(const QString& text) {
    duration_ = text;
    update();
}

void ProjectThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    if (image_.isNull() || placement_ == Placement::fit) {
        if (placement_ == Placement::fit)
            VThumbBackdrop::paint(painter, area, {QStringLiteral("#1F2445"), QStringLiteral("#2A1D40")}, 1, this);
        else VThumbBackdrop::paint(painter, area, {QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")}, 0.6, this);
    }
    if (!image_.isNull() && placement_ == Placement::fit) {
        // Scaled to fit inside a 10-point margin, on a soft shadow, so the whole shot shows.
        const QRectF inner = area.adjusted(10, 10, -10, -10);
        const QSizeF shown = QSizeF(image_.size()).scaled(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center().x() - shown.width() / 2, inner.center().y() - shown.height() / 2,
                            shown.width(), shown.height());
        painter.fillRect(target.translated(0, 3), QColor(0, 0, 0, 80));
        painter.drawImage(target, image_);
    } else if (!image_.isNull()) {
        // Scaled to fill: the picture covers the area and its overflow is cut off evenly.
        QSizeF shown = QSizeF(image_.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(area.center().x() - shown.width() / 2, area.center().y() - shown.height() / 2,
                            shown.width(), shown.height());
        painter.save();
        painter.setClipRect(area);
        painter.drawImage(target, image_);
        painter.restore();
    }
    if (duration_.isEmpty()) return;

    const ResolvedTheme& theme = ThemeContext::of(this);
    QFont font = ThemeFonts::font(ThemeFonts::Family::mono, 11);
    const QFontMetricsF metrics(font);
    const QSizeF chip(metrics.horizontalAdvance(duration_) + 12, metrics.height() + 2);
    const QRectF chipRect(area.right() - 8 - chip.width(), area.bottom() - 8 - chip.height(), chip.width(),
                          chip.height());
    const double alpha = ThemeContext::reduceTransparency(this) ? 1.0 : 0.75;
    QPainterPath shape;
    const double radius = ThemeMetrics::radius(theme, 5);
    shape.addRoundedRect(chipRect, radius, radius);
    painter.fillPath(shape, VColor::ink.opacity(alpha).color(theme.palette));
    painter.setFont(font);
    painter.setPen(VColor::text.color(theme.palette));
    painter.drawText(chipRect, Qt::AlignCenter, duration_);
}

} // namespace vistrel
