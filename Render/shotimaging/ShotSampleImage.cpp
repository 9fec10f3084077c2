#include "Render/shotimaging/ShotSampleImage.h"

#include "Render/frame/FontMap.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel::ShotSampleImage {

const QStringList& lines() {
    static const QStringList texts = {
        QStringLiteral("Account settings"),
        QStringLiteral("Name: Ana Lopez"),
        QStringLiteral("Email: ana.lopez@example.com"),
        QStringLiteral("Phone: +44 20 7946 0958"),
        QStringLiteral("Card: 4111 1111 1111 1111"),
        QStringLiteral("Save changes"),
    };
    return texts;
}

QImage make(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    FontMap::prepareForText(image);
    image.fill(QColor(0xF4, 0xF5, 0xF7));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(double(image.width()) / kSize.width(), double(image.height()) / kSize.height());

    // Title bar and side bar.
    painter.fillRect(QRect(0, 0, kSize.width(), 52), QColor(0xE6, 0xE7, 0xEB));
    const QColor lights[] = {QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40)};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(lights[i]);
        painter.drawEllipse(QRectF(20 + i * 22, 19, 14, 14));
    }
    painter.fillRect(QRect(0, 52, 260, kSize.height() - 52), QColor(0xEC, 0xED, 0xF1));
    painter.setPen(QColor(0x55, 0x5A, 0x66));
    painter.setFont(FontMap::font(FontMap::Face::sans, 20));
    const QStringList sections = {QStringLiteral("General"), QStringLiteral("Account"), QStringLiteral("Privacy")};
    for (int i = 0; i < sections.size(); ++i) painter.drawText(QPointF(36, 110 + i * 48), sections[i]);

    // The form.
    const QStringList& texts = lines();
    painter.setPen(QColor(0x10, 0x12, 0x1A));
    painter.setFont(FontMap::font(FontMap::Face::sans, 40, QFont::Bold));
    painter.drawText(QPointF(320, 140), texts[0]);
    painter.setFont(FontMap::font(FontMap::Face::sans, 28));
    for (int i = 1; i <= 4; ++i) {
        const QRectF field(320, 190 + (i - 1) * 96, 860, 72);
        painter.setPen(QPen(QColor(0xC9, 0xCC, 0xD4), 2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(field, 10, 10);
        painter.setPen(QColor(0x10, 0x12, 0x1A));
        painter.drawText(field.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texts[i]);
    }
    // Dark text on a light button: every line reads the same way, which keeps text recognition sure.
    // A borderless fill: a stroked outline makes the recogniser take the button for a picture.
    const QRectF button(320, 590, 300, 80);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE3, 0xEA, 0xFD));
    painter.drawRoundedRect(button, 12, 12);
    painter.setPen(QColor(0x1A, 0x3A, 0xB0));
    painter.setFont(FontMap::font(FontMap::Face::sans, 30, QFont::Bold));
    painter.drawText(button, Qt::AlignCenter, texts[5]);
    return image;
}

} // namespace vistrel::ShotSampleImage
