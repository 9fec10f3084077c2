#include "ShotLibraryFixture.h"

#include "Vistrel/platform/testing/FakeInputEventSource.h"
#include "Vistrel/shotlibrary/PinPanel.h"
#include "Vistrel/shotlibrary/ShotPins.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"

#include <QAccessible>
#include <QDir>
#include <QSlider>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEnterEvent>
#include <QTest>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kA = QStringLiteral("11111111-2222-3333-4444-555555555555");
const QString kB = QStringLiteral("AAAAAAAA-2222-3333-4444-555555555555");

TEST(ShotPinsTest, ReadsEachPinByItselfWithDefaults) {
    ShotLibraryFixture fixture;
    const QString file = fixture.temp.filePath(QStringLiteral("pins.json"));
    write(file, QStringLiteral(R"([
        {"shotID": "%1", "path": "/a", "opacity": 0.05, "frame": "wide"},
        {"shotID": "%1", "path": "/second", "opacity": 0.5},
        {"shotID": "%2", "path": "/b", "opacity": 7, "clickThrough": true, "frame": [[10, 20], [300, 200]]},
        {"shotID": "BBBBBBBB-2222-3333-4444-555555555555"},
        {"path": "/no-id"},
        {"shotID": "CCCCCCCC-2222-3333-4444-555555555555", "path": "/c"}
    ])").arg(kA, kB).toUtf8());
    ShotPins pins(file);
    ASSERT_EQ(pins.pins().size(), 3u);
    const ShotPin& a = pins.pins().at(QUuid(kA));
    EXPECT_EQ(a.path, QStringLiteral("/a")); // the first of one id wins
    EXPECT_DOUBLE_EQ(a.opacity, 0.15);
    EXPECT_FALSE(a.frame);
    const ShotPin& b = pins.pins().at(QUuid(kB));
    EXPECT_DOUBLE_EQ(b.opacity, 1.0);
    EXPECT_TRUE(b.clickThrough);
    EXPECT_EQ(b.frame, QRectF(10, 20, 300, 200));
    EXPECT_DOUBLE_EQ(pins.pins().at(QUuid(QStringLiteral("CCCCCCCC-2222-3333-4444-555555555555"))).opacity, 1.0);
}

// A file that is not a list of pins is the user's data all the same: kept aside, never written over.
TEST(ShotPinsTest, KeepsADamagedFileAside) {
    ShotLibraryFixture fixture;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    for (const Case& c : std::vector<Case>{{"object", R"({"shotID": "x"})"}, {"truncated", R"([{"shotID": ")"}}) {
        const QString file = fixture.temp.filePath(QStringLiteral("pins-%1.json").arg(QLatin1String(c.name)));
        write(file, c.bytes);
        ShotPins pins(file);
        EXPECT_TRUE(pins.pins().empty()) << c.name;
        pins.restore(fixture.shotsFolder());
        EXPECT_EQ(read(file + QStringLiteral(".corrupt")), c.bytes) << c.name;
        EXPECT_EQ(read(file), QByteArray("[]")) << c.name;
    }
}

// A launch writes the pins only when restoring changed them: nothing pinned writes no file, and
// pins whose shots are where they were leave the file as it was (each write is synced to the disk
// on the way to the first window).
TEST(ShotPinsTest, RestoreWritesOnlyWhatChanged) {
    ShotLibraryFixture fixture;
    const QString none = fixture.temp.filePath(QStringLiteral("support/none.json"));
    ShotPins empty(none);
    empty.restore(fixture.shotsFolder());
    EXPECT_FALSE(QFileInfo::exists(none));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(none).absolutePath()));

    const ShotPackage kept = fixture.makeShot({.title = QStringLiteral("Kept")});
    const QString file = fixture.temp.filePath(QStringLiteral("support/pins.json"));
    {
        ShotPins pins(file);
        pins.pin(kept, ShotStore::read(kept));
    }
    const QByteArray stored = read(file);
    ASSERT_FALSE(stored.isEmpty());
    // A write renames a new file over the old one: the same file afterwards means none came.
    const auto inode = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t before = inode(file);
    ShotPins relaunched(file);
    relaunched.restore(fixture.shotsFolder());
    EXPECT_TRUE(relaunched.isPinned(ShotStore::read(kept).id));
    EXPECT_EQ(inode(file), before);
    EXPECT_EQ(read(file), stored);
}

