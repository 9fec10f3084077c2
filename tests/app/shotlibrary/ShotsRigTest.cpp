// Thirty shots the application itself takes of a private desktop (its TakeScreenshot desktop
// action), three of them while a window shows an overdue invoice, then the Hub's Shots page over
// them, driven through its widgets and its cards' named actions: all thirty listed, filtered,
// found by a word only their pictures show (read by the system's text recognizer, as the Hub's
// search does), renamed, tagged, duplicated, trashed and put back. Five of them become an MP4 and
// a GIF through the "Make a video" sheet, checked with ffprobe and block by block, and one a
// project that opens in the Studio.

#include "render/support/GIFFileInfo.h"
#include "tests/app/hub/HubFixture.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/X11Windows.h"

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/RenameSheet.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotTagSheet.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shoteditor/ShotVideoSheet.h"
#include "Vistrel/shotlibrary/ShotVideoModel.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kShots = 30;
constexpr int kJobMilliseconds = 180000;

class ShotsRigTest : public RigAppFixture {
protected:
    ShotsRigTest() : RigAppFixture(DesktopRig::Options{.sound = false, .windowManager = true}) {}

    void TearDown() override {
        ShotVideoSheet::setEnvironment({});
        qunsetenv("VISTREL_EXPORT_DIR");
        RigAppFixture::TearDown();
    }

    QString takenShots() const { return QDir(projects()).filePath(QStringLiteral("Shots")); }

    // Asks the running application for a shot of the whole display; whether one more was saved.
    bool takeDisplayShot(int before) const {
        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                            "/com/vistrel/Vistrel", "--method",
                                            "com.vistrel.Vistrel.TakeScreenshot", "display"});
        if (!bus.waitForFinished(30000)) return false;
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            const std::vector<ShotListing> now = ShotStore::listings(takenShots());
            if (int(now.size()) > before && std::all_of(now.begin(), now.end(), [](const ShotListing& l) { return !l.isDamaged(); }))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // A picture of large dark words on white, for a window of ImageMagick's to show.
    QString wordsPicture() const {
        QImage picture(1000, 260, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(56);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Invoice overdue since March"));
        painter.end();
        const QString path = home.filePath(QStringLiteral("words.png"));
        picture.save(path);
        return path;
    }

    ShotsPage& page() { return *hub->view().shotsPage(); }
    HubModel& model() { return hub->view().hub(); }
    bool shows(int cards, int milliseconds = 20000) {
        return waitUntil([&] { return page().isComplete() && int(page().cards().size()) == cards; }, milliseconds);
    }
    ShotCard* card(const QString& title) {
        for (ShotCard* card : page().cards())
            if (card->accessibleName() == title) return card;
        return nullptr;
    }
    // Does a card's named action, as a screen reader would.
    void act(ShotCard* card, const QString& action) {
        ASSERT_TRUE(card);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(card);
        ASSERT_TRUE(spoken && spoken->actionInterface());
        ASSERT_TRUE(spoken->actionInterface()->actionNames().contains(action)) << action.toStdString();
        spoken->actionInterface()->doAction(action);
    }
    static ShotVideoSheet* openSheet() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<ShotVideoSheet*>(widget); sheet && sheet->isVisible()) return sheet;
        return nullptr;
    }

    std::unique_ptr<HubFixture> fixture;
    std::unique_ptr<HubWindow> hub;
    QStringList opened;
};

