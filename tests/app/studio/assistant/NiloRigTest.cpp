// The assistant on a real take: a recording made through the recorder on a private desktop opens
// in a Studio window, a request typed into the top bar's ask box becomes a proposal with its
// steps and what it changes, Apply makes the vertical version current, and the entry's Undo puts
// project.json back byte for byte.

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/assistant/ReducedMotion.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

std::string withoutSaveTime(const QByteArray& json) {
    QJsonObject project = QJsonDocument::fromJson(json).object();
    project.remove(QStringLiteral("modifiedAt"));
    return QJsonDocument(project).toJson().toStdString();
}

class NiloRigTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        storetest::StoreTest::SetUp();
        installStandardSettingsSuite(settings);
    }
    void TearDown() override {
        window.reset();
        installStandardSettingsSuite(nullptr);
        storetest::StoreTest::TearDown();
    }
    QAbstractButton* button(const char* name) {
        return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    DesktopRig rig{DesktopRig::Options{.sound = true}};
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::unique_ptr<StudioWindow> window;
};

TEST_F(NiloRigTest, ATypedRequestOnARealTakeIsProposedAppliedAsTheVerticalVersionAndUndoneExactly) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 4});
    ASSERT_TRUE(take) << "the take was not recorded";
    window = std::make_unique<StudioWindow>(take->url);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1440, 900);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EditorModel& model = window->model();
    // A fresh take cleans its microphone track as a job of its own, which changes the project
    // when it ends: the comparison starts once the project has been left alone for a while.
    QElapsedTimer quiet;
    quiet.start();
    std::int64_t revision = model.document().revision();
    ASSERT_TRUE(pumpUntil([&] {
        if (model.jobs().busy() || model.document().revision() != revision) {
            revision = model.document().revision();
            quiet.restart();
        }
        return quiet.elapsed() > 1500;
    }, 90000));
    ASSERT_TRUE(model.sync().save(true));
    const QByteArray original = fileBytes(take->projectFile());
    ASSERT_FALSE(original.isEmpty());

    ReducedMotion reducedMotion; // the step rows show at once
    QLineEdit* ask = window->topBar()->askBox()->field();
    ask->setFocus();
    QTest::keyClicks(ask, QStringLiteral("cut the pauses and make it vertical"));
    QTest::keyClick(ask, Qt::Key_Return);
    NiloAssistant& assistant = window->studio().assistant();
    ASSERT_FALSE(assistant.history().empty());
    ASSERT_TRUE(pumpUntil([&] { return !assistant.working(); }, 60000));
    const NiloEntry& entry = assistant.history().back();
    ASSERT_EQ(entry.state, NiloEntry::State::proposed)
        << entry.request.value_or(QString()).toStdString() << ": " << entry.result.value_or(QString()).toStdString();
    EXPECT_EQ(window->studio().tab(), StudioTab::nilo);
    ASSERT_EQ(entry.steps.size(), 2u);
    ASSERT_TRUE(entry.totals) << "the proposal says what it changes";
    EXPECT_TRUE(model.session().niloProposal());
    EXPECT_EQ(model.document().project().currentVersion().aspect, take->load().currentVersion().aspect)
        << "nothing changes before Apply";

    QAbstractButton* apply = button("studio.nilo.apply");
    ASSERT_TRUE(apply);
    apply->click();
    EXPECT_EQ(assistant.history().back().state, NiloEntry::State::done);
    EXPECT_EQ(model.document().project().currentVersion().aspect, AspectRatio::r9x16);
    EXPECT_FALSE(model.session().niloProposal());
    ASSERT_TRUE(model.sync().save(true));
    EXPECT_NE(fileBytes(take->projectFile()), original);

    QAbstractButton* undo = button("studio.nilo.undo");
    ASSERT_TRUE(undo);
    undo->click();
    EXPECT_EQ(assistant.history().back().state, NiloEntry::State::undone);
    ASSERT_TRUE(model.sync().save(true));
    // Everything but the time of the save, which the save after Undo moves on; compared as text,
    // so a difference shows as the lines that differ.
    EXPECT_EQ(withoutSaveTime(fileBytes(take->projectFile())), withoutSaveTime(original))
        << "one Undo puts project.json back exactly";
}

} // namespace
} // namespace vistrel
