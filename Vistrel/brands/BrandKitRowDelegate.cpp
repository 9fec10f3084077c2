#include "Vistrel/brands/BrandKitRowDelegate.h"

#include "Vistrel/brands/BrandKitListModel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ThemePreviewRule.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kSwatchBar = 9;     // points, each colour
constexpr int kSwatchHeight = 18; // points
constexpr int kStarSize = 12;     // points
constexpr int kLeft = 6, kRight = 8, kVertical = 3, kSpacing = 8;
constexpr double kNameSize = 13;

QFont nameFont() { return ThemeFonts::font(ThemeFonts::Family::system, kNameSize); }

QRect swatchRect(const QRect& row) {
    return QRect(row.left() + kLeft, row.center().y() - kSwatchHeight / 2 + 1, 2 * kSwatchBar, kSwatchHeight);
}

QRect starRect(const QRect& row) {
    return QRect(row.right() - kRight - kStarSize + 1, row.center().y() - kStarSize / 2 + 1, kStarSize, kStarSize);
}

void drawSwatch(QPainter& painter, const QRectF& box, const QColor& primary, const QColor& secondary,
                const QWidget* widget) {
    QPainterPath shape;
    const double radius = ThemeMetrics::radius(widget, 4);
    shape.addRoundedRect(box, radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape);
    painter.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), primary);
    painter.fillRect(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()), secondary);
    painter.restore();
}

} // namespace

void BrandKitRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const ResolvedTheme& theme = ThemeContext::of(widget);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QRect row = option.rect;
    painter->save();
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing);
        const double radius = ThemeMetrics::radius(widget, 6);
        painter->setPen(Qt::NoPen);
        painter->setBrush(VColor::violet.opacity(0.22).color(theme.palette));
        painter->drawRoundedRect(QRectF(row).adjusted(2, 1, -2, -1), radius, radius);
    }

    const QRect swatch = swatchRect(row);
    const QColor primary = index.data(BrandKitListModel::primaryRole).value<QColor>();
    const QColor secondary = index.data(BrandKitListModel::secondaryRole).value<QColor>();
    if (ThemePreviewRule::isGrayscale(theme.theme(), selected || hovered)) {
        const qreal scale = painter->device()->devicePixelRatioF();
        QImage picture((QSizeF(swatch.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        {
            QPainter offscreen(&picture);
            drawSwatch(offscreen, QRectF(QPointF(0, 0), QSizeF(swatch.size())), primary, secondary, widget);
        }
        painter->drawImage(swatch.topLeft(), greyscale(picture, 1.06));
    } else {
        drawSwatch(*painter, swatch, primary, secondary, widget);
    }

    const bool isDefault = index.data(BrandKitListModel::isDefaultRole).toBool();
    const int textLeft = swatch.right() + 1 + kSpacing;
    const int textRight = isDefault ? starRect(row).left() - kSpacing : row.right() - kRight;
    const QRect text(textLeft, row.top(), std::max(0, textRight - textLeft + 1), row.height());
    const QFont font = nameFont();
    painter->setFont(font);
    painter->setPen(VColor::text.color(theme.palette));
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(name, Qt::ElideRight, text.width()));
    if (isDefault)
        painter->drawPixmap(starRect(row).topLeft(),
                            SymbolIconEngine::icon(QStringLiteral("star.fill"), VColor::gold, widget).pixmap(kStarSize, kStarSize));
    painter->restore();
}

QSize BrandKitRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int line = int(std::ceil(QFontMetricsF(nameFont()).height()));
    return QSize(option.rect.width(), std::max(kSwatchHeight, line) + 2 * kVertical);
}

bool BrandKitRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.data(BrandKitListModel::isDefaultRole).toBool() &&
        starRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), tr("Default"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace vistrel
