// Files brought into the package (music, background images, a relocated recording), the
// background switches, presets and renaming.

#include "EditorFixture.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/LayoutTemplate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString writeFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("bytes");
    return path;
}

TEST(EditorPackageFiles, CopiesTakeAFreshNameOfTheirKind) {
    EXPECT_TRUE(QRegularExpression("^music-[0-9A-F]{8}\\.mp3$")
                    .match(EditorModel::copiedFileName("/a/song.mp3", "music"))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression("^background-[0-9A-F]{8}\\.dat$")
                    .match(EditorModel::copiedFileName("/a/picture", "background"))
                    .hasMatch());
}

TEST(EditorPackageFiles, MusicIsCopiedInAndRemovingItKeepsTheFile) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir elsewhere;
    model->setMusic(writeFile(elsewhere.filePath("song.mp3")));
    ASSERT_TRUE(pumpUntil([&] { return model->project().media.music.has_value(); }));
    const QString name = *model->project().media.music;
    EXPECT_TRUE(name.startsWith("music-") && name.endsWith(".mp3"));
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(name)));
    EXPECT_EQ(model->lastUndoName(), "Add music");

    model->setMusic(std::nullopt);
    EXPECT_FALSE(model->project().media.music.has_value());
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(name)));
    model->undo();
    EXPECT_EQ(model->project().media.music, name);

    model->setMusic(elsewhere.filePath("missing.mp3"));
    ASSERT_TRUE(
        pumpUntil([&] { return model->message().value_or("").startsWith("Couldn't add the music: "); }));
    EXPECT_EQ(model->project().media.music, name);
}

TEST(EditorPackageFiles, ABackgroundImageAndTheBackgroundSwitches) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir elsewhere;
    model->setBackgroundImage(writeFile(elsewhere.filePath("beach.png")));
    ASSERT_TRUE(pumpUntil([&] { return model->lastUndoName() == "Change look"; }));
    const Background& background = model->project().look().background;
    ASSERT_TRUE(std::holds_alternative<Background::Image>(background.value));
    EXPECT_TRUE(std::get<Background::Image>(background.value).path.startsWith("background-"));

    Project project = model->project();
    EditorModel::useDefaultWallpaper(project);
    EXPECT_EQ(project.look().background, Background::wallpaper(Wallpaper::all().front().id));
    EditorModel::useDefaultGradient(project);
    EXPECT_EQ(project.look().background, Background::presets().front().background);
}

TEST(EditorPackageFiles, ARecordingInThePackageIsNamedAndOneElsewhereIsCopied) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    writeFile(QDir(fixture.folder).filePath("found.mov"));
    const QString link = fixture.temp.filePath("link");
    ASSERT_TRUE(QFile::link(fixture.folder, link));
    model->locateRecording(link + "/found.mov");
    EXPECT_EQ(model->project().media.screen, "found.mov");
    EXPECT_EQ(model->lastUndoName(), "Locate recording");

    QTemporaryDir elsewhere;
    model->locateRecording(writeFile(elsewhere.filePath("take.mov")));
    EXPECT_EQ(model->busy().value_or(""), "Copying the recording\u2026");
    model->startJob("Another job", [](const JobControl&) -> JobCommit { return {}; });
    EXPECT_EQ(model->message().value_or(""),
              "Wait for \u201CCopying the recording\u201D to finish, or cancel it first.");
    ASSERT_TRUE(pumpUntil([&] { return !model->busy(); }));
    EXPECT_TRUE(
        QRegularExpression("^screen-[0-9A-F]{8}\\.mov$").match(model->project().media.screen).hasMatch());
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(model->project().media.screen)));

    model->locateRecording(elsewhere.filePath("gone.mov"));
    ASSERT_TRUE(pumpUntil([&] { return !model->busy(); }));
    EXPECT_TRUE(model->message().value_or("").startsWith("Couldn't use that file: "));
}

TEST(EditorPackageFiles, RenamingTrimsAndIgnoresEmptyOrUnchangedNames) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->edit("Titles", [](Project& p) {
        p.name = "Tour";
        p.meta.title = "";
    });
    const std::size_t steps = model->undoStack().size();
    model->setName("   ");
    model->rename("  Tour \n");
    EXPECT_EQ(model->undoStack().size(), steps);

    model->rename("  New tour ");
    EXPECT_EQ(model->project().name, "New tour");
    EXPECT_TRUE(model->project().meta.title.isEmpty()) << "an empty video title stays empty";
    model->edit("Title", [](Project& p) { p.meta.title = "Video"; });
    model->rename("Final");
    EXPECT_EQ(model->project().meta.title, "Final");
    model->setName(" Panel name ");
    EXPECT_EQ(model->project().name, "Panel name");
    EXPECT_EQ(model->project().meta.title, "Final");
    EXPECT_EQ(model->lastUndoName(), "Rename");
}

TEST(EditorPackageFiles, ABuiltInPresetIsNamedAfterItsTemplateAndRegeneratesTheZooms) {
    EditorFixture fixture;
    QFile::remove(QDir(fixture.folder).filePath(fixture.project.media.inputLog)); // zooms stay as they are
    const std::unique_ptr<EditorModel> model = fixture.open();
    const LayoutTemplate& layout = LayoutTemplate::builtIn().back();
    RecordingPreset preset = RecordingPreset::fromTemplate(layout);
    preset.name = "Stored name";
    model->applyPreset(preset);
    EXPECT_EQ(model->lastUndoName(), QString("Apply preset \u201C%1\u201D").arg(layout.name));
    EXPECT_TRUE(model->message().value_or("").startsWith("Auto zooms weren't regenerated"));
}

TEST(EditorPackageFiles, APresetIsOneStepAndItsRegeneratedZoomsAnother) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Project before = model->project();
    const std::size_t entries = model->undoStack().size();
    RecordingPreset preset;
    preset.name = "Square";
    Look look = model->project().look();
    look.aspect = AspectRatio::r1x1;
    preset.look = look;
    model->applyPreset(preset);
    ASSERT_EQ(model->undoStack().size(), entries + 2);
    EXPECT_EQ(model->lastUndoName(), "Regenerate zooms");
    model->undo(); // the zooms go back; the preset's look stays
    EXPECT_EQ(model->project().look().aspect, AspectRatio::r1x1);
    model->undo();
    EXPECT_EQ(model->project(), before);
}

} // namespace
} // namespace vistrel