TEST(ShotPinsTest, RestoreFollowsAMovedShotAndDropsAGoneOne) {
    ShotLibraryFixture fixture;
    const ShotPackage kept = fixture.makeShot({.title = QStringLiteral("Kept")});
    const ShotPackage moved = fixture.makeShot({.title = QStringLiteral("Moved")});
    const ShotPackage gone = fixture.makeShot({.title = QStringLiteral("Gone")});
    const QString file = fixture.temp.filePath(QStringLiteral("support/pins.json"));
    {
        ShotPins pins(file);
        for (const ShotPackage& package : {kept, moved, gone})
            pins.pin(package, ShotStore::read(package));
        EXPECT_EQ(pins.pins().size(), 3u);
        PinPanel* panel = pins.panel(ShotStore::read(kept).id);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(waitUntil([&] { return !panel->image().isNull(); }));
        panel->setOpacity(0.4);
    }
    const QUuid movedID = ShotStore::read(moved).id;
    const QString movedTo = fixture.shotsFolder() + QStringLiteral("/Elsewhere.vistrelshot");
    ASSERT_TRUE(QDir().rename(moved.url, movedTo));
    QDir(gone.url).removeRecursively();

    ShotPins relaunched(file);
    relaunched.restore(fixture.shotsFolder());
    ASSERT_EQ(relaunched.pins().size(), 2u);
    EXPECT_EQ(relaunched.pins().at(movedID).path, movedTo);
    EXPECT_DOUBLE_EQ(relaunched.pins().at(ShotStore::read(kept).id).opacity, 0.4);
    PinPanel* panel = relaunched.panel(ShotStore::read(kept).id);
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->windowOpacity(), 0.4, 0.005);
    EXPECT_TRUE(panel->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel->windowFlags() & Qt::FramelessWindowHint);
    const QJsonArray saved = QJsonDocument::fromJson(read(file)).array();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_LT(saved[0].toObject()[QStringLiteral("shotID")].toString(), saved[1].toObject()[QStringLiteral("shotID")].toString());

    relaunched.unpin(movedID);
    relaunched.unpin(ShotStore::read(kept).id);
    EXPECT_EQ(read(file), QByteArray("[]"));
}

TEST(ShotPinsTest, ClickThroughComesAndGoesWithCtrl) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Pinned"), .markedUp = true});
    ShotPins pins(fixture.temp.filePath(QStringLiteral("pins.json")));
    const Shot shot = ShotStore::read(package);
    pins.pin(package, shot);
    PinPanel* panel = pins.panel(shot.id);
    ASSERT_TRUE(waitUntil([&] { return !panel->image().isNull(); }));
    // Under the pointer it shows its bar; a picture of that in two looks, for review by eye.
    QEnterEvent enter(QPointF(40, 40), QPointF(40, 40), QPointF(40, 40));
    QCoreApplication::sendEvent(panel, &enter);
    EXPECT_TRUE(panel->findChild<QWidget*>(QStringLiteral("shot.pin.bar"))->isVisibleTo(panel));
    for (const auto& [name, theme] : StudioScreens::looks())
        if (name == u"midnight" || name == u"mono_white")
            StudioScreens::save(StudioScreens::render(panel, theme, panel->size()), QStringLiteral("shot-pin-") + name);
    panel->setOpacity(0.05);
    EXPECT_NEAR(panel->windowOpacity(), 0.15, 0.005); // the window keeps eight bits of it
    panel->setOpacity(3);
    EXPECT_DOUBLE_EQ(panel->record().opacity, 1.0);

    QTest::mouseClick(panel, Qt::LeftButton, Qt::ControlModifier, QPoint(40, 40));
    EXPECT_TRUE(panel->record().clickThrough);
    EXPECT_TRUE(panel->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(pins.anyClickThrough());
    pins.handleCtrlClick(panel->frameGeometry().bottomRight() + QPoint(50, 50)); // outside: nothing
    EXPECT_TRUE(panel->record().clickThrough);
    pins.handleCtrlClick(panel->frameGeometry().center());
    EXPECT_FALSE(panel->record().clickThrough);
    EXPECT_FALSE(panel->windowFlags() & Qt::WindowTransparentForInput);

    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(pins.isPinned(shot.id));
}

