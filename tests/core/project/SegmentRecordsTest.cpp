#include "VistrelCore/project/Chapter.h"
#include "VistrelCore/project/Cut.h"
#include "VistrelCore/project/LayoutSegment.h"
#include "VistrelCore/project/SpeedRange.h"
#include "VistrelCore/project/ZoomSegment.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

TEST(SegmentRecords, RecordsWithoutARangeObjectAreRejected) {
    for (const char* json : {R"({"id": "x"})", R"({"range": 3})", R"({"range": null})", "[]", "\"cut\""}) {
        EXPECT_FALSE(Cut::fromJson(parse(json))) << json;
        EXPECT_FALSE(SpeedRange::fromJson(parse(json))) << json;
        EXPECT_FALSE(LayoutSegment::fromJson(parse(json))) << json;
    }
    // The range reader itself is forgiving inside the object.
    EXPECT_EQ(Cut::fromJson(parse(R"({"range": {}})"))->range, TimeRange(0, 0));
}

TEST(SegmentRecords, CutReasonFallsBackToManual) {
    const struct {
        const char* json;
        Cut::Reason expected;
    } cases[] = {
        {R"({"range": {}, "reason": "filler"})", Cut::Reason::filler},
        {R"({"range": {}, "reason": "Filler"})", Cut::Reason::manual},
        {R"({"range": {}, "reason": "bogus"})", Cut::Reason::manual},
        {R"({"range": {}, "reason": 2})", Cut::Reason::manual},
        {R"({"range": {}})", Cut::Reason::manual},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cut::fromJson(parse(c.json))->reason, c.expected) << c.json;
}

TEST(SegmentRecords, MissingOrBadIdGivesAFreshOne) {
    const QJsonValue json = parse(R"({"range": {"start": 1, "end": 2}, "id": "not-a-uuid"})");
    const Cut first = *Cut::fromJson(json);
    const Cut second = *Cut::fromJson(json);
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first.id, second.id);

    const Cut kept = *Cut::fromJson(parse(R"({"range": {}, "id": "6f1c3bde-0000-4000-8000-00000000000a"})"));
    EXPECT_EQ(kept.toJson().value("id").toString(), "6F1C3BDE-0000-4000-8000-00000000000A");
}

