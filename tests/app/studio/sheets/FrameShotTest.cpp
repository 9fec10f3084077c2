// Saving the frame at the playhead as a shot: the S key of the Studio, the mode setting, and the
// shot package it leaves in the Shots folder.

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/studio/sheets/FrameShot.h"
#include "Vistrel/studio/sheets/FrameShotPopover.h"
#include "Vistrel/studio/sheets/FrameShotRoutes.h"
#include "Vistrel/studio/sheets/StudioFrameButton.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vistrel {
namespace {

TEST(FrameShot, TheStoredModeReadsScreenOnlyOnlyFromItsExactValue) {
    StudioFixture fixture;
    const struct {
        std::optional<QString> stored;
        FrameShot::Mode mode;
    } cases[] = {{std::nullopt, FrameShot::Mode::withLook},
                 {QStringLiteral("screenOnly"), FrameShot::Mode::screenOnly},
                 {QStringLiteral("ScreenOnly"), FrameShot::Mode::withLook},
                 {QStringLiteral("withLook"), FrameShot::Mode::withLook}};
    for (const auto& c : cases) {
        if (c.stored)
            standardSettingsSuite()->setText(FrameShot::modeKey, *c.stored);
        else
            standardSettingsSuite()->remove(FrameShot::modeKey);
        EXPECT_EQ(FrameShot::storedMode(), c.mode) << c.stored.value_or("none").toStdString();
    }
}

TEST(FrameShot, SSavesTheFrameAtThePlayheadAsAShotOfTheRecording) {
    StudioFixture fixture;
    QTemporaryDir projects;
    const QByteArray previousRoot = qgetenv("VISTREL_PROJECTS");
    qputenv("VISTREL_PROJECTS", projects.path().toUtf8());
    standardSettingsSuite()->setText(FrameShot::modeKey, QStringLiteral("screenOnly"));
    {
        auto* window = new StudioWindow(fixture.package);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EditorModel& model = window->model();
        // At double speed the edited time the user sees is half the recording's.
        ASSERT_TRUE(
            model.document().edit(QStringLiteral("Speed"), EditorDocument::retime, [](Project& project) {
                project.timeline.setSpeed(2, TimeRange(0, project.sourceDuration));
            }));
        model.playback().seek(1.3);
        window->activateWindow();
        window->setFocus();
        QTest::keyClick(window, Qt::Key_S);
        ASSERT_TRUE(pumpUntil([&] { return model.session().message().has_value(); }, 60000));
        const QStringList shots = QDir(ShotStore::folderURL()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(shots.size(), 1) << model.session().message().value_or(QString()).toStdString();
        const Shot shot = ShotStore::read(ShotPackage(QDir(ShotStore::folderURL()).filePath(shots.front())));
        EXPECT_TRUE(shot.isFromVideo());
        ASSERT_TRUE(shot.source);
        EXPECT_EQ(shot.source->projectID, model.document().project().id);
        EXPECT_NEAR(shot.source->time, 2.6, 0.05) << "the shot keeps the recording's time";
        EXPECT_FALSE(shot.source->withLook);
        EXPECT_GT(shot.capture.pixelWidth, 0);
        EXPECT_EQ(model.session().message(), QStringLiteral("Saved the frame at 0:01.3 to Shots (%1 × %2).")
                                                 .arg(shot.capture.pixelWidth)
                                                 .arg(shot.capture.pixelHeight));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (previousRoot.isNull())
        qunsetenv("VISTREL_PROJECTS");
    else
        qputenv("VISTREL_PROJECTS", previousRoot);
}

TEST(FrameShot, TheFramesSizeFollowsTheModeTheRecordingAndTheShape) {
    const struct {
        std::int64_t width, height;
        AspectRatio aspect;
        QSize screenOnly;
        std::optional<QSize> withLook;
    } cases[] = {
        {1920, 1080, AspectRatio::r16x9, {1920, 1080}, QSize(1920, 1080)},
        {3840, 2160, AspectRatio::r9x16, {3840, 2160}, QSize(2160, 3840)},
        {3840, 2160, AspectRatio::r1x1, {3840, 2160}, QSize(2160, 2160)},
        {10240, 5760, AspectRatio::r16x9, {10240, 5760}, QSize(7680, 4320)}, // the look's short side stops at 4320
        {0, 0, AspectRatio::r16x9, {2, 2}, std::nullopt}, // an unknown size draws as 2 pixels a side
    };
    for (const auto& c : cases) {
        Project project(QStringLiteral("Demo"));
        project.capture.pixelWidth = c.width;
        project.capture.pixelHeight = c.height;
        project.updateLook([&](Look& look) { look.aspect = c.aspect; });
        EXPECT_EQ(FrameShot::outputSize(project, FrameShot::Mode::screenOnly), c.screenOnly) << c.width;
        if (c.withLook) {
            EXPECT_EQ(FrameShot::outputSize(project, FrameShot::Mode::withLook), *c.withLook) << c.width;
        }
    }
    Project project(QStringLiteral("Demo"));
    project.capture.pixelWidth = 2560;
    project.capture.pixelHeight = 1440;
    EXPECT_EQ(FrameShot::sizeText(project, FrameShot::Mode::screenOnly), QStringLiteral("2560 × 1440 px"));
}

TEST(FrameShot, TheTopBarsButtonSavesTheScreenAloneFromItsPopover) {
    StudioFixture fixture;
    QTemporaryDir projects;
    const QByteArray previousRoot = qgetenv("VISTREL_PROJECTS");
    qputenv("VISTREL_PROJECTS", projects.path().toUtf8());
    standardSettingsSuite()->setText(FrameShot::modeKey, QStringLiteral("withLook"));
    {
        EditorModel model(fixture.package);
        ASSERT_FALSE(model.document().loadError());
        model.playback().seek(2.0);
        QWidget bar;
        auto* button = new StudioFrameButton(model, &bar);
        bar.resize(200, 60);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        EXPECT_EQ(button->objectName(), QStringLiteral("studio.frame"));
        EXPECT_EQ(button->accessibleName(), QStringLiteral("Save frame"));
        EXPECT_TRUE(button->isEnabled());

        button->click();
        FrameShotPopover* popover = button->popover();
        ASSERT_TRUE(popover->isVisible());
        EXPECT_EQ(popover->mode(), FrameShot::Mode::withLook) << "it opens on the stored mode";
        const Project& project = model.document().project();
        const auto text = [&](const char* name) { return popover->findChild<VLabel*>(QLatin1String(name))->text(); };
        EXPECT_EQ(text("studio.frame.size"), FrameShot::sizeText(project, FrameShot::Mode::withLook));
        EXPECT_EQ(text("studio.frame.moment"), QStringLiteral("The frame at 0:02, drawn from the recording."));

        popover->findChild<QAbstractButton*>(QStringLiteral("studio.frame.mode.screenOnly"))->click();
        EXPECT_EQ(popover->mode(), FrameShot::Mode::screenOnly);
        EXPECT_EQ(text("studio.frame.size"), QStringLiteral("%1 × %2 px")
                                                 .arg(project.capture.pixelWidth)
                                                 .arg(project.capture.pixelHeight));
        EXPECT_EQ(text("studio.frame.description"), FrameShot::modeDescription(FrameShot::Mode::screenOnly));
        EXPECT_EQ(FrameShot::storedMode(), FrameShot::Mode::withLook) << "choosing is not saving";

        popover->findChild<QAbstractButton*>(QStringLiteral("studio.frame.save"))->click();
        EXPECT_FALSE(popover->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return model.session().message().has_value() && !model.jobs().busy(); }, 60000));
        const QStringList shots = QDir(ShotStore::folderURL()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(shots.size(), 1) << model.session().message().value_or(QString()).toStdString();
        const Shot shot = ShotStore::read(ShotPackage(QDir(ShotStore::folderURL()).filePath(shots.front())));
        ASSERT_TRUE(shot.source);
        EXPECT_FALSE(shot.source->withLook);
        EXPECT_EQ(QSize(int(shot.capture.pixelWidth), int(shot.capture.pixelHeight)),
                  FrameShot::outputSize(project, FrameShot::Mode::screenOnly));
        EXPECT_EQ(FrameShot::storedMode(), FrameShot::Mode::screenOnly) << "the S key follows the last save";

        // A second press closes an open popover; Escape does too.
        button->click();
        ASSERT_TRUE(popover->isVisible());
        EXPECT_EQ(popover->mode(), FrameShot::Mode::screenOnly) << "the choice stays while the Studio is open";
        QTest::keyClick(popover, Qt::Key_Escape);
        EXPECT_FALSE(popover->isVisible());

        const auto looks = StudioScreens::looks();
        for (const auto& [name, theme] : {looks[0], looks[1]}) {
            FrameShotPopover shown(model, button);
            EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&shown, theme, FrameShotPopover::popoverWidth),
                                            QStringLiteral("studio-frame-popover-%1").arg(name)));
        }
        model.close();
    }
    if (previousRoot.isNull())
        qunsetenv("VISTREL_PROJECTS");
    else
        qputenv("VISTREL_PROJECTS", previousRoot);
}

