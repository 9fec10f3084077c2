// Joining recordings from the cut panel: the sheet's video file joins after the take, the video
// grows by its length and Ctrl+Z takes it out; which projects the sheet offers and how its search
// matches; a seam's transition switch edits that seam only.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/AddRecordingSheet.h"
#include "Vistrel/studio/sheets/JoinableProjects.h"
#include "Vistrel/studio/sheets/SheetRows.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/JoinCard.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/JoinFixture.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/project/ProjectStore.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class JoinCardTest : public storetest::StoreTest {};

QStringList names(const std::vector<JoinableProject>& projects) {
    QStringList result;
    for (const JoinableProject& project : projects) result.append(project.name);
    return result;
}

// A package "<name>.vistrel" in `folder` holding a copy of `project` under that name.
QString savePackage(const QString& folder, const QString& name, Project project) {
    const QString url = ProjectStore::createPackage(name, folder);
    project.name = name;
    ProjectPackage(url).save(project);
    return url;
}

TEST_F(JoinCardTest, AVideoFileJoinedFromTheSheetLengthensTheVideoAndCtrlZTakesItOut) {
    JoinFixture fixture;
    StudioWindow window(fixture.folder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.studio().open(StudioTool::cut);
    ASSERT_TRUE(pumpUntil([&] { return window.findChild<JoinCard*>() != nullptr; }));
    JoinCard* card = window.findChild<JoinCard*>();
    card->setChooseVideo([&](QWidget*) { return std::optional<QString>(fixture.added); });
    EditorModel& model = window.model();
    const double before = model.document().timeMap().outputDuration();
    EXPECT_TRUE(card->seams()->isHidden());

    QTest::mouseClick(card->addButton(), Qt::LeftButton);
    AddRecordingSheet* sheet = card->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->addButton()->isEnabled()) << "nothing is chosen yet";
    QTest::mouseClick(sheet->chooseFileButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->choice(), (JoiningJob::Source{JoiningJob::Source::Kind::video, fixture.added}));
    auto* videoRow = sheet->list()->findChild<ListRowButton*>(QStringLiteral("join.video"));
    ASSERT_TRUE(videoRow);
    EXPECT_EQ(videoRow->row()->textView()->text(), QStringLiteral("Added clip.mp4"));
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    QTest::keyClick(sheet, Qt::Key_Return);

    ASSERT_TRUE(pumpUntil([&] { return !card->sheet() && !model.jobs().busy(); }, 60000));
    EXPECT_NEAR(model.document().timeMap().outputDuration(), before + 1, 0.1) << "the added second follows";
    EXPECT_EQ(model.document().lastUndoName(), QStringLiteral("Add recording"));
    auto* seam = card->seams()->findChild<ListRowButton*>(QStringLiteral("studio.join.seam"));
    ASSERT_TRUE(seam);
    EXPECT_EQ(seam->row()->textView()->text(), QStringLiteral("Join at 0:02"));

    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(model.document().timeMap().outputDuration(), before, 0.01);
    EXPECT_TRUE(model.document().project().timeline.joins.empty());
    EXPECT_TRUE(card->seams()->isHidden());
}

