// The application itself saving onto a full disk. Its whole home (settings, brand kits, the
// Projects folder with a project and a shot) lies on a small disk of its own, which each test
// fills once the app has settled; then the user changes things as a user does: the Studio's
// autosave, a rename in the Hub, a rename in the shot editor, a brand kit renamed and a setting
// changed in the settings. Every save fails: the app says why, a window or sheet that stays keeps
// the edit, and each file is byte for byte as it was before (backups too), so that the next open
// reads it as before.

#include "tests/app/studio/StudioFixture.h"

#include "Vistrel/settings/GeneralSettings.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "core/support/FullDisk.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace vistrel {
namespace {

const QString kNoSpace = QStringLiteral("No space left on device.");

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a package holds but the organiser's record, which the app may write for a project
// it has just listed while the test runs: not part of the save under test.
QStringList savedEntries(const QString& package) {
    QStringList entries = testing::FullDisk::entries(package);
    entries.removeAll(QStringLiteral("organize.json"));
    return entries;
}

AtspiReader::Match named(const QString& name) {
    return [name](const AtspiReader::Element& e) { return e.name == name; };
}

class FullDiskSaveRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
        ASSERT_TRUE(rig.switchAccessibilityOn());
        QDir().mkpath(projects());
    }

    QString projects() const { return disk.filePath(QStringLiteral("Projects")); }
    QString supportFolder() const { return disk.filePath(QStringLiteral("data/Vistrel")); }
    QString settingsFile() const { return disk.filePath(QStringLiteral("config/vistrel.ini")); }

    // The sample project in the Projects folder, renamed when a name is given, and saved twice so
    // that its backup differs from it, as after any edit.
    ProjectPackage sampleProject(const QString& folderName, const std::optional<QString>& name = {}) const {
        const ProjectPackage package(QDir(projects()).filePath(folderName + QStringLiteral(".vistrel")));
        copySampleProject(package.url);
        Project project = package.load();
        if (name) project.rename(*name);
        Project draft = project;
        draft.tags.append(QStringLiteral("draft"));
        package.save(draft);
        package.save(project);
        return package;
    }

    // A shot in the Projects folder's Shots, renamed once so that it has a backup.
    ShotPackage shot(const QString& title) const {
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 160));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        Shot made;
        made.title = QStringLiteral("First take of it");
        const QString shots = QDir(projects()).filePath(QStringLiteral("Shots"));
        QDir().mkpath(shots);
        const ShotPackage package = ShotStore::create(png, made, shots);
        ShotStore::rename(package, title);
        return package;
    }

    std::optional<AtspiReader::Element> waitForElement(const AtspiReader::Match& match, int milliseconds,
                                                       const AtspiReader::Match& inWindow = {}) {
        std::optional<AtspiReader::Element> found;
        pollUntil(
            [&] {
                for (const AtspiReader::Element& element :
                     AtspiReader(app.process().processId(), inWindow).elements())
                    if (match(element)) return bool(found = element);
                return false;
            },
            milliseconds);
        return found;
    }

    // Waits until the app tells `text` in the window; a failure names what it told of the full
    // disk instead.
    void expectTold(const QString& text, const AtspiReader::Match& inWindow) {
        if (waitForElement(named(text), 30000, inWindow)) return;
        QStringList told;
        for (const AtspiReader::Element& element :
             AtspiReader(app.process().processId(), inWindow).elements())
            if (element.name.contains(kNoSpace)) told << element.name;
        ADD_FAILURE() << "never told “" << text.toStdString()
                      << "”; told: " << told.join(u" | ").toStdString();
    }

    // Performs the action, asking again while the element is being made or made anew.
    bool perform(const AtspiReader::Match& match, const QString& action,
                 const AtspiReader::Match& inWindow = {}, int milliseconds = 30000) {
        return pollUntil(
            [&] { return AtspiReader(app.process().processId(), inWindow).perform(match, action); },
            milliseconds);
    }

    // Starts the app on its Hub, read over AT-SPI once its desktop actions are on the bus.
    void launchHub() {
        ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 30000)) << "the Hub never showed";
        ASSERT_TRUE(app.waitForBusName(30000)) << "the app never settled";
    }

    // Ends the app as a power cut would, so that nothing it holds is written after all, and
    // gives the disk its space back for the next open.
    void endAndEmpty() {
        app.process().kill();
        ASSERT_TRUE(app.process().waitForFinished(10000));
        disk.empty();
    }

    // Declared in this order so that the app ends before the desktop, and both before the disk.
    const testing::FullDisk disk{qint64(64) << 20};
    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}};
    LaunchedApp app{rig, disk.path(), LaunchedApp::Options{.projects = projects()}};
};

