#include "HubFixture.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/hub/RecentRecordings.h"
#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/TrayPanel.h"
#include "Vistrel/shots/ShotDragOut.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QUrl>
#include <QThread>

#include "Vistrel/support/RelativeAges.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList titles(const std::vector<LibraryItemRef>& items) {
    QStringList shown;
    for (const LibraryItemRef& item : items)
        shown << item->displayTitle();
    return shown;
}

// A shot in the Shots folder of `projects`, taken now.
ShotPackage makeShot(const QString& projects, const QString& title, QStringList tags = {}) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    Shot shot;
    shot.id = QUuid::createUuid();
    shot.title = title;
    shot.tags = std::move(tags);
    shot.created = QDateTime::currentDateTimeUtc();
    shot.capture.pixelWidth = 40;
    shot.capture.pixelHeight = 30;
    const ShotPackage package = ShotStore::create(png, shot, QDir(projects).filePath(QStringLiteral("Shots")));
    QThread::msleep(20); // the listing orders packages by their folders' times
    return package;
}

QStringList shotTitles(const std::vector<ShotListing>& shots) {
    QStringList shown;
    for (const ShotListing& listing : shots) shown << listing.shot->title;
    return shown;
}

void loadNow(RecentRecordings& recent) {
    bool changed = false;
    const auto connection = QObject::connect(&recent, &RecentRecordings::changed, [&changed] { changed = true; });
    recent.load();
    ASSERT_TRUE(waitUntil([&] { return changed; }));
    QObject::disconnect(connection);
}

TEST(RecentRecordingsTest, SearchFindsTitlesNamesAndTagsAndShowsAtMostEight) {
    HubFixture fixture;
    for (int i = 0; i < 9; ++i)
        fixture.makeProject({.name = QStringLiteral("Take %1").arg(i)});
    fixture.makeProject({.name = QStringLiteral("Product demo")});
    fixture.makeProject({.name = QStringLiteral("Quarterly"), .title = QStringLiteral("Launch video")});
    fixture.makeProject({.name = QStringLiteral("Plain"), .tags = {"Support"}});
    fixture.makeBroken(QStringLiteral("Broken"), QByteArray("{"));
    RecentRecordings recent([&] { return fixture.projects(); });
    loadNow(recent);
    EXPECT_EQ(recent.recordings().size(), 12u) << "the unreadable package is left out";

    struct Case {
        QString search;
        QStringList expected;
    };
    const Case cases[] = {
        {"DEMO", {"Product demo"}},
        {"launch", {"Launch video"}},
        {"Quarter", {"Launch video"}},
        {"support", {"Plain"}},
        {"  \t", {"Plain", "Launch video", "Product demo", "Take 8", "Take 7", "Take 6", "Take 5", "Take 4"}},
        {"take", {"Take 8", "Take 7", "Take 6", "Take 5", "Take 4", "Take 3", "Take 2", "Take 1"}},
    };
    for (const Case& c : cases) {
        recent.setSearch(c.search);
        EXPECT_EQ(titles(recent.filtered()), c.expected) << c.search.toStdString();
    }
}

TEST(RecentRecordingsTest, ADraggedRowHandsOutTheNewestExportElseThePackage) {
    HubFixture fixture;
    const QString package = fixture.makeProject({.name = QStringLiteral("Exported")});
    EXPECT_EQ(RecentRecordings::dragPath(package), package);
    QDir(package).mkpath(QStringLiteral("exports"));
    const auto write = [&](const QString& name) {
        QFile file(package + QStringLiteral("/exports/") + name);
        if (file.open(QIODevice::WriteOnly)) file.write("x");
        file.close();
        QThread::msleep(20);
    };
    write(QStringLiteral("notes.txt"));
    EXPECT_EQ(RecentRecordings::dragPath(package), package);
    write(QStringLiteral("Demo.MP4"));
    write(QStringLiteral("Demo.gif"));
    EXPECT_EQ(QFileInfo(RecentRecordings::dragPath(package)).fileName(), "Demo.gif");
}

