// Positions, sizes and scales a damaged or hostile document holds: read within reach, and drawn
// without a crash even where they reach the drawing unread (a NaN or a rectangle past int).

#include "FrameTestSupport.h"

#include "Render/frame/ScaledPicture.h"
#include "VistrelCore/inputs/InputLogFile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

using testing::fixtureProject;
using testing::gridRecording;
using testing::sceneOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fixture's project as a document, with a zoom fixed on `focus` (written as JSON text, since
// 1e308 and its like are what a file holds) and a zoom scale and camera size as given.
Project projectRead(const QByteArray& focus, const QByteArray& scale) {
    Project project = fixtureProject();
    project.timeline.zooms.push_back(
        ZoomSegment({0, 10}, 2, ZoomSegment::Focus::fixed({0.5, 0.5}), ZoomSegment::Source::manual));
    QByteArray text = QJsonDocument(project.toJson()).toJson(QJsonDocument::Compact);
    text.replace(R"({"fixed":{"_0":{"x":0.5,"y":0.5}}})", R"({"fixed":{"_0":)" + focus + "}}");
    text.replace(R"("scale":2,)", R"("scale":)" + scale + ",");
    return Project::fromJson(QJsonDocument::fromJson(text).object());
}

TEST(FarPositions, ADocumentsFarPositionsAndScalesAreReadWithinReachAndDrawn) {
    struct Case {
        const char* focus;
        const char* scale;
        const char* cursorX;
        const char* cursorT;
    };
    const Case cases[] = {
        {R"({"x":1e308,"y":-1e308})", "2", "1e308", "1"},
        {R"({"x":-1e308,"y":1e300})", "1e308", "-1e308", "1e308"},
        {R"({"x":1e-308,"y":5e-324})", "-1e308", "5e-324", "-1e308"},
        {R"({"x":"NaN","y":null})", "1e-300", "0.5", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        const Project project = projectRead(c.focus, c.scale);
        ASSERT_EQ(project.timeline.zooms.size(), 1u);
        const ZoomSegment& zoom = project.timeline.zooms.front();
        ASSERT_TRUE(zoom.focus.fixedPoint);
        EXPECT_LE(std::abs(zoom.focus.fixedPoint->x), NPoint::kFarthest);
        EXPECT_LE(std::abs(zoom.focus.fixedPoint->y), NPoint::kFarthest);
        EXPECT_TRUE(std::isfinite(zoom.scale));

        QByteArray samples = "[";
        for (int i = 0; i < 50; ++i)
            samples += QByteArray(i ? "," : "") + R"({"shape":0,"t":)" + (i ? QByteArray::number(i * 0.1) : QByteArray(c.cursorT)) +
                       R"(,"x":)" + c.cursorX + R"(,"y":)" + c.cursorX + "}";
        const QByteArray logText = R"({"clicks":[{"t":1,"x":1e308,"y":-1e308}],"cursor":)" + samples +
                                   R"(],"keys":[],"scrolls":[{"t":1e308,"x":1e308,"y":0,"dx":1e308,"dy":0}]})";
        const std::optional<InputLog> log = InputLogFile::decode(logText);
        ASSERT_TRUE(log);
        for (const CursorSample& sample : log->cursor) {
            EXPECT_LE(std::abs(sample.x), InputLog::kFarthestPosition);
            EXPECT_LE(std::abs(sample.t), InputLog::kLatestSeconds);
        }
        ASSERT_EQ(log->clicks.size(), 1u);
        EXPECT_EQ(log->clicks.front().x, InputLog::kFarthestPosition);

        const FrameRenderer renderer(RenderScene::make(project, QString(), *log), QSize(640, 360));
        for (const double t : {0.0, 1.0, 5.0}) {
            const QImage frame = renderer.renderFrame(gridRecording(), std::nullopt, t);
            EXPECT_EQ(frame.size(), QSize(640, 360)) << t;
        }
    }
}

TEST(FarPositions, AProjectHoldingFarValuesInMemoryStillDraws) {
    // Past the readers (a value made by arithmetic on far ones), the drawing refuses what it
    // cannot place rather than reading outside the picture.
    for (const double far : {1e308, -1e308, kInf, kNaN}) {
        SCOPED_TRACE(far);
        Project project = fixtureProject();
        project.timeline.zooms.push_back(
            ZoomSegment({0, 10}, 2, ZoomSegment::Focus::fixed({far, -far}), ZoomSegment::Source::manual));
        InputLog log;
        for (int i = 0; i < 20; ++i) log.cursor.push_back({i * 0.5, far, far, 0});
        log.clicks.push_back(ClickEvent{});
        log.clicks.back().t = 1;
        log.clicks.back().x = far;
        const FrameRenderer renderer(RenderScene::make(project, QString(), log), QSize(640, 360));
        for (const double t : {0.5, 1.2, 5.0})
            EXPECT_EQ(renderer.renderFrame(gridRecording(), std::nullopt, t).size(), QSize(640, 360)) << t;
    }
}

TEST(FarPositions, TheDrawingPrimitivesRefuseRectanglesTheyCannotPlace) {
    const QImage picture = gridRecording({64, 36});
    const QRectF refused[] = {
        {kNaN, 0, 100, 100}, {0, kNaN, 100, 100}, {0, 0, kInf, 100},     {-kInf, 0, 100, 100},
        {0, -1e308, 100, 1e308}, {1e12, 0, 100, 100}, {0, 0, 1e-320, 100}, {-3e9, -3e9, 6e9, 6e9},
    };
    for (const QRectF& rect : refused) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString());
        QImage frame(200, 100, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        const QImage before = frame;
        drawScaledPicture(frame, QPoint(0, 0), picture, picture.rect(), RoundedTarget{rect, 4, true, true});
        EXPECT_EQ(frame, before);
        const QImage rounded = roundedRectangleImage(rect, 4, RGBAColor{1, 0, 0, 1}, QSize(200, 100));
        EXPECT_EQ(rounded.size(), QSize(200, 100));
        EXPECT_EQ(rounded.pixel(100, 50), 0u);
    }
}

} // namespace
} // namespace vistrel