// A package filed away in a folder of the user's own inside the Shots folder is found there at
// the next launch, however deep (links are not followed out of the folder).
TEST(ShotPinsTest, RestoreFindsAShotMovedIntoASubfolder) {
    ShotLibraryFixture fixture;
    const ShotPackage filed = fixture.makeShot({.title = QStringLiteral("Filed")});
    const QUuid id = ShotStore::read(filed).id;
    const QString file = fixture.temp.filePath(QStringLiteral("support/pins.json"));
    {
        ShotPins pins(file);
        pins.pin(filed, ShotStore::read(filed));
    }
    const QString folder = fixture.shotsFolder() + QStringLiteral("/Projects/Billing");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString movedTo = folder + QStringLiteral("/Filed.vistrelshot");
    ASSERT_TRUE(QDir().rename(filed.url, movedTo));

    ShotPins relaunched(file);
    relaunched.restore(fixture.shotsFolder());
    ASSERT_TRUE(relaunched.isPinned(id)) << "a shot in a subfolder is still there";
    EXPECT_EQ(relaunched.pins().at(id).path, movedTo);
    EXPECT_TRUE(relaunched.panel(id));
    EXPECT_TRUE(read(file).contains(movedTo.toUtf8()));
}

// Wherever the window manager puts a pin (a move by keyboard, snapping, a resize from the
// keyboard) is its place, not only where a drag left it.
TEST(ShotPinsTest, APinKeepsWhereTheWindowManagerMovedIt) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Placed")});
    const QString file = fixture.temp.filePath(QStringLiteral("pins.json"));
    const Shot shot = ShotStore::read(package);
    {
        ShotPins pins(file);
        pins.pin(package, shot);
        PinPanel* panel = pins.panel(shot.id);
        ASSERT_TRUE(waitUntil([&] { return !panel->image().isNull(); }));
        panel->move(panel->pos() + QPoint(37, 23));
        EXPECT_EQ(pins.pins().at(shot.id).frame, QRectF(panel->geometry()));
        panel->resize(panel->width() + 40, panel->height() + 20);
        EXPECT_EQ(pins.pins().at(shot.id).frame, QRectF(panel->geometry()));
    }
    ShotPins relaunched(file);
    relaunched.restore(fixture.shotsFolder());
    const PinPanel* panel = relaunched.panel(shot.id);
    ASSERT_TRUE(panel);
    EXPECT_EQ(QRectF(panel->geometry()), *relaunched.pins().at(shot.id).frame);
}

// The watch of the desktop's presses runs exactly while a pin lets clicks through; a Ctrl-click
// it hears on that pin gives the pin its clicks back, a plain click or one elsewhere does nothing.
// Without a watch the pin's help says how else to take the clicks back.
TEST(ShotPinsTest, ACtrlClickHeardByTheWatchTakesAClickThroughPinBack) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Through")});
    const Shot shot = ShotStore::read(package);
    ShotPins pins(fixture.temp.filePath(QStringLiteral("pins.json")));
    FakeInputEventSource* watch = nullptr;
    int started = 0;
    pins.setClickWatch([&]() -> std::unique_ptr<InputEventSource> {
        ++started;
        auto made = std::make_unique<FakeInputEventSource>();
        watch = made.get();
        return made;
    });
    pins.pin(package, shot);
    PinPanel* panel = pins.panel(shot.id);
    ASSERT_TRUE(waitUntil([&] { return !panel->image().isNull(); }));
    EXPECT_FALSE(pins.isWatchingClicks()) << "nothing to watch while every pin takes its clicks";
    panel->setClickThrough(true);
    ASSERT_TRUE(pins.isWatchingClicks());
    ASSERT_EQ(started, 1);
    const QPointF centre = QRectF(panel->frameGeometry()).center();
    const auto press = [&](QPointF at, bool control) {
        InputEventSource::ButtonPress click{0, at, MouseButton::left, 1, {.control = control}};
        watch->callbacks.buttonPressed(click);
        QCoreApplication::processEvents();
    };
    press(centre, false);
    press(centre + QPointF(panel->width(), panel->height()), true);
    EXPECT_TRUE(panel->record().clickThrough);
    press(centre, true);
    EXPECT_TRUE(waitUntil([&] { return !panel->record().clickThrough; }));
    EXPECT_FALSE(pins.pins().at(shot.id).clickThrough);
    EXPECT_FALSE(pins.isWatchingClicks()) << "the watch stops with the last click-through pin";
    const auto* through = panel->findChild<QWidget*>(QStringLiteral("shot.pin.clickThrough"));
    EXPECT_TRUE(through->toolTip().contains(QStringLiteral("Ctrl-click again to undo")));

    pins.setClickWatch({});
    EXPECT_TRUE(through->toolTip().contains(QStringLiteral("unpin the shot in the Hub's Shots page and pin it again")))
        << through->toolTip().toStdString();
}

