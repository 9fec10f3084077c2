// The shot-to-video sheet offscreen: opened by the shot editor's Video button and walked through
// its settings to a finished export and back out, its motion note, and its pictures in a dark and
// a light theme (written to /tmp/shotvideo-shots for review by eye).
#include "ShotEditorFixture.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotEditorTopBar.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotVideoSheet.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

constexpr int kJobMilliseconds = 180000;

ShotVideoSheet* openSheet() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<ShotVideoSheet*>(widget); sheet && sheet->isVisible()) return sheet;
    return nullptr;
}

void click(QWidget* sheet, const QString& name) {
    auto* target = sheet->findChild<QAbstractButton*>(name);
    ASSERT_NE(target, nullptr) << name.toStdString();
    QTest::mouseClick(target, Qt::LeftButton);
}

class ShotVideoSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShotStore::modify(ShotPackage(fixture.package), [](Shot& shot) {
            shot.annotations = {ShotAnnotation::step({0.2, 0.3}, RGBAColor::violet()),
                                ShotAnnotation::step({0.6, 0.4}, RGBAColor::violet()),
                                ShotAnnotation::mark(Known::box, {0.1, 0.7, 0.3, 0.2}),
                                ShotAnnotation::mark(Known::highlight, {0.6, 0.75, 0.3, 0.1})};
        });
        qputenv("VISTREL_EXPORT_DIR", exports().toUtf8());
        ShotVideoSheet::setEnvironment({.settings = fixture.settings,
                                        .reveal = [this](const QString& path) { revealed << path; },
                                        .openProject = [this](const QString& path) { opened << path; },
                                        .projectsFolder = [this] { return fixture.temp.filePath("Projects"); },
                                        .workFolder = [this] { return fixture.temp.filePath("work"); },
                                        .uiTesting = true});
    }
    void TearDown() override {
        qunsetenv("VISTREL_EXPORT_DIR");
        ShotVideoSheet::setEnvironment({});
    }
    QString exports() const { return fixture.temp.filePath(QStringLiteral("exports")); }

    ShotEditorFixture fixture;
    QStringList revealed;
    QStringList opened;
};

TEST_F(ShotVideoSheetTest, TheEditorsVideoButtonOpensTheSheetWhichExportsAndCloses) {
    ShotEditorWindow window(fixture.package, fixture.services());
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.model().original().has_value(); }));
    QAbstractButton* video = window.view().topBar().button(QStringLiteral("shot.makeVideo"));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->accessibleName(), "Make a video…");
    QTest::mouseClick(video, Qt::LeftButton);
    ShotVideoSheet* sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->parentWidget(), &window) << "attached to the editor window";
    ShotVideoModel& model = sheet->model();
    auto* note = sheet->findChild<VLabel*>(QStringLiteral("shotVideo.motionNote"));
    ASSERT_NE(note, nullptr);

    // The note follows the length and the motion at once.
    model.setDuration(8);
    EXPECT_EQ(note->text(), "The camera visits the first 3 of 4 marks. Make the video longer to see them all.");
    QTest::keyClick(sheet->findChild<VSlider*>(QStringLiteral("shotVideo.duration"))->slider(), Qt::Key_End);
    EXPECT_EQ(model.duration(), 15);
    EXPECT_EQ(note->text(), "The camera visits 4 marks, steps first.");
    click(sheet, QStringLiteral("shotVideo.motion.pan"));
    EXPECT_EQ(model.motion(), ShotVideoMotion::pan);
    EXPECT_TRUE(note->isHidden());
    click(sheet, QStringLiteral("shotVideo.motion.steps"));
    EXPECT_FALSE(note->isHidden());
    click(sheet, QStringLiteral("shotVideo.aspect.1:1"));
    click(sheet, QStringLiteral("shotVideo.format.gif"));
    EXPECT_EQ(fixture.settings->text(ShotVideoModel::formatKey), "gif");
    model.setDuration(5);

    // Return exports; the first button stops while it runs.
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_TRUE(model.busy());
    EXPECT_EQ(sheet->button(QStringLiteral("shotVideo.cancel"))->text(), "Stop");
    EXPECT_FALSE(sheet->button(QStringLiteral("shotVideo.export"))->isEnabled());
    EXPECT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("shotVideo.progress"))->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return !model.busy(); }, kJobMilliseconds));
    ASSERT_EQ(model.error(), std::nullopt);
    EXPECT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("shotVideo.done"))->isVisible());
    const QString gif = exports() + QStringLiteral("/Settings page.gif");
    EXPECT_TRUE(QFile::exists(gif));
    EXPECT_EQ(sheet->button(QStringLiteral("shotVideo.cancel"))->text(), "Close");
    click(sheet, QStringLiteral("shotVideo.reveal"));
    EXPECT_EQ(revealed, QStringList{gif});

    // Escape when idle closes the sheet.
    QPointer<ShotVideoSheet> closing(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!closing || !closing->isVisible());
}

