// Saving the frame at the playhead as a shot: the S key of the Studio, the mode setting, and the
// shot package it leaves in the Shots folder.

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/FrameShot.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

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
        model.playback().seek(2.0);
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
        EXPECT_NEAR(shot.source->time, model.document().sourceTime(2.0), 1e-6);
        EXPECT_FALSE(shot.source->withLook);
        EXPECT_GT(shot.capture.pixelWidth, 0);
        EXPECT_EQ(model.session().message(), QStringLiteral("Saved the frame at %1 to Shots (%2 × %3).")
                                                  .arg(shot.source->timeText())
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

} // namespace
} // namespace vistrel
