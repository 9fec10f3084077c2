// The Hub's Shots page as the user meets it, over 2,000 saved shots: the real Hub window
// (offscreen) opens on the Shots page cold (nothing listed, nothing cached) and the time until
// the first cards are painted is taken; then a query is typed into the search field key by key,
// each key once the results of the one before have been painted. For every keystroke it prints
// how long until the field showed the key and how long the page took from the moment the
// search settled (the typing pause) until it first painted its new state and until the first
// rows of cards were all painted, and the longest turn of the event loop while they filled; each
// as min / median / p95 / max. Goals: listed within 0.5 s cold, 16 ms a keystroke.

#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "support/HubTyping.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vistrel;
using namespace vistrel::HubTyping;

namespace {

constexpr int kShots = 2000;

const QStringList kWords{"Onboarding", "Billing", "Export", "Invite", "Dashboard", "Password", "Report", "Settings",
                         "Checkout", "Release"};

// kShots small shots with titles, tags and window titles, in the Shots folder of `root`.
void makeShots(const QTemporaryDir& root) {
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(60, 90, 140));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString folder = root.filePath(QStringLiteral("Projects/Shots"));
    for (int i = 0; i < kShots; ++i) {
        Shot shot;
        shot.title = QStringLiteral("%1 screen %2").arg(kWords[i % kWords.size()]).arg(i);
        shot.tags = {kWords[(i * 7) % kWords.size()], QStringLiteral("batch-%1").arg(i % 20)};
        shot.capture.pixelWidth = 64;
        shot.capture.pixelHeight = 40;
        shot.capture.windowTitle = QStringLiteral("Admin — %1").arg(kWords[(i * 3) % kWords.size()]);
        shot.created = QDateTime::currentDateTimeUtc().addSecs(-i);
        ShotStore::create(png, shot, folder);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runClock();
    QTemporaryDir root;
    qputenv("VISTREL_PROJECTS", root.filePath(QStringLiteral("Projects")).toUtf8());
    QElapsedTimer making;
    making.start();
    makeShots(root);
    std::printf("made %d shots in %.1f s\n", kShots, double(making.elapsed()) / 1000);

    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr);
    QElapsedTimer open;
    open.start();
    HubView view(state, {.dialogs = {}});
    LibrarySearch& search = view.hub().library().search();
    search.setRecognizer({}); // reading the pictures' text is the organiser's later work
    search.organizer().setRestMilliseconds(0); // the organiser's own pace is bench_organiser's
    view.hub().setPage(HubModel::Page::shots);
    view.resize(1240, 860);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    ShotsPage* page = view.shotsPage();
    QWidget* grid = page->findChild<QWidget*>(QStringLiteral("hub.shots.grid"));
    PaintCounter gridPaints(grid);
    view.show();
    const double openTurn = turnsUntil([&] { return !page->cards().isEmpty() && gridPaints.paints > 0; });
    const double listed = milliseconds(open);
    turnsUntil([&] { return page->isComplete() && page->cards().size() >= ShotsPage::kCardBatch; });
    const double rows = milliseconds(open);
    turnsUntil([&] { return search.version() > 0 && search.waiting() == 0; });
    const double indexed = milliseconds(open);
    std::printf("cold open: %d shots listed and the first cards painted after %.0f ms (longest turn %.1f ms; goal "
                "<= 500), the first %d cards after %.0f ms, search index of every shot after %.0f ms\n",
                int(view.hub().shots().listings().size()), listed, openTurn, ShotsPage::kCardBatch, rows, indexed);
    settle(500);

    const auto filled = [&] {
        const size_t matches = view.hub().shots().visibleListings(view.hub().shots().filter(), view.hub().search()).size();
        return page->isComplete() && size_t(page->cards().size()) >= std::min<size_t>(matches, ShotsPage::kCardBatch);
    };
    for (const char* query : {"billing screen", "checkout 1999", "batch-7"}) {
        print("Shots page", query, type(view, QString::fromLatin1(query), grid, filled));
        view.searchField()->lineEdit()->clear();
        turnsUntil(filled);
        settle(200);
    }
    return 0;
}