TEST(FrameShot, TheButtonIsOffForAProjectThatDidNotLoad) {
    QTemporaryDir folder;
    EditorModel model(QDir(folder.path()).filePath(QStringLiteral("Missing.vistrel")));
    ASSERT_TRUE(model.document().loadError());
    StudioFrameButton button(model);
    EXPECT_FALSE(button.isEnabled());
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

TEST(FrameShotRoutes, TheMenuListsTheTenNewestRecordingsAndAShotFindsItsRecordingWhereverItMoved) {
    QTemporaryDir root;
    EditorFixture sample;
    Project base = ProjectPackage(sample.folder).load();
    QDateTime date = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < 11; ++i) {
        Project project = base;
        project.id = QUuid::createUuid();
        project.name = QStringLiteral("Take %1").arg(i);
        project.meta.title = i == 3 ? QStringLiteral("Checkout") : QString();
        const ProjectPackage package(ProjectStore::createPackage(project.name, root.path()));
        package.save(project);
        QFile json(package.url + QStringLiteral("/project.json"));
        ASSERT_TRUE(json.open(QIODevice::ReadWrite));
        ASSERT_TRUE(json.setFileTime(date.addSecs(i * 60), QFileDevice::FileModificationTime));
    }
    const std::vector<FrameShotRoutes::Recording> listed = FrameShotRoutes::recentRecordings(root.path());
    ASSERT_EQ(listed.size(), 10u);
    const qint64 seconds = qint64(base.timeMap().outputDuration());
    const QString length = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(listed.front().title, QStringLiteral("Take 10 · ") + length);
    EXPECT_EQ(listed[7].title, QStringLiteral("Checkout · ") + length); // the video's title before the name
    EXPECT_EQ(listed.back().title, QStringLiteral("Take 1 · ") + length);

    // A mark is read once, whatever the path's spelling.
    FrameShotRoutes::markPick(listed.front().package.url + QStringLiteral("/"));
    EXPECT_TRUE(FrameShotRoutes::takePick(listed.front().package.url));
    EXPECT_FALSE(FrameShotRoutes::takePick(listed.front().package.url));
    // A Studio already open for the recording says how at once, and keeps no mark.
    {
        const std::unique_ptr<EditorModel> open = sample.open();
        FrameShotRoutes::markPick(sample.folder);
        EXPECT_EQ(open->session().message().value_or(QString()), FrameShotRoutes::pickHint());
        EXPECT_FALSE(FrameShotRoutes::takePick(sample.folder));
    }

    // A shot of "Take 4" finds it moved to another folder name; a deleted one is named in the notice.
    const ProjectPackage take4 = listed[6].package;
    ShotSource source{.projectID = take4.load().id, .projectName = QStringLiteral("Take 4"), .projectPath = take4.url, .time = 12};
    EXPECT_EQ(FrameShotRoutes::sourcePackage(source, root.path())->url, take4.url);
    const QString moved = root.path() + QStringLiteral("/Moved.vistrel");
    ASSERT_TRUE(QDir().rename(take4.url, moved));
    ASSERT_TRUE(FrameShotRoutes::sourcePackage(source, root.path()));
    EXPECT_EQ(ProjectStore::canonicalURL(FrameShotRoutes::sourcePackage(source, root.path())->url), ProjectStore::canonicalURL(moved));
    ASSERT_TRUE(QDir(moved).removeRecursively());
    EXPECT_FALSE(FrameShotRoutes::sourcePackage(source, root.path()));
    EXPECT_EQ(FrameShotRoutes::missingSourceNotice(source),
              QStringLiteral("The recording this frame came from (“Take 4”) isn't in your library any more."));
    source.projectName.reset();
    EXPECT_EQ(FrameShotRoutes::missingSourceNotice(source),
              QStringLiteral("The recording this frame came from (“a project”) isn't in your library any more."));
    // A time kept for a Studio that is not open is taken once.
    FrameShotRoutes::goToFrame(listed.front().package, 3.5);
    EXPECT_EQ(FrameShotRoutes::takeJump(listed.front().package.url), 3.5);
    EXPECT_FALSE(FrameShotRoutes::takeJump(listed.front().package.url));
}

} // namespace
} // namespace vistrel