// Where a take would record them, the pins leave the screen while it runs, a pin made meanwhile
// included, and come back when it ends; they stay pinned throughout.
TEST(ShotPinsTest, PinsStayOffTheScreenWhileATakeWouldRecordThem) {
    ShotLibraryFixture fixture;
    const ShotPackage first = fixture.makeShot({.title = QStringLiteral("First")});
    const ShotPackage second = fixture.makeShot({.title = QStringLiteral("Second")});
    ShotPins pins(fixture.temp.filePath(QStringLiteral("pins.json")));
    const Shot one = ShotStore::read(first), two = ShotStore::read(second);
    pins.pin(first, one);
    ASSERT_TRUE(pins.panel(one.id)->isVisible());
    pins.setHiddenForTake(true);
    EXPECT_FALSE(pins.panel(one.id)->isVisible());
    pins.pin(second, two);
    EXPECT_FALSE(pins.panel(two.id)->isVisible()) << "a pin made during the take waits for its end";
    EXPECT_TRUE(pins.isPinned(one.id) && pins.isPinned(two.id));
    pins.setHiddenForTake(false);
    EXPECT_TRUE(pins.panel(one.id)->isVisible());
    EXPECT_TRUE(pins.panel(two.id)->isVisible());
    pins.unpin(one.id);
    pins.unpin(two.id);
}

// A screen reader sets the opacity slider's value without moving its handle: the pin follows.
TEST(ShotPinsTest, AnAssistiveTechnologySetsTheOpacity) {
    ShotLibraryFixture fixture;
    const ShotPackage package = fixture.makeShot({.title = QStringLiteral("Pinned")});
    ShotPins pins(fixture.temp.filePath(QStringLiteral("pins.json")));
    const Shot shot = ShotStore::read(package);
    pins.pin(package, shot);
    PinPanel* panel = pins.panel(shot.id);
    auto* slider = panel->findChild<QSlider*>();
    ASSERT_TRUE(slider);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(slider);
    ASSERT_TRUE(spoken && spoken->valueInterface());
    spoken->valueInterface()->setCurrentValue(slider->minimum() + (slider->maximum() - slider->minimum()) / 2);
    EXPECT_NEAR(panel->record().opacity, 0.575, 0.001);
    EXPECT_NEAR(panel->windowOpacity(), 0.575, 0.005);
    EXPECT_NEAR(pins.pins().at(shot.id).opacity, 0.575, 0.001) << "kept in the pins file";
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_DOUBLE_EQ(panel->record().opacity, 1.0);
}

TEST(ShotPinsTest, NewPinsFitThePicture) {
    const QRect visible(0, 0, 1440, 900);
    struct Case {
        double naturalWidth;
        double ratio;
        QRect expected;
    };
    for (const Case& c : std::vector<Case>{{1500, 3, QRect(360, 330, 720, 240)},
                                           {50, 1, QRect(640, 370, 160, 160)},
                                           {400, 0.2, QRect(666, 180, 108, 540)}})
        EXPECT_EQ(PinPanel::fittedFrame(c.naturalWidth, c.ratio, visible), c.expected) << c.naturalWidth << " " << c.ratio;
    EXPECT_FALSE(PinPanel::usableFrame(QRectF(0, 0, 30, 200)));
    EXPECT_FALSE(PinPanel::usableFrame(QRectF(-100000, 0, 400, 300)));
    EXPECT_FALSE(PinPanel::usableFrame(QRectF(0, 0, qInf(), 300)));
}

} // namespace
} // namespace vistrel
