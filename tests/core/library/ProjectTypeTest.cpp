#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/Project.h"

#include "StoreFolder.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Output = ProjectType::Output;

ProjectType read(const char* json) {
    return *ProjectType::fromJson(QJsonDocument::fromJson(json).object());
}

const ProjectType& builtIn(const QString& id) {
    for (const ProjectType& type : ProjectType::builtIns())
        if (type.id == id) return type;
    throw std::out_of_range(id.toStdString());
}

class ProjectTypeTest : public testing::Test {
protected:
    StoreFolder folder;
    PresetStore presets{folder.path()};
};

} // namespace

TEST(ProjectTypeReading, AnEntryHoldingOnlyAName) {
    const ProjectType type = read(R"({"name": "X"})");
    EXPECT_FALSE(QUuid::fromString(type.id).isNull());
    EXPECT_EQ(type.id, type.id.toUpper());
    EXPECT_EQ(type.name, "X");
    EXPECT_EQ(type.summary, "");
    EXPECT_EQ(type.symbol, "video");
    EXPECT_EQ(type.colors, (QStringList{"#6C3BFF", "#FF5C7A"}));
    EXPECT_FALSE(type.builtIn);
    EXPECT_EQ(type.presetID, "builtin.youtube-tutorial");
    EXPECT_EQ(type.capture, ProjectType::Capture::current);
    EXPECT_EQ(type.outputs, std::vector<Output>{Output::landscape});
    EXPECT_TRUE(type.captions);
    EXPECT_FALSE(type.guide || type.privacyScan);
    EXPECT_FALSE(type.scriptName || type.maxDuration || type.brandKitID);

    EXPECT_EQ(read(R"({"id": ""})").name, "Untitled type");
    EXPECT_FALSE(QUuid::fromString(read(R"({"id": 5})").id).isNull());
    EXPECT_FALSE(ProjectType::fromJson(QJsonArray()));
}

