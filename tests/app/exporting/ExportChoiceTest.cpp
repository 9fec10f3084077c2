#include "Vistrel/exporting/ExportChoice.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace vistrel;
using Target = ExportChoice::Target;

namespace {

// A 12-second project recorded at 1920 by 1080, with versions of the given aspects after its
// own 16:9 one.
Project project(const std::vector<AspectRatio>& extra = {}) {
    Project p(QStringLiteral("Demo"));
    p.capture.pixelWidth = 1920;
    p.capture.pixelHeight = 1080;
    p.sourceDuration = 12;
    for (const AspectRatio aspect : extra)
        p.addVersion(aspect, Project::VersionSelection::keepCurrent);
    return p;
}

struct Sheet {
    explicit Sheet(const Project& p, ExportChoice::Start start = ExportChoice::Start::standard, double seconds = 12)
        : choice(start) {
        choice.setProject(p, seconds);
        choice.prepare();
    }
    ExportChoice choice;
};

} // namespace

TEST(ExportChoice, OpensOnTheCurrentVersionWithTheYouTubePreset) {
    Sheet sheet(project({AspectRatio::r9x16}));
    EXPECT_EQ(sheet.choice.presetName(), QStringLiteral("YouTube 1080p60"));
    EXPECT_EQ(sheet.choice.target(), Target::forVersion(sheet.choice.project().currentVersion().id));
    EXPECT_EQ(sheet.choice.aspect(), AspectRatio::r16x9);
    EXPECT_EQ(sheet.choice.subtitle(), QStringLiteral("Demo · 0:12 · 2 versions"));
    EXPECT_EQ(sheet.choice.previewTag(), QStringLiteral("16:9 · 1080p"));
    EXPECT_TRUE(sheet.choice.canStart());
}

TEST(ExportChoice, TheGIFStartPicksTheGIFPresetAndKeepsTheShape) {
    Sheet sheet(project(), ExportChoice::Start::gif);
    EXPECT_EQ(sheet.choice.presetName(), QStringLiteral("Docs / README GIF"));
    EXPECT_EQ(sheet.choice.settings().format, ExportSettings::Format::gif);
    EXPECT_EQ(sheet.choice.settings().gifWidth, 960);
    EXPECT_EQ(sheet.choice.aspect(), AspectRatio::r16x9);
    EXPECT_EQ(sheet.choice.previewTag(), QStringLiteral("16:9 · GIF"));
}

TEST(ExportChoice, APresetForAShapeTargetsTheFirstVersionOfThatShape) {
    Sheet sheet(project({AspectRatio::r1x1}));
    sheet.choice.choosePreset(QStringLiteral("LinkedIn"));
    EXPECT_EQ(sheet.choice.aspect(), AspectRatio::r1x1);
    EXPECT_EQ(sheet.choice.targetVersion()->aspect, AspectRatio::r1x1);

    Sheet single(project());
    const QUuid before = single.choice.targetVersion()->id;
    single.choice.choosePreset(QStringLiteral("LinkedIn"));
    EXPECT_EQ(single.choice.aspect(), AspectRatio::r1x1);
    EXPECT_EQ(single.choice.targetVersion()->id, before);
    EXPECT_EQ(single.choice.exportProject().look().aspect, AspectRatio::r1x1);

    Sheet all(project({AspectRatio::r1x1}));
    all.choice.chooseAllVersions();
    all.choice.choosePreset(QStringLiteral("LinkedIn"));
    EXPECT_EQ(all.choice.target(), Target::allVersions());
}

TEST(ExportChoice, ChangedSettingsOrAnotherShapeTurnThePresetIntoCustom) {
    Sheet sheet(project());
    ExportSettings settings = sheet.choice.settings();
    settings.height = 1440;
    sheet.choice.setSettings(settings);
    EXPECT_EQ(sheet.choice.presetName(), ExportChoice::customPresetName);
    sheet.choice.choosePreset(QStringLiteral("YouTube 1080p60"));
    EXPECT_EQ(sheet.choice.presetName(), QStringLiteral("YouTube 1080p60"));
    EXPECT_EQ(sheet.choice.settings().height, 1080);

    // A field the format does not use counts too.
    settings = sheet.choice.settings();
    settings.gifWidth = 480;
    sheet.choice.setSettings(settings);
    EXPECT_EQ(sheet.choice.presetName(), ExportChoice::customPresetName);

    const struct {
        const char* preset;
        AspectRatio aspect;
        bool custom;
    } shapes[] = {{"X / Twitter", AspectRatio::r9x16, true},
                  {"X / Twitter", AspectRatio::r16x9, false},
                  {"Docs / README GIF", AspectRatio::r9x16, false},
                  {"Master (ProRes-free MOV, HEVC 4K)", AspectRatio::r1x1, false}};
    for (const auto& s : shapes) {
        Sheet fresh(project());
        fresh.choice.choosePreset(QString::fromUtf8(s.preset));
        fresh.choice.chooseAspect(s.aspect);
        EXPECT_EQ(fresh.choice.presetName() == ExportChoice::customPresetName, s.custom) << s.preset;
    }
}