TEST_F(FullDiskSaveRigTest, AnAutosaveOntoAFullDiskSaysWhyAndTheProjectOpensAsItWas) {
    const ProjectPackage stored = sampleProject(QStringLiteral("Sample"));
    const QString originalName = stored.load().name;
    const QString studio = QStringLiteral("Create a project in Parq");
    ASSERT_TRUE(app.launch(studio, 30000, {stored.url})) << "the Studio never showed";
    const auto title = waitForElement(named(QStringLiteral("Title")), 30000, named(studio));
    ASSERT_TRUE(title) << "no title in the Studio's top bar";
    QThread::msleep(800);

    const QByteArray before = bytesOf(stored.projectFile());
    const QByteArray backup = bytesOf(stored.backupFile());
    ASSERT_NE(before, backup);
    const QStringList entries = savedEntries(stored.url);
    disk.fill();

    // The title, renamed as the user does it: a click on its name; the rename is autosaved.
    SyntheticInput input(rig.display());
    input.moveTo(title->rect.topLeft() + QPoint(20, 8));
    input.click();
    QThread::msleep(400);
    for (int i = 0; i < 40; ++i)
        input.keys({XK_BackSpace});
    input.type(QStringLiteral("renamed"));
    input.keys({XK_Return});

    expectTold(
        QStringLiteral("Couldn't save your changes: Saving “project.json” failed: No space left on device. "
                       "Your edits are kept in this window."),
        {});
    EXPECT_EQ(bytesOf(stored.projectFile()), before);
    EXPECT_EQ(bytesOf(stored.backupFile()), backup);
    EXPECT_EQ(savedEntries(stored.url), entries);

    endAndEmpty();
    EXPECT_EQ(stored.load().name, originalName) << "the project opens as it was before the failed save";
}

TEST_F(FullDiskSaveRigTest, AHubRenameOntoAFullDiskSaysWhyAndTheProjectOpensAsItWas) {
    const ProjectPackage project =
        sampleProject(QStringLiteral("Report"), QStringLiteral("Quarterly report"));
    launchHub();
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Quarterly report")), 30000))
        << "no card for the project";
    QThread::msleep(1500); // the Hub lists its projects again as it settles

    const QByteArray before = bytesOf(project.projectFile());
    const QByteArray backup = bytesOf(project.backupFile());
    ASSERT_NE(before, backup);
    const QStringList entries = savedEntries(project.url);
    disk.fill();

    // The card's Rename, a new name typed into the sheet.
    ASSERT_TRUE(perform(named(QStringLiteral("Quarterly report")), QStringLiteral("Rename")));
    ASSERT_TRUE(app.waitForWindow(QStringLiteral("Rename project"), 20000)) << "no rename sheet";
    QThread::msleep(500);
    SyntheticInput input(rig.display());
    input.type(QStringLiteral("Yearly report"));
    input.keys({XK_Return});
    expectTold(
        QStringLiteral(
            "Couldn't change “Quarterly report”: Saving “project.json” failed: No space left on device."),
        named(QStringLiteral("Rename project")));
    EXPECT_EQ(bytesOf(project.projectFile()), before);
    EXPECT_EQ(bytesOf(project.backupFile()), backup);
    EXPECT_EQ(savedEntries(project.url), entries);

    endAndEmpty();
    EXPECT_EQ(project.load().name, QStringLiteral("Quarterly report"));
}

TEST_F(FullDiskSaveRigTest, AShotEditorSaveOntoAFullDiskSaysWhyKeepsTheEditAndTheShotOpensAsItWas) {
    const ShotPackage taken = shot(QStringLiteral("Login page"));
    launchHub();

    // The shot opened from the Shots page, then renamed in its top bar.
    const auto shots = waitForElement(named(QStringLiteral("Shots")), 30000);
    ASSERT_TRUE(shots) << "no Shots page in the sidebar";
    SyntheticInput input(rig.display());
    input.moveTo(shots->rect.center());
    input.click();
    ASSERT_TRUE(perform(named(QStringLiteral("Login page")), QStringLiteral("Press")));
    ASSERT_TRUE(app.waitForWindow(QStringLiteral("Login page"), 30000)) << "the shot editor never showed";
    const AtspiReader::Match editor = named(QStringLiteral("Login page"));
    ASSERT_TRUE(waitForElement(named(QStringLiteral("Title: Login page")), 30000, editor));
    QThread::msleep(800);
    const QByteArray before = bytesOf(taken.shotJSONURL());
    const QByteArray backup = bytesOf(taken.backupURL());
    ASSERT_NE(before, backup);
    const QStringList entries = savedEntries(taken.url);
    disk.fill();
    ASSERT_TRUE(perform(named(QStringLiteral("Title: Login page")), QStringLiteral("Press"), editor));
    QThread::msleep(500);
    input.type(QStringLiteral("Sign in page"));
    input.keys({XK_Return});

    // The window stays, with the edit, and says why it is not saved.
    ASSERT_TRUE(app.waitForWindow(QStringLiteral("Sign in page"), 20000)) << "the editor lost the new name";
    const AtspiReader::Match renamed = named(QStringLiteral("Sign in page"));
    expectTold(QStringLiteral("Saving “Sign in page” failed: No space left on device."), renamed);
    EXPECT_TRUE(waitForElement(named(QStringLiteral("Title: Sign in page")), 10000, renamed));
    EXPECT_TRUE(waitForElement(named(QStringLiteral("Not saved")), 10000, renamed));
    EXPECT_EQ(bytesOf(taken.shotJSONURL()), before);
    EXPECT_EQ(bytesOf(taken.backupURL()), backup);
    EXPECT_EQ(savedEntries(taken.url), entries);

    endAndEmpty();
    EXPECT_EQ(ShotStore::read(taken).title, QStringLiteral("Login page"));
}

