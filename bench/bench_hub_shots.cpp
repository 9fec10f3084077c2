// The Hub's Shots page as the user meets it, over 2,000 saved shots of the whole screen (1920 ×
// 1080 screenshots, each with the thumbnail the app makes as it saves a shot): the real Hub window
// (offscreen) opens on the Shots page cold (nothing listed, nothing cached) and the time until
// the first cards are painted is taken, then until the last card in view has painted its
// picture, which arrives later from a worker; then a query is typed into the search field key by
// key, each key once the results of the one before have been painted. For every keystroke it
// prints how long until the field showed the key and how long the page took from the moment the
// search settled (the typing pause) until it first painted its new state and until the first
// rows of cards were all painted, and the longest turn of the event loop while they filled; each
// as min / median / p95 / max; and after each query how long until the cards then in view had
// all painted their pictures. Goals: listed within 0.5 s cold, 16 ms a keystroke.
//
//   bench_hub_shots [--no-thumbnails]   (the shots without their thumbnails: each card's picture
//                                        is then made from its screenshot as the Hub shows it)

#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/library/LibrarySearch.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"
#include "Render/shotimaging/ShotImaging.h"
#include "support/SyntheticScreen.h"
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
#include <map>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace vistrel::HubTyping;

namespace {

constexpr int kShots = 2000;

const QStringList kWords{"Onboarding", "Billing", "Export", "Invite", "Dashboard", "Password", "Report", "Settings",
                         "Checkout", "Release"};

constexpr int kPictures = 16; // distinct screenshots, taken in turn

// kShots whole-screen shots with titles, tags and window titles, in the Shots folder of `root`;
// with `thumbnails`, each with the render and thumbnail the app writes as it saves a shot.
void makeShots(const QTemporaryDir& root, bool thumbnails) {
    std::vector<QByteArray> pngs;
    for (const QImage& picture : bench::syntheticScreen(kPictures)) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        pngs.push_back(png);
    }
    const QString folder = root.filePath(QStringLiteral("Projects/Shots"));
    std::vector<std::pair<ShotPackage, Shot>> made;
    for (int i = 0; i < kShots; ++i) {
        Shot shot;
        shot.title = QStringLiteral("%1 screen %2").arg(kWords[i % kWords.size()]).arg(i);
        shot.tags = {kWords[(i * 7) % kWords.size()], QStringLiteral("batch-%1").arg(i % 20)};
        shot.capture.pixelWidth = 1920;
        shot.capture.pixelHeight = 1080;
        shot.capture.windowTitle = QStringLiteral("Admin — %1").arg(kWords[(i * 3) % kWords.size()]);
        shot.created = QDateTime::currentDateTimeUtc().addSecs(-i);
        made.emplace_back(ShotStore::create(pngs[std::size_t(i % kPictures)], shot, folder), shot);
    }
    if (!thumbnails) return;
    std::vector<std::jthread> workers;
    for (std::size_t part = 0; part < 4; ++part)
        workers.emplace_back([&made, part] {
            for (std::size_t i = part; i < made.size(); i += 4) ShotImaging::cachedRender(made[i].first, made[i].second);
        });
}

// When each card's picture view first began to paint with its picture in it, on the run's clock
// (every picture view of the application, watched from its start).
class PicturePaints : public QObject {
public:
    PicturePaints() { QCoreApplication::instance()->installEventFilter(this); }
    // When the last of `cards` in `view`'s sight painted its picture; none while one has not.
    std::optional<double> lastInSight(const QList<ShotCard*>& cards, const QWidget* view) {
        double last = 0;
        int inSight = 0;
        for (ShotCard* card : cards) {
            if (card->visibleRegion().isEmpty() ||
                !view->rect().intersects(QRect(card->mapTo(view, QPoint()), card->size())))
                continue;
            ++inSight;
            const auto at = painted_.find(card->thumbnail());
            if (at == painted_.end()) return std::nullopt;
            last = std::max(last, at->second);
        }
        inSight_ = inSight;
        return inSight > 0 ? std::optional(last) : std::nullopt;
    }
    int inSight() const { return inSight_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* picture = qobject_cast<ProjectThumbnailView*>(watched); picture && !picture->image().isNull())
                painted_.try_emplace(picture, milliseconds(runClock()));
        return false;
    }

private:
    std::map<const QObject*, double> painted_;
    int inSight_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    runClock();
    const bool thumbnails = !QCoreApplication::arguments().contains(QStringLiteral("--no-thumbnails"));
    QTemporaryDir root;
    qputenv("VISTREL_PROJECTS", root.filePath(QStringLiteral("Projects")).toUtf8());
    QElapsedTimer making;
    making.start();
    makeShots(root, thumbnails);
    std::printf("made %d shots of 1920×1080 (%s) in %.1f s\n", kShots,
                thumbnails ? "with their thumbnails, as the app saves them" : "without thumbnails",
                double(making.elapsed()) / 1000);

    AppState state(std::make_shared<InMemorySettingsSuite>(), true, nullptr);
    PicturePaints pictures;
    QElapsedTimer open;
    open.start();
    const double openedAt = milliseconds(runClock());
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
    std::optional<double> lastPicture;
    const double picturesTurn = turnsUntil([&] { return (lastPicture = pictures.lastInSight(page->cards(), &view)).has_value(); });
    const int picturesInSight = pictures.inSight();
    turnsUntil([&] { return search.version() > 0 && search.waiting() == 0; });
    const double indexed = milliseconds(open);
    std::printf("cold open (load %.1f): %d shots listed and the first cards painted after %.0f ms (longest turn %.1f ms; "
                "goal <= 500), the first %d cards after %.0f ms, the last of the %d pictures in view painted after %s "
                "(longest turn meanwhile %.1f ms), search index of every shot after %.0f ms\n",
                bench::loadAverage(), int(view.hub().shots().listings().size()), listed, openTurn,
                ShotsPage::kCardBatch, rows, picturesInSight,
                lastPicture ? qPrintable(QStringLiteral("%1 ms").arg(*lastPicture - openedAt, 0, 'f', 0)) : "never",
                picturesTurn, indexed);
    settle(500);

    const auto filled = [&] {
        const size_t matches = view.hub().shots().visibleListings(view.hub().shots().filter(), view.hub().search()).size();
        return page->isComplete() && size_t(page->cards().size()) >= std::min<size_t>(matches, ShotsPage::kCardBatch);
    };
    for (const char* query : {"billing screen", "checkout 1999", "batch-7"}) {
        print("Shots page", query, type(view, QString::fromLatin1(query), grid, filled));
        const double typedAt = milliseconds(runClock());
        std::optional<double> last;
        turnsUntil([&] { return (last = pictures.lastInSight(page->cards(), &view)).has_value(); });
        std::printf("  the last of the %d pictures then in view painted %s the cards filled\n", pictures.inSight(),
                    !last ? "never after"
                    : *last > typedAt ? qPrintable(QStringLiteral("%1 ms after").arg(*last - typedAt, 0, 'f', 1))
                                      : "before");
        view.searchField()->lineEdit()->clear();
        turnsUntil(filled);
        settle(200);
    }
    return 0;
}
