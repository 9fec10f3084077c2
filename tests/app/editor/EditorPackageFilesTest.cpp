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
                    .match(MediaEditing::copiedFileName("/a/song.mp3", "music"))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression("^background-[0-9A-F]{8}\\.dat$")
                    .match(MediaEditing::copiedFileName("/a/picture", "background"))
                    .hasMatch());
}

TEST(EditorPackageFiles, MusicIsCopiedInAndRemovingItKeepsTheFile) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir elsewhere;
    model->media().setMusic(writeFile(elsewhere.filePath("song.mp3")));
    ASSERT_TRUE(pumpUntil([&] { return model->document().project().media.music.has_value(); }));
    const QString name = *model->document().project().media.music;
    EXPECT_TRUE(name.startsWith("music-") && name.endsWith(".mp3"));
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(name)));
    EXPECT_EQ(model->document().lastUndoName(), "Add music");

    model->media().setMusic(std::nullopt);
    EXPECT_FALSE(model->document().project().media.music.has_value());
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(name)));
    model->document().undo();
    EXPECT_EQ(model->document().project().media.music, name);

    model->media().setMusic(elsewhere.filePath("missing.mp3"));
    ASSERT_TRUE(
        pumpUntil([&] { return model->session().message().value_or("").startsWith("Couldn't add the music: "); }));
    EXPECT_EQ(model->document().project().media.music, name);
}

TEST(EditorPackageFiles, ABackgroundImageAndTheBackgroundSwitches) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir elsewhere;
    model->media().setBackgroundImage(writeFile(elsewhere.filePath("beach.png")));
    ASSERT_TRUE(pumpUntil([&] { return model->document().lastUndoName() == "Change look"; }));
    const Background& background = model->document().project().look().background;
    ASSERT_TRUE(std::holds_alternative<Background::Image>(background.value));
    EXPECT_TRUE(std::get<Background::Image>(background.value).path.startsWith("background-"));

    Project project = model->document().project();
    MediaEditing::useDefaultWallpaper(project);
    EXPECT_EQ(project.look().background, Background::wallpaper(Wallpaper::all().front().id));
    MediaEditing::useDefaultGradient(project);
    EXPECT_EQ(project.look().background, Background::presets().front().background);
}

TEST(EditorPackageFiles, ARecordingInThePackageIsNamedAndOneElsewhereIsCopied) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    writeFile(QDir(fixture.folder).filePath("found.mov"));
    const QString link = fixture.temp.filePath("link");
    ASSERT_TRUE(QFile::link(fixture.folder, link));
    model->media().locateRecording(link + "/found.mov");
    EXPECT_EQ(model->document().project().media.screen, "found.mov");
    EXPECT_EQ(model->document().lastUndoName(), "Locate recording");

    QTemporaryDir elsewhere;
    model->media().locateRecording(writeFile(elsewhere.filePath("take.mov")));
    EXPECT_EQ(model->jobs().busy().value_or(""), "Copying the recording\u2026");
    model->jobs().startJob("Another job", [](const JobControl&) -> JobCommit { return {}; });
    EXPECT_EQ(model->session().message().value_or(""),
              "Wait for \u201CCopying the recording\u201D to finish, or cancel it first.");
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_TRUE(
        QRegularExpression("^screen-[0-9A-F]{8}\\.mov$").match(model->document().project().media.screen).hasMatch());
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(model->document().project().media.screen)));

    model->media().locateRecording(elsewhere.filePath("gone.mov"));
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_TRUE(model->session().message().value_or("").startsWith("Couldn't use that file: "));
}

TEST(EditorPackageFiles, RenamingTrimsAndIgnoresEmptyOrUnchangedNames) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit("Titles", [](Project& p) {
        p.name = "Tour";
        p.meta.title = "";
    });
    const std::size_t steps = model->document().undoStack().size();
    model->edits().setName("   ");
    model->edits().rename("  Tour \n");
    EXPECT_EQ(model->document().undoStack().size(), steps);

    model->edits().rename("  New tour ");
    EXPECT_EQ(model->document().project().name, "New tour");
    EXPECT_TRUE(model->document().project().meta.title.isEmpty()) << "an empty video title stays empty";
    model->document().edit("Title", [](Project& p) { p.meta.title = "Video"; });
    model->edits().rename("Final");
    EXPECT_EQ(model->document().project().meta.title, "Final");
    model->edits().setName(" Panel name ");
    EXPECT_EQ(model->document().project().name, "Panel name");
    EXPECT_EQ(model->document().project().meta.title, "Final");
    EXPECT_EQ(model->document().lastUndoName(), "Rename");
}

TEST(EditorPackageFiles, ABuiltInPresetIsNamedAfterItsTemplateAndRegeneratesTheZooms) {
    EditorFixture fixture;
    QFile::remove(QDir(fixture.folder).filePath(fixture.project.media.inputLog)); // zooms stay as they are
    const std::unique_ptr<EditorModel> model = fixture.open();
    const LayoutTemplate& layout = LayoutTemplate::builtIn().back();
    RecordingPreset preset = RecordingPreset::fromTemplate(layout);
    preset.name = "Stored name";
    model->edits().applyPreset(preset);
    EXPECT_EQ(model->document().lastUndoName(), QString("Apply preset \u201C%1\u201D").arg(layout.name));
    EXPECT_TRUE(model->session().message().value_or("").startsWith("Auto zooms weren't regenerated"));
}

TEST(EditorPackageFiles, APresetIsOneStepAndItsRegeneratedZoomsAnother) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Project before = model->document().project();
    const std::size_t entries = model->document().undoStack().size();
    RecordingPreset preset;
    preset.name = "Square";
    Look look = model->document().project().look();
    look.aspect = AspectRatio::r1x1;
    preset.look = look;
    model->edits().applyPreset(preset);
    ASSERT_EQ(model->document().undoStack().size(), entries + 2);
    EXPECT_EQ(model->document().lastUndoName(), "Regenerate zooms");
    model->document().undo(); // the zooms go back; the preset's look stays
    EXPECT_EQ(model->document().project().look().aspect, AspectRatio::r1x1);
    model->document().undo();
    EXPECT_EQ(model->document().project(), before);
}

} // namespace
} // namespace vistrel
