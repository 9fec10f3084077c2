// The application as a screen reader meets it, over the rig's AT-SPI bus: the Hub's card, the
// Studio on the sample project and the HUD's checks and buttons. Every element of
// each is listed with its role, name, value and actions (written beside the screenshots); the
// painted parts are found among them, and their actions change the project as the mouse would,
// one undo step each, which the Studio's Undo button takes back.

#include "tests/app/recording/hud/SummonHUD.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/X11Windows.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

class AccessibilityRigTest : public RigAppFixture {
protected:
    AccessibilityRigTest() : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true}) {}

    void SetUp() override {
        RigAppFixture::SetUp();
        ASSERT_TRUE(rig.switchAccessibilityOn());
        QDir().mkpath(projects());
        sample = QDir(projects()).filePath(QStringLiteral("Sample.vistrel"));
        copySampleProject(sample);
        Project project = ProjectPackage(sample).load();
        // Something on every lane the walk visits: scenes, cards and a text label.
        project.meta.chapters = {Chapter(0, QStringLiteral("Intro")), Chapter(4, QStringLiteral("Setup"))};
        project.editCards([](VideoCards& cards) {
            cards.title.enabled = true;
            cards.title.text = QStringLiteral("Hello");
        });
        project.timeline.annotations = {Annotation(Annotation::Kind::text, TimeRange(0, project.sourceDuration),
                                                   NRect{0.2, 0.3, 0.2, 0.1}, QStringLiteral("Hello"),
                                                   RGBAColor{1, 1, 1, 1})};
        ProjectPackage(sample).save(project);
        title = project.meta.title.isEmpty() ? project.name : project.meta.title;
        last = project;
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
    // Presses the Studio's Undo button (the Hub has an Undo of its own).
    bool undo() const {
        return perform(
            [](const AtspiReader::Element& e) { return e.name == "Undo" && e.description == "Undo (Ctrl+Z)"; },
            QStringLiteral("Press"));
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
    // What the HUD's status line says ("SYS NOMINAL", "FAULT · …").
    QString hudStatus() const {
        const std::vector<AtspiReader::Element> hud =
            inside(AtspiReader(app.processId()).elements(), named(QStringLiteral("Vistrel HUD")));
        QStringList labels;
        for (const AtspiReader::Element& element : hud)
            if (element.role == QStringLiteral("label") && !element.name.isEmpty()) labels << element.name;
        return labels.join(QStringLiteral(" | "));
    }

    QString sample;
    QString title;
    mutable std::optional<Project> last;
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

    // The Studio on the sample: its painted parts are elements with their actions.
    ASSERT_TRUE(perform(named(title), QStringLiteral("Press")));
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
    const std::size_t zooms = saved(sample).timeline.zooms.size();
    ASSERT_TRUE(perform(named("Zoom track"), QStringLiteral("Add a zoom at the playhead")));
    EXPECT_TRUE(waitFor([&] { return saved(sample).timeline.zooms.size() == zooms + 1; }, 10000));
    ASSERT_TRUE(undo());
    EXPECT_TRUE(waitFor([&] { return saved(sample).timeline.zooms.size() == zooms; }, 10000));

    ASSERT_TRUE(perform(startingWith(QStringLiteral("Title card, Hello, ")), QStringLiteral("Turn this card off")));
    EXPECT_TRUE(waitFor([&] { return saved(sample).cards && !saved(sample).cards->title.enabled; }, 10000));
    ASSERT_TRUE(undo());
    EXPECT_TRUE(waitFor([&] { return saved(sample).cards && saved(sample).cards->title.enabled; }, 10000));

    const double x = saved(sample).timeline.annotations.front().rect.x;
    ASSERT_TRUE(perform(named("Text label “Hello”"), QStringLiteral("Move right")));
    EXPECT_TRUE(waitFor([&] { return saved(sample).timeline.annotations.front().rect.x > x; }, 10000));
    ASSERT_TRUE(undo());
    EXPECT_TRUE(waitFor([&] { return std::abs(saved(sample).timeline.annotations.front().rect.x - x) < 1e-9; }, 10000));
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
    EXPECT_TRUE(find(hud, named("Microphone: not in use")));
    EXPECT_TRUE(find(hud, named("Camera: not in use")));
    EXPECT_TRUE(find(hud, startingWith(QStringLiteral("Screen Recording: "))));
    // Every button of the console has a name, the photo mode's cards too while they are hidden.
    const std::vector<AtspiReader::Element> console = inside(hud, named(QStringLiteral("Vistrel HUD")));
    ASSERT_FALSE(console.empty());
    for (const AtspiReader::Element& element : console) {
        if (element.role == QStringLiteral("push button"))
            EXPECT_FALSE(element.name.isEmpty()) << "a nameless button at depth " << element.depth;
    }
    for (const char* card : {"Timer", "Pointer", "Freeze", "Desktop icons"})
        EXPECT_TRUE(find(console, named(QString::fromLatin1(card)))) << card;
    EXPECT_TRUE(find(console, startingWith(QStringLiteral("Shot target: "))));
}

} // namespace
} // namespace vistrel