TEST(RecentRecordingsTest, TheTrayPanelListsRecentTakesAndOpensOne) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Monday standup")});
    fixture.makeProject({.name = QStringLiteral("Tuesday demo")});
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    RecentRecordingsList* list = panel.recentList();
    ASSERT_TRUE(waitUntil([&] { return list->rows().size() == 2; }));
    EXPECT_EQ(list->rows().front()->objectName(), "menubar.recent.0");
    EXPECT_EQ(list->rows().front()->accessibleName(), "Tuesday demo");
    EXPECT_TRUE(list->emptyText().isEmpty());

    list->searchField()->setText(QStringLiteral("monday"));
    ASSERT_EQ(list->rows().size(), 1);
    list->rows().front()->click();
    ASSERT_TRUE(fixture.state->editorToOpen());
    EXPECT_EQ(QFileInfo(*fixture.state->editorToOpen()).fileName(), "Monday standup.vistrel");

    list->searchField()->setText(QStringLiteral("friday"));
    EXPECT_EQ(list->emptyText(), "No matches");

    // A new take shows up when the library changes.
    list->searchField()->clear();
    fixture.makeProject({.name = QStringLiteral("Wednesday retro")});
    fixture.state->libraryChanged();
    EXPECT_TRUE(waitUntil([&] { return list->rows().size() == 3; }));
}

// The tray lists the takes by the time each row names, the last change, and the ages it names
// move on as time passes.
TEST(RecentRecordingsTest, TheTrayOrdersAndLabelsByTheLastChangeAndItsAgesMoveOn) {
    HubFixture fixture;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString signup = fixture.makeProject({.name = QStringLiteral("Signup walkthrough"), .createdAt = now.addSecs(-3600)});
    fixture.makeProject({.name = QStringLiteral("Acme Sign-up 2"), .createdAt = now.addSecs(-1800)});
    // The older take is edited last (stored dates have whole seconds).
    QThread::msleep(1100);
    {
        const ProjectPackage package(signup);
        Project project = package.load();
        project.tags << QStringLiteral("Demo");
        package.save(project);
    }
    RelativeAges::shared().setClock([now] { return now.addSecs(8 * 60 + 30).toLocalTime(); });
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    RecentRecordingsList* list = panel.recentList();
    ASSERT_TRUE(waitUntil([&] { return list->rows().size() == 2; }));
    EXPECT_EQ(list->rows()[0]->accessibleName(), "Signup walkthrough");
    EXPECT_EQ(list->rows()[1]->accessibleName(), "Acme Sign-up 2");
    EXPECT_TRUE(list->rows()[0]->detail().startsWith(QStringLiteral("8 minutes ago"))) << list->rows()[0]->detail().toStdString();

    RelativeAges::shared().setClock([now] { return now.addSecs(12 * 60 + 30).toLocalTime(); });
    RelativeAges::shared().tick();
    EXPECT_TRUE(list->rows()[0]->detail().startsWith(QStringLiteral("12 minutes ago"))) << list->rows()[0]->detail().toStdString();
    RelativeAges::shared().setClock({});
}