TEST_F(ShotsRigTest, ThirtyShotsOfTheDesktopAreListedFoundChangedAndMadeIntoVideos) {
    // The shots, taken by the application of the desktop as it is; the 11th to the 13th while a
    // window shows the invoice's words.
    launch();
    QProcess words;
    for (int i = 0; i < kShots; ++i) {
        if (i == 10) {
            words.setProcessEnvironment(rig.environment());
            words.start(QStringLiteral("display"), {QStringLiteral("-geometry"), QStringLiteral("+60+60"),
                                                     QStringLiteral("-title"), QStringLiteral("Overdue invoices"),
                                                     wordsPicture()});
            ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Overdue invoices"), 15000))
                << "the words never showed";
            QThread::msleep(300);
        }
        if (i == 13) {
            words.kill();
            words.waitForFinished(5000);
            ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Overdue invoices"), 5000, false));
        }
        ASSERT_TRUE(takeDisplayShot(i)) << "shot " << i << " was not saved";
    }
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(15000));

    // The Hub of this process over the thirty packages the application saved.
    fixture = std::make_unique<HubFixture>();
    ASSERT_TRUE(QDir().mkpath(fixture->projects()));
    ASSERT_TRUE(QDir().rename(takenShots(), ShotStore::folderURL()));
    const QString exports = fixture->temp.filePath(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(exports));
    qputenv("VISTREL_EXPORT_DIR", exports.toUtf8());
    ShotVideoSheet::setEnvironment({.settings = fixture->settings,
                                    .reveal = [](const QString&) {},
                                    .openProject = [this](const QString& path) { opened << path; },
                                    .projectsFolder = [this] { return fixture->projects(); },
                                    .workFolder = [this] { return fixture->temp.filePath(QStringLiteral("work")); },
                                    .uiTesting = true});
    HubView::Options options;
    options.shots.makeVideo = [](const ShotPackage& package, const Shot& shot) {
        ShotVideoSheet::present(package, shot, std::nullopt);
    };
    options.dialogs.reveal = [](const QString&) {};
    hub = std::make_unique<HubWindow>(*fixture->state, std::move(options));
    model().library().search().organizer().setRestMilliseconds(0); // the organiser's own pace is not tried here
    hub->setAttribute(Qt::WA_DontShowOnScreen);
    hub->resize(1280, 820);
    hub->show();
    ASSERT_TRUE(waitUntil([&] { return model().shots().loaded(); }));
    model().setPage(HubModel::Page::shots);
    ASSERT_TRUE(shows(kShots));
    EXPECT_EQ(page().subtitle(), QStringLiteral("30 shots"));
    for (ShotCard* shown : page().cards()) {
        EXPECT_EQ(shown->listing().shot->capture.mode, ShotCaptureMode::display);
        EXPECT_TRUE(shown->detailLine().endsWith(QStringLiteral(" · 1920×1080"))) << shown->detailLine().toStdString();
    }

    // Filtered: none is marked up yet; All brings them back.
    page().findChild<VChip*>(QStringLiteral("hub.shots.filter.markedUp"))->click();
    ASSERT_TRUE(shows(0));
    page().findChild<VChip*>(QStringLiteral("hub.shots.filter.all"))->click();
    ASSERT_TRUE(shows(kShots));

    // Found by a word only three pictures show, once the recognizer has read all thirty.
    LibrarySearch& search = model().library().search();
    ASSERT_TRUE(waitUntil([&] { return search.waiting() == 0 && search.version() > 0; }, 240000))
        << search.waiting() << " pictures still to read";
    typeSearch(hub->view(), QStringLiteral("overdue"));
    ASSERT_TRUE(shows(3)) << page().cards().size() << " found";
    // The word is in what the card shows: the title made from the screen's text, or the line
    // saying where inside the shot it was found.
    for (ShotCard* found : page().cards())
        EXPECT_TRUE((found->accessibleName() + u' ' + found->searchReason()).contains(QStringLiteral("overdue"), Qt::CaseInsensitive))
            << found->accessibleName().toStdString();
    const QUuid invoiceID = page().cards().front()->listing().shot->id;
    typeSearch(hub->view(), QString());
    ASSERT_TRUE(shows(kShots));

    // Renamed and tagged through the card's actions and the sheets, typed into.
    ShotCard* invoice = nullptr;
    for (ShotCard* shown : page().cards())
        if (shown->listing().shot->id == invoiceID) invoice = shown;
    act(invoice, QStringLiteral("Rename…"));
    auto* rename = page().findChild<RenameSheet*>(QStringLiteral("shots.rename"));
    ASSERT_TRUE(rename && waitUntil([&] { return rename->isVisible(); }));
    rename->field()->selectAll();
    QTest::keyClicks(rename->field(), QStringLiteral("Overdue invoice"));
    QTest::keyClick(rename->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return card(QStringLiteral("Overdue invoice")) != nullptr; }));
    {
        std::unique_ptr<QMenu> menu(card(QStringLiteral("Overdue invoice"))->makeMenu(nullptr));
        QAction* newTag = menu->findChild<QAction*>(QStringLiteral("hub.shot.newTag"));
        ASSERT_TRUE(newTag);
        newTag->trigger();
    }
    auto* tag = page().findChild<ShotTagSheet*>();
    ASSERT_TRUE(tag && waitUntil([&] { return tag->isVisible(); }));
    QTest::keyClicks(tag->field(), QStringLiteral("Billing"));
    QTest::keyClick(tag->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        ShotCard* shown = card(QStringLiteral("Overdue invoice"));
        return shown && shown->listing().shot->tags == QStringList{"Billing"};
    }));
    EXPECT_EQ(ShotStore::read(card(QStringLiteral("Overdue invoice"))->listing().package).tags, QStringList{"Billing"});

    // Duplicated, the copy trashed and put back from the Trash page.
    act(card(QStringLiteral("Overdue invoice")), QStringLiteral("Duplicate"));
    ASSERT_TRUE(shows(kShots + 1));
    ShotCard* copy = card(QStringLiteral("Overdue invoice copy"));
    ASSERT_TRUE(copy);
    const QString copyPath = copy->listing().package.url;
    act(copy, QStringLiteral("Move to Trash"));
    ASSERT_TRUE(shows(kShots));
    EXPECT_FALSE(QFileInfo::exists(copyPath));
    model().setPage(HubModel::Page::trash);
    TrashPage& trash = *hub->view().trashPage();
    ASSERT_TRUE(waitUntil([&] { return !trash.entries().empty(); }));
    EXPECT_EQ(trash.entries().front().title, QStringLiteral("Overdue invoice copy"));
    auto* putBack = trash.findChild<QAbstractButton*>(QStringLiteral("hub.trash.restore"));
    ASSERT_TRUE(putBack);
    QTest::mouseClick(putBack, Qt::LeftButton);
    model().setPage(HubModel::Page::shots);
    ASSERT_TRUE(shows(kShots + 1));
    EXPECT_TRUE(card(QStringLiteral("Overdue invoice copy")));
    EXPECT_TRUE(QFileInfo::exists(copyPath));
    EXPECT_FALSE(fixture->state->notice()) << fixture->state->notice().value_or(QString()).toStdString();

    // Five shots, each an MP4 and a GIF through the sheet, of lengths of 5 to 7 s.
    const int lengths[] = {5, 6, 5, 7, 5};
    for (int i = 0; i < 5; ++i) {
        ShotCard* chosen = page().cards()[i];
        const QString title = chosen->listing().shot->title;
        act(chosen, QStringLiteral("Make a video…"));
        ShotVideoSheet* sheet = openSheet();
        ASSERT_TRUE(sheet) << i;
        QWidget* length = sheet->findChild<QWidget*>(QStringLiteral("shotVideo.duration.slider"));
        ASSERT_TRUE(length);
        QTest::keyClick(length, Qt::Key_Home);
        for (int second = 5; second < lengths[i]; ++second) QTest::keyClick(length, Qt::Key_Right);
        ASSERT_EQ(sheet->model().duration(), lengths[i]);
        for (const char* format : {"mp4", "gif"}) {
            const QString chip = QStringLiteral("shotVideo.format.") + QLatin1String(format);
            auto* formatChip = sheet->findChild<QAbstractButton*>(chip);
            ASSERT_TRUE(formatChip) << chip.toStdString();
            QTest::mouseClick(formatChip, Qt::LeftButton);
            QTest::keyClick(sheet, Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return !sheet->model().busy(); }, kJobMilliseconds)) << i << format;
            ASSERT_EQ(sheet->model().error(), std::nullopt) << i << format;
        }
        const QString base = exports + u'/' + ShotVideoModel::fileName(title, ShotVideoFormat::mp4);
        const std::optional<MediaProbe> movie = MediaProbe::read(base);
        ASSERT_TRUE(movie) << base.toStdString();
        const MediaProbe::Stream* video = movie->stream(QStringLiteral("video"));
        ASSERT_TRUE(video);
        EXPECT_EQ(video->codecName, "h264");
        EXPECT_EQ(QSize(video->width, video->height), QSize(DesktopRig::kWidth, DesktopRig::kHeight));
        EXPECT_EQ(video->frameRate, "30/1");
        EXPECT_EQ(video->frames, 30 * lengths[i]) << i;
        EXPECT_NEAR(movie->durationSeconds, lengths[i], 0.05) << i;
        QFile gif(exports + u'/' + ShotVideoModel::fileName(title, ShotVideoFormat::gif));
        ASSERT_TRUE(gif.open(QIODevice::ReadOnly)) << gif.fileName().toStdString();
        const std::optional<testing::GIFFileInfo> info = testing::readGIFFileInfo(gif.readAll());
        ASSERT_TRUE(info && info->complete) << i;
        EXPECT_EQ(info->width, 800) << i;
        int elapsed = 0;
        for (const int delay : info->delays) {
            elapsed += delay;
            const long tick = std::lround(elapsed * 15 / 100.0);
            EXPECT_EQ(std::lround(tick * 100 / 15.0), elapsed) << "a frame off the 15 fps clock, " << i;
        }
        EXPECT_EQ(elapsed, 100 * lengths[i]) << i;
        QTest::keyClick(sheet, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(openSheet()) << i;
    }

    // The invoice as a project of 7 s: ⌈5·7⌉ stills at 5 a second, opened in the Studio.
    act(card(QStringLiteral("Overdue invoice")), QStringLiteral("Make a video…"));
    ShotVideoSheet* sheet = openSheet();
    ASSERT_TRUE(sheet);
    QWidget* length = sheet->findChild<QWidget*>(QStringLiteral("shotVideo.duration.slider"));
    QTest::keyClick(length, Qt::Key_Home);
    QTest::keyClick(length, Qt::Key_Right);
    QTest::keyClick(length, Qt::Key_Right);
    auto* save = sheet->findChild<QAbstractButton*>(QStringLiteral("shotVideo.saveProject"));
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }, kJobMilliseconds));
    ASSERT_EQ(opened.size(), 1);
    StudioWindow studio(opened.front());
    studio.setAttribute(Qt::WA_DontShowOnScreen);
    studio.show();
    const Project& project = studio.model().document().project();
    EXPECT_EQ(project.meta.title, QStringLiteral("Overdue invoice"));
    EXPECT_EQ(project.tags, QStringList{"shot"});
    EXPECT_DOUBLE_EQ(project.sourceDuration, 7);
    const std::optional<MediaProbe> still = MediaProbe::read(ProjectPackage(opened.front()).fileURL(project.media.screen));
    ASSERT_TRUE(still);
    ASSERT_TRUE(still->stream(QStringLiteral("video")));
    EXPECT_EQ(still->stream(QStringLiteral("video"))->frames, 35);
    EXPECT_EQ(still->stream(QStringLiteral("video"))->frameRate, "5/1");
}

} // namespace
} // namespace vistrel
