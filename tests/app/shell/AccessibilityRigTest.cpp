// The application as a screen reader meets it, over the rig's AT-SPI bus: the Hub's card, the
// Studio on the sample project and on a real take, and the HUD's checks and buttons, on a desktop
// without a sound server and on one with it. Every element of each is listed with its role, name,
// value and actions (written beside the screenshots); the painted parts are found among them, and
// their actions change the project as the mouse would, one undo step each, which the Studio's
// Undo button takes back. The shot capsule's picture, tiles and earlier shots are read and
// worked the same way.

#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(200);
    }
    return true;
}

AtspiReader::Match named(const QString& name) {
    return [name](const AtspiReader::Element& e) { return e.name == name; };
}
AtspiReader::Match startingWith(const QString& prefix) {
    return [prefix](const AtspiReader::Element& e) { return e.name.startsWith(prefix); };
}

class AccessibilityRig : public RigAppFixture {
protected:
    explicit AccessibilityRig(bool sound)
        : RigAppFixture(DesktopRig::Options{.sound = sound, .accessibility = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        QDir().mkpath(projects());
    }

    // The autosaved project of `package`; the one read before while it is mid-write.
    Project saved(const QString& package) const {
        try {
            last = ProjectPackage(package).load();
        } catch (const std::exception&) {
        }
        return *last;
    }

    // Lists every element the application shows now, in `file` beside the screenshots.
    std::vector<AtspiReader::Element> list(const QString& file) const {
        const std::vector<AtspiReader::Element> elements = AtspiReader(app.processId()).elements();
        QFile out(studioScreenshotFolder() + u'/' + file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            for (const AtspiReader::Element& element : elements) out.write((element.line() + u'\n').toUtf8());
        return elements;
    }
    static const AtspiReader::Element* find(const std::vector<AtspiReader::Element>& elements,
                                            const AtspiReader::Match& match) {
        for (const AtspiReader::Element& element : elements)
            if (match(element)) return &element;
        return nullptr;
    }
    bool perform(const AtspiReader::Match& match, const QString& action) const {
        return AtspiReader(app.processId()).perform(match, action);
    }
    // The Studio's Undo button (the Hub has an Undo of its own).
    static bool isUndo(const AtspiReader::Element& e) {
        return e.name == "Undo" && e.description == "Undo (Ctrl+Z)";
    }
    bool undo() const { return perform(isUndo, QStringLiteral("Press")); }
    bool undoEnabled() const {
        const std::vector<AtspiReader::Element> elements = AtspiReader(app.processId()).elements();
        const AtspiReader::Element* button = find(elements, isUndo);
        return button && button->states.contains(QStringLiteral("enabled"));
    }

    // Runs `act`, waits until the autosaved project shows `changed`, then presses Undo once: the
    // edits are as before and the Undo button as it was, so the action was one undo step.
    void oneUndoStep(const QString& package, const char* what, const std::function<bool()>& act,
                     const std::function<bool(const Project& before, const Project& after)>& changed) {
        SCOPED_TRACE(what);
        const Project before = saved(package);
        const bool undoBefore = undoEnabled();
        ASSERT_TRUE(act()) << "not performed";
        ASSERT_TRUE(waitFor([&] { return changed(before, saved(package)); }, 10000))
            << "the project never changed";
        EXPECT_TRUE(undoEnabled());
        ASSERT_TRUE(undo());
        EXPECT_TRUE(waitFor(
            [&] {
                const Project after = saved(package);
                return after.timeline == before.timeline && after.meta.chapters == before.meta.chapters &&
                       after.cards == before.cards;
            },
            10000))
            << "one Undo did not take it back";
        EXPECT_TRUE(waitFor([&] { return undoEnabled() == undoBefore; }, 5000)) << "more than one undo step";
    }

    // The elements inside the first one that `match` finds, it included.
    static std::vector<AtspiReader::Element> inside(const std::vector<AtspiReader::Element>& elements,
                                                    const AtspiReader::Match& match) {
        const auto top = std::find_if(elements.begin(), elements.end(), match);
        if (top == elements.end()) return {};
        auto end = top + 1;
        while (end != elements.end() && end->depth > top->depth) ++end;
        return {top, end};
    }

    mutable std::optional<Project> last;
};

class AccessibilityRigTest : public AccessibilityRig {
protected:
    AccessibilityRigTest() : AccessibilityRig(false) {}

    void SetUp() override {
        AccessibilityRig::SetUp();
        if (HasFatalFailure()) return;
        sample = QDir(projects()).filePath(QStringLiteral("Sample.vistrel"));
        copySampleProject(sample);
        Project project = ProjectPackage(sample).load();
        // Something on every lane the walk visits: scenes, cards and a text label.
        project.meta.chapters = {Chapter(0, QStringLiteral("Intro")), Chapter(4, QStringLiteral("Setup"))};
        project.editCards([](VideoCards& cards) {
            cards.title.enabled = true;
            cards.title.text = QStringLiteral("Hello");
        });
        project.timeline.annotations = {
            Annotation(Annotation::Kind::text, TimeRange(0, project.sourceDuration),
                       NRect{0.2, 0.3, 0.2, 0.1}, QStringLiteral("Hello"), RGBAColor{1, 1, 1, 1})};
        ProjectPackage(sample).save(project);
        title = project.meta.title.isEmpty() ? project.name : project.meta.title;
        last = project;
    }

    QString sample;
    QString title;
};

// With the rig's sound server and its sine source as the microphone, so a take records it.
class AccessibilityTakeRigTest : public AccessibilityRig {
protected:
    AccessibilityTakeRigTest() : AccessibilityRig(true) {}
};

TEST_F(AccessibilityRigTest, TheHubTheStudioAndTheHUDAreReadAndWorkedOverAtspi) {
    launch();

    // The Hub: the project's card is one button with the menu's actions.
    std::vector<AtspiReader::Element> hub;
    ASSERT_TRUE(waitFor([&] { return find(hub = list(QStringLiteral("atspi-hub.txt")), named(title)); }, 30000))
        << "no card named " << title.toStdString();
    const AtspiReader::Element* card = find(hub, named(title));
    EXPECT_EQ(card->role, QStringLiteral("push button"));
    EXPECT_EQ(card->actions, (QStringList{"Press", "Rename", "Duplicate", "Export as archive", "Show in File Manager",
                                          "Move to Trash"}));
    // The Hub lists its projects again as it settles, which makes the card anew: asked again then.
    ASSERT_TRUE(waitFor([&] { return perform(named(title), QStringLiteral("Duplicate")); }, 10000));
    ASSERT_TRUE(waitFor([&] { return packages().size() == 2; }, 20000)) << "Duplicate made no copy";

    // The Studio on the sample: its painted parts are elements with their actions. The copy has
    // the Hub list its projects again, so the card may be made anew as it is pressed.
    ASSERT_TRUE(waitFor([&] { return perform(named(title), QStringLiteral("Press")); }, 10000));
    std::vector<AtspiReader::Element> studio;
    ASSERT_TRUE(waitFor([&] { return find(studio = list(QStringLiteral("atspi-studio-sample.txt")), named("Zoom track")); },
                        30000))
        << "the Studio never showed its timeline";
    for (const char* expected : {"Video preview", "Text label “Hello”", "Scenes track", "Playhead", "Undo"})
        EXPECT_TRUE(find(studio, named(QString::fromUtf8(expected)))) << expected;
    EXPECT_TRUE(find(studio, startingWith(QStringLiteral("Cards track, "))));
    const AtspiReader::Element* video = find(studio, [](const AtspiReader::Element& e) {
        return e.name == "Video preview" && e.role == "push button";
    });
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->actions.contains(QStringLiteral("Edit the cursor"))) << video->line().toStdString();
    EXPECT_TRUE(find(studio, startingWith(QStringLiteral("Scene Setup, "))));
    EXPECT_TRUE(find(studio, startingWith(QStringLiteral("Title card, Hello, "))));
    EXPECT_TRUE(find(studio, startingWith(QStringLiteral("Zoom, "))));

    // Each action below is one step, which Undo takes back.
    oneUndoStep(
        sample, "a zoom",
        [&] { return perform(named("Zoom track"), QStringLiteral("Add a zoom at the playhead")); },
        [](const Project& before, const Project& after) {
            return after.timeline.zooms.size() == before.timeline.zooms.size() + 1;
        });
    oneUndoStep(
        sample, "the title card off",
        [&] {
            return perform(startingWith(QStringLiteral("Title card, Hello, ")),
                           QStringLiteral("Turn this card off"));
        },
        [](const Project&, const Project& after) { return after.cards && !after.cards->title.enabled; });
    oneUndoStep(
        sample, "the label moved",
        [&] { return perform(named("Text label “Hello”"), QStringLiteral("Move right")); },
        [](const Project& before, const Project& after) {
            return after.timeline.annotations.front().rect.x > before.timeline.annotations.front().rect.x;
        });
    X11Windows(rig.display()).grabScreen().save(studioScreenshotFolder() + QStringLiteral("/atspi-studio-sample.png"));

    // The point finds what is drawn there: a zoom block, and beside it the lane, not the overlay
    // of the assistant's marks that lies over the whole lane.
    studio = list(QStringLiteral("atspi-studio-sample.txt"));
    const AtspiReader::Element* zoomLane = find(studio, named("Zoom track"));
    const AtspiReader::Element* zoom = find(studio, startingWith(QStringLiteral("Zoom, ")));
    ASSERT_TRUE(zoomLane && zoom);
    const std::optional<AtspiReader::Element> onBlock = AtspiReader(app.processId()).elementAt(zoom->rect.center());
    ASSERT_TRUE(onBlock) << "nothing at the zoom block's centre";
    EXPECT_EQ(onBlock->name, zoom->name);
    const QPoint besideBlocks(zoomLane->rect.left() + 2, zoomLane->rect.center().y());
    ASSERT_FALSE(zoom->rect.contains(besideBlocks)) << "the sample's zoom starts where its lane does";
    const std::optional<AtspiReader::Element> onLane = AtspiReader(app.processId()).elementAt(besideBlocks);
    ASSERT_TRUE(onLane);
    EXPECT_EQ(onLane->name, QStringLiteral("Zoom track"));
    // The playhead is a slider whose number is its place in seconds.
    const AtspiReader::Element* playhead = find(studio, [](const AtspiReader::Element& e) {
        return e.name == "Playhead" && e.role == "slider";
    });
    ASSERT_TRUE(playhead);
    ASSERT_TRUE(playhead->value);
    EXPECT_GE(*playhead->value, 0);

    // The HUD: its checks are elements inside "Pre-flight checks".
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";
    std::vector<AtspiReader::Element> hud;
    ASSERT_TRUE(waitFor([&] { return find(hud = list(QStringLiteral("atspi-hud.txt")), named("Pre-flight checks")); }, 10000));
    // Without a sound server no microphone is chosen, and a check of its own says why; its fix
    // probes again and, finding none still, says what to do.
    EXPECT_TRUE(find(hud, named("Microphone: not in use")));
    EXPECT_TRUE(find(hud, named("Camera: not in use")));
    EXPECT_TRUE(find(hud, startingWith(QStringLiteral("Screen Recording: "))));
    const QString noSound =
        QStringLiteral("No sound server is running: the microphone cannot be recorded. Check again");
    const AtspiReader::Element* soundCheck = find(hud, named(noSound));
    ASSERT_TRUE(soundCheck);
    EXPECT_EQ(soundCheck->role, QStringLiteral("push button"));
    ASSERT_TRUE(perform(named(noSound), QStringLiteral("Press")));
    EXPECT_TRUE(waitFor(
        [&] {
            return find(list(QStringLiteral("atspi-hud.txt")),
                        startingWith("No sound server is running, so"));
        },
        10000))
        << "the fix said nothing";
    X11Windows(rig.display()).grabScreen().save(studioScreenshotFolder() + QStringLiteral("/atspi-hud.png"));
    // The advice takes the lines it needs and no more, so the checks stay under the dial.
    {
        const std::vector<AtspiReader::Element> shown = list(QStringLiteral("atspi-hud.txt"));
        const AtspiReader::Element* checks = find(shown, named("Pre-flight checks"));
        const AtspiReader::Element* lowestSource = find(shown, named("Record an area"));
        ASSERT_TRUE(checks && lowestSource);
        EXPECT_GE(checks->rect.top(), lowestSource->rect.bottom());
    }
    // Every button of the console has a name, the photo mode's cards too while they are hidden.
    const std::vector<AtspiReader::Element> console = inside(hud, named(QStringLiteral("Vistrel HUD")));
    ASSERT_FALSE(console.empty());
    for (const AtspiReader::Element& element : console) {
        if (element.role == QStringLiteral("push button")) {
            EXPECT_FALSE(element.name.isEmpty()) << "a nameless button at depth " << element.depth;
        }
    }
    for (const char* card : {"Timer", "Pointer", "Freeze", "Desktop icons"})
        EXPECT_TRUE(find(console, named(QString::fromLatin1(card)))) << card;
    EXPECT_TRUE(find(console, startingWith(QStringLiteral("Shot target: "))));
}

// The capsule after two shots, as a screen reader meets it: its picture, its tiles and the earlier
// shot, whose Close takes that shot away and leaves the newest on the card.
TEST_F(AccessibilityRigTest, TheShotCapsulesPictureTilesAndEarlierShotAreReadAndWorkedOverAtspi) {
    launch();
    const X11Windows screen(rig.display());
    const auto takeShot = [&] {
        QProcess bus;
        bus.setProcessEnvironment(rig.environment());
        bus.start(QStringLiteral("gdbus"), {"call", "--session", "--dest", "com.vistrel.Vistrel", "--object-path",
                                            "/com/vistrel/Vistrel", "--method", "com.vistrel.Vistrel.TakeScreenshot", "display"});
        return bus.waitForFinished(60000) && bus.exitCode() == 0;
    };
    ASSERT_TRUE(waitForBusName(30000));
    ASSERT_TRUE(takeShot());
    const std::optional<X11Windows::Window> capsule = screen.waitFor(QStringLiteral("Shot taken"), 20000);
    ASSERT_TRUE(capsule) << "no capsule after the shot";
    // The pointer rests on the capsule, so no shot leaves while it is read.
    SyntheticInput(rig.display()).moveTo(capsule->geometry.topLeft() + QPoint(capsule->geometry.width() - 60, 40));
    ASSERT_TRUE(takeShot());
    const AtspiReader::Match inCapsule = named(QStringLiteral("Shot taken"));
    const auto capsuleElements = [&] { return inside(AtspiReader(app.processId(), inCapsule).elements(), inCapsule); };
    std::vector<AtspiReader::Element> shown;
    ASSERT_TRUE(waitFor([&] { return find(shown = capsuleElements(), startingWith(QStringLiteral("Earlier shot, "))); }, 20000))
        << "no earlier shot is read in the capsule";
    const AtspiReader::Element* picture = find(shown, named(QStringLiteral("Shot preview")));
    ASSERT_TRUE(picture) << "the picture has no name";
    EXPECT_EQ(picture->description, QStringLiteral("Drag to drop the image as a file"));
    for (const char* tile : {"Mark up", "Save as…", "Pin", "Close the capsule"}) {
        const AtspiReader::Element* button = find(shown, named(QString::fromUtf8(tile)));
        ASSERT_TRUE(button) << tile;
        EXPECT_EQ(button->role, QStringLiteral("push button")) << tile;
        EXPECT_TRUE(button->actions.contains(QStringLiteral("Press"))) << tile;
    }
    const AtspiReader::Element* earlier = find(shown, startingWith(QStringLiteral("Earlier shot, ")));
    EXPECT_EQ(earlier->description, QStringLiteral("Shows it in the capsule. Drag to drop the image as a file."));
    EXPECT_EQ(earlier->actions, (QStringList{"Press", "Mark up", "Close"}));
    ASSERT_TRUE(AtspiReader(app.processId(), inCapsule).perform(startingWith(QStringLiteral("Earlier shot, ")), QStringLiteral("Close")));
    EXPECT_TRUE(waitFor([&] { return !find(capsuleElements(), startingWith(QStringLiteral("Earlier shot, "))); }, 10000))
        << "Close left the earlier shot in the capsule";
    EXPECT_TRUE(find(capsuleElements(), named(QStringLiteral("Shot preview")))) << "the newest shot went too";
}

TEST_F(AccessibilityTakeRigTest, ARealTakeOpensInAStudioThatIsReadAndWorkedOverAtspi) {
    launch();
    const std::optional<ProjectPackage> take = recordTakeStoppedByHotKey();
    ASSERT_TRUE(take);
    const QString package = take->url;
    last = take->load();

    // The finished take opens in the Studio, read as the sample's is: its one scene, empty lanes
    // with their buttons, and nothing to undo yet.
    const struct {
        const char* name; // a name, or its start when it ends in a comma
        const char* role;
        const char* action; // one of its actions, or none
    } expected[] = {
        {"Video preview", "push button", "Edit the cursor"},
        {"Zoom track", "panel", "Add a zoom at the playhead"},
        {"Scenes track", "panel", nullptr},
        {"Scene Introduction,", "push button", "Press"},
        {"Cards track, empty", "panel", nullptr},
        {"Add title and end cards", "push button", "Press"},
        {"Layout track, empty", "panel", nullptr},
        {"Overlays track, empty", "panel", nullptr},
        {"Playhead", "slider", "Go to end"},
        {"Add", "push button", "Press"},
        {"Undo", "push button", "Press"},
    };
    const auto matching = [](const auto& element) {
        const QString name = QString::fromUtf8(element.name);
        return [name, role = QString::fromUtf8(element.role)](const AtspiReader::Element& e) {
            return (name.endsWith(u',') ? e.name.startsWith(name) : e.name == name) && e.role == role;
        };
    };
    std::vector<AtspiReader::Element> studio;
    waitFor(
        [&] {
            studio = list(QStringLiteral("atspi-studio-take.txt"));
            return std::all_of(std::begin(expected), std::end(expected),
                               [&](const auto& element) { return find(studio, matching(element)); });
        },
        60000);
    for (const auto& element : expected) {
        const AtspiReader::Element* found = find(studio, matching(element));
        ASSERT_TRUE(found) << element.name;
        if (element.action) {
            EXPECT_TRUE(found->actions.contains(QString::fromUtf8(element.action)))
                << found->line().toStdString();
        }
    }
    // Its voice is levelled as it opens, with one step to undo, before anything is done to it.
    ASSERT_TRUE(waitFor([&] { return saved(package).audio.useEnhancedMic; }, 60000))
        << "the voice was never levelled";
    EXPECT_TRUE(waitFor([&] { return undoEnabled(); }, 5000));

    oneUndoStep(
        package, "a zoom",
        [&] { return perform(named("Zoom track"), QStringLiteral("Add a zoom at the playhead")); },
        [](const Project& before, const Project& after) {
            return after.timeline.zooms.size() == before.timeline.zooms.size() + 1;
        });
    oneUndoStep(
        package, "the cards",
        [&] { return perform(named("Add title and end cards"), QStringLiteral("Press")); },
        [](const Project&, const Project& after) { return after.cards && after.cards->title.enabled; });
    // The Add menu's items are the Add button's actions: a popup is no child of the application
    // that a screen reader can walk to.
    const auto isAdd = [](const AtspiReader::Element& e) {
        return e.name == "Add" && e.role == "push button";
    };
    const AtspiReader::Element* add = find(studio, isAdd);
    ASSERT_TRUE(add);
    for (const char* item : {"Zoom here (Z)", "Text label", "Blur / redact area", "Scene here"})
        EXPECT_TRUE(add->actions.contains(QString::fromUtf8(item))) << add->line().toStdString();
    const auto fromTheAddMenu = [&](const QString& item) { return perform(isAdd, item); };
    const auto oneMoreLabel = [](const Project& before, const Project& after) {
        return after.timeline.annotations.size() == before.timeline.annotations.size() + 1;
    };
    oneUndoStep(
        package, "a text label", [&] { return fromTheAddMenu(QStringLiteral("Text label")); }, oneMoreLabel);

    // The label again, on the stage, where its own actions move it.
    ASSERT_TRUE(fromTheAddMenu(QStringLiteral("Text label")));
    ASSERT_TRUE(waitFor([&] { return !saved(package).timeline.annotations.empty(); }, 10000));
    ASSERT_TRUE(waitFor(
        [&] {
            return find(studio = list(QStringLiteral("atspi-studio-take.txt")), startingWith("Text label “"));
        },
        10000))
        << "the stage shows no label";
    oneUndoStep(
        package, "the label moved",
        [&] { return perform(startingWith("Text label “"), QStringLiteral("Move right")); },
        [](const Project& before, const Project& after) {
            return after.timeline.annotations.front().rect.x > before.timeline.annotations.front().rect.x;
        });
    X11Windows(rig.display())
        .grabScreen()
        .save(studioScreenshotFolder() + QStringLiteral("/atspi-studio-take.png"));
    // Two more take the label and the step the take opened with away and leave nothing to undo:
    // each action above left the history as long as it found it.
    ASSERT_TRUE(undo());
    EXPECT_TRUE(waitFor([&] { return saved(package).timeline.annotations.empty(); }, 10000));
    ASSERT_TRUE(undo());
    EXPECT_TRUE(waitFor([&] { return !undoEnabled(); }, 5000)) << "more steps than actions";

    // With a sound server the HUD has no sound check, and the microphone's says what it reads.
    ASSERT_TRUE(hudtest::summonHUD(rig)) << "the show-HUD hot key never brought the console up";
    std::vector<AtspiReader::Element> hud;
    ASSERT_TRUE(waitFor(
        [&] { return find(hud = list(QStringLiteral("atspi-hud-sound.txt")), named("Pre-flight checks")); },
        10000));
    EXPECT_FALSE(find(hud, startingWith("No sound server")));
    EXPECT_TRUE(waitFor(
        [&] { return find(hud = list(QStringLiteral("atspi-hud-sound.txt")), named("Microphone: ready")); },
        10000))
        << "the rig's sine source never read as a ready microphone";
}

} // namespace
} // namespace vistrel
