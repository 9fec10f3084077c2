#include "VistrelCore/sharing/ViewerPage.h"

#include "VistrelCore/engine/TimeMap.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vistrel::ViewerPage {

namespace {

// Enough for the page's places: text content and the title element.
QString escaped(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return text;
}

// The time map gives finite times from 0 for every project it accepts; anything else becomes the
// start, so the page never writes "nan" or "inf" into its script.
double clamped(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

// The page's attributes are double-quoted: the video's name may not end one.
QString attributeText(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return text;
}

} // namespace

QString secondsText(double seconds) {
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, clamped(seconds));
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

QString label(double seconds) {
    const double whole = std::trunc(clamped(seconds));
    const std::int64_t s = whole >= 9.0e15 ? std::int64_t(9.0e15) : std::int64_t(whole);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

QString html(const Project& project, const QString& videoFileName) {
    const QString title = escaped(project.meta.title.isEmpty() ? project.name : project.meta.title);
    QString page;
    page += QStringLiteral("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                           "content=\"width=device-width,initial-scale=1\">\n<title>");
    page += title;
    page += QStringLiteral(
        "</title><style>\n"
        "body{margin:0;font:16px/1.5 -apple-system,BlinkMacSystemFont,Inter,sans-serif;background:#0F1222;color:#F3F4F8}\n"
        "main{max-width:1100px;margin:0 auto;padding:24px 16px}video{width:100%;border-radius:12px;background:#000}\n"
        "h1{font-size:24px;margin:18px 0 6px}p{color:#A7ABBD}a{color:#FF5C7A}ul{padding-left:18px}\n"
        "footer{margin-top:32px;font-size:13px;color:#A7ABBD}\n"
        "</style></head><body><main>\n<video id=\"v\" src=\"");
    page += attributeText(videoFileName);
    page += QStringLiteral("\" controls playsinline preload=\"metadata\"></video>\n<h1>");
    page += title;
    page += QStringLiteral("</h1><p>");
    page += escaped(project.meta.description);
    page += QStringLiteral("</p>\n");
    if (!project.meta.chapters.empty()) {
        const TimeMap map = project.timeMap();
        page += QStringLiteral("<h2>Chapters</h2><ul>");
        for (const Chapter& chapter : project.meta.chapters) {
            const double t = clamped(map.chapterStart(chapter.id, chapter.start));
            page += QStringLiteral("<li><a href=\"#\" onclick=\"v.currentTime=") + secondsText(t) +
                    QStringLiteral(";v.play();return false\">") + label(t) + QStringLiteral("</a> ") +
                    escaped(chapter.title) + QStringLiteral("</li>");
        }
        page += QStringLiteral("</ul>");
    }
    page += QStringLiteral("\n<footer>Made with Vistrel</footer></main></body></html>");
    return page;
}

} // namespace vistrel::ViewerPage