TEST(ExportChoice, TheStartWaitsForALongEnoughEditAndAGIFThePlanAccepts) {
    const struct {
        ExportChoice::Start start;
        double seconds;
        bool canStart;
    } cases[] = {
        {ExportChoice::Start::standard, 0.04, false},
        {ExportChoice::Start::standard, 0.05, true},
        {ExportChoice::Start::standard, std::numeric_limits<double>::infinity(), false},
        {ExportChoice::Start::gif, 60.5, true},
        {ExportChoice::Start::gif, 61, false},
    };
    for (const auto& c : cases) {
        Project p = project();
        p.sourceDuration = std::isfinite(c.seconds) ? c.seconds : 12;
        Sheet sheet(p, c.start, c.seconds);
        EXPECT_EQ(sheet.choice.canStart(), c.canStart) << c.seconds;
    }
}

TEST(ExportChoice, EstimatesCoverEveryFileOfAllVersions) {
    Sheet sheet(project({AspectRatio::r9x16, AspectRatio::r1x1}));
    ASSERT_EQ(sheet.choice.estimates().size(), 1u);
    const std::int64_t one = sheet.choice.totalBytes();
    EXPECT_GT(one, 0);
    sheet.choice.chooseAllVersions();
    EXPECT_EQ(sheet.choice.estimates().size(), 3u);
    EXPECT_GT(sheet.choice.totalBytes(), one);
    EXPECT_EQ(sheet.choice.targetSummary(), QStringLiteral("One file per version, each in its own format: 16:9, 9:16, 1:1."));
    EXPECT_EQ(sheet.choice.outputSummary(), QStringLiteral("Current version: 1920×1080 · 0:12"));

    Sheet empty(project(), ExportChoice::Start::standard, 0);
    EXPECT_EQ(empty.choice.totalBytes(), 0);
    EXPECT_EQ(empty.choice.totalSeconds(), 0);
}

TEST(ExportChoice, MeasuredEstimatesReplaceTheTableVersionByVersion) {
    Sheet sheet(project({AspectRatio::r9x16}));
    const std::int64_t table = sheet.choice.totalBytes();
    EXPECT_FALSE(sheet.choice.measured()) << "without measurements every figure is the table's";
    // Only the 16:9 copy has been measured.
    std::vector<AspectRatio> asked;
    sheet.choice.setMeasuredEstimate([&](const Project& p, const ExportSettings& settings) -> std::optional<ExportEstimate> {
        asked.push_back(p.look().aspect);
        EXPECT_EQ(settings, sheet.choice.settings());
        if (p.look().aspect != AspectRatio::r16x9) return std::nullopt;
        return ExportEstimate{480'000, 5.5};
    });
    EXPECT_TRUE(sheet.choice.measured());
    EXPECT_EQ(sheet.choice.totalBytes(), 480'000);
    EXPECT_EQ(sheet.choice.totalSeconds(), 5.5);
    EXPECT_LT(sheet.choice.totalBytes(), table);

    sheet.choice.chooseAllVersions();
    ASSERT_EQ(sheet.choice.estimatedProjects().size(), 2u);
    const std::vector<ExportChoice::Estimate> all = sheet.choice.estimates();
    EXPECT_TRUE(all[0].measured);
    EXPECT_FALSE(all[1].measured);
    EXPECT_FALSE(sheet.choice.measured()) << "one version still waits for its measurement";
    EXPECT_NE(std::find(asked.begin(), asked.end(), AspectRatio::r9x16), asked.end());

    // An empty edit asks for nothing.
    Sheet empty(project(), ExportChoice::Start::standard, 0);
    empty.choice.setMeasuredEstimate([](const Project&, const ExportSettings&) -> std::optional<ExportEstimate> {
        ADD_FAILURE() << "asked for an empty edit";
        return std::nullopt;
    });
    EXPECT_EQ(empty.choice.totalBytes(), 0);
}

TEST(ExportChoice, AnUpscaledExportExplainsTheRecordingsSize) {
    Project small = project();
    small.capture.pixelWidth = 1280;
    small.capture.pixelHeight = 720;
    Sheet sheet(small);
    ExportSettings settings = sheet.choice.settings();
    settings.height = 2160;
    sheet.choice.setSettings(settings);
    ASSERT_FALSE(sheet.choice.notes().isEmpty());
    EXPECT_TRUE(sheet.choice.notes().front().startsWith(QStringLiteral("The recording is 1280×720")));
}
