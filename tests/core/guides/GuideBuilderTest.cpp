#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/project/Project.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

UIElementInfo element(const char* role, std::optional<QString> label = std::nullopt,
                      std::optional<QString> app = std::nullopt, std::optional<NRect> frame = std::nullopt) {
    UIElementInfo info;
    if (role) info.role = QString::fromUtf8(role);
    info.label = std::move(label);
    info.appName = std::move(app);
    info.frame = frame;
    return info;
}

ClickEvent click(double t, double x, double y, std::optional<UIElementInfo> on = std::nullopt,
                 MouseButton button = MouseButton::left, int count = 1) {
    ClickEvent c;
    c.t = t;
    c.x = x;
    c.y = y;
    c.button = button;
    c.clickCount = count;
    c.element = std::move(on);
    return c;
}

Project project(QString metaTitle = {}) {
    Project p(QStringLiteral("My project"));
    p.meta.title = std::move(metaTitle);
    return p;
}

QStringList titles(const Guide& guide) {
    QStringList list;
    for (const GuideStep& step : guide.steps)
        list.append(step.title);
    return list;
}

void expectTimes(const Guide& guide, const std::vector<double>& expected) {
    ASSERT_EQ(guide.steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(guide.steps[i].time, expected[i], 1e-9) << i;
}

QJsonValue readFixture(const char* name) {
    QFile file(vistrel::testpaths::fixtures(u"/guides/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

TEST(GuideBuilderPhrase, RoleButtonAndLabelChooseTheSentence) {
    const QString eighty(80, u'x');
    // 61 user-visible characters of two code units each: the cut counts characters, not units.
    QString accented;
    for (int i = 0; i < 61; ++i)
        accented += QStringLiteral("e\u0301");

    const struct {
        std::optional<UIElementInfo> on;
        MouseButton button;
        int count;
        bool typing;
        QString expected;
    } cases[] = {
        {std::nullopt, MouseButton::left, 1, false, "Click here"},
        {std::nullopt, MouseButton::left, 2, false, "Double-click here"},
        {std::nullopt, MouseButton::right, 1, false, "Right-click here"},
        {element("AXButton", "OK"), MouseButton::right, 2, false, "Right-click **OK**"},
        {element("AXButton", "OK"), MouseButton::left, 2, false, "Double-click **OK**"},
        {element("AXPopUpButton"), MouseButton::other, 1, false, "Click the button"},
        {element("AXSearchField"), MouseButton::left, 1, true, "Click the text field and type your text"},
        {element("AXTextField", "Email"), MouseButton::right, 2, false, "Click the **Email** field"},
        {element("AXComboBox", "Font"), MouseButton::left, 1, true,
         "Click the **Font** field and type your text"},
        {element("AXMenuItem", "Save"), MouseButton::right, 1, false, "Choose **Save**"},
        {element("AXMenuBarItem"), MouseButton::left, 1, false, "Choose the menu item"},
        {element("AXCheckBox", "Wrap"), MouseButton::left, 2, false, "Toggle **Wrap**"},
        {element("AXCheckBox"), MouseButton::left, 1, false, "Toggle the checkbox"},
        {element("AXTab", "General"), MouseButton::left, 1, false, "Select **General**"},
        {element("AXRadioButton"), MouseButton::left, 1, false, "Select the option"},
        {element("AXLink", "Docs"), MouseButton::left, 1, false, "Open the **Docs** link"},
        {element("AXLink"), MouseButton::left, 1, false, "Open the link"},
        {element("AXCell", "Total"), MouseButton::left, 1, false, "Select **Total**"},
        {element("AXOutlineRow"), MouseButton::left, 1, false, "Select the row"},
        {element("AXImage", "Logo"), MouseButton::left, 2, false, "Double-click **Logo**"},
        {element(nullptr, "Logo"), MouseButton::left, 1, false, "Click **Logo**"},
        {element(nullptr), MouseButton::right, 1, false, "Right-click here"},
        // A browser's answer around the point names no control.
        {element("AXUnknown", "Acme Admin – New user"), MouseButton::left, 1, false, "Click here"},
        {element("AXWindow", "Acme Admin – New user - Chromium"), MouseButton::left, 2, false, "Double-click here"},
        {element("axbutton"), MouseButton::left, 1, false, "Click here"},
        {element("AXButton", "\n  Save \t"), MouseButton::left, 1, false, "Click **Save**"},
        {element("AXButton", "   "), MouseButton::left, 1, false, "Click the button"},
        {element("AXButton", eighty), MouseButton::left, 1, false, "Click **" + eighty.left(60) + "**"},
        {element("AXButton", accented), MouseButton::left, 1, false, "Click **" + accented.left(120) + "**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuideBuilder::phrase(click(1, 0.5, 0.5, c.on, c.button, c.count), c.typing), c.expected)
            << c.expected.toStdString();
}

TEST(GuideBuilderBuild, EmptyInputGivesATitledGuideWithoutSteps) {
    Project described = project();
    described.meta.description = "What this shows.";
    const Guide untitled = GuideBuilder::guide(InputLog::empty, described);
    EXPECT_EQ(untitled, (Guide{"My project", "What this shows.", {}}));
    EXPECT_EQ(GuideBuilder::guide(InputLog::empty, project("Meta title")).title, "Meta title");
}

TEST(GuideBuilderBuild, TrimWindowSelectsEvents) {
    InputLog log;
    log.clicks = {click(0.9, 0.1, 0.1), click(1, 0.2, 0.2), click(5, 0.3, 0.3), click(9, 0.4, 0.4)};
    log.keys = {{0.5, false, "Ctrl+A"}, {4, false, "Ctrl+B"}, {9, false, "Ctrl+C"}};

    Project trimmed = project();
    trimmed.timeline.trimStart = 1;
    trimmed.timeline.trimEnd = 9;
    EXPECT_EQ(titles(GuideBuilder::guide(log, trimmed)),
              (QStringList{"Click here", "Press **Ctrl+B**", "Click here"}));
    expectTimes(GuideBuilder::guide(log, trimmed), {0.95, 4, 4.95});

    trimmed.timeline.trimEnd = 0.5; // before the start: nothing is inside
    EXPECT_TRUE(GuideBuilder::guide(log, trimmed).steps.empty());
}

TEST(GuideBuilderBuild, ClickPassIgnoresQuickAndSameSpotClicks) {
    // 10.3 s is within 0.45 s of the accepted 10.0 s; 10.5 s is not.
    const auto button = [](const char* label) { return element("AXButton", label); };
    const Guide quick =
        GuideBuilder::build({click(10.5, 0.7, 0.7, button("C")), click(10.0, 0.1, 0.1, button("A")),
                             click(10.3, 0.4, 0.4, button("B"))},
                            {}, project());
    expectTimes(quick, {9.95, 10.45});
    EXPECT_EQ(quick.steps[0].marker, (NPoint{0.1, 0.1}));

    const auto labelled = element("AXButton", "Next");
    const struct {
        ClickEvent second;
        size_t steps;
    } cases[] = {
        {click(6, 0.505, 0.5, labelled), 1}, // same spot within 1.5 s: ignored, label or not
        {click(6, 0.6, 0.5, labelled), 2},   // elsewhere and labelled: a step of its own
        {click(6, 0.6, 0.5), 1},             // elsewhere, unlabelled and the same title: a repeat
        {click(7, 0.6, 0.5), 2},             // the same title, but not soon enough to be a repeat
        {click(6.6, 0.505, 0.5), 2},         // same spot, but 1.65 s after the step
    };
    for (const auto& c : cases) {
        const Guide guide = GuideBuilder::build({click(5, 0.5, 0.5), c.second}, {}, project());
        EXPECT_EQ(guide.steps.size(), c.steps) << c.second.t << " " << c.second.x;
    }
}

TEST(GuideBuilderBuild, StepTimesAndShortcutOrder) {
    const Guide guide = GuideBuilder::build({click(0.02, 0.1, 0.1), click(3.02, 0.5, 0.5)},
                                            {{3.0, false, "Ctrl+S"}}, project());
    EXPECT_EQ(titles(guide), (QStringList{"Click here", "Click here", "Press **Ctrl+S**"}));
    EXPECT_EQ(guide.steps[0].time, 0);
    EXPECT_NEAR(guide.steps[1].time, 2.97, 1e-9);
    EXPECT_EQ(guide.steps[2].time, 3.0);
    EXPECT_FALSE(guide.steps[2].marker);
    EXPECT_TRUE(guide.steps[2].zoomed);

    // At exactly the same time the click step stays first.
    GuideBuilder::Options options;
    options.stepLead = 0.25;
    const Guide tie =
        GuideBuilder::build({click(3.25, 0.5, 0.5)}, {{3.0, false, "Ctrl+S"}}, project(), options);
    EXPECT_EQ(titles(tie), (QStringList{"Click here", "Press **Ctrl+S**"}));
}

TEST(GuideBuilderBuild, TypingMustFallBeforeTheNextClick) {
    const auto field = element("AXTextField", "Name");
    // Typing at 2.5 s follows the first click only; the ignored click at 1.2 s still bounds it.
    const Guide guide =
        GuideBuilder::build({click(1, 0.2, 0.2, field), click(3, 0.6, 0.6, field), click(1.2, 0.9, 0.9)},
                            {{2.5, true, std::nullopt}, {0.5, true, std::nullopt}}, project());
    EXPECT_EQ(titles(guide), (QStringList{"Click the **Name** field", "Click the **Name** field"}));

    const Guide typed = GuideBuilder::build({click(1, 0.2, 0.2, field), click(3, 0.6, 0.6, field)},
                                            {{2.5, true, std::nullopt}}, project());
    EXPECT_EQ(titles(typed),
              (QStringList{"Click the **Name** field and type your text", "Click the **Name** field"}));
}

// The first step in an application names it ("In Files."); the following ones in the same one do not.
TEST(GuideBuilderBuild, ApplicationNotesAndATitleFromThePageWhenItIsKnown) {
    const NRect frame{0.1, 0.2, 0.3, 0.1};
    const Guide guide = GuideBuilder::build(
        {click(1, 0.1, 0.1, element("AXButton", "A", "Files", frame)),
         click(3, 0.2, 0.2, element("AXButton", "B", "Files")),
         click(5, 0.3, 0.3, element("AXButton", "C", "Mail")), click(7, 0.4, 0.4, element("AXButton", "D")),
         click(9, 0.5, 0.5, element("AXButton", "E", "Mail")), click(11, 0.6, 0.6)},
        {}, project());
    std::vector<QString> details;
    for (const auto& step : guide.steps)
        details.push_back(step.detail);
    EXPECT_EQ(details, (std::vector<QString>{"In Files.", "", "In Mail.", "", "In Mail.", ""}));
    const Guide odd = GuideBuilder::build({click(1, 0.1, 0.1, element("AXButton", "A", "Mail\u202E\nbox"))}, {}, project());
    EXPECT_EQ(odd.steps[0].detail, "In Mail box.") << "the application's name is cleaned as outside text";
    EXPECT_EQ(guide.steps[0].highlight, frame);
    EXPECT_FALSE(guide.steps[1].highlight);
    EXPECT_EQ(guide.title, "How to use Files"); // two each: the first seen wins
    EXPECT_EQ(guide.steps[0].redactions, std::vector<NRect>{});

    Project page = project();
    page.capture.documentTitle = QStringLiteral("Acme account");
    const std::vector<ClickEvent> clicks{click(1, 0.1, 0.1, element("AXButton", "Save", "Chromium"))};
    EXPECT_EQ(GuideBuilder::build(clicks, {}, page).title, "Acme account");
    page.meta.title = QStringLiteral("Saving an account");
    EXPECT_EQ(GuideBuilder::build(clicks, {}, page).title, "Saving an account") << "the video's own title first";
}

TEST(GuideBuilderBuild, MenuPathsMerge) {
    const auto item = [](double t, const char* label) {
        return click(t, t / 10, 0.3, element("AXMenuItem", label));
    };
    const auto titlesOf = [](std::vector<ClickEvent> clicks) {
        return titles(GuideBuilder::build(clicks, {}, project()));
    };

    const Guide file = GuideBuilder::build({click(5, 0.05, 0.01, element("AXMenuBarItem", "File", "Ledger")),
                                            item(6, " Export "), item(7, "PDF")},
                                           {}, project());
    ASSERT_EQ(file.steps.size(), 1u);
    EXPECT_EQ(file.steps[0].title, "Choose **File \u203A Export \u203A PDF**");
    EXPECT_NEAR(file.steps[0].time, 6.95, 1e-9);
    EXPECT_EQ(file.steps[0].marker, (NPoint{0.7, 0.3}));
    EXPECT_EQ(file.steps[0].detail, "In Ledger.") << "the opener's note";

    const auto format = click(5, 0.5, 0.5, element("AXPopUpButton", "Format"));
    EXPECT_EQ(titlesOf({format, item(7, "Bold")}), QStringList{"Choose **Bold** from **Format**"});
    EXPECT_EQ(titlesOf({click(5, 0.5, 0.5, element("AXMenuButton", "View")), item(6, "Zoom"), item(7, "In")}),
              QStringList{"Choose **Zoom \u203A In** from **View**"});
    EXPECT_EQ(titlesOf({format}), QStringList{"Click **Format**"});
    EXPECT_EQ(titlesOf({format, item(11, "Bold")}), (QStringList{"Click **Format**", "Choose **Bold**"}));
    EXPECT_EQ(titlesOf({format, item(7, "  ")}), (QStringList{"Click **Format**", "Choose the menu item"}));
    EXPECT_EQ(titlesOf({click(5, 0.5, 0.5, element("AXMenuBarItem", " ")), item(7, "Bold")}),
              (QStringList{"Choose the menu item", "Choose **Bold**"}));
}

// A drop-down opened with a click and chosen from with the keyboard: the key that confirmed the
// entry (its `choice`) makes the click a choice, as a click on the entry would; a choice after the
// next click, or a key that chose nothing, does not.
TEST(GuideBuilderBuild, AChoiceMadeWithTheKeyboardIsTheChoice) {
    const auto key = [](double t, std::optional<QString> choice) {
        KeyEvent k{t, true, std::nullopt};
        k.choice = std::move(choice);
        return k;
    };
    const auto plan = click(5, 0.5, 0.5, element("AXPopUpButton", "Plan"));
    const auto next = click(9, 0.5, 0.7, element("AXButton", "Create"));
    struct Case {
        std::vector<ClickEvent> clicks;
        std::vector<KeyEvent> keys;
        QStringList expected;
    } cases[] = {
        {{plan}, {key(6, std::nullopt), key(7, QStringLiteral(" Enterprise "))}, {"Choose **Enterprise** from **Plan**"}},
        {{plan, next}, {key(7, QStringLiteral("Enterprise"))}, {"Choose **Enterprise** from **Plan**", "Click **Create**"}},
        {{plan, next}, {key(10, QStringLiteral("Enterprise"))}, {"Click **Plan**", "Click **Create**"}},
        {{plan}, {key(7, std::nullopt), key(4, QStringLiteral("Team"))}, {"Click **Plan**"}},
        {{click(5, 0.5, 0.5, element("AXButton", "Plan"))}, {key(7, QStringLiteral("Team"))}, {"Click **Plan**"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titles(GuideBuilder::build(c.clicks, c.keys, project())), c.expected) << c.expected.join(u'|').toStdString();

    KeyEvent chosen = key(7, QStringLiteral("Enterprise"));
    EXPECT_EQ(KeyEvent::fromJson(chosen.toJson()), chosen) << "the choice is kept in the take's log";
}

TEST(GuideBuilderBuild, GuideFromFixtureProject) {
    const Project recorded = Project::fromJson(readFixture("project.json"));
    const auto log = InputLog::fromJson(readFixture("inputs.json"));
    ASSERT_TRUE(log);

    const Guide guide = GuideBuilder::guide(*log, recorded);
    EXPECT_EQ(guide.title, "How to use Ledger");
    EXPECT_EQ(guide.intro, "Send your first invoice.");
    EXPECT_EQ(titles(guide), (QStringList{"Click the **Customer** field and type your text",
                                          "Choose **File \u203A Export \u203A PDF**", "Click **Send**",
                                          "Press **Ctrl+S**"}));
    std::vector<QString> details;
    for (const auto& step : guide.steps)
        details.push_back(step.detail);
    EXPECT_EQ(details, (std::vector<QString>{"In Ledger.", "", "In Mail.", ""}));
    EXPECT_EQ(guide.steps[0].highlight, (NRect{0.2, 0.15, 0.3, 0.05}));
    EXPECT_EQ(Guide::fromJson(guide.toJson()), guide);
}

// A click on the spot of the step before is the same step only when it names the same control:
// a field that lay under the entry chosen from a list is a step of its own.
TEST(GuideBuilderBuild, AQuickClickOnTheSameSpotIsAStepWhenItNamesAnotherControl) {
    const auto region = click(7.2, 0.525, 0.828, element("AXPopUpButton", QStringLiteral("Region")));
    const auto asia = click(8.0, 0.525, 0.859, element("AXMenuItem", QStringLiteral("Asia")));
    const auto field = click(8.8, 0.525, 0.864, element("AXTextArea", QStringLiteral("Server address")));
    const auto again = click(9.4, 0.526, 0.864, element("AXTextArea", QStringLiteral("Server address")));
    EXPECT_EQ(titles(GuideBuilder::build({region, asia, field, again}, {}, project())),
              (QStringList{"Choose **Asia** from **Region**", "Click the **Server address** field"}));
}

// A step keeps the window it was clicked in, so its picture can keep to it; an entry of an open
// list or menu, which may reach past its window, keeps the window and the entry, or the whole
// picture when the entry's place is unknown.
TEST(GuideBuilder, StepsKeepTheWindowTheyWereClickedIn) {
    const NRect dialog{0.4, 0.35, 0.16, 0.26};
    InputLog log;
    log.clicks = {click(1, 0.45, 0.5, element("AXButton", QStringLiteral("OK"))),
                  click(4, 0.45, 0.6, element("AXMenuItem", QStringLiteral("Hourly"))), click(7, 0.1, 0.1),
                  click(9, 0.45, 0.65,
                        element("AXMenuItem", QStringLiteral("Weekly"), std::nullopt, NRect{0.42, 0.63, 0.1, 0.03}))};
    log.clicks[0].window = log.clicks[1].window = log.clicks[3].window =
        ClickWindow{QStringLiteral("Acme Sync"), std::nullopt, dialog};
    const Guide guide = GuideBuilder::guide(log, project());
    ASSERT_EQ(guide.steps.size(), 4u);
    EXPECT_EQ(guide.steps[0].window, dialog);
    EXPECT_FALSE(guide.steps[1].window);
    EXPECT_FALSE(guide.steps[2].window);
    ASSERT_TRUE(guide.steps[3].window);
    EXPECT_NEAR(guide.steps[3].window->x, 0.4, 1e-9);
    EXPECT_NEAR(guide.steps[3].window->maxY(), 0.66, 1e-9) << "the list entry below the dialog is left out";
    EXPECT_NEAR(guide.steps[3].window->maxX(), 0.56, 1e-9);
    const std::optional<GuideStep> read = GuideStep::fromJson(guide.steps[0].toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, guide.steps[0]);
}
