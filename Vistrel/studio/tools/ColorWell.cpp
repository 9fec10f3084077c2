#include "Vistrel/studio/tools/ColorWell.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QColorDialog>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double kTitleSize = 13;
constexpr int kWellWidth = 38;
constexpr int kWellHeight = 22;

QFont titleFont() { return ThemeFonts::font(ThemeFonts::Family::system, kTitleSize); }

} // namespace

ColorWell::ColorWell(const QString& title, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &ColorWell::openDialog);
}

void ColorWell::setColor(const RGBAColor& color) {
    if (color_ == color) return;
    color_ = color;
    update();
}

RGBAColor ColorWell::storedColor(const QColor& picked) {
    const QColor srgb = picked.convertTo(QColor::Rgb);
    if (!srgb.isValid()) return RGBAColor{0, 0, 0, 1};
    return RGBAColor{srgb.redF(), srgb.greenF(), srgb.blueF(), srgb.alphaF()};
}

void ColorWell::openDialog() {
    if (!dialog_) {
        dialog_ = new QColorDialog(this);
        dialog_->setOption(QColorDialog::ShowAlphaChannel);
        dialog_->setWindowTitle(text());
        connect(dialog_, &QColorDialog::currentColorChanged, this, [this](const QColor& picked) {
            if (!dialog_->isVisible()) return;
            color_ = storedColor(picked);
            update();
            emit colorEdited(color_);
        });
    }
    dialog_->setCurrentColor(toQColor(color_));
    dialog_->show();
    dialog_->raise();
}

QSize ColorWell::sizeHint() const {
    const QFontMetrics metrics(titleFont());
    return {metrics.horizontalAdvance(text()) + 12 + kWellWidth, std::max(kWellHeight, metrics.height()) + 4};
}

void ColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.setFont(titleFont());
    painter.setPen(VColor::text.color(theme.palette));
    const QRectF well(width() - kWellWidth - 1.5, (height() - kWellHeight) / 2.0, kWellWidth, kWellHeight);
    painter.drawText(QRectF(0, 0, well.left() - 8, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    const QPainterPath shape = ThemePainting::rounded(well, ThemeMetrics::radius(theme, 6));
    // A checkerboard under a see-through colour, so its opacity shows.
    if (color_.a < 1) {
        painter.save();
        painter.setClipPath(shape);
        const QColor light = VColor::card.color(theme.palette);
        const QColor dark = VColor::lineStrong.color(theme.palette);
        for (int y = 0; y * 6 < kWellHeight; ++y)
            for (int x = 0; x * 6 < kWellWidth; ++x)
                painter.fillRect(QRectF(well.left() + x * 6, well.top() + y * 6, 6, 6), (x + y) % 2 ? dark : light);
        painter.restore();
    }
    painter.fillPath(shape, toQColor(color_));
    painter.setPen(QPen(VColor::lineStrong.color(theme.palette), 1));
    painter.drawPath(shape);
    if (hasFocus()) {
        painter.setPen(QPen(VColor::gold.color(theme.palette), 2));
        painter.drawPath(ThemePainting::rounded(well.adjusted(-1.5, -1.5, 1.5, 1.5), ThemeMetrics::radius(theme, 7)));
    }
}

} // namespace vistrel
