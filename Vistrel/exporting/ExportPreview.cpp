#include "Vistrel/exporting/ExportPreview.h"

#include "Vistrel/design/controls/VThumbBackdrop.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

ExportPreview::ExportPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("export.preview"));
    setAccessibleName(tr("Preview"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ExportPreview::setImage(const QImage& image) {
    image_ = image;
    update();
}

void ExportPreview::setRatio(double ratio) {
    ratio_ = ratio;
    update();
}

void ExportPreview::setTag(const QString& tag) {
    tag_ = tag;
    update();
}

QRectF ExportPreview::frameRect(const QSizeF& size, double ratio) {
    const QRectF inset(18, 22, size.width() - 36, size.height() - 44);
    const double r = std::isfinite(ratio) ? std::max(ratio, 0.1) : 16.0 / 9.0;
    double w = inset.width(), h = w / r;
    if (h > inset.height()) {
        h = inset.height();
        w = h * r;
    }
    return {inset.center().x() - w / 2, inset.center().y() - h / 2, w, h};
}

void ExportPreview::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 4:3 box, fitted into the widget.
    QSizeF boxSize(width(), width() * 0.75);
    if (boxSize.height() > height()) boxSize = QSizeF(height() / 0.75, height());
    const QRectF box(QPointF((width() - boxSize.width()) / 2, 0), boxSize);
    const double boxRadius = ThemeMetrics::radius(theme, 12);
    const QPainterPath boxShape = ThemePainting::rounded(box, boxRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::ink.color(theme.palette));
    painter.drawPath(boxShape);

    const QRectF frame = frameRect(box.size(), ratio_).translated(box.topLeft());
    const double frameRadius = ThemeMetrics::radius(theme, 8);
    const QPainterPath frameShape = ThemePainting::rounded(frame, frameRadius);
    ThemePainting::softShadow(painter, frameShape.translated(0, 6), QColor(0, 0, 0, 102), 12, {});
    painter.save();
    painter.setClipPath(frameShape);
    if (!image_.isNull()) {
        // Scaled to fill the holder, cut at its edges.
        const QSizeF scaled = QSizeF(image_.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(frame.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), image_);
    } else {
        VThumbBackdrop::paint(painter, frame, {QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")}, 0.6, this);
        // A quiet busy mark: three dots.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        for (int i = -1; i <= 1; ++i)
            painter.drawEllipse(frame.center() + QPointF(i * 9, 0), 2.5, 2.5);
    }
    painter.restore();
    ThemePainting::strokeInside(painter, box, boxRadius,
                                QPen(VColor::line.color(theme.palette), theme.style.outlineWidth));

    if (tag_.isEmpty()) return;
    QFont font = ThemeFonts::labelFont(theme, 10, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    const QFontMetricsF metrics(font);
    const QRectF tag(box.left() + 8, box.top() + 8, metrics.horizontalAdvance(tag_) + 14, metrics.height() + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::window.opacity(0.9).color(theme.palette));
    painter.drawPath(ThemePainting::rounded(tag, 6));
    ThemePainting::strokeInside(painter, tag, 6, QPen(VColor::lineWarm.color(theme.palette), 1));
    painter.setFont(font);
    painter.setPen(VColor::gold.color(theme.palette));
    painter.drawText(tag, Qt::AlignCenter, tag_);
}

} // namespace vistrel