TEST(ProjectTypeReading, FieldsFallBackOneByOne) {
    const struct {
        const char* json;
        QStringList colors;
    } colors[] = {
        {R"({"colors": ["#112233", "red", "#11223344", "#445566"]})", {"#112233", "#11223344"}},
        {R"({"colors": ["#112233"]})", {"#6C3BFF", "#FF5C7A"}},
        {R"({"colors": ["#112233", "#445566", 7]})", {"#6C3BFF", "#FF5C7A"}},
        {R"({"colors": ["#12345", "#1234567890"]})", {"#6C3BFF", "#FF5C7A"}},
    };
    for (const auto& c : colors)
        EXPECT_EQ(read(c.json).colors, c.colors) << c.json;

    const struct {
        const char* json;
        std::vector<Output> outputs;
    } outputs[] = {
        {R"({"outputs": ["9:16", "2:1", "9:16", "1:1"]})", {Output::vertical, Output::square}},
        {R"({"outputs": ["portrait"]})", {Output::landscape}},
        {R"({"outputs": []})", {Output::landscape}},
        {R"({"outputs": [5, "4:5"]})", {Output::portrait}},
    };
    for (const auto& c : outputs)
        EXPECT_EQ(read(c.json).outputs, c.outputs) << c.json;

    const struct {
        const char* json;
        std::optional<double> seconds;
    } limits[] = {
        {R"({"maxDuration": 3})", std::nullopt},
        {R"({"maxDuration": 4.9})", std::nullopt},
        {R"({"maxDuration": 5})", 5},
        {R"({"maxDuration": 90000})", 36000},
        {R"({"maxDuration": "60"})", std::nullopt},
    };
    for (const auto& c : limits)
        EXPECT_EQ(read(c.json).maxDuration, c.seconds) << c.json;

    EXPECT_EQ(read(R"({"brandKitID": ""})").brandKitID, std::nullopt);
    EXPECT_EQ(read(R"({"brandKitID": "kit"})").brandKitID, "kit");
    EXPECT_EQ(read(R"({"scriptName": ""})").scriptName, "");
    EXPECT_EQ(read(R"({"capture": "Window"})").capture, ProjectType::Capture::current);
    EXPECT_EQ(read(R"({"capture": "iPhone"})").capture, ProjectType::Capture::iPhone);
    EXPECT_FALSE(read(R"({"captions": false})").captions);
    EXPECT_FALSE(read(R"({"captions": 0})").builtIn);
}

TEST(ProjectTypeReading, WritesWhatItReads) {
    ProjectType type = builtIn("type.social");
    type.builtIn = false;
    type.brandKitID = "kit";
    const QJsonObject json = type.toJson();
    EXPECT_EQ(json["formatVersion"], 1);
    EXPECT_EQ(json["outputs"], QJsonArray{"9:16"});
    EXPECT_EQ(json["capture"], "current");
    EXPECT_FALSE(json.contains("builtIn"));
    EXPECT_FALSE(json.contains("scriptName"));
    EXPECT_EQ(ProjectType::fromJson(json), type);
}

TEST(ProjectTypeReading, FieldWiseConstructorNeverLeavesOutputsEmpty) {
    const ProjectType type("id", "Name", "", "video", ProjectType::defaultColors(), false, "p",
                           ProjectType::Capture::area, {}, true, false, false, std::nullopt, std::nullopt);
    EXPECT_EQ(type.outputs, std::vector<Output>{Output::landscape});
    EXPECT_FALSE(type.brandKitID);
}

TEST_F(ProjectTypeTest, BuiltInsSetProjectsUp) {
    QStringList ids;
    for (const ProjectType& type : ProjectType::builtIns()) {
        EXPECT_TRUE(type.builtIn);
        ids << type.id;
    }
    EXPECT_EQ(ids, (QStringList{"type.demo", "type.tutorial", "type.social", "type.bug", "type.sales",
                                "type.onboarding", "type.update"}));

    const ProjectType& social = builtIn("type.social");
    Project project;
    project.tags = {"Existing"};
    social.apply(project, presets);
    const RecordingPreset shorts = *presets.preset("builtin.shorts-bubble");
    EXPECT_EQ(project.look(), shorts.look);
    EXPECT_TRUE(project.captions.burnIn);
    EXPECT_EQ(project.look().aspect, AspectRatio::r9x16);
    social.apply(project, presets);
    EXPECT_EQ(project.tags, (QStringList{"Existing", "Social clip"}));

    Project bug;
    RecordingPreset burning = shorts;
    burning.captions.burnIn = true;
    builtIn("type.bug").apply(bug, presets, burning);
    EXPECT_FALSE(bug.captions.burnIn) << "a type without captions turns burn-in off";
    EXPECT_EQ(bug.look().aspect, AspectRatio::r16x9) << "the type's format wins over the preset's";
    EXPECT_EQ(bug.look().camera, burning.look.camera);

    Project demo;
    builtIn("type.demo").apply(demo, presets, burning);
    EXPECT_TRUE(demo.captions.burnIn) << "a landscape type keeps what the preset says";

    Project update;
    update.media.camera = "camera.mov";
    update.sourceDuration = 20;
    builtIn("type.update").apply(update, presets);
    ASSERT_EQ(update.timeline.layouts.size(), 1u) << "the talking-head preset's intro";
    EXPECT_EQ(update.timeline.layouts.front().range, TimeRange(0, 5));
}

TEST_F(ProjectTypeTest, FindsItsRecordingPreset) {
    EXPECT_EQ(builtIn("type.tutorial").recordingPreset(presets).id, "builtin.product-demo");

    ProjectType orphan = builtIn("type.demo");
    orphan.presetID = "deleted";
    EXPECT_EQ(orphan.recordingPreset(presets).id, "builtin.youtube-tutorial");
    presets.setDefaultPresetID("builtin.linkedin-split");
    EXPECT_EQ(orphan.recordingPreset(presets).id, "builtin.linkedin-split");
}

TEST_F(ProjectTypeTest, DescribesItself) {
    EXPECT_EQ(builtIn("type.social").badges(presets), (QStringList{"9:16", "Camera", "Captions", "≤ 60 s"}));
    EXPECT_EQ(builtIn("type.bug").badges(presets),
              (QStringList{"16:9", "Window", "No camera", "Privacy scan"}));
    EXPECT_EQ(builtIn("type.tutorial").badges(presets),
              (QStringList{"16:9", "No camera", "Captions", "Guide"}));

    ProjectType wide = read(R"({"outputs": ["1:1", "4:5"], "capture": "area", "captions": false,
                                "maxDuration": 90.9, "presetID": "builtin.product-demo"})");
    EXPECT_EQ(wide.badges(presets), (QStringList{"1:1", "4:5", "Area", "No camera", "≤ 90 s"}));

    const struct {
        const char* typeID;
        const char* summary;
    } outlines[] = {
        {"type.social", "9:16 · word captions · ≤ 60 s"},
        {"type.bug", "Window · privacy scan"},
        {"type.tutorial", "16:9 · guide"},
        {"type.demo", "16:9 · captions"},
    };
    for (const auto& c : outlines)
        EXPECT_EQ(builtIn(c.typeID).plainSummary(), QString::fromUtf8(c.summary));
    EXPECT_EQ(wide.plainSummary(), "1:1 · ≤ 90 s");
}
