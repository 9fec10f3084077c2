#include "Vistrel/design/controls/VColorWell.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QColorDialog>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

constexpr double kTitleSize = 12;
constexpr double kGap = 6;
constexpr double kRadius = 5;
constexpr double kChecker = 5;

QFont titleFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, kTitleSize);
}

} // namespace

VColorWell::VColorWell(const QString& title, QWidget* parent) : QAbstractButton(parent) {
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &VColorWell::openDialog);
}

void VColorWell::setColor(const RGBAColor& color) {
    if (color == color_) return;
    color_ = color;
    setAccessibleDescription(color.hexString());
    if (dialog_) {
        showing_ = true;
        dialog_->setCurrentColor(toQColor(color));
        showing_ = false;
    }
    update();
}

void VColorWell::setTitleShown(bool shown) {
    if (shown == titleShown_) return;
    titleShown_ = shown;
    updateGeometry();
    update();
}

void VColorWell::openDialog() {
    if (!dialog_) {
        dialog_ = new QColorDialog(this);
        dialog_->setOption(QColorDialog::ShowAlphaChannel);
        // A desktop theme's own dialog needs GLib's main loop, which the app does not run.
        dialog_->setOption(QColorDialog::DontUseNativeDialog);
        dialog_->setWindowTitle(text());
        connect(dialog_, &QColorDialog::currentColorChanged, this, [this](const QColor& chosen) {
            if (showing_ || !dialog_->isVisible()) return;
            const RGBAColor color = srgbComponents(chosen);
            if (color == color_) return;
            color_ = color;
            update();
            emit colorEdited(color);
        });
        // Cancel puts back the colour the dialog opened with.
        connect(dialog_, &QDialog::rejected, this, [this] {
            if (color_ == opened_) return;
            color_ = opened_;
            update();
            emit colorEdited(opened_);
        });
    }
    opened_ = color_;
    showing_ = true;
    dialog_->setCurrentColor(toQColor(color_));
    showing_ = false;
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

QSize VColorWell::sizeHint() const {
    const double title = text().isEmpty() || !titleShown_ ? 0 : QFontMetricsF(titleFont()).horizontalAdvance(text()) + kGap;
    return {int(std::ceil(title + kSwatch.width())) + 4, kSwatch.height() + 4};
}

QRectF VColorWell::swatchRect() const {
    return {width() - 2.0 - kSwatch.width(), (height() - kSwatch.height()) / 2.0, double(kSwatch.width()),
            double(kSwatch.height())};
}

bool VColorWell::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QAbstractButton::event(event);
}

void VColorWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const QRectF swatch = swatchRect();
    if (!text().isEmpty() && titleShown_) {
        painter.setFont(titleFont());
        painter.setPen(VColor::text.color(palette));
        painter.drawText(QRectF(0, 0, swatch.left() - kGap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    const double radius = ThemeMetrics::radius(this, kRadius);
    const QPainterPath shape = ThemePainting::rounded(swatch, radius);
    painter.save();
    painter.setClipPath(shape);
    if (color_.a < 1) {
        painter.fillRect(swatch, Qt::white);
        for (int row = 0; row * kChecker < swatch.height(); ++row)
            for (int column = row % 2; column * kChecker < swatch.width(); column += 2)
                painter.fillRect(QRectF(swatch.left() + column * kChecker, swatch.top() + row * kChecker, kChecker, kChecker),
                                 QColor(0xCC, 0xCC, 0xCC));
    }
    painter.fillRect(swatch, toQColor(color_));
    painter.restore();
    const bool ringed = hasFocus();
    ThemePainting::strokeInside(painter, swatch, radius,
                                QPen((ringed ? VColor::violet : VColor::lineStrong).color(palette), ringed ? 2 : 1));
}

} // namespace vistrel
