#include "HubFixture.h"

#include "Vistrel/hub/RecentRecordings.h"
#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/TrayPanel.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList titles(const std::vector<LibraryItemRef>& items) {
    QStringList shown;
    for (const LibraryItemRef& item : items)
        shown << item->displayTitle();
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
