#include "Vistrel/studio/tools/ColourWell.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QColorDialog>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

ColourWell::ColourWell(const QString& title, const RGBAColor& colour, QWidget* parent)
    : QAbstractButton(parent), colour_(colour) {
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &ColourWell::pick);
}

void ColourWell::setColour(const RGBAColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void ColourWell::pick() {
    const RGBAColor first = colour_;
    QColorDialog dialog(toQColor(first), window());
    dialog.setWindowTitle(text());
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    connect(&dialog, &QColorDialog::currentColorChanged, this,
            [this](const QColor& colour) { emit colourPicked(srgbComponents(colour)); });
    if (dialog.exec() == QDialog::Accepted)
        emit colourPicked(srgbComponents(dialog.selectedColor()));
    else
        emit colourPicked(first);
}

void ColourWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const QRectF face = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const double radius = ThemeMetrics::radius(this, 7);
    QPainterPath path;
    path.addRoundedRect(face, radius, radius);
    if (colour_.a < 1) {
        // A see-through colour shows over light and dark squares.
        painter.save();
        painter.setClipPath(path);
        const double cell = face.width() / 4;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                painter.fillRect(QRectF(face.left() + column * cell, face.top() + row * cell, cell, cell),
                                 ThemeContext::color(this, (row + column) % 2 ? VColor::faint : VColor::white));
        painter.restore();
    }
    const bool focused = hasFocus();
    ThemePainting::face(painter, face, radius, toQColor(colour_),
                        ThemeContext::color(this, focused ? VColor::violet : VColor::lineStrong), focused ? 2 : 1);
}

} // namespace vistrel
