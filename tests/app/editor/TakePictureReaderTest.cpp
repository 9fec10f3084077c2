// A saved take's picture changes are read on a worker of their own, after the Studio is asked for,
// and reach the take's input log and its open Studio's pause search through the event loop.

#include "Vistrel/editor/TakePictureReader.h"
#include "QuietTake.h"

#include "VistrelCore/engine/ZoomEngine.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// A scan the test holds until it lets it go: it notes the thread it ran on and finds the picture
// moving from 5 to 6 s.
struct HeldScan {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<std::thread::id> ranOn;

    TakePictureReader::Scan scan() {
        return [this](const ProjectPackage&, const Project&, const InputLog& log, std::stop_token stop) {
            ranOn.set_value(std::this_thread::get_id());
            // Held until let go, or until asked to stop.
            while (released.wait_for(10ms) != std::future_status::ready)
                if (stop.stop_requested()) return std::optional<InputLog>();
            InputLog read = log;
            for (double t = 5; t <= 6; t += PictureChange::lookStep) read.pictureChanges.push_back(PictureChange{t});
            return std::optional(read);
        };
    }
};

std::unique_ptr<EditorModel> openQuietTake(EditorFixture& fixture) {
    auto model = openWithoutTranscript(fixture);
    InputLog quiet; // no clicks, keys or scrolls in the way
    model->document().useLog(quiet);
    ProjectPackage(fixture.folder).saveInputLog(quiet, model->document().project());
    return model;
}

std::vector<TimeRange> pausesFound(EditorModel& model, FakeNarrationLevels& levels) {
    model.timeline().findPauses(PausePreset::normal);
    levels.answer(levels.requests.size() - 1, quietMiddle());
    if (!model.session().pauseProposal()) return {};
    return model.session().pauseProposal()->ranges;
}

TEST(TakePictureReader, ReadsOnAWorkerAndHandsTheChangesToTheLogAndTheOpenStudio) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openQuietTake(fixture);
    const ProjectPackage package(fixture.folder);
    const std::vector<TimeRange> before = pausesFound(*model, *fixture.levels);
    ASSERT_EQ(before.size(), 1u) << "the quiet stretch is one pause while nothing is known of the picture";

    HeldScan held;
    TakePictureReader reader(held.scan());
    QSignalSpy finished(&reader, &TakePictureReader::finished);
    reader.read(fixture.folder);
    // The call came back with the scan still held: it runs on another thread.
    std::future<std::thread::id> ranOn = held.ranOn.get_future();
    ASSERT_EQ(ranOn.wait_for(20s), std::future_status::ready);
    EXPECT_NE(ranOn.get(), std::this_thread::get_id());
    EXPECT_TRUE(package.readInputLog(model->document().project()).pictureChanges.empty());

    held.release.set_value();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.at(0).at(0).toString(), fixture.folder);
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    EXPECT_FALSE(package.readInputLog(model->document().project()).pictureChanges.empty()) << "the file keeps them";
    EXPECT_FALSE(model->document().log().pictureChanges.empty()) << "the open Studio has them";

    const std::vector<TimeRange> after = pausesFound(*model, *fixture.levels);
    ASSERT_FALSE(after.empty());
    for (const TimeRange& cut : after)
        EXPECT_TRUE(cut.end <= 5 || cut.start >= 6) << "a cut over the moving picture: " << cut.start << "–" << cut.end;
}

TEST(TakePictureReader, ALogChangedDuringTheScanOrAReaderGoneWritesNothing) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openQuietTake(fixture);
    const ProjectPackage package(fixture.folder);
    const Project& project = model->document().project();

    // A take joined on while the scan ran: its log has times of its own and stays as it is.
    {
        HeldScan held;
        TakePictureReader reader(held.scan());
        QSignalSpy finished(&reader, &TakePictureReader::finished);
        reader.read(fixture.folder);
        ASSERT_EQ(held.ranOn.get_future().wait_for(20s), std::future_status::ready);
        InputLog joined;
        joined.clicks.push_back(ClickEvent{.t = 12});
        package.saveInputLog(joined, project);
        held.release.set_value();
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_FALSE(finished.at(0).at(1).toBool());
        EXPECT_EQ(package.readInputLog(project), joined);
        EXPECT_TRUE(model->document().log().pictureChanges.empty());
    }
    // The reader going (the app quits) stops its scan and waits for it.
    const InputLog before = package.readInputLog(project);
    {
        HeldScan held;
        auto reader = std::make_unique<TakePictureReader>(held.scan());
        reader->read(fixture.folder);
        ASSERT_EQ(held.ranOn.get_future().wait_for(20s), std::future_status::ready);
        reader.reset();
    }
    EXPECT_EQ(package.readInputLog(project), before);
}

