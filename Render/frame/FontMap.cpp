#include "Render/frame/FontMap.h"

#include "VistrelCore/support/EnumCases.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <QLocale>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <cmath>
#include <utility>

namespace vistrel::FontMap {
namespace {

constexpr double kMetersPerInch = 0.0254;

QStringList preferred(Face face) {
    switch (face) {
    case Face::sans:
        return {QStringLiteral("Inter"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    case Face::display:
        return {QStringLiteral("Inter Display"), QStringLiteral("Inter"), QStringLiteral("Noto Sans"),
                QStringLiteral("DejaVu Sans")};
    case Face::rounded:
        return {QStringLiteral("Nunito"), QStringLiteral("Inter"), QStringLiteral("Noto Sans"),
                QStringLiteral("DejaVu Sans")};
    case Face::serif:
        return {QStringLiteral("Noto Serif"), QStringLiteral("DejaVu Serif")};
    case Face::mono:
        return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")};
    case Face::emoji:
        return {QStringLiteral("Noto Color Emoji")};
    }
    return {};
}

const QStringList kFallbacks = {QStringLiteral("Noto Color Emoji"), QStringLiteral("DejaVu Sans")};

// The region of the CJK faces for the application's language: ideographs are drawn as Japan,
// mainland China, Taiwan, Hong Kong or Korea write them ("JP", "SC", "TC", "HK", "KR"); empty
// for another language, where fontconfig picks by the desktop's.
QString cjkRegion(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Japanese: return QStringLiteral("JP");
    case QLocale::Korean: return QStringLiteral("KR");
    case QLocale::Chinese:
        if (locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macao) return QStringLiteral("HK");
        if (locale.script() == QLocale::TraditionalHanScript || locale.territory() == QLocale::Taiwan)
            return QStringLiteral("TC");
        return QStringLiteral("SC");
    default: return {};
    }
}

QString cjkFamily(Face face, const QString& region) {
    if (region.isEmpty() || face == Face::emoji) return {};
    if (face == Face::serif) return QStringLiteral("Noto Serif CJK ") + region;
    if (face == Face::mono) return QStringLiteral("Noto Sans Mono CJK ") + region;
    return QStringLiteral("Noto Sans CJK ") + region;
}

QStringList installedWithFallbacks(QStringList wanted, const QString& cjk) {
    const QStringList installed = QFontDatabase::families();
    if (!cjk.isEmpty()) wanted << cjk;
    QStringList result;
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive) && !result.contains(family)) result << family;
    for (const QString& family : kFallbacks)
        if (!result.contains(family)) result << family;
    return result;
}

struct FaceTable {
    std::array<QStringList, 6> lists;
    explicit FaceTable(const QString& region) {
        for (int i = 0; i < int(lists.size()); ++i)
            lists[i] = installedWithFallbacks(preferred(Face(i)), cjkFamily(Face(i), region));
    }
};

// Qt blends the text of fonts that ask for it (CFF outlines: Inter, the CJK faces) through a
// gamma table it makes, with no lock, the first time such text is drawn. Two drawing threads
// whose first text comes at once both make it, and one frees the other's (a double free that
// aborted exports). So each face draws a little text once, before any drawer has a font from here.
void drawEachFaceOnce(const FaceTable& table) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    prepareForText(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const QStringList& families : table.lists) {
        painter.setFont(font(families, 12));
        // A Latin letter and an ideograph, so a CJK face that only stands behind the others draws too.
        painter.drawText(QPointF(1, 20), QStringLiteral("A\u5B57"));
    }
}

// One table per CJK region, made when the application's language first asks for it.
const FaceTable& table() {
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<const FaceTable>> tables;
    static bool drawn = false;
    const QString region = cjkRegion(QLocale());
    const std::lock_guard lock(mutex);
    std::unique_ptr<const FaceTable>& made = tables[region];
    if (!made) made = std::make_unique<const FaceTable>(region);
    if (!drawn) {
        drawEachFaceOnce(*made);
        drawn = true;
    }
    return *made;
}

