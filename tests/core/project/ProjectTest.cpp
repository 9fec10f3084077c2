#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

QJsonObject object(const char* text) { return QJsonDocument::fromJson(text).object(); }

Project read(const char* text) { return Project::fromJson(object(text)); }

QString readError(const QJsonValue& value) {
    try {
        Project::fromJson(value);
    } catch (const DecodingError& error) {
        return error.description();
    }
    return {};
}

QDateTime toSecond(const QDateTime& date) {
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

} // namespace

TEST(Project, RefusesWhatIsNotAProject) {
    EXPECT_EQ(readError(QJsonObject()), "This file is not a Vistrel project.");
    EXPECT_EQ(readError(object(R"({"tags": ["a"]})")), "This file is not a Vistrel project.");
    EXPECT_FALSE(readError(QJsonArray()).isEmpty());
}

TEST(Project, ReadsAnythingThatLooksLikeAProject) {
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Project named = read(R"({"name": "A"})");
    EXPECT_EQ(named.name, "A");
    EXPECT_GE(named.createdAt, before);
    EXPECT_EQ(named.state, RecordingState::ready);
    EXPECT_EQ(named.look(), Look());
    EXPECT_EQ(named.timeline, Timeline());

    const Project odd = read(R"({"timeline": 5})");
    EXPECT_EQ(odd.name, "Untitled");
    EXPECT_EQ(odd.timeline, Timeline());

    const struct {
        const char* json;
        std::int64_t version;
        double duration;
    } numbers[] = {
        {R"({"id": "x", "version": 2.9, "sourceDuration": -3})", 2, 0},
        {R"({"id": "x", "version": "2", "sourceDuration": 1e9})", 1, 10'000'000},
        {R"({"id": "x", "version": 1e20, "sourceDuration": "5"})", 1, 0},
    };
    for (const auto& c : numbers) {
        const Project p = read(c.json);
        EXPECT_EQ(p.version, c.version) << c.json;
        EXPECT_EQ(p.sourceDuration, c.duration) << c.json;
    }
}

TEST(Project, RepairsEmbeddedRecords) {
    const Project p = read(R"({"name": "p", "state": "paused", "tags": ["a", 3, "b"], "versions": {},
        "zoomsPaused": false,
        "capture": {"pixelWidth": 0, "pixelHeight": 100000, "scale": 9, "frameRate": 0},
        "media": {"screen": "", "camera": "", "microphone": "../../etc/passwd", "music": "a/b.m4a",
                  "inputLog": "/tmp/x.json"}})");
    EXPECT_EQ(p.state, RecordingState::ready);
    EXPECT_EQ(p.tags, QStringList({"a", "b"}));
    EXPECT_FALSE(p.storedVersions);
    EXPECT_FALSE(p.zoomsPaused);
    EXPECT_FALSE(p.toJson().contains(u"zoomsPaused"));
    EXPECT_EQ(p.capture, (CaptureInfo{1920, 65536, 8, 60, "Display", ""}));
    EXPECT_EQ(p.media.screen, "screen.mov");
    EXPECT_EQ(p.media.camera, QString());
    EXPECT_FALSE(p.media.microphone);
    EXPECT_FALSE(p.media.music);
    EXPECT_EQ(p.media.inputLog, "input.json");

    EXPECT_EQ(read(R"({"name": "p", "zoomsPaused": true})").toJson().value(u"zoomsPaused"), true);
}

TEST(Project, WriteThenReadGivesAnEqualProject) {
    Project project(QStringLiteral("Demo"));
    project.sourceDuration = 12.5;
    project.tags = {"one", "two"};
    project.timeline.cuts.push_back(Cut(TimeRange(3, 4), Cut::Reason::manual));
    project.media.camera = QStringLiteral("camera.mov");
    Look look;
    look.padding = 0.1;
    project.setLook(look);
    project.meta.chapters.push_back(Chapter(5, QStringLiteral("Intro")));
    project.cards = VideoCards::defaults();
    project.capture.documentTitle = QStringLiteral("Acme account");

    const auto bytes = JsonCoding::encode(project.toJson());
    ASSERT_TRUE(bytes);
    const Project back = Project::fromJson(*JsonCoding::decode(*bytes).value);

    Project expected = project;
    expected.createdAt = toSecond(project.createdAt);
    expected.modifiedAt = toSecond(project.modifiedAt);
    EXPECT_EQ(back, expected);
}

TEST(Project, TimeMapFollowsTheTimelineAndCards) {
    Project project(QStringLiteral("p"));
    project.sourceDuration = 10;
    project.timeline.cuts.push_back(Cut(TimeRange(3, 4), Cut::Reason::manual));
    EXPECT_EQ(project.timeMap().outputTime(3.5), 3);
    EXPECT_EQ(project.timeMap().sourceTime(3), 4);

    project.cards = VideoCards::defaults();
    project.cards->title.enabled = true;
    EXPECT_EQ(project.timeMap().pieces().front().outputStart, 3);
    EXPECT_EQ(project.timeMapWithoutCards().pieces().front().outputStart, 0);

    project.sourceDuration = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(project.timeMap().pieces().empty());
}

TEST(Project, RenamingCarriesTheTitlesThatFollowedTheName) {
    const struct {
        const char* title;      // the video's title before
        const char* guideTitle; // the guide's title before
        const char* newTitle;   // the video's title after
        const char* newGuide;   // the guide's title after
    } cases[] = {
        {"", "Demo", "", "Billing"},                       // the guide was titled after the name
        {"Old title", "Old title", "Billing", "Billing"},  // after the video's title
        {"Old title", "Setting up billing", "Billing", "Setting up billing"}, // the user's own
    };
    for (const auto& c : cases) {
        Project project(QStringLiteral("Demo"));
        project.meta.title = QString::fromUtf8(c.title);
        project.guide = Guide{QString::fromUtf8(c.guideTitle), {}, {}};
        project.rename(QStringLiteral("  Billing "));
        EXPECT_EQ(project.name, "Billing") << c.guideTitle;
        EXPECT_EQ(project.meta.title, QString::fromUtf8(c.newTitle)) << c.guideTitle;
        EXPECT_EQ(project.guide->title, QString::fromUtf8(c.newGuide)) << c.guideTitle;
    }
    Project project(QStringLiteral("Demo"));
    project.rename(QStringLiteral(" \n"));
    EXPECT_EQ(project.name, "Demo");
    EXPECT_FALSE(project.guide);
}
