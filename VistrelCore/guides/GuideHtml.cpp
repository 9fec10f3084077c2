#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/GuideHtmlText.h"

namespace vistrel {
namespace {

const QString& styleSheet() {
    static const QString css = QStringLiteral(
        ":root{--ink:#0F1222;--muted:#5B6075;--accent:#6C3BFF;--bg:#FFFFFF;--card:#F5F6FA}\n"
        "@media "
        "(prefers-color-scheme:dark){:root{--ink:#F3F4F8;--muted:#A7ABBD;--bg:#0F1222;--card:#1A1E33}}\n"
        "body{font:16px/1.55 -apple-system,BlinkMacSystemFont,\"Inter\",sans-serif;color:var(--ink);"
        "background:var(--bg);max-width:860px;margin:40px auto;padding:0 16px}\n"
        "h1{font-size:30px;margin:0 0 8px}\n"
        ".intro{color:var(--muted)}\n"
        ".steps{list-style:none;padding:0;counter-reset:step}\n"
        ".steps li{background:var(--card);border-radius:14px;padding:20px;margin:18px "
        "0;counter-increment:step}\n"
        ".steps h2{font-size:18px;margin:0 0 8px}\n"
        ".steps "
        "h2::before{content:counter(step);display:inline-block;width:28px;height:28px;line-height:28px;"
        "text-align:center;border-radius:50%;background:var(--accent);color:#fff;font-size:14px;margin-right:"
        "10px}\n"
        ".steps img{max-width:100%;height:auto;border-radius:10px;margin-top:8px;box-shadow:0 4px 18px "
        "rgba(0,0,0,.12)}\n");
    return css;
}

} // namespace

QString GuideBuilder::html(const Guide& guide, const ImageDataFunction& imageData) {
    using namespace GuideHtmlText;
    const QString title = escaped(guide.title);
    QString page =
        QStringLiteral("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n<title>");
    page += title;
    page += QStringLiteral("</title>\n<style>\n") + styleSheet() + QStringLiteral("</style></head><body>\n");
    page += QStringLiteral("<h1>") + title + QStringLiteral("</h1>\n");
    if (!guide.intro.isEmpty())
        page += QStringLiteral("<p class=\"intro\">") + escaped(guide.intro) + QStringLiteral("</p>\n");
    page += QStringLiteral("<ol class=\"steps\">\n");
    for (int position = 0; position < int(guide.steps.size()); ++position) {
        const GuideStep& step = guide.steps[size_t(position)];
        page += QStringLiteral("<li><h2>") + withBoldSpans(step.title, escaped) + QStringLiteral("</h2>");
        if (!step.detail.isEmpty())
            page += QStringLiteral("<p>") + withBoldSpans(step.detail, escaped) + QStringLiteral("</p>");
        if (const auto image = imageData ? imageData(position) : std::nullopt) {
            page += QStringLiteral("<img alt=\"") + attributeEscaped(altText(step, guide.title)) +
                    QStringLiteral("\" src=\"");
            appendDataUrl(page, image->bytes, image->mimeType);
            page += u'"';
            if (!image->size.isEmpty())
                page += QStringLiteral(" width=\"%1\" height=\"%2\"")
                            .arg(image->size.width())
                            .arg(image->size.height());
            page += u'>';
        }
        page += QStringLiteral("</li>\n");
    }
    page += QStringLiteral("</ol>\n\n</body></html>");
    return page;
}

} // namespace vistrel