// A brand kit renamed in Settings › Brand, then a setting switched in General, in one launch.
TEST_F(FullDiskSaveRigTest, ABrandKitAndASettingChangedOntoAFullDiskSayWhyAndKeepTheFilesAsTheyWere) {
    const BrandStore brands(supportFolder());
    QDir().mkpath(supportFolder());
    brands.save(BrandPreset(QStringLiteral("acme"), QStringLiteral("Acme")));
    brands.setDefaultBrandID(QStringLiteral("acme"));
    ASSERT_TRUE(
        IniSettingsSuite(settingsFile()).setText(GeneralSettings::bootSoundKey, QStringLiteral("true")));
    launchHub();
    ASSERT_TRUE(perform(named(QStringLiteral("Settings")), QStringLiteral("Press")));
    ASSERT_TRUE(app.waitForWindow(QStringLiteral("Settings"), 20000)) << "no settings window";
    const AtspiReader::Match settings = named(QStringLiteral("Settings"));
    ASSERT_TRUE(perform(named(QStringLiteral("Brand")), QStringLiteral("Press"), settings));
    const auto isName = [](const AtspiReader::Element& e) { return e.role == "text" && e.name == "Name"; };
    ASSERT_TRUE(waitForElement(isName, 20000, settings)) << "no kit editor in Brand";
    QThread::msleep(800);

    const QString brandsFile = QDir(supportFolder()).filePath(BrandStore::brandsFileName());
    const QByteArray brandsBefore = bytesOf(brandsFile);
    const QByteArray settingsBefore = bytesOf(settingsFile());
    const QStringList supportEntries = testing::FullDisk::entries(supportFolder());
    disk.fill();

    // The kit's name, typed anew; the kit is saved a moment after the last key.
    ASSERT_TRUE(perform(isName, QStringLiteral("SetFocus"), settings));
    SyntheticInput input(rig.display());
    input.keys({XK_Control_L, XK_a});
    input.type(QStringLiteral("Acme Studio"));
    expectTold(QStringLiteral("Saving “brands.json” failed: No space left on device."), settings);
    EXPECT_EQ(bytesOf(brandsFile), brandsBefore);
    EXPECT_EQ(testing::FullDisk::entries(supportFolder()), supportEntries);

    // General: the boot sound switched off.
    ASSERT_TRUE(perform(named(QStringLiteral("General")), QStringLiteral("Press"), settings));
    const auto isBootSound = [](const AtspiReader::Element& e) {
        return e.role == "check box" && e.name == "Play a boot sound when the HUD opens";
    };
    const auto bootSound = waitForElement(isBootSound, 20000, settings);
    ASSERT_TRUE(bootSound) << "no boot sound switch in General";
    ASSERT_FALSE(bootSound->actions.isEmpty());
    ASSERT_TRUE(perform(isBootSound, bootSound->actions.front(), settings));
    expectTold(QStringLiteral("Couldn't save this setting: the settings file can't be written."), settings);
    EXPECT_EQ(bytesOf(settingsFile()), settingsBefore);

    endAndEmpty();
    EXPECT_EQ(brands.brand(QStringLiteral("acme")).value_or(BrandPreset::builtInDefault()).name,
              QStringLiteral("Acme"));
    EXPECT_EQ(IniSettingsSuite(settingsFile()).text(GeneralSettings::bootSoundKey),
              std::optional<QString>(QStringLiteral("true")));
}

} // namespace
} // namespace vistrel