TEST(SegmentRecords, SpeedIsClampedOnReadingAndConstruction) {
    const struct {
        const char* json;
        double expected;
    } cases[] = {
        {R"({"range": {}, "speed": 0})", 0.25},   {R"({"range": {}, "speed": 100})", 8},
        {R"({"range": {}, "speed": "fast"})", 1}, {R"({"range": {}})", 1},
        {R"({"range": {}, "speed": 1.5})", 1.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeedRange::fromJson(parse(c.json))->speed, c.expected) << c.json;

    EXPECT_EQ(SpeedRange(TimeRange(0, 1), 0.1).speed, 0.25);
    EXPECT_EQ(SpeedRange(TimeRange(0, 1), 20).speed, 8);
    EXPECT_EQ(SpeedRange(TimeRange(0, 1), std::nan("")).speed, 0.25);
}

TEST(SegmentRecords, LayoutFallbacksAndTitles) {
    const LayoutSegment bad =
        *LayoutSegment::fromJson(parse(R"({"range": {}, "layout": "grid", "transition": "wipe"})"));
    EXPECT_EQ(bad.layout, LayoutSegment::Layout::pictureInPicture);
    EXPECT_EQ(bad.transition, LayoutSegment::Transition::morph);

    const LayoutSegment good =
        *LayoutSegment::fromJson(parse(R"({"range": {}, "layout": "sideBySide", "transition": "fade"})"));
    EXPECT_EQ(good.layout, LayoutSegment::Layout::sideBySide);
    EXPECT_EQ(good.transition, LayoutSegment::Transition::fade);
    EXPECT_EQ(LayoutSegment::title(good.layout), "Split screen");
}

TEST(SegmentRecords, ChapterReading) {
    const struct {
        const char* json;
        double start;
        QString title;
        std::optional<bool> card;
    } cases[] = {
        {"{}", 0, "", std::nullopt},
        {R"({"start": -5, "title": "Intro"})", 0, "Intro", std::nullopt},
        {R"({"start": "soon", "title": 7})", 0, "", std::nullopt},
        {R"({"start": 1e12})", 10'000'000, "", std::nullopt},
        {R"({"start": 12.5, "card": true})", 12.5, "", std::nullopt},
        {R"({"card": false})", 0, "", false},
        {R"({"card": "no"})", 0, "", std::nullopt},
    };
    for (const auto& c : cases) {
        const Chapter chapter = *Chapter::fromJson(parse(c.json));
        EXPECT_EQ(chapter.start, c.start) << c.json;
        EXPECT_EQ(chapter.title, c.title) << c.json;
        EXPECT_EQ(chapter.card, c.card) << c.json;
    }
    EXPECT_FALSE(Chapter::fromJson(parse("[]")));
}

TEST(SegmentRecords, WritingAndReadingBackKeepsEveryField) {
    const Cut cut(TimeRange(1, 2), Cut::Reason::silence);
    EXPECT_EQ(Cut::fromJson(cut.toJson()), cut);
    EXPECT_EQ(cut.toJson().value("reason").toString(), "silence");

    const SpeedRange speed(TimeRange(3, 4), 2);
    EXPECT_EQ(SpeedRange::fromJson(speed.toJson()), speed);

    const LayoutSegment layout(TimeRange(0, 5), LayoutSegment::Layout::cameraOnly,
                               LayoutSegment::Transition::cut);
    EXPECT_EQ(LayoutSegment::fromJson(layout.toJson()), layout);

    Chapter chapter(4, QStringLiteral("Setup"));
    EXPECT_FALSE(chapter.toJson().contains("card"));
    EXPECT_EQ(Chapter::fromJson(chapter.toJson()), chapter);
    chapter.card = false;
    EXPECT_EQ(chapter.toJson().value("card"), QJsonValue(false));
    EXPECT_EQ(Chapter::fromJson(chapter.toJson()), chapter);
}

TEST(SegmentRecords, ZoomScaleSourceAndAngle) {
    const struct {
        const char* json;
        double scale;
    } cases[] = {
        {R"({"range": {}, "scale": 0.5})", 1},
        {R"({"range": {}, "scale": 9})", 4},
        {R"({"range": {}, "scale": "x"})", 2},
        {R"({"range": {}})", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomSegment::fromJson(parse(c.json))->scale, c.scale) << c.json;
    EXPECT_EQ(ZoomSegment(TimeRange(0, 1), 6, {}, ZoomSegment::Source::manual).scale, 4);
    EXPECT_FALSE(ZoomSegment::fromJson(parse(R"({"scale": 2})")));

    const ZoomSegment plain =
        *ZoomSegment::fromJson(parse(R"({"range": {}, "source": "autoScroll", "angle": 3})"));
    EXPECT_EQ(plain.source, ZoomSegment::Source::manual);
    EXPECT_FALSE(plain.angle);
    EXPECT_FALSE(plain.toJson().contains("angle"));

    const ZoomSegment angled(TimeRange(1, 3), 2.5, ZoomSegment::Focus::fixed({0.25, 0.75}),
                             ZoomSegment::Source::autoClick, ZoomAngle(AnglePosition::flat, 0.3));
    const QJsonObject written = angled.toJson();
    EXPECT_TRUE(written.contains("angle"));
    EXPECT_EQ(ZoomSegment::fromJson(written), angled);
}

TEST(SegmentRecords, ZoomFocusForm) {
    const struct {
        const char* json;
        std::optional<NPoint> fixedPoint; // inside a zoom; a bad focus follows the cursor
        const char* ownError;             // reading the focus on its own; empty when it succeeds
    } cases[] = {
        {R"({"followCursor": {}})", std::nullopt, ""},
        {R"({"followCursor": {"ignored": 1}, "other": 2})", std::nullopt, ""},
        {R"({"fixed": {"_0": {"x": 0.25, "y": 0.5}}})", NPoint{0.25, 0.5}, ""},
        {"{}", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"followCursor": {}, "fixed": {"_0": {}}})", std::nullopt,
         "Invalid number of keys found, expected one."},
        {R"({"fixed": {}})", std::nullopt, "Expected a point under \"fixed\".\"_0\"."},
        {R"({"fixed": [1]})", std::nullopt, "Expected an object under \"fixed\"."},
        {R"({"followCursor": true})", std::nullopt, "Expected an object under \"followCursor\"."},
    };
    for (const auto& c : cases) {
        const QJsonValue focus = parse(c.json);
        QJsonObject zoom{{"range", QJsonObject()}, {"focus", focus}};
        EXPECT_EQ(ZoomSegment::fromJson(zoom)->focus.fixedPoint, c.fixedPoint) << c.json;

        QString error;
        const auto own = ZoomSegment::Focus::fromJson(focus, &error);
        EXPECT_EQ(own.has_value(), *c.ownError == 0) << c.json;
        EXPECT_EQ(error, QString::fromUtf8(c.ownError)) << c.json;
    }

    EXPECT_EQ(ZoomSegment::Focus::followCursor().toJson(), parse(R"({"followCursor": {}})").toObject());
    EXPECT_EQ(ZoomSegment::Focus::fixed({0.5, 0.5}).toJson(),
              parse(R"({"fixed": {"_0": {"x": 0.5, "y": 0.5}}})").toObject());
}