TEST_F(ShotVideoSheetTest, ClosingTheSheetLetsItsJobFinishAndEscapeStopsAJob) {
    const ShotPackage package(fixture.package);
    const Shot shot = ShotStore::read(package);
    ShotVideoSheet* closed = ShotVideoSheet::present(package, shot, std::nullopt);
    closed->model().setDuration(5);
    closed->model().setFormat(ShotVideoFormat::mp4);
    QPointer<ShotVideoModel> finishing(&closed->model());
    closed->model().exportVideo();
    ASSERT_TRUE(finishing->busy());
    closed->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finishing) << "the job keeps its model";
    const QString movie = exports() + QStringLiteral("/Settings page.mp4");
    ASSERT_TRUE(pumpUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !finishing;
    }, kJobMilliseconds)) << "the model goes when its job ends";
    EXPECT_TRUE(QFileInfo(movie).size() > 0);

    ShotVideoSheet* stopping = ShotVideoSheet::present(package, shot, std::nullopt);
    QPointer<ShotVideoSheet> open(stopping);
    stopping->model().setFormat(ShotVideoFormat::gif);
    stopping->model().exportVideo();
    ASSERT_TRUE(stopping->model().busy());
    QTest::keyClick(stopping, Qt::Key_Escape);
    ASSERT_TRUE(pumpUntil([&] { return !stopping->model().busy(); }, kJobMilliseconds));
    EXPECT_EQ(stopping->model().error(), std::nullopt);
    EXPECT_FALSE(QFile::exists(exports() + QStringLiteral("/Settings page.gif")));
    ASSERT_TRUE(open && open->isVisible()) << "Escape only stopped the job";
    QTest::keyClick(stopping, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!open || !open->isVisible());
}

TEST_F(ShotVideoSheetTest, TheMotionNoteSaysWhatTheCameraDoes) {
    const struct {
        int visited;
        int total;
        const char* note;
    } cases[] = {
        {0, 0, "This shot has no steps or marks, so the camera pans across it."},
        {3, 4, "The camera visits the first 3 of 4 marks. Make the video longer to see them all."},
        {7, 7, "The camera visits 7 marks, steps first."},
    };
    for (const auto& c : cases) EXPECT_EQ(ShotVideoSheet::motionNote(c.visited, c.total), c.note);
}

TEST_F(ShotVideoSheetTest, ScreenshotsInTwoThemes) {
    const QString folder = vistrel::testpaths::build(u"/screenshots/shot-video");
    QDir().mkpath(folder);
    std::vector<std::pair<QString, ResolvedTheme>> themes;
    for (const auto& look : StudioScreens::looks())
        if (look.first == u"midnight" || look.first == u"mono_white") themes.push_back(look);
    ShotVideoSheet* sheet = ShotVideoSheet::present(ShotPackage(fixture.package),
                                                    ShotStore::read(ShotPackage(fixture.package)), std::nullopt);
    ShotVideoModel& model = sheet->model();
    const auto save = [&](const QString& state) {
        for (const auto& [name, theme] : themes)
            EXPECT_TRUE(StudioScreens::render(sheet, theme).save(folder + u'/' + state + u'-' + name + ".png"));
    };
    model.setDuration(8);
    save(QStringLiteral("idle"));
    model.setFormat(ShotVideoFormat::gif);
    model.setAspect(ShotVideoAspect::r9x16);
    model.setDuration(5);
    model.exportVideo();
    ASSERT_TRUE(pumpUntil([&] { return model.progress() > 0.1 || !model.busy(); }, kJobMilliseconds));
    save(QStringLiteral("running"));
    ASSERT_TRUE(pumpUntil([&] { return !model.busy(); }, kJobMilliseconds));
    ASSERT_TRUE(model.exported());
    save(QStringLiteral("exported"));
    ASSERT_TRUE(QFile::remove(ShotPackage(fixture.package).originalURL()));
    model.saveAsProject();
    ASSERT_TRUE(pumpUntil([&] { return !model.busy(); }, kJobMilliseconds));
    ASSERT_TRUE(model.error());
    save(QStringLiteral("failed"));
    sheet->close();
}

} // namespace
} // namespace vistrel
