#include "Render/sample/SampleFrame.h"

#include "Render/frame/ArtColor.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace vistrel {

namespace {

using namespace SampleRecording;

// One family from the system for every label until the shared font map is in place.
const QString kFontFamily = QStringLiteral("DejaVu Sans");

const char* const kInk = "#0F1222";
const char* const kMuted = "#5B6075";
const char* const kViolet = "#6C3BFF";
const char* const kPressed = "#5228D9";
const char* const kPage = "#F4F5F9";
const char* const kWhite = "#FFFFFF";

QColor color(const char* hex) {
    return toQColor(RGBAColor::parse(QString::fromLatin1(hex)));
}

enum class Weight { regular, bold };

// One line of text placed by its left edge and its centre line: the baseline sits
// 0.35 × the size below the centre line.
void label(QPainter& painter, const QString& text, double left, double centreLine, int size, Weight weight,
           const char* hex) {
    QFont font(kFontFamily);
    font.setPixelSize(size);
    font.setBold(weight == Weight::bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(color(hex));
    painter.drawText(QPointF(left, centreLine + 0.35 * size), text);
}

void roundedRect(QPainter& painter, const QRectF& rect, double radius, const QColor& fill) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
}

void page(QPainter& painter, double t) {
    painter.fillRect(QRectF(0, 0, kPixelWidth, kPixelHeight), color(kPage));
    painter.fillRect(QRectF(0, 0, 1920, 80), color(kWhite));
    label(painter, appName, 340, 40, 30, Weight::bold, kInk);

    painter.fillRect(QRectF(0, 0, 300, 1200), color("#1A1E33"));
    const std::array<const char*, 5> items{"Dashboard", "Projects", "Reports", "Team", "Settings"};
    for (std::size_t n = 0; n < items.size(); ++n) {
        const double centre = 148 + 70 * double(n);
        if (n == 1) {
            roundedRect(painter, QRectF(16, 190, 268, 56), 12, color(kViolet));
            label(painter, QString::fromLatin1(items[n]), 44, centre, 22, Weight::bold, kWhite);
        } else {
            label(painter, QString::fromLatin1(items[n]), 44, centre, 22, Weight::regular, "#A7ABBD");
        }
    }

    label(painter, QStringLiteral("Projects"), 360, 182, 40, Weight::bold, kInk);
    const bool newPressed = t >= kNewProjectClick && t < kDialogShown;
    roundedRect(painter, QRectF(1580, 150, 240, 64), 14, color(newPressed ? kPressed : kViolet));
    label(painter, QStringLiteral("+ New project"), 1614, 182, 24, Weight::bold, kWhite);

    const std::array<const char*, 3> cards{"Website refresh", "Onboarding emails", "Pricing page"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const double x = 360 + 500 * double(i);
        roundedRect(painter, QRectF(x, 900, 460, 220), 18, color(kWhite));
        label(painter, QString::fromLatin1(cards[i]), x + 30, 950, 24, Weight::bold, kInk);
        roundedRect(painter, QRectF(x + 30, 1000, 300, 12), 6, color("#E4E6EF"));
        roundedRect(painter, QRectF(x + 30, 1000, 120 + 70 * double(i), 12), 6, color("#FF5C7A"));
    }
}

void dialog(QPainter& painter, double t) {
    painter.fillRect(QRectF(0, 0, kPixelWidth, kPixelHeight), QColor::fromRgbF(0, 0, 0, 0.25f));
    roundedRect(painter, QRectF(600, 340, 720, 420), 24, color(kWhite));
    label(painter, QStringLiteral("New project"), 640, 400, 32, Weight::bold, kInk);
    label(painter, QStringLiteral("Project name"), 640, 450, 20, Weight::regular, kMuted);

    const bool focused = t >= kNameFieldClick;
    QPainterPath field;
    field.setFillRule(Qt::WindingFill);
    field.addRoundedRect(QRectF(640, 470, 640, 70), 12, 12);
    painter.fillPath(field, color(focused ? kWhite : kPage));
    painter.strokePath(field, QPen(color(focused ? kViolet : "#D7D9E3"), focused ? 3 : 2));

    QString text = typedName.left(typedCharacterCount(t));
    // The caret blinks: shown in the first half of every second.
    if (focused && int(std::floor(2 * t)) % 2 == 0) text += u'|';
    if (!text.isEmpty()) label(painter, text, 662, 505, 26, Weight::regular, kInk);

    const bool createPressed = t >= kCreateClick && t < kCreateReleased;
    roundedRect(painter, QRectF(1060, 640, 220, 64), 14, color(createPressed ? kPressed : kViolet));
    label(painter, QStringLiteral("Create"), 1130, 672, 24, Weight::bold, kWhite);
}

void newProjectRow(QPainter& painter) {
    roundedRect(painter, QRectF(360, 280, 1460, 120), 18, color(kWhite));
    label(painter, typedName, 390, 340, 28, Weight::bold, kInk);
    label(painter, QStringLiteral("Created just now"), 780, 340, 20, Weight::regular, kMuted);
}

} // namespace

void drawSampleFrame(double seconds, QImage& image) {
    if (image.width() != kPixelWidth || image.height() != kPixelHeight) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    page(painter, seconds);
    if (seconds >= kDialogShown && seconds < kDialogGone) dialog(painter, seconds);
    if (seconds >= kDialogGone) newProjectRow(painter);
}

} // namespace vistrel