// A quiet screen's read finds nothing the log does not hold already: the saved log is left as it
// was (not written again through the atomic writer, which would give it a new inode), and the
// read still reaches the open Studio.
TEST(TakePictureReader, AReadThatFindsNothingNewLeavesTheSavedLogUnwritten) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = openQuietTake(fixture);
    const QByteArray logFile =
        QFile::encodeName(QDir(fixture.folder).filePath(model->document().project().media.inputLog));
    struct stat before {};
    ASSERT_EQ(::stat(logFile.constData(), &before), 0);

    TakePictureReader reader([](const ProjectPackage&, const Project&, const InputLog& log, std::stop_token) {
        return std::optional(log);
    });
    QSignalSpy finished(&reader, &TakePictureReader::finished);
    reader.read(fixture.folder);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    struct stat after {};
    ASSERT_EQ(::stat(logFile.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the log was written again";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

std::vector<ZoomSegment> withoutIds(std::vector<ZoomSegment> zooms) {
    for (ZoomSegment& zoom : zooms)
        zoom.id = QUuid();
    return zooms;
}

// The take's zooms are planned from two clicks; the scan finds that the second changed nothing on
// screen, which is worth no zoom. The zooms follow, in the open Studio or, with none open, in the
// saved project, unless the user changed them before the scan ended. In the Studio that is no
// undo step: undoing what the user did meanwhile keeps the zooms planned from the read.
TEST(TakePictureReader, TheZoomsArePlannedAgainFromWhatThePictureShowedUnlessTheUserChangedThem) {
    InputLog recorded;
    recorded.clicks = {ClickEvent{.t = 2, .x = 0.3, .y = 0.3}, ClickEvent{.t = 12, .x = 0.7, .y = 0.6}};
    InputLog read = recorded;
    read.clicks[1].screenChanged = false;
    const TakePictureReader::Scan scan = [&read](const ProjectPackage&, const Project&, const InputLog&,
                                                 std::stop_token) { return std::optional(read); };
    const struct {
        const char* name;
        bool studioOpen;
        std::function<void(Project&)> userEdit;
        bool followed;
    } cases[] = {
        {"Studio open", true, {}, true},
        {"Studio open, a cut made", true,
         [](Project& p) { p.timeline.cuts.push_back(Cut(TimeRange(15, 16), Cut::Reason::manual)); }, true},
        {"Studio open, a zoom moved", true, [](Project& p) { p.timeline.zooms.front().range.end += 1; }, false},
        {"no Studio", false, {}, true},
        {"no Studio, zooms removed", false, [](Project& p) { p.timeline.zooms.clear(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture fixture;
        std::unique_ptr<EditorModel> model = openWithoutTranscript(fixture);
        model->document().useLog(recorded);
        model->document().edit("Take", [&](Project& p) { p.timeline.zooms = ZoomEngine::plan(recorded, p.autoZoom, 20); });
        if (c.userEdit) model->document().edit("Mine", c.userEdit);
        const std::vector<ZoomSegment> before = model->document().project().timeline.zooms;
        const std::vector<ZoomSegment> asRead = withoutIds(ZoomEngine::plan(read, model->document().project().autoZoom, 20));
        ASSERT_NE(withoutIds(before), asRead);
        ASSERT_TRUE(model->sync().save());
        const ProjectPackage package(fixture.folder);
        package.saveInputLog(recorded, model->document().project());
        if (!c.studioOpen) model.reset();
        const std::size_t steps = model ? model->document().undoStack().size() : 0;

        TakePictureReader reader(scan);
        QSignalSpy finished(&reader, &TakePictureReader::finished);
        reader.read(fixture.folder);
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_TRUE(finished.at(0).at(1).toBool());
        const std::vector<ZoomSegment> expected = c.followed ? asRead : withoutIds(before);
        if (model) {
            EXPECT_EQ(withoutIds(model->document().project().timeline.zooms), expected);
        }
        EXPECT_EQ(withoutIds(package.load().timeline.zooms), expected) << "the saved project";
        if (!model || !c.followed) continue;
        EXPECT_EQ(model->document().undoStack().size(), steps) << "no undo step of its own";
        if (!c.userEdit) continue;
        model->document().undo();
        EXPECT_TRUE(model->document().project().timeline.cuts.empty()) << "the user's cut is undone";
        EXPECT_EQ(withoutIds(model->document().project().timeline.zooms), asRead) << "the zooms stay as read";
    }
}

} // namespace
} // namespace vistrel
