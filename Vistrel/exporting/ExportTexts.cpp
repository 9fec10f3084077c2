#include "Vistrel/exporting/ExportTexts.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vistrel::ExportTexts {

namespace {

// Whole seconds of a duration the user reads: not finite or negative is 0, and the value is
// kept far inside the integer range before it becomes one.
long long wholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return 0;
    return static_cast<long long>(std::min(seconds, 1e12));
}

long long roundedAwayFromZero(double value) {
    return static_cast<long long>(std::round(std::min(value, 1e12)));
}

} // namespace

QString lengthText(double seconds) {
    const long long whole = wholeSeconds(seconds);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString exportTimeText(double seconds) {
    const double s = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    if (s < 90)
        return QCoreApplication::translate("ExportTexts", "~%1 s").arg(std::max(1LL, roundedAwayFromZero(s)));
    return QCoreApplication::translate("ExportTexts", "~%1 min").arg(roundedAwayFromZero(s / 60));
}

namespace {

QString byteCount(std::int64_t bytes) {
    return QLocale().formattedDataSize(std::max<std::int64_t>(0, bytes), 1, QLocale::DataSizeSIFormat);
}

} // namespace

QString sizeText(std::int64_t bytes) {
    return u'~' + byteCount(bytes);
}

QString upToSizeText(std::int64_t bytes) {
    return QCoreApplication::translate("ExportTexts", "up to %1").arg(byteCount(bytes));
}

QString dimensionsText(const QSizeF& size) {
    const auto whole = [](double v) { return std::isfinite(v) && v > 0 ? static_cast<long long>(std::min(v, 1e9)) : 0LL; };
    return QStringLiteral("%1×%2").arg(whole(size.width())).arg(whole(size.height()));
}

QString heightLabel(int height) {
    return height >= 2160 ? QStringLiteral("4K") : QStringLiteral("%1p").arg(height);
}

QString resolutionLabel(const ExportSettings& settings) {
    if (settings.format == ExportSettings::Format::gif) return QStringLiteral("GIF");
    return heightLabel(std::min(settings.height, 2160));
}

QString presetSummary(const ExportSettings::Preset& preset) {
    const ExportSettings& s = preset.settings;
    if (s.format == ExportSettings::Format::gif)
        return QCoreApplication::translate("ExportTexts", "%1 px · %2 fps").arg(s.gifWidth).arg(s.gifFrameRate);
    const QString first = preset.aspect ? enumText(*preset.aspect)
                          : s.format == ExportSettings::Format::mov ? QStringLiteral("MOV")
                                                                    : QStringLiteral("MP4");
    const QString codec = s.codec == ExportSettings::Codec::hevc ? QStringLiteral("HEVC") : QStringLiteral("H.264");
    return QStringLiteral("%1 · %2 · %3%4").arg(first, codec, heightLabel(s.height)).arg(s.frameRate);
}

QString subtitle(const QString& title, double outputSeconds, qsizetype versionCount) {
    const qsizetype count = std::max<qsizetype>(1, versionCount);
    return title + QStringLiteral(" · ") + lengthText(outputSeconds) + QStringLiteral(" · ") +
           QCoreApplication::translate("ExportTexts", "%n versions", nullptr, int(count));
}

} // namespace vistrel::ExportTexts