TEST_F(JoinCardTest, TheSheetOffersOnlyOtherFinishedProjectsThatCanBeRead) {
    EditorFixture fixture;
    const QString root = projectsFolder();
    const QString open = savePackage(root, QStringLiteral("Open"), fixture.project);
    ASSERT_TRUE(QFile::link(open, root + QStringLiteral("/Open link.vistrel")));
    savePackage(root, QStringLiteral("Other"), fixture.project);
    Project live = fixture.project;
    live.state = RecordingState::recording;
    savePackage(root, QStringLiteral("Live"), live);
    const QString broken = savePackage(root, QStringLiteral("Broken"), fixture.project);
    QFile brokenFile(ProjectPackage(broken).projectFile());
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    brokenFile.write("{ not json");
    brokenFile.close();
    const QString newer = savePackage(root, QStringLiteral("Newer"), fixture.project);
    QFile newerFile(ProjectPackage(newer).projectFile());
    ASSERT_TRUE(newerFile.open(QIODevice::ReadOnly));
    QJsonObject json = QJsonDocument::fromJson(newerFile.readAll()).object();
    newerFile.close();
    json[QStringLiteral("version")] = 2;
    ASSERT_TRUE(newerFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    newerFile.write(QJsonDocument(json).toJson());
    newerFile.close();

    // The open project is left out under either of its paths, also spelled the long way round.
    for (const QString& openPath : {open, root + QStringLiteral("/Open link.vistrel"),
                                    root + QStringLiteral("/./Broken/../Open.vistrel/")}) {
        const std::vector<JoinableProject> projects = JoinableProject::list(root, openPath);
        EXPECT_EQ(names(projects), QStringList{QStringLiteral("Other")}) << openPath.toStdString();
        if (!projects.empty()) {
            EXPECT_NEAR(projects[0].duration, fixture.project.timeMap().outputDuration(), 1e-6);
        }
    }
}

TEST_F(JoinCardTest, AProjectRowReplacesTheChosenVideoAndEscapeAddsNothing) {
    EditorFixture fixture;
    savePackage(projectsFolder(), QStringLiteral("Other"), fixture.project);
    std::unique_ptr<EditorModel> model = fixture.open();
    const QString video = fixture.temp.filePath(QStringLiteral("clip.mp4"));
    AddRecordingSheet sheet(*model, nullptr, [&](QWidget*) { return std::optional<QString>(video); });
    sheet.show();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.projects().empty(); }));
    const auto row = [&](const QString& name) { return sheet.list()->findChild<ListRowButton*>(name); };
    QTest::mouseClick(sheet.chooseFileButton(), Qt::LeftButton);
    ASSERT_TRUE(row(QStringLiteral("join.video")));
    QTest::mouseClick(row(QStringLiteral("join.project.Other")), Qt::LeftButton);
    EXPECT_EQ(sheet.choice(), (JoiningJob::Source{JoiningJob::Source::Kind::project, sheet.projects()[0].url}));
    EXPECT_FALSE(row(QStringLiteral("join.video"))) << "only the chosen video is listed";
    EXPECT_TRUE(row(QStringLiteral("join.project.Other"))->row()->isSelected());

    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_FALSE(model->jobs().busy());
    EXPECT_TRUE(model->document().undoStack().empty());
}

TEST(JoinableProjectTest, TheSearchMatchesAsTypedAnywhereIgnoringCase) {
    std::vector<JoinableProject> projects;
    for (const char* name : {"Demo Take", "demo", "Product tour"}) projects.push_back({QString(), name, 1});
    const std::vector<std::pair<QString, QStringList>> cases = {
        {QString(), {"Demo Take", "demo", "Product tour"}},
        {QStringLiteral("DEMO"), {"Demo Take", "demo"}},
        {QStringLiteral("t t"), {"Product tour"}},
        {QStringLiteral(" "), {"Demo Take", "Product tour"}},
        {QStringLiteral("demo "), {"Demo Take"}},
        {QStringLiteral("nothing"), {}},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(names(JoinableProject::filtered(projects, query)), expected) << query.toStdString();
}

TEST(JoinCardSeams, EachSeamSwitchChangesItsOwnSeamAsOneStep) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit(QStringLiteral("Seams"), [](Project& project) {
        project.timeline.joins = {JoinPoint(1.0, JoinPoint::Transition::cut),
                                  JoinPoint(75.9, JoinPoint::Transition::cut)};
    });
    JoinCard card(*model);
    card.resize(316, 400);
    card.show();
    const QList<ListRowButton*> rows = card.seams()->findChildren<ListRowButton*>(QStringLiteral("studio.join.seam"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->row()->textView()->text(), QStringLiteral("Join at 0:01"));
    const std::size_t steps = model->document().undoStack().size();
    const auto chip = [&](int row, const QString& title) {
        return rows[row]->findChild<VChipGroup*>(QStringLiteral("studio.join.transition"))->findChild<VChip*>(title);
    };
    QTest::mouseClick(chip(0, QStringLiteral("Cut")), Qt::LeftButton);
    EXPECT_EQ(model->document().undoStack().size(), steps) << "the seam already cuts";
    QTest::mouseClick(chip(1, QStringLiteral("Fade")), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Join transition"));
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    const std::vector<JoinPoint>& joins = model->document().project().timeline.joins;
    EXPECT_EQ(joins[0].transition, JoinPoint::Transition::cut);
    EXPECT_EQ(joins[1].transition, JoinPoint::Transition::fade);
}

} // namespace
} // namespace vistrel
