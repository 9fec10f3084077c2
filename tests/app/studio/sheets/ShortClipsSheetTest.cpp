// The short clips sheet: the finder's clips of a 20-second take, the style choices, the file
// names, and a vertical clip exported through the queue.

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/sheets/ShortClipsSheet.h"

#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr double kSeconds = 20;
constexpr int kFps = 2;

class ShortClipsSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ProjectPackage package(fixture.package);
        Project project = package.load();
        JobMedia::writeVideo(package.fileURL(project.media.screen), 320, 180, kFps, int(kSeconds * kFps), [](int i) {
            QImage image(320, 180, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((i * 9) % 360, 90, 230));
            return image;
        });
        project.sourceDuration = kSeconds;
        project.transcript.reset();
        project.timeline = Timeline();
        project.cards.reset();
        package.save(project);
        model = std::make_unique<EditorModel>(fixture.package);
        ASSERT_FALSE(model->document().loadError());
    }
    void TearDown() override {
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 60000);
        if (model) model->close();
    }

    ExportAllSheet::Dialogs dialogs() {
        ExportAllSheet::Dialogs d;
        d.chooseFolder = [this](QWidget*, const QString&) -> std::optional<QString> {
            if (!answerFolder) return std::nullopt;
            return output.path();
        };
        return d;
    }

    StudioFixture fixture;
    std::unique_ptr<EditorModel> model;
    ExportQueue queue;
    QTemporaryDir output;
    bool answerFolder = true;
};

TEST_F(ShortClipsSheetTest, FindsClipsWhenShownAndOffersOnlyVerticalStyles) {
    ShortClipsSheet sheet(*model, &queue, nullptr, dialogs());
    EXPECT_TRUE(sheet.finding());
    ASSERT_TRUE(pumpUntil([&] { return !sheet.finding(); }, 30000));
    ASSERT_FALSE(sheet.clips().empty());
    EXPECT_EQ(sheet.selected().size(), sheet.clips().size());
    for (const ClipSuggestion& clip : sheet.clips())
        EXPECT_GE(clip.range.end - clip.range.start, 15 - 1e-6);
    EXPECT_EQ(sheet.exportButton()->text(), sheet.clips().size() == 1
                                                ? QStringLiteral("Export 1 clip…")
                                                : QStringLiteral("Export %1 clips…").arg(sheet.clips().size()));

    for (const RecordingPreset& preset : ShortClipsSheet::verticalPresets(PresetStore().allPresets()))
        EXPECT_TRUE(preset.look.aspect == AspectRatio::r9x16 || preset.look.aspect == AspectRatio::r4x5);
    QStringList vertical;
    for (const RecordingPreset& preset : ShortClipsSheet::verticalPresets(PresetStore().allPresets()))
        vertical << preset.id;
    EXPECT_EQ(sheet.styleIDs(), vertical);
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&sheet, QStringLiteral("short-clips")));
}

TEST_F(ShortClipsSheetTest, FileNamesAreCleanedCutAndNeverRepeat) {
    QFile(QDir(output.path()).filePath(QStringLiteral("Clip 1 – Intro.mp4"))).open(QIODevice::WriteOnly);
    const struct {
        int number;
        QString title;
        QStringList taken;
        QString name;
    } cases[] = {
        {1, QStringLiteral("Intro"), {}, QStringLiteral("Clip 1 – Intro 2.mp4")},
        {2, QStringLiteral("a/b:c"), {}, QStringLiteral("Clip 2 – a-b-c.mp4")},
        {2, QStringLiteral("Same"), {QStringLiteral("Clip 2 – Same.mp4")}, QStringLiteral("Clip 2 – Same 2.mp4")},
        // A title of 80 characters keeps its first 60.
        {3, QString(80, u'x'), {}, QStringLiteral("Clip 3 – ") + QString(60, u'x') + ".mp4"},
        // Line breaks (a CR LF pair as one) become blanks and bidirectional overrides go: the name
        // reads as it is.
        {4, QStringLiteral("Line\nbreak\r\nhere"), {}, QStringLiteral("Clip 4 – Line break here.mp4")},
        {5, QStringLiteral("invoice\u202Egnp.exe"), {}, QStringLiteral("Clip 5 – invoicegnp.exe.mp4")},
        {6, QStringLiteral("\u2067Isolated\u2069 ..."), {}, QStringLiteral("Clip 6 – Isolated.mp4")},
        {7, QStringLiteral(" \n "), {}, QStringLiteral("Clip 7 – Short clip.mp4")},
        // Cut at whole characters, counted as the reader sees them (an accented letter written as
        // two code points is one), and within a title's bytes: 50 three-byte characters are 150.
        {8, QString(70, QChar(0x65E5)), {}, QStringLiteral("Clip 8 – ") + QString(50, QChar(0x65E5)) + ".mp4"},
        {9, QStringLiteral("e\u0301").repeated(40) + QString(30, u'x'), {},
         QStringLiteral("Clip 9 – ") + QStringLiteral("e\u0301").repeated(40) + QString(20, u'x') + ".mp4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortClipsSheet::uniqueFileName(output.path(), c.number, c.title, c.taken), c.name);
}

TEST_F(ShortClipsSheetTest, ExportsATickedClipAsAVerticalVideo) {
    ShortClipsSheet sheet(*model, &queue, nullptr, dialogs());
    sheet.setCount(1);
    sheet.findClips();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.finding(); }, 30000));
    ASSERT_EQ(sheet.clips().size(), 1u);
    const ClipSuggestion clip = sheet.clips().front();

    answerFolder = false;
    sheet.exportSelected();
    EXPECT_TRUE(queue.jobs().empty()) << "no folder chosen: nothing queued";
    answerFolder = true;
    sheet.exportSelected();
    ASSERT_EQ(queue.jobs().size(), 1u);
    EXPECT_EQ(model->session().message(), QStringLiteral("Exporting 1 clip in the background."));
    const QString name = ShortClipsSheet::uniqueFileName(output.path(), 1, clip.title, {});
    EXPECT_EQ(queue.jobs().front().title, name);
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 400000));
    ASSERT_EQ(queue.jobs().front().status, ExportQueue::Job::Status::done) << queue.jobs().front().failure.toStdString();
    const std::optional<MediaProbe> probe = MediaProbe::read(QDir(output.path()).filePath(name));
    ASSERT_TRUE(probe);
    const auto video = probe->stream(QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->width * 16, video->height * 9) << video->width << "x" << video->height;
    EXPECT_NEAR(probe->durationSeconds, clip.range.end - clip.range.start, 0.5);
}

} // namespace
} // namespace vistrel