// Families the looks and documents name, by the face that replaces them.
const std::array<std::pair<const char*, Face>, 16> kNamedFaces = {{
    {"SF Pro", Face::sans},
    {"SF Pro Text", Face::sans},
    {"SF Pro Display", Face::display},
    {"SF Pro Rounded", Face::rounded},
    {"SF Rounded", Face::rounded},
    {"System", Face::sans},
    {"Helvetica", Face::sans},
    {"Helvetica Neue", Face::sans},
    {"Avenir Next", Face::sans},
    {"New York", Face::serif},
    {"Georgia", Face::serif},
    {"Times New Roman", Face::serif},
    {"SF Mono", Face::mono},
    {"Menlo", Face::mono},
    {"Monaco", Face::mono},
    {"Apple Color Emoji", Face::emoji},
}};

} // namespace

const QStringList& families(Face face) {
    return table().lists[std::size_t(face)];
}

QStringList familiesForName(const QString& family) {
    const QString trimmed = family.trimmed();
    for (const auto& [name, face] : kNamedFaces)
        if (trimmed.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return families(face);
    if (!trimmed.isEmpty() && QFontDatabase::families().contains(trimmed, Qt::CaseInsensitive))
        return installedWithFallbacks({trimmed}, cjkFamily(Face::sans, cjkRegion(QLocale())));
    return families(Face::sans);
}

Face face(CaptionFont font) {
    switch (font) {
    case CaptionFont::sfPro:
        return Face::display;
    case CaptionFont::sfRounded:
        return Face::rounded;
    case CaptionFont::newYork:
        return Face::serif;
    case CaptionFont::sfMono:
        return Face::mono;
    case CaptionFont::avenirNext:
        return Face::sans;
    }
    return Face::sans;
}

QString drawnFamily(CaptionFont font) {
    for (const QString& family : families(face(font)))
        if (family != QLatin1String("Noto Color Emoji")) return family;
    return QStringLiteral("DejaVu Sans");
}

CaptionFont shownChoice(CaptionFont font) {
    const QString family = drawnFamily(font);
    std::optional<CaptionFont> first;
    for (CaptionFont each : enumCases<CaptionFont>()) {
        if (drawnFamily(each) != family) continue;
        if (preferred(face(each)).value(0) == family) return each;
        if (!first) first = each;
    }
    return first.value_or(font);
}

QStringList families(const CardFont& font) {
    switch (font.kind()) {
    case CardFont::Kind::named:
        return familiesForName(font.name());
    case CardFont::Kind::sfPro:
        return families(Face::display);
    case CardFont::Kind::newYork:
        return families(Face::serif);
    case CardFont::Kind::sfMono:
        return families(Face::mono);
    }
    return families(Face::sans);
}

QFont::Weight weight(double trait) {
    // The traits of the named weights, thinnest first, with their CSS weights.
    static constexpr std::array<std::pair<double, int>, 9> kSteps = {{
        {-0.8, 100},
        {-0.6, 200},
        {-0.4, 300},
        {0, 400},
        {0.23, 500},
        {0.3, 600},
        {0.4, 700},
        {0.56, 800},
        {0.62, 900},
    }};
    if (!std::isfinite(trait)) return QFont::Normal;
    if (trait <= kSteps.front().first) return QFont::Weight(kSteps.front().second);
    for (std::size_t i = 1; i < kSteps.size(); ++i) {
        if (trait > kSteps[i].first) continue;
        const auto [t0, w0] = kSteps[i - 1];
        const auto [t1, w1] = kSteps[i];
        return QFont::Weight(int(std::lround(w0 + (w1 - w0) * (trait - t0) / (t1 - t0))));
    }
    return QFont::Weight(kSteps.back().second);
}

QFont font(const QStringList& families, double pointSize, QFont::Weight weight) {
    QFont result;
    result.setFamilies(families);
    result.setPointSizeF(std::isfinite(pointSize) && pointSize > 0 ? pointSize : 1);
    result.setWeight(weight);
    result.setStyleStrategy(QFont::PreferAntialias);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont documentFont(Face face, double pointSize, QFont::Weight weight) {
    QFont result = font(face, pointSize, weight);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return result;
}

namespace {
const QImage& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        prepareForText(image);
        return image;
    }();
    return device;
}
} // namespace

QFontMetricsF metrics(const QFont& font) {
    return QFontMetricsF(font, &measuringDevice());
}

void prepareForText(QImage& image) {
    const int dotsPerMeter = int(std::lround(kTextDpi / kMetersPerInch));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace vistrel::FontMap