// The shots beside the recordings: the newest first, the damaged left out, found by title or
// tag, at most eight; a row opens its shot and drags out its finished picture, else its original,
// as PNG bytes and as the file.
TEST(RecentRecordingsTest, TheRecentShotsAreSearchedOpenedAndDraggedOut) {
    HubFixture fixture;
    for (int i = 0; i < 8; ++i) makeShot(fixture.projects(), QStringLiteral("Shot %1").arg(i));
    const ShotPackage invoice = makeShot(fixture.projects(), QStringLiteral("Invoice"), {QStringLiteral("Billing")});
    const QString damaged = QDir(fixture.projects()).filePath(QStringLiteral("Shots/Broken.vistrelshot"));
    QDir().mkpath(damaged);
    RecentRecordings recent([&] { return fixture.projects(); });
    loadNow(recent);
    EXPECT_EQ(recent.shots().size(), 9u) << "the damaged package is left out";
    const struct {
        QString search;
        QStringList expected;
    } cases[] = {
        {"billing", {"Invoice"}},
        {"INVOICE", {"Invoice"}},
        {" \t", {"Invoice", "Shot 7", "Shot 6", "Shot 5", "Shot 4", "Shot 3", "Shot 2", "Shot 1"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        recent.setSearch(c.search);
        EXPECT_EQ(shotTitles(recent.filteredShots()), c.expected) << c.search.toStdString();
    }

    EXPECT_EQ(ShotDragOut::file(invoice), invoice.originalURL());
    QFile::copy(invoice.originalURL(), invoice.renderURL());
    EXPECT_EQ(ShotDragOut::file(invoice), invoice.renderURL());

    recent.setSearch(QStringLiteral("invoice"));
    RecentRecordingsList list(recent);
    ASSERT_EQ(list.shotRows().size(), 1);
    RecentRow* row = list.shotRows().front();
    EXPECT_EQ(row->objectName(), "menubar.shot.0");
    EXPECT_EQ(row->accessibleName(), "Invoice");
    EXPECT_TRUE(row->detail().endsWith(QStringLiteral(" · 40×30"))) << row->detail().toStdString();
    EXPECT_TRUE(list.rows().isEmpty());
    EXPECT_TRUE(list.emptyText().isEmpty());
    const std::unique_ptr<QMimeData> dragged(row->dragData());
    ASSERT_TRUE(dragged);
    EXPECT_EQ(QImage::fromData(dragged->data(QStringLiteral("image/png")), "PNG").size(), QSize(40, 30));
    EXPECT_EQ(dragged->urls(), QList<QUrl>{QUrl::fromLocalFile(invoice.renderURL())});
    QString opened;
    QObject::connect(&list, &RecentRecordingsList::openShotRequested, [&opened](const QString& path) { opened = path; });
    row->click();
    EXPECT_EQ(opened, invoice.url);
}

// Pictures of the tray panel with recent recordings and shots, in a dark and a light look.
TEST(RecentRecordingsTest, PicturesOfTheTrayPanelWithRecentShots) {
    HubFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Billing walkthrough")});
    makeShot(fixture.projects(), QStringLiteral("Checkout button"));
    makeShot(fixture.projects(), QStringLiteral("Invoice settings"), {QStringLiteral("Billing")});
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QStringLiteral("Ctrl+Alt+Super+H"));
    ASSERT_TRUE(waitUntil([&] { return panel.recentList()->shotRows().size() == 2 && panel.recentList()->rows().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !panel.recentList()->shotRows().front()->thumbnail().isNull(); }));
    for (const auto& [name, theme] : StudioScreens::looks())
        if (name == u"midnight" || name == u"mono_white") {
            // As tall as the panel asks to be once shown in the look.
            EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&panel, theme, TrayPanel::kWidth), QStringLiteral("tray-recent-") + name));
        }
}

// A full library (eight recordings and eight shots) keeps every row whole, its detail line under
// its title: the lists scroll within the panel, which stays on the screen, rather than squeeze.
TEST(RecentRecordingsTest, AFullTrayPanelScrollsItsListsAndKeepsEveryRowWhole) {
    HubFixture fixture;
    for (int i = 0; i < 8; ++i) fixture.makeProject({.name = QStringLiteral("Take %1").arg(i)});
    for (int i = 0; i < 8; ++i) makeShot(fixture.projects(), QStringLiteral("Shot %1").arg(i));
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QStringLiteral("Ctrl+Alt+Super+H"));
    ASSERT_TRUE(waitUntil([&] { return panel.recentList()->shotRows().size() == 8 && panel.recentList()->rows().size() == 8; }));
    panel.popUp({});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.screen());
    EXPECT_LE(panel.height(), panel.screen()->availableGeometry().height());
    const QFontMetricsF title(ThemeFonts::font(ThemeFonts::Family::system, 13));
    const QFontMetricsF detail(ThemeFonts::font(ThemeFonts::Family::system, 11));
    for (const RecentRow* row : panel.recentList()->rows() + panel.recentList()->shotRows()) {
        EXPECT_EQ(row->height(), RecentRow::kHeight) << row->objectName().toStdString();
        EXPECT_GE(row->height(), title.height() + 1 + detail.height()) << row->objectName().toStdString();
    }
    auto* lists = panel.recentList()->findChild<QScrollArea*>(QStringLiteral("menubar.lists"));
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->height(), 320) << "the lists scroll past 320 points";
    EXPECT_GT(lists->widget()->height(), lists->viewport()->height());
    for (const auto& [name, theme] : StudioScreens::looks())
        if (name == u"midnight") {
            EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&panel, theme, TrayPanel::kWidth), QStringLiteral("tray-full-") + name));
        }
}

TEST(RecentRecordingsTest, AnEmptyLibrarySaysNothingWasRecorded) {
    HubFixture fixture;
    RecentRecordings recent([&] { return fixture.projects(); });
    RecentRecordingsList list(recent);
    EXPECT_TRUE(list.emptyText().isEmpty()) << "nothing shows before the first load";
    loadNow(recent);
    EXPECT_EQ(list.emptyText(), "Nothing recorded yet");
}

} // namespace
} // namespace vistrel
