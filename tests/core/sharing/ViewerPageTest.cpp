#include "VistrelCore/sharing/ViewerPage.h"

#include "VistrelCore/engine/TimeMap.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kHead = QStringLiteral(
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
    "content=\"width=device-width,initial-scale=1\">\n<title>");
const QString kStyle = QStringLiteral(
    "</title><style>\n"
    "body{margin:0;font:16px/1.5 -apple-system,BlinkMacSystemFont,Inter,sans-serif;background:#0F1222;color:#F3F4F8}\n"
    "main{max-width:1100px;margin:0 auto;padding:24px 16px}video{width:100%;border-radius:12px;background:#000}\n"
    "h1{font-size:24px;margin:18px 0 6px}p{color:#A7ABBD}a{color:#FF5C7A}ul{padding-left:18px}\n"
    "footer{margin-top:32px;font-size:13px;color:#A7ABBD}\n"
    "</style></head><body><main>\n<video id=\"v\" src=\"video.mp4\" controls playsinline preload=\"metadata\"></video>\n<h1>");
const QString kFooter = QStringLiteral("\n<footer>Made with Vistrel</footer></main></body></html>");

Project project(const QString& title, const QString& description = QString()) {
    Project p(QStringLiteral("Demo & <friends>"));
    p.meta.title = title;
    p.meta.description = description;
    p.sourceDuration = 5000;
    return p;
}

TEST(ViewerPage, WithoutChaptersGoesFromTheDescriptionToTheFooter) {
    EXPECT_EQ(ViewerPage::html(project(QString()), QStringLiteral("video.mp4")),
              kHead + QStringLiteral("Demo &amp; &lt;friends>") + kStyle + QStringLiteral("Demo &amp; &lt;friends>") +
                  QStringLiteral("</h1><p></p>\n") + kFooter);
}

TEST(ViewerPage, ListsChaptersInStoredOrderAtTheirOutputTimes) {
    Project p = project(QStringLiteral("Tour"), QStringLiteral("Line one\nA \"quote\" > 2"));
    p.timeline.trimStart = 10; // source 75.5 plays at 65.5
    p.meta.chapters = {Chapter(75.5, QStringLiteral("Setup <b>")), Chapter(10, QStringLiteral("Start")),
                       Chapter(3735, QStringLiteral("Late"))};
    const QString page = ViewerPage::html(p, QStringLiteral("video.mp4"));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "</h1><p>Line one\nA \"quote\" > 2</p>\n<h2>Chapters</h2><ul>"
        "<li><a href=\"#\" onclick=\"v.currentTime=65.5;v.play();return false\">1:05</a> Setup &lt;b></li>"
        "<li><a href=\"#\" onclick=\"v.currentTime=0.0;v.play();return false\">0:00</a> Start</li>"
        "<li><a href=\"#\" onclick=\"v.currentTime=3725.0;v.play();return false\">62:05</a> Late</li>"
        "</ul>\n<footer>")))
        << page.toStdString();
    EXPECT_EQ(page, ViewerPage::html(p, QStringLiteral("video.mp4")));
}

TEST(ViewerPage, AChapterWithACardSeeksToTheCard) {
    Project p = project(QStringLiteral("Tour"));
    p.cards.emplace();
    p.cards->title.enabled = true;
    p.cards->chapters.enabled = true;
    p.cards->chapters.mode = ChapterCardMode::pause;
    p.meta.chapters = {Chapter(40, QStringLiteral("Two"))};
    const TimeMap map = p.timeMap();
    const auto hold = std::find_if(map.holds().begin(), map.holds().end(), [](const TimeMap::Hold& h) {
        return h.kind.type == TimeMap::Hold::Kind::Type::chapter;
    });
    ASSERT_NE(hold, map.holds().end());
    ASSERT_GT(hold->outputStart, 40) << "the title card comes first";
    EXPECT_TRUE(ViewerPage::html(p, QStringLiteral("video.mp4"))
                    .contains(QStringLiteral("v.currentTime=") + ViewerPage::secondsText(hold->outputStart) +
                              QLatin1Char(';')));
}

TEST(ViewerPage, WritesTimesAsNumbersTheScriptReadsAndClampsOthers) {
    struct Case {
        double seconds;
        const char* text;
        const char* label;
    };
    const Case cases[] = {
        {0, "0.0", "0:00"},
        {12.5, "12.5", "0:12"},
        {65, "65.0", "1:05"},
        {59.999, "59.999", "0:59"},
        {0.1 + 0.2, "0.30000000000000004", "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0", "0:00"},
        {std::numeric_limits<double>::infinity(), "0.0", "0:00"},
        {-3, "0.0", "0:00"},
        {1e20, "1e+20", "150000000000000:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewerPage::secondsText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
        EXPECT_EQ(ViewerPage::label(c.seconds), QString::fromLatin1(c.label)) << c.seconds;
    }
}

} // namespace
} // namespace vistrel
