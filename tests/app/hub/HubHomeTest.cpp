// The Hub's home page and the pages around it over a made-up desktop: the hero's ask box with
// its reply and find cards, the capture strip following the recorder, the number keys, the
// project types with their editor, the looks, the recent row, the search results, the Scripts,
// Presets, Team and Trash pages; and screenshots of the home page in every theme.

#include "HubHomeFixture.h"

#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubReply.h"
#include "Vistrel/hub/ProjectTypeEditing.h"
#include "Vistrel/hub/window/HubCaptureStrip.h"
#include "Vistrel/hub/window/ShotCaptureStrip.h"
#include "tests/app/studio/StudioScreens.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/hub/window/LibraryStateViews.h"
#include "Vistrel/hub/window/LookCard.h"
#include "Vistrel/hub/window/LooksRow.h"
#include "Vistrel/hub/window/MicBars.h"
#include "Vistrel/hub/window/PresetsPage.h"
#include "Vistrel/settings/PresetGrid.h"
#include "Vistrel/settings/PresetTile.h"
#include "Vistrel/settings/PresetsSettings.h"
#include "VistrelCore/project/ProjectStore.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectTypeCard.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/hub/window/ProjectTypeEditor.h"
#include "Vistrel/hub/window/NotesScriptRow.h"
#include "Vistrel/hub/window/ScriptsPage.h"
#include "Vistrel/hub/window/TeamPage.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "tests/app/services/LanguageTexts.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Output = ProjectType::Output;

ProjectType typeNamed(const QString& name, std::vector<Output> outputs = {Output::landscape}) {
    ProjectType type = HubModel::newType();
    type.name = name;
    type.outputs = std::move(outputs);
    return type;
}

TEST(HubHomeRulesTest, TheLevelMeterLightsABarPerTwelfth) {
    const std::pair<double, int> cases[] = {{0, 0}, {1.0 / 12, 1}, {0.0001, 1}, {0.5, 6}, {0.51, 7}, {1, 12}, {2, 12},
                                            {-1, 0}, {std::nan(""), 0}};
    for (const auto& [level, lit] : cases)
        EXPECT_EQ(MicBars::litBars(level), lit) << level;
}

TEST(HubHomeRulesTest, TheMainFormatLeadsAndTheExtrasFollowInTheOrderAdded) {
    ProjectType type = typeNamed(QStringLiteral("Clips"), {Output::vertical, Output::square});
    EXPECT_EQ(ProjectTypeEditing::mainFormat(type), Output::vertical);
    EXPECT_EQ(ProjectTypeEditing::extraFormats(type), (std::vector{Output::landscape, Output::square, Output::portrait}));
    EXPECT_TRUE(ProjectTypeEditing::isExtra(type, Output::square));
    EXPECT_FALSE(ProjectTypeEditing::isExtra(type, Output::landscape));
    ProjectType squareFirst = type;
    ProjectTypeEditing::setMainFormat(squareFirst, Output::square);
    EXPECT_EQ(squareFirst.outputs, std::vector{Output::square});
    ProjectTypeEditing::setMainFormat(type, Output::landscape);
    EXPECT_EQ(type.outputs, (std::vector{Output::landscape, Output::square}));

    ProjectType vertical = typeNamed(QStringLiteral("Shorts"), {Output::vertical});
    ProjectTypeEditing::setExtra(vertical, Output::portrait, true);
    ProjectTypeEditing::setExtra(vertical, Output::landscape, true);
    EXPECT_EQ(vertical.outputs, (std::vector{Output::vertical, Output::portrait, Output::landscape}));
    ProjectTypeEditing::setExtra(vertical, Output::portrait, false);
    EXPECT_EQ(vertical.outputs, (std::vector{Output::vertical, Output::landscape}));

    ProjectType none = typeNamed(QStringLiteral("Empty"), {});
    EXPECT_EQ(ProjectTypeEditing::mainFormat(none), Output::landscape);
    EXPECT_EQ(ProjectTypeEditing::extraFormats(none).size(), 4u);
    ProjectTypeEditing::setExtra(none, Output::square, true);
    EXPECT_EQ(none.outputs, (std::vector{Output::landscape, Output::square}));
}

TEST(HubHomeRulesTest, ColoursFillMissingSlotsAndKeepLaterOnes) {
    ProjectType type = typeNamed(QStringLiteral("Colours"));
    type.colors.clear();
    EXPECT_EQ(ProjectTypeEditing::color(type, 0), QColor("#6C3BFF"));
    EXPECT_EQ(ProjectTypeEditing::color(type, 1), QColor("#6C3BFF"));
    ProjectTypeEditing::setColor(type, QColor("#11AA33"), 1);
    EXPECT_EQ(type.colors, (QStringList{"#6C3BFF", "#11AA33"}));
    type.colors = {"#000000", "#111111", "#222222"};
    ProjectTypeEditing::setColor(type, QColor("#ABCDEF"), 0);
    EXPECT_EQ(type.colors, (QStringList{"#ABCDEF", "#111111", "#222222"}));
    type.colors = {QString()};
    EXPECT_EQ(ProjectTypeEditing::color(type, 0), QColor(Qt::black)); // not a colour: opaque black

    type.symbol = QStringLiteral("zzz.custom");
    const QStringList choices = ProjectTypeEditing::symbolChoices(type);
    EXPECT_EQ(choices.size(), 17);
    EXPECT_EQ(choices.back(), QStringLiteral("zzz.custom"));
    EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end()));
    EXPECT_EQ(ProjectTypeEditing::steppedLimit(1), 5);
    EXPECT_EQ(ProjectTypeEditing::steppedLimit(99999), 3600);
    EXPECT_EQ(ProjectTypeEditing::steppedLimit(std::nan("")), 60);
}

TEST(HubHomeRulesTest, TheReplyNamesTheTypeTheLookAndTheOutputs) {
    ProjectType demo = typeNamed(QStringLiteral("Demo [x](https://example.com)"));
    demo.id = QStringLiteral("mine");
    ProjectType shorts = typeNamed(QStringLiteral("Shorts"), {Output::vertical});
    shorts.id = QStringLiteral("shorts");
    const std::vector<ProjectType> types{demo, shorts};
    const auto preset = [](const QString&) {
        RecordingPreset made;
        made.name = QStringLiteral("Clean <b>desk</b>");
        return made;
    };
    struct Case {
        HubIntent intent;
        QString text;
    };
    const Case cases[] = {
        {{.typeID = "mine"}, "I'd use Demo [x](https://example.com), the Clean <b>desk</b> look and a 16:9 video."},
        {{.typeID = "mine", .camera = true}, "I'd use Demo [x](https://example.com) with your camera, the Clean <b>desk</b> look and a 16:9 video."},
        {{.typeID = "mine", .camera = false, .title = QStringLiteral("Billing")},
         "I'd use Demo [x](https://example.com) without the camera, the Clean <b>desk</b> look and a 16:9 video. I'll call it “Billing”."},
        {{.typeID = "mine", .vertical = true},
         "I'd use Demo [x](https://example.com), the Clean <b>desk</b> look and a 16:9 video. It's set up as 16:9; change it with Preset if you want 9:16."},
        {{.typeID = "shorts", .vertical = true}, "I'd use Shorts, the Clean <b>desk</b> look and a 9:16 video."},
        {{.typeID = "gone"}, "I couldn't find a project type for that."},
    };
    for (const Case& c : cases) {
        const std::vector<HubReply::Run> runs = HubReply::runs(c.intent, types, preset);
        EXPECT_EQ(HubReply::plainText(runs), c.text);
    }
    // The names are the strong runs, verbatim: markup in a name stays text.
    const std::vector<HubReply::Run> runs = HubReply::runs({.typeID = "mine"}, types, preset);
    std::vector<QString> strong;
    for (const HubReply::Run& run : runs)
        if (run.strong) strong.push_back(run.text);
    EXPECT_EQ(strong, (std::vector<QString>{demo.name, "Clean <b>desk</b>"}));
}

TEST(HubHomeTest, TheAskBoxAnswersWithAReplyOrAFindCardAndStartsTheTake) {
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Billing walkthrough")});
    fixture.open();
    HubHero* hero = fixture.view().homePage()->hero();
    EXPECT_TRUE(hero->replyCard()->isHidden());
    EXPECT_TRUE(hero->findCard()->isHidden());
    EXPECT_TRUE(hero->greetingLabel()->text().endsWith(QStringLiteral("SYSTEMS READY")));

    QLineEdit* ask = hero->askField();
    ask->setText(QStringLiteral("a quick bug report without my camera"));
    emit ask->textEdited(ask->text());
    emit ask->returnPressed();
    ASSERT_FALSE(hero->replyCard()->isHidden());
    EXPECT_TRUE(hero->findCard()->isHidden());
    EXPECT_TRUE(hero->replyText()->accessibleName().startsWith(QStringLiteral("I'd use ")));
    EXPECT_TRUE(hero->replyText()->accessibleName().contains(QStringLiteral("without the camera")));
    ASSERT_FALSE(hero->replyRecordButton()->isHidden());
    EXPECT_TRUE(hero->draftButton()->isHidden()) << "without a language model there is no drafting to offer";
    hero->replyRecordButton()->click();
    EXPECT_EQ(fixture.hudOpened, 1);
    EXPECT_EQ(fixture.recorder->projectTypeID, fixture.hub().ask()->reply()->typeID);
    EXPECT_EQ(fixture.recorder->options.cameraID, std::nullopt);

    ask->setText(QStringLiteral("find billing"));
    emit ask->textEdited(ask->text());
    emit ask->returnPressed();
    EXPECT_TRUE(hero->replyCard()->isHidden());
    ASSERT_FALSE(hero->findCard()->isHidden());
    const QList<VLinkButton*> results = hero->findCard()->findChildren<VLinkButton*>(QStringLiteral("hub.nilo.find.result"));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.front()->text(), QStringLiteral("Billing walkthrough"));

    // See all results turns the page into the search results, and the search field follows.
    hero->findCard()->findChild<VLinkButton*>(QStringLiteral("hub.nilo.findAll"))->click();
    EXPECT_EQ(fixture.view().searchField()->text(), fixture.hub().search());
    HubSearchResults* search = fixture.view().homePage()->searchResults();
    EXPECT_FALSE(search->isHidden());
    EXPECT_TRUE(fixture.view().homePage()->findChild<QWidget*>(QStringLiteral("hub.home"))->isHidden());
    EXPECT_EQ(search->projectCards().size(), 1);

    // The reactor opens the HUD for a take of no type.
    fixture.view().focusAsk();
    EXPECT_TRUE(fixture.hub().search().isEmpty());
    hero->reactor()->click();
    EXPECT_EQ(fixture.hudOpened, 2);
    EXPECT_EQ(fixture.recorder->projectTypeID, std::nullopt);
}

// The capture section's photo/video switch: photo mode (shared with the HUD) swaps the sources
// and devices for the shot capture strip. Its target chips choose the stored target (with their
// hot keys), Take shot takes that target, the Text, Web page and From video chips act at once,
// the options row switches the stored options, and the number keys still shoot the sources.
TEST(HubHomeTest, ThePhotoSwitchShowsTheShotStripWithEveryKindOfShot) {
    HubHomeFixture fixture;
    fixture.open();
    HubCaptureStrip* section = fixture.view().homePage()->captureStrip();
    ASSERT_TRUE(section && section->photoModeButton() && section->shotStrip());
    ShotCaptureStrip* strip = section->shotStrip();
    EXPECT_FALSE(strip->isVisibleTo(section)) << "a take has no shot strip";
    section->photoModeButton()->click();
    ASSERT_TRUE(strip->isVisibleTo(section));
    EXPECT_FALSE(section->sourceCard(HubCapture::Source::display)->isVisibleTo(section));
    EXPECT_EQ(fixture.settings->text(QStringLiteral("shots.photoMode")), QStringLiteral("true"));

    EXPECT_EQ(strip->targetChip(ShotCaptureMode::area)->accessibleName(), QStringLiteral("Area, Ctrl+Shift+4"));
    EXPECT_EQ(strip->targetChip(ShotCaptureMode::window)->accessibleName(), QStringLiteral("Window"))
        << "a key that does nothing is not offered";
    for (const ShotCaptureMode mode : ShotCaptureStrip::kTargets) {
        strip->targetChip(mode)->click();
        EXPECT_EQ(fixture.settings->text(ShotSettings::modeKey), enumText(mode));
        for (const ShotCaptureMode other : ShotCaptureStrip::kTargets)
            EXPECT_EQ(strip->targetChip(other)->isSelected(), other == mode) << enumText(other).toStdString();
        strip->takeButton()->click();
    }
    EXPECT_EQ(fixture.shotsTaken, (std::vector<ShotCaptureMode>(std::begin(ShotCaptureStrip::kTargets),
                                                                 std::end(ShotCaptureStrip::kTargets))));
    EXPECT_EQ(strip->takeButton()->toolTip(), QStringLiteral("Take a scrolling shot"));
    fixture.shotsTaken.clear();
    strip->webChip()->click();
    strip->fromVideoChip()->click();
    EXPECT_EQ(fixture.shotsTaken, (std::vector<ShotCaptureMode>{ShotCaptureMode::web, ShotCaptureMode::fromVideo}));
    EXPECT_FALSE(strip->webChip()->isSelected());
    ASSERT_TRUE(strip->textChip());
    strip->textChip()->click();
    EXPECT_EQ(fixture.textCaptures, 1);

    // The options, stored where the HUD reads them; four steps bring the timer back to off.
    const QString timerTitles[] = {QStringLiteral("Timer 3 s"), QStringLiteral("Timer 5 s"), QStringLiteral("Timer 10 s"),
                                   QStringLiteral("Timer Off")};
    EXPECT_EQ(strip->timerChip()->text(), QStringLiteral("Timer Off"));
    for (const QString& title : timerTitles) {
        strip->timerChip()->click();
        EXPECT_EQ(strip->timerChip()->text(), title);
    }
    EXPECT_FALSE(strip->timerChip()->isSelected());
    for (const auto& [chip, key] : {std::pair(strip->pointerChip(), ShotSettings::cursorKey),
                                    std::pair(strip->freezeChip(), ShotSettings::freezeKey),
                                    std::pair(strip->iconsChip(), ShotSettings::desktopIconsKey)}) {
        chip->click();
        EXPECT_EQ(fixture.settings->text(key), QStringLiteral("true")) << key.toStdString();
        EXPECT_TRUE(chip->isSelected());
    }
    EXPECT_EQ(strip->lookChip()->text(), QStringLiteral("Look: None"));
    EXPECT_FALSE(strip->lookChip()->isSelected());
    // A look whose preset is gone still counts as set.
    fixture.settings->setText(ShotSettings::lookIDKey, QStringLiteral("gone"));
    strip->targetChip(ShotCaptureMode::area)->click();
    EXPECT_EQ(strip->lookChip()->text(), QStringLiteral("Look: None"));
    EXPECT_TRUE(strip->lookChip()->isSelected());

    // The number keys shoot the sources as they did, and photo mode stays on.
    fixture.shotsTaken.clear();
    const CaptureTarget target = fixture.recorder->options.target;
    fixture.view().setFocus();
    for (const auto& [key, text] : {std::pair(Qt::Key_2, "2"), std::pair(Qt::Key_1, "1"), std::pair(Qt::Key_3, "3")}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(&fixture.view(), &press);
    }
    EXPECT_EQ(fixture.shotsTaken, (std::vector<ShotCaptureMode>{ShotCaptureMode::window, ShotCaptureMode::display,
                                                               ShotCaptureMode::area}));
    EXPECT_EQ(fixture.recorder->options.target, target) << "no key chose a recording's source";
    EXPECT_EQ(fixture.settings->text(QStringLiteral("shots.photoMode")), QStringLiteral("true"));

    section->videoModeButton()->click();
    EXPECT_EQ(fixture.settings->text(QStringLiteral("shots.photoMode")), QStringLiteral("false"));
    EXPECT_FALSE(strip->isVisibleTo(section));
    EXPECT_TRUE(section->sourceCard(HubCapture::Source::display)->isVisibleTo(section));
}

// Pictures of the shot capture strip in a dark and a light theme, on the home page and the Shots
// page, for review.
TEST(HubHomeTest, PicturesOfTheShotStrip) {
    HubHomeFixture fixture;
    fixture.open();
    HubCaptureStrip* section = fixture.view().homePage()->captureStrip();
    section->photoModeButton()->click();
    section->shotStrip()->targetChip(ShotCaptureMode::window)->click();
    section->shotStrip()->freezeChip()->click();
    for (const auto& [name, theme] : StudioScreens::looks()) {
        if (name != u"midnight" && name != u"mono_white") continue;
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(section, theme, section->size()),
                                        QStringLiteral("hub-shot-strip-") + name));
    }
}

TEST(HubHomeTest, TheRecordButtonFollowsTheDensity) {
    HubHomeFixture fixture;
    fixture.open();
    for (const auto& [density, side] : {std::pair(ThemeDensity::compact, 220), std::pair(ThemeDensity::comfortable, 260)}) {
        ThemeOptions options;
        options.density = density;
        ThemeContext::fix(fixture.window.get(), ResolvedTheme(options, false));
        QCoreApplication::processEvents();
        EXPECT_EQ(fixture.view().homePage()->hero()->reactor()->sizeHint(), QSize(side, side));
        EXPECT_EQ(fixture.view().homePage()->hero()->reactor()->parentWidget()->width(), HubHero::kReactorFrame);
    }
}

// The record button's rings stand still only where the app's other windows cover all of it: a
// window over part of it leaves it moving, and it moves again once that window is gone.
TEST(HubHomeTest, TheRecordButtonStandsStillOnlyWhereItIsWhollyCovered) {
    HubHomeFixture fixture;
    fixture.open();
    fixture.view().setOnScreen(true);
    VReactorButton* reactor = fixture.view().homePage()->hero()->reactor();
    const QRect button(reactor->mapToGlobal(QPoint(0, 0)), reactor->size());
    ASSERT_FALSE(button.isEmpty());
    const struct {
        const char* label;
        QRegion cover;
        bool moving;
    } cases[] = {
        {"no other window", QRegion(), true},
        {"a window over all of it", QRegion(button.adjusted(-40, -40, 40, 40)), false},
        {"a window over its left half", QRegion(button.adjusted(-40, -40, -button.width() / 2, 40)), true},
        {"two windows that cover it together",
         QRegion(button.adjusted(-40, -40, -button.width() / 2, 40)) +
             QRegion(button.adjusted(button.width() / 2 - 1, -40, 40, 40)),
         false},
        {"a window beside it", QRegion(button.translated(button.width() + 10, 0)), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        fixture.view().setCover(test.cover);
        EXPECT_EQ(reactor->isMoving(), test.moving);
    }
    fixture.view().setCover(QRegion(button));
    fixture.view().setOnScreen(false);
    fixture.view().setCover(QRegion());
    EXPECT_FALSE(reactor->isMoving()) << "a Hub off screen keeps still";
}

// Left untouched, the Hub stops the record button's rings; input to any of its widgets starts
// them again at once, input to another window does not.
TEST(HubHomeTest, TheRecordButtonRestsWhileNoOneUsesTheHub) {
    HubHomeFixture fixture;
    fixture.restMs = 150;
    fixture.open();
    fixture.view().setOnScreen(true);
    VReactorButton* reactor = fixture.view().homePage()->hero()->reactor();
    ASSERT_TRUE(waitUntil([&] { return !reactor->isMoving(); }, 10000)) << "an untouched Hub never rested";
    EXPECT_TRUE(fixture.view().isResting());

    QWidget elsewhere;
    const auto move = [](QWidget* widget) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(widget, &event);
    };
    move(&elsewhere);
    EXPECT_FALSE(reactor->isMoving()) << "the pointer over another window";

    move(fixture.view().sidebar());
    EXPECT_TRUE(reactor->isMoving()) << "the pointer over the sidebar";
    ASSERT_TRUE(waitUntil([&] { return !reactor->isMoving(); }, 10000));
    QTest::keyClick(fixture.view().homePage()->hero()->askField(), Qt::Key_A);
    EXPECT_TRUE(reactor->isMoving()) << "a key typed into the ask box";

    ASSERT_TRUE(waitUntil([&] { return !reactor->isMoving(); }, 10000));
    fixture.view().setOnScreen(false);
    move(fixture.view().sidebar());
    EXPECT_FALSE(reactor->isMoving()) << "input does not move a Hub off screen";
}

// The meter keeps going in a Hub in front, untouched (a level is checked by speaking), and rests
// only once another window is the active one, until the Hub is used again.
TEST(HubHomeTest, TheMeterRestsOnlyBehindAnotherWindow) {
    HubHomeFixture fixture;
    // Outside interface testing, so the meter runs at all.
    fixture.state = std::make_unique<AppState>(fixture.settings, false, nullptr);
    fixture.recorder->options.microphoneID = QStringLiteral("mic-1");
    fixture.restMs = 150;
    fixture.open();
    fixture.view().setOnScreen(true);
    fixture.window->grab();
    HubCapture* capture = fixture.hub().capture();
    ASSERT_NE(capture, nullptr);
    ASSERT_TRUE(waitUntil([&] { return capture->meterRunning(); }, 10000)) << "the meter never started";
    QApplication::setActiveWindow(fixture.window.get());
    ASSERT_TRUE(waitUntil([&] { return fixture.view().isResting(); }, 10000));
    EXPECT_TRUE(capture->meterRunning()) << "an untouched Hub in front";

    QWidget other;
    other.setAttribute(Qt::WA_DontShowOnScreen);
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(capture->meterRunning()) << "an untouched Hub behind another window";
    QApplication::setActiveWindow(fixture.window.get());
    EXPECT_TRUE(capture->meterRunning()) << "the Hub made the active window again";
}

TEST(HubHomeTest, TheCaptureStripFollowsTheRecorderAndTheNumberKeysChooseTheSource) {
    HubHomeFixture fixture;
    fixture.open();
    HubCaptureStrip* strip = fixture.view().homePage()->captureStrip();
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->sourceCard(HubCapture::Source::display)->isSelected());
    EXPECT_EQ(strip->sourceCard(HubCapture::Source::display)->toolTip(), QStringLiteral("Display (key 1)"));
    // Record GIF starts the application's GIF capture while the recorder is idle.
    ASSERT_TRUE(strip->recordGIFButton());
    strip->recordGIFButton()->click();
    EXPECT_EQ(fixture.gifsStarted, 1);

    // Key 1 on the home page cycles the displays; key 2 offers the windows.
    fixture.recorder->options.target = CaptureTarget::window(41);
    emit fixture.hub().capture()->changed();
    EXPECT_TRUE(strip->sourceCard(HubCapture::Source::window)->isSelected());
    EXPECT_FALSE(strip->sourceCard(HubCapture::Source::display)->isSelected());
    fixture.view().setFocus();
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(&fixture.view(), &one);
    EXPECT_EQ(fixture.recorder->options.target, CaptureTarget::display(7));
    EXPECT_TRUE(strip->sourceCard(HubCapture::Source::display)->isSelected());
    // Not while typing in the ask box.
    fixture.view().homePage()->hero()->askField()->setFocus();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(&fixture.view(), &again);
    EXPECT_EQ(fixture.recorder->options.target, CaptureTarget::display(7));

    // The microphone switch off and on brings the same microphone back; a camera picked shows.
    fixture.recorder->options.microphoneID = QStringLiteral("mic-2");
    emit fixture.hub().capture()->changed();
    EXPECT_TRUE(strip->microphoneToggle()->isChecked());
    EXPECT_EQ(strip->microphoneMenuButton()->text(), QStringLiteral("Headset"));
    strip->microphoneToggle()->click();
    EXPECT_EQ(fixture.recorder->options.microphoneID, std::nullopt);
    EXPECT_EQ(strip->microphoneMenuButton()->text(), QStringLiteral("Microphone off"));
    strip->microphoneToggle()->click();
    EXPECT_EQ(fixture.recorder->options.microphoneID, QStringLiteral("mic-2"));
    EXPECT_EQ(strip->cameraSubtitle()->text(), QStringLiteral("Off for the next take"));
    strip->cameraToggle()->click();
    EXPECT_EQ(fixture.recorder->options.cameraID, QStringLiteral("cam-1"));
    EXPECT_EQ(strip->cameraSubtitle()->text(), QStringLiteral("Shown as the look's camera"));
    const bool audio = fixture.recorder->options.systemAudio;
    strip->systemAudioToggle()->click();
    EXPECT_EQ(fixture.recorder->options.systemAudio, !audio);
}

// A long device name is cut to its row, whole in the tooltip and the spoken name, and never runs
// under the row's switch.
TEST(HubHomeTest, ALongMicrophoneNameIsCutToItsRow) {
    HubHomeFixture fixture;
    const QString name = QStringLiteral("Monitor of Built-in Audio Analog Stereo (USB headset dock)");
    fixture.devices.microphones.push_back({QStringLiteral("mic-3"), name});
    fixture.open();
    fixture.recorder->options.microphoneID = QStringLiteral("mic-3");
    emit fixture.hub().capture()->changed();
    HubCaptureStrip* strip = fixture.view().homePage()->captureStrip();
    VButton* menu = strip->microphoneMenuButton();
    EXPECT_TRUE(menu->text().endsWith(QChar(0x2026))) << menu->text().toStdString();
    EXPECT_EQ(menu->toolTip(), name);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Microphone: ") + name);
    QWidget* card = menu->parentWidget();
    QTRY_VERIFY(menu->isVisible() && strip->microphoneToggle()->isVisible());
    const QRect button(menu->mapTo(card, QPoint(0, 0)), menu->size());
    QWidget* controls = strip->microphoneToggle()->parentWidget();
    const QRect trailing(controls->mapTo(card, QPoint(0, 0)), controls->size());
    EXPECT_LT(button.right(), trailing.left());
    // A short name is shown whole, with no tooltip.
    fixture.recorder->options.microphoneID = QStringLiteral("mic-2");
    emit fixture.hub().capture()->changed();
    EXPECT_EQ(menu->text(), QStringLiteral("Headset"));
    EXPECT_TRUE(menu->toolTip().isEmpty());
}

// The hours left are those of a take at the recorder's frame rate: 60 fps needs 6 GB an hour,
// less than that 3.6 GB, so the same free space lasts 0.6 times as long at 60.
TEST(HubHomeTest, TheStorageLineCountsHoursAtTheRecordersFrameRate) {
    HubHomeFixture fixture;
    fixture.open();
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().storage().has_value(); }));
    // Measures twice at `frameRate`, so a measurement still running from before cannot answer.
    const auto hoursAt = [&](int frameRate) {
        fixture.recorder->options.frameRate = frameRate;
        for (int round = 0; round < 2; ++round) {
            bool measured = false;
            const auto connection = QObject::connect(&fixture.hub(), &HubModel::storageChanged, [&] { measured = true; });
            fixture.hub().refresh();
            EXPECT_TRUE(waitUntil([&] { return measured; }));
            QObject::disconnect(connection);
        }
        return fixture.hub().storage()->detail.section(u'\n', 1).section(u' ', 0, 0).toDouble();
    };
    const double at60 = hoursAt(60);
    const double at30 = hoursAt(30);
    if (at30 < 2) GTEST_SKIP() << "too little free space to compare";
    EXPECT_NEAR(at60 / at30, 0.6, 0.1) << at60 << " h at 60 fps, " << at30 << " h at 30 fps";
}

TEST(HubHomeTest, TypesLooksAndRecentFollowTheirModels) {
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Short clip"), .vertical = true});
    fixture.makeProject({.name = QStringLiteral("Guide take"), .guideSteps = 3});
    fixture.open();
    HubHomePage* home = fixture.view().homePage();
    ASSERT_TRUE(waitUntil([&] { return home->recentCards().size() == 2; }));

    // One card per type and the new type card; the selected one follows the Hub.
    const QList<ProjectTypeCard*> cards = home->typeCards();
    ASSERT_EQ(cards.size(), int(fixture.hub().types().size()));
    ASSERT_TRUE(home->newTypeCard());
    fixture.hub().ask()->setSelectedTypeID(cards[2]->type().id);
    for (ProjectTypeCard* card : home->typeCards())
        EXPECT_EQ(card->isSelected(), card == cards[2]) << card->type().id.toStdString();
    fixture.hub().ask()->setSelectedTypeID(QStringLiteral("no such type"));
    for (ProjectTypeCard* card : home->typeCards())
        EXPECT_FALSE(card->isSelected());

    // Record on a card gives the take its type and its preset's look.
    ProjectTypeCard* first = home->typeCards().front();
    first->recordButton()->click();
    EXPECT_EQ(fixture.hudOpened, 1);
    EXPECT_EQ(fixture.recorder->projectTypeID, first->type().id);
    EXPECT_EQ(fixture.recorder->presetID, first->type().presetID);

    // The menu lists every type, a divider and New project type….
    std::unique_ptr<QMenu> menu(home->makeTypesMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), int(fixture.hub().types().size()) + 2);
    EXPECT_TRUE(menu->actions().front()->text().endsWith(QStringLiteral(" (built-in)")));
    EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("New project type…"));

    // A look card makes its look the next take's; the current one is selected.
    ASSERT_TRUE(waitUntil([&] { return home->looks()->cards().size() == int(PresetStore::builtInPresets().size()); }));
    LookCard* other = home->looks()->cards().back();
    other->click();
    EXPECT_EQ(fixture.recorder->presetID, other->preset().id);
    ASSERT_TRUE(waitUntil([&] {
        const QList<LookCard*> looks = home->looks()->cards();
        return !looks.isEmpty() && looks.back()->isSelected() && !looks.front()->isSelected();
    }));
    // A built-in look's menu has no Delete, and the default look's greys out making it the default.
    for (LookCard* look : home->looks()->cards()) {
        std::unique_ptr<QMenu> items(look->makeMenu(nullptr));
        EXPECT_EQ(items->actions().size(), 3);
        EXPECT_EQ(items->actions().front()->isEnabled(), !look->isDefault());
    }

    // The recent filters: clips only the vertical take, guides only the guided one.
    fixture.hub().setRecentFilter(HubModel::RecentFilter::clips);
    ASSERT_TRUE(waitUntil([&] { return home->recentCards().size() == 1; }));
    EXPECT_EQ(home->recentCards().front()->accessibleName(), QStringLiteral("Short clip"));
    QDir(fixture.projects()).removeRecursively();
    QDir().mkpath(fixture.projects());
    fixture.makeProject({.name = QStringLiteral("Wide take")});
    listNow(fixture.hub().library());
    ASSERT_TRUE(waitUntil([&] { return home->recentLine() != nullptr; }));
    EXPECT_EQ(home->recentLine()->text(), QStringLiteral("Nothing Clips yet."));
}

TEST(HubHomeTest, RecentShowsTheEmptyAndUnavailableLibraries) {
    {
        HubHomeFixture fixture;
        fixture.open();
        QWidget* body = fixture.view().homePage()->recentBody();
        ASSERT_TRUE(waitUntil([&] { return body->findChild<LibraryEmptyView*>() != nullptr; }));
        fixture.hub().setRecentFilter(HubModel::RecentFilter::guides);
        EXPECT_TRUE(body->findChild<LibraryEmptyView*>()); // under every filter
    }
    {
        HubHomeFixture fixture;
        fixture.makeBroken(QStringLiteral("Damaged"), QByteArray("nope"));
        fixture.open();
        // Only unreadable projects: not empty, so the line names the filter.
        ASSERT_TRUE(waitUntil([&] { return fixture.view().homePage()->recentLine() != nullptr; }));
        EXPECT_EQ(fixture.view().homePage()->recentLine()->text(), QStringLiteral("Nothing All yet."));
    }
    {
        HubHomeFixture fixture;
        qputenv("VISTREL_PROJECTS", fixture.temp.filePath(QStringLiteral("Unplugged drive/Vistrel")).toUtf8());
        fixture.open();
        QWidget* body = fixture.view().homePage()->recentBody();
        ASSERT_TRUE(waitUntil([&] { return body->findChild<LibraryUnavailableView*>() != nullptr; }));
        EXPECT_FALSE(body->findChild<LibraryEmptyView*>());
        EXPECT_FALSE(fixture.view().homePage()->hero()->isHidden()); // the rest of the page still works
    }
}

TEST(HubHomeTest, TheSearchShowsOnlyItsResults) {
    HubHomeFixture fixture;
    for (const char* name : {"Alpha one", "Alpha two", "Alpha three", "Alpha four", "Alpha five", "Beta"})
        fixture.makeProject({.name = QString::fromLatin1(name)});
    fixture.open();
    HubHomePage* home = fixture.view().homePage();
    typeSearch(fixture.view(), QStringLiteral("alpha"));
    HubSearchResults* results = home->searchResults();
    EXPECT_EQ(fixture.hub().page(), HubModel::Page::hub);
    EXPECT_TRUE(home->findChild<QWidget*>(QStringLiteral("hub.home"))->isHidden());
    // Cards come a few a turn.
    EXPECT_TRUE(waitUntil([&] { return results->projectCards().size() == 5; }));
    EXPECT_EQ(results->projectsHeader()->findChildren<VLabel*>().size(), 2);

    // A look matches by its shown name, ignoring case; nothing matched shows the line and no
    // scripts or looks.
    const RecordingPreset look = PresetStore::builtInPresets().back();
    typeSearch(fixture.view(), look.displayName().toUpper());
    ASSERT_FALSE(results->lookCards().isEmpty());
    EXPECT_EQ(results->lookCards().front()->preset().id, look.id);
    typeSearch(fixture.view(), QStringLiteral("zzz"));
    ASSERT_TRUE(results->noProjectsLine());
    EXPECT_EQ(results->noProjectsLine()->text(), QStringLiteral("No projects match “zzz”."));
    EXPECT_FALSE(results->scriptsSection());
    EXPECT_FALSE(results->looksSection());
    fixture.view().searchField()->lineEdit()->clear();
    EXPECT_FALSE(home->findChild<QWidget*>(QStringLiteral("hub.home"))->isHidden());
    EXPECT_TRUE(results->isHidden());
}

TEST(HubHomeTest, TypingHoldsTheCardsOfTheSearchAboutToBeReplaced) {
    HubHomeFixture fixture;
    for (int i = 0; i < HubSearchResults::kCardsPerTurn * 3; ++i)
        fixture.makeProject({.name = QStringLiteral("Alpha %1").arg(i)});
    fixture.open();
    HubModel& hub = fixture.hub();
    HubSearchResults* results = fixture.view().homePage()->searchResults();
    const auto turns = [](int count) {
        for (int i = 0; i < count; ++i) QCoreApplication::processEvents();
    };

    // A key in the field holds the lists until the typing pauses; then the search is the text
    // (one that matches nothing, so every card after it is new).
    QLineEdit* field = fixture.view().searchField()->lineEdit();
    QTest::keyClicks(field, QStringLiteral("zz"));
    EXPECT_TRUE(hub.typing());
    EXPECT_TRUE(hub.search().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return hub.search() == QStringLiteral("zz"); }));
    EXPECT_FALSE(hub.typing());

    // The first cards come at once; while the user types no more are made for the old search.
    hub.setSearch(QStringLiteral("alpha"));
    ASSERT_EQ(results->projectCards().size(), HubSearchResults::kCardsPerTurn);
    hub.setTyping(true);
    turns(20);
    EXPECT_EQ(results->projectCards().size(), HubSearchResults::kCardsPerTurn);
    // Typing that ends on the same search goes on where it stopped.
    hub.setTyping(false);
    EXPECT_TRUE(waitUntil([&] { return results->projectCards().size() == HubSearchResults::kCardsPerTurn * 3; }));
}

// The looks sit below the fold: the row is made once the Hub is first painted, with every look.
TEST(HubHomeTest, TheLooksRowIsMadeOnceTheHubIsFirstPainted) {
    HubHomeFixture fixture;
    fixture.make();
    HubHomePage* home = fixture.view().homePage();
    EXPECT_EQ(home->findChild<LooksRow*>(), nullptr);
    fixture.window->show();
    EXPECT_EQ(home->findChild<LooksRow*>(), nullptr) << "made before the first paint";
    fixture.window->grab();
    ASSERT_TRUE(waitUntil([home] { return home->findChild<LooksRow*>() != nullptr; }));
    EXPECT_EQ(home->findChild<LooksRow*>(), home->looks());
    EXPECT_EQ(home->looks()->cards().size(), int(PresetStore::builtInPresets().size()));
}

TEST(HubHomeTest, TheTypeEditorCreatesEditsDuplicatesAndDeletes) {
    HubHomeFixture fixture;
    fixture.open();
    HubModel& hub = fixture.hub();
    ProjectTypeEditor* editor = fixture.view().typeEditor();
    const size_t builtIn = hub.types().size();

    // A new type: a blank name cannot be created, Return included.
    ASSERT_TRUE(fixture.view().homePage()->newTypeCard());
    static_cast<QAbstractButton*>(fixture.view().homePage()->newTypeCard())->click();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isNew());
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("Create"));
    editor->nameField()->setText(QStringLiteral(" \t "));
    emit editor->nameField()->textEdited(editor->nameField()->text());
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    QTest::keyClick(editor->nameField(), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(hub.types().size(), builtIn);

    // Named, with a second format, a length limit and a preset: created and closed.
    editor->nameField()->setText(QStringLiteral("Release notes"));
    emit editor->nameField()->textEdited(editor->nameField()->text());
    editor->extraBox(Output::square)->click();
    editor->limitToggle()->click();
    EXPECT_FALSE(editor->limitStepper()->isHidden());
    EXPECT_EQ(editor->limitStepper()->value(), 60);
    editor->limitStepper()->setValue(5);
    editor->limitStepper()->stepDown();
    EXPECT_EQ(editor->limitStepper()->value(), 5);
    const QString presetID = PresetStore::builtInPresets().back().id;
    QComboBox* presets = editor->presetPicker();
    presets->setCurrentIndex(presets->findData(presetID));
    emit presets->activated(presets->currentIndex());
    editor->saveButton()->click();
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(hub.types().size(), builtIn + 1);
    const ProjectType made = hub.types().back();
    EXPECT_EQ(made.name, QStringLiteral("Release notes"));
    EXPECT_EQ(made.outputs, (std::vector{Output::landscape, Output::square}));
    EXPECT_EQ(made.maxDuration, 5);
    EXPECT_EQ(made.presetID, presetID);

    // Editing it: Save keeps the id, the menu lists it by name.
    hub.setEditingType(made);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("Save"));
    EXPECT_FALSE(editor->deleteButton()->isHidden());
    QComboBox* main = editor->mainFormatPicker();
    main->setCurrentIndex(main->findText(QStringLiteral("9:16")));
    emit main->activated(main->currentIndex());
    editor->saveButton()->click();
    ASSERT_TRUE(hub.type(made.id));
    EXPECT_EQ(hub.type(made.id)->outputs, (std::vector{Output::vertical, Output::square}));

    // A built-in type is read-only; Return (pressed with its form disabled, so no field takes
    // it) duplicates it and the sheet edits the copy.
    hub.setEditingType(hub.types().front());
    EXPECT_FALSE(editor->nameField()->isEnabled());
    EXPECT_TRUE(editor->deleteButton()->isHidden());
    EXPECT_FALSE(editor->duplicateButton()->isHidden());
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->workingCopy().builtIn);
    EXPECT_TRUE(editor->nameField()->isEnabled());
    EXPECT_EQ(hub.types().size(), builtIn + 2);

    // Delete closes at once and removes it.
    const QString copy = editor->workingCopy().id;
    editor->deleteButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(hub.type(copy));
    EXPECT_EQ(hub.types().size(), builtIn + 1);
    // The home page lists the new type after the next turn.
    ASSERT_TRUE(waitUntil([&] { return fixture.view().homePage()->typeCards().size() == int(builtIn + 1); }));
}

TEST(HubHomeTest, SearchResultsShowWhatWasSaidAndMakeOnlyTheCardsInView) {
    HubHomeFixture fixture;
    for (int i = 0; i < 160; ++i)
        fixture.makeProject({.name = QStringLiteral("Alpha %1").arg(i)});
    fixture.makeProject({.name = QStringLiteral("Team call"), .spoken = QStringLiteral("we open the invoice page and pay")});
    fixture.open();
    LibrarySearch& search = fixture.hub().library().search();
    search.organizer().setRestMilliseconds(0); // a large library: the organiser's pace is not tested here
    ASSERT_TRUE(waitUntil([&] { return search.version() > 0 && search.waiting() == 0; }));
    HubSearchResults* results = fixture.view().homePage()->searchResults();

    // While another page shows, the home page's results make nothing; they follow when it shows.
    fixture.hub().setPage(HubModel::Page::projects);
    typeSearch(fixture.view(), QStringLiteral("invoice"));
    EXPECT_TRUE(results->projectCards().isEmpty());
    fixture.hub().setPage(HubModel::Page::hub);
    ASSERT_TRUE(waitUntil([&] { return results->projectCards().size() == 1; }));
    // The card says where inside the project the word was found.
    // (or in the summary made of it, which outranks speech).
    const QString reason = results->projectCards().front()->searchReason();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Said: ")) || reason.startsWith(QStringLiteral("Summary: "))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("invoice"))) << reason.toStdString();

    // 160 matches: the rows in view and a screen more are made, the rest as the results scroll
    // towards them.
    typeSearch(fixture.view(), QStringLiteral("alpha"));
    ASSERT_TRUE(waitUntil([&] { return results->projectCards().size() >= HubSearchResults::kCardBatch; }));
    for (int turn = 0; turn < 100; ++turn)
        QCoreApplication::processEvents();
    HubHomePage* home = fixture.view().homePage();
    // No batch beyond the first was made once the cards before it already reached a screen
    // below the view (the page measures the cards just added, not the scroll range of a turn ago).
    const QList<ProjectCard*> made = results->projectCards();
    ASSERT_LT(made.size(), 160);
    if (made.size() > HubSearchResults::kCardBatch) {
        ProjectCard* lastBefore = made[made.size() - HubSearchResults::kCardBatch - 1];
        const int bottom = lastBefore->mapTo(home->widget(), QPoint(0, lastBefore->height())).y();
        EXPECT_LE(bottom, 2 * home->viewport()->height()) << made.size() << " cards";
    }
    EXPECT_TRUE(results->projectCards().front()->searchReason().isEmpty()); // a title match says nothing more
    EXPECT_TRUE(waitUntil([&] {
        home->verticalScrollBar()->setValue(home->verticalScrollBar()->maximum());
        return results->projectCards().size() == 160;
    })) << results->projectCards().size() << " cards, scroll " << home->verticalScrollBar()->value() << " of "
        << home->verticalScrollBar()->maximum() << ", viewport " << home->viewport()->height();
    // A card shown for one search is the same card for the next that still shows it.
    ProjectCard* first = results->projectCards().front();
    ASSERT_EQ(first->item()->project.name, QStringLiteral("Alpha 159")); // the newest of equal matches
    typeSearch(fixture.view(), QStringLiteral("alpha 159"));
    ASSERT_TRUE(waitUntil([&] { return !results->projectCards().isEmpty(); }));
    EXPECT_EQ(results->projectCards().front(), first);
}

TEST(HubHomeTest, TheScriptsPageListsSearchesRunsAndTrashesScripts) {
    HubHomeFixture fixture;
    const QString folder = QDir(fixture.projects()).filePath(QStringLiteral("Scripts"));
    QDir().mkpath(folder);
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("demo.json"), R"({"name": "Intro", "steps": [{"wait": 1}]})");
    write(QStringLiteral("walk.json"), R"({"name": "Demo walkthrough", "steps": [{"wait": 1}, {"type": "hi"}]})");
    write(QStringLiteral("broken.json"), R"({"steps": "no"})");
    fixture.open();
    fixture.hub().setPage(HubModel::Page::scripts);
    ScriptsPage* page = fixture.view().scriptsPage();
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 3; }));
    // The sidebar counts every script file, the broken one too.
    HubNavRow* scriptsRow = fixture.view().sidebar()->row(HubModel::Page::scripts);
    EXPECT_EQ(scriptsRow->count(), 3);

    // The broken script says why and cannot run.
    for (ScriptRow* row : page->rows())
        EXPECT_EQ(row->runButton()->isEnabled(), row->entry().fileName != QStringLiteral("broken.json"));

    // The search looks at the title, not the file's name.
    typeSearch(fixture.view(), QStringLiteral("DEMO"));
    ASSERT_EQ(page->rows().size(), 1);
    EXPECT_EQ(page->rows().front()->entry().title(), QStringLiteral("Demo walkthrough"));
    page->rows().front()->runButton()->click();
    ASSERT_EQ(fixture.scriptsRun.size(), 1u);
    EXPECT_EQ(fixture.scriptsRun.front().steps.size(), 2u);
    typeSearch(fixture.view(), QStringLiteral("zzz"));
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_EQ(page->emptyLine()->text(), QStringLiteral("No recording scripts match “zzz”."));
    fixture.view().searchField()->lineEdit()->clear();

    // New recording script writes an example and opens it; Move to Trash takes a row away.
    page->createRecordingScript();
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 4; }));
    ASSERT_EQ(fixture.openedFiles.size(), 1);
    EXPECT_TRUE(fixture.openedFiles.front().endsWith(QStringLiteral("/Scripts/script.json")));
    ScriptRow* intro = nullptr;
    for (ScriptRow* row : page->rows())
        if (row->entry().title() == QStringLiteral("Intro")) intro = row;
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->findChild<VLabel*>(QStringLiteral("hub.script.detail"))->text(), QStringLiteral("demo.json · 1 step"));
    std::unique_ptr<QMenu> menu(intro->makeMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), 4); // edit, show, a divider, trash
    menu->actions().back()->trigger();
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 3; }));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("demo.json"))));
    EXPECT_EQ(scriptsRow->count(), 3);
}

// The teleprompter's scripts as the shell hands them to the Hub, with what the Hub asked of it.
class FakeNotesScripts : public NotesScripts {
public:
    std::vector<Entry> entries;
    QString current;
    QStringList calls;

    std::vector<Entry> scripts() const override { return entries; }
    QString currentFile() const override { return current; }
    void open(const QString& url) override {
        calls << QStringLiteral("open ") + url;
        current = url;
        emit changed();
    }
    void create() override {
        calls << QStringLiteral("create");
        entries.push_back({QStringLiteral("/notes/notes-2.md"), QStringLiteral("Untitled")});
        current = entries.back().url;
        emit changed();
    }
    void moveToTrash(const QString& url) override {
        calls << QStringLiteral("trash ") + url;
        std::erase_if(entries, [&](const Entry& entry) { return entry.url == url; });
        emit changed();
    }
};

TEST(HubHomeTest, TheScriptsPageAndTheSearchListTheTeleprompterScriptsToOpenThere) {
    HubHomeFixture fixture;
    FakeNotesScripts notes;
    notes.entries = {{QStringLiteral("/notes/notes.md"), QStringLiteral("Intro")},
                     {QStringLiteral("/notes/demo.md"), QStringLiteral("Launch notes")},
                     {QStringLiteral("/notes/notes-1.md"), QStringLiteral("Demo walkthrough")}};
    notes.current = QStringLiteral("/notes/notes.md");
    fixture.make();
    fixture.hub().setNotesScripts(&notes);
    fixture.window->show();
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().library().loaded(); }, 60000));
    fixture.hub().setPage(HubModel::Page::scripts);
    ScriptsPage* page = fixture.view().scriptsPage();
    const auto titles = [&] {
        QStringList shown;
        for (NotesScriptRow* row : page->notesRows()) shown << row->entry().title;
        return shown;
    };
    ASSERT_EQ(titles(), (QStringList{QStringLiteral("Intro"), QStringLiteral("Launch notes"), QStringLiteral("Demo walkthrough")}));
    // The sidebar counts them with the recording scripts (none here).
    EXPECT_TRUE(waitUntil([&] { return fixture.view().sidebar()->row(HubModel::Page::scripts)->count() == 3; }));
    // The script the teleprompter shows is drawn selected and says so.
    NotesScriptRow* intro = page->notesRows().front();
    EXPECT_TRUE(intro->look().selected);
    EXPECT_FALSE(page->notesRows().at(1)->look().selected);
    EXPECT_EQ(intro->findChild<VLabel*>(QStringLiteral("hub.script.detail"))->text(),
              QStringLiteral("notes.md · in the teleprompter"));
    EXPECT_EQ(page->notesRows().at(1)->findChild<VLabel*>(QStringLiteral("hub.script.detail"))->text(),
              QStringLiteral("demo.md"));
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.window->grab().toImage().save(hubScreenshotFolder() + QStringLiteral("/scripts-page.png")));

    // The search reads titles, not file names: DEMO keeps the walkthrough and drops demo.md.
    typeSearch(fixture.view(), QStringLiteral("DEMO"));
    ASSERT_EQ(titles(), QStringList{QStringLiteral("Demo walkthrough")});
    page->notesRows().front()->openButton()->click();
    EXPECT_EQ(notes.calls, QStringList{QStringLiteral("open /notes/notes-1.md")});
    ASSERT_TRUE(waitUntil([&] { return !page->notesRows().isEmpty() && page->notesRows().front()->look().selected; }));
    typeSearch(fixture.view(), QStringLiteral("zzz"));
    EXPECT_TRUE(page->notesRows().isEmpty());
    EXPECT_EQ(page->notesEmptyLine()->text(), QStringLiteral("No scripts match “zzz”."));
    fixture.view().searchField()->lineEdit()->clear();

    // New script starts one in the teleprompter; Move to Trash takes its row away.
    page->findChild<VButton*>(QStringLiteral("hub.scripts.new"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->notesRows().size() == 4; }));
    std::unique_ptr<QMenu> menu(page->notesRows().at(1)->makeMenu(nullptr));
    QStringList items;
    for (QAction* action : menu->actions()) items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Show in File Manager"), QStringLiteral("Move to Trash")}));
    menu->actions().front()->trigger();
    EXPECT_EQ(fixture.openedFiles, QStringList{QStringLiteral("/notes/demo.md")});
    menu->actions().back()->trigger();
    ASSERT_TRUE(waitUntil([&] { return page->notesRows().size() == 3; }));
    EXPECT_EQ(notes.calls.mid(1), (QStringList{QStringLiteral("create"), QStringLiteral("trash /notes/demo.md")}));
    EXPECT_EQ(fixture.view().sidebar()->row(HubModel::Page::scripts)->count(), 3);

    // The home page's search lists them under Scripts, the recording scripts keep their section.
    fixture.hub().setPage(HubModel::Page::hub);
    typeSearch(fixture.view(), QStringLiteral("walkthrough"));
    HubSearchResults* results = fixture.view().homePage()->searchResults();
    ASSERT_TRUE(waitUntil([&] { return results->notesScriptRows().size() == 1; }));
    EXPECT_EQ(results->notesScriptRows().front()->entry().title, QStringLiteral("Demo walkthrough"));
    EXPECT_FALSE(results->scriptsSection()) << "no recording script matches";
    results->notesScriptRows().front()->openButton()->click();
    EXPECT_EQ(notes.calls.back(), QStringLiteral("open /notes/notes-1.md"));
    fixture.view().searchField()->lineEdit()->clear();
}

TEST(HubHomeTest, APageMadeOnItsFirstVisitReadsItsFolderAsAVisitDoes) {
    HubHomeFixture fixture;
    fixture.open();
    // The Hub opens with its home page alone; the others wait for their first visit.
    EXPECT_EQ(fixture.view().findChild<ScriptsPage*>(), nullptr);
    EXPECT_EQ(fixture.view().findChild<ProjectsPage*>(), nullptr);
    EXPECT_EQ(fixture.view().findChild<PresetsPage*>(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().scripts().loaded(); }));

    // A script written after the Hub listed the folder is on the page at its first visit.
    const QString folder = QDir(fixture.projects()).filePath(QStringLiteral("Scripts"));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("late.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "Late", "steps": [{"wait": 1}]})");
    file.close();
    fixture.hub().setPage(HubModel::Page::scripts);
    ScriptsPage* page = fixture.view().findChild<ScriptsPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(fixture.view().currentPage(), page);
    ASSERT_TRUE(waitUntil([&] { return page->rows().size() == 1; }));
    EXPECT_EQ(page->rows().front()->entry().title(), QStringLiteral("Late"));
    // Going back and forth keeps the one page.
    fixture.hub().setPage(HubModel::Page::hub);
    fixture.hub().setPage(HubModel::Page::scripts);
    EXPECT_EQ(fixture.view().findChildren<ScriptsPage*>().size(), 1);
    EXPECT_EQ(fixture.view().scriptsPage(), page);
}

TEST(HubHomeTest, ThePresetsTeamAndTrashPagesShowWhatTheyHave) {
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Kept")});
    fixture.open();
    fixture.hub().setPage(HubModel::Page::presets);
    PresetsPage* presets = fixture.view().presetsPage();
    PresetsSettings* pane = presets->pane();
    const int builtInLooks = int(PresetStore::builtInPresets().size());
    // The page is the presets pane: the default picker, its buttons and the grid of tiles.
    ASSERT_TRUE(waitUntil([&] { return pane->grid()->tiles().size() == builtInLooks; }));
    EXPECT_EQ(pane->grid()->headers(), QStringList{QStringLiteral("Built-in")});
    EXPECT_EQ(pane->grid()->activeID(), std::optional(fixture.hub().presets().defaultID()));
    HubNavRow* presetsRow = fixture.view().sidebar()->row(HubModel::Page::presets);
    EXPECT_EQ(presetsRow->count(), builtInLooks);
    pane->findChild<QAbstractButton*>(QStringLiteral("settings.presets.showFolder"))->click();
    EXPECT_EQ(fixture.openedFiles, QStringList{ProjectStore::supportFolder()});
    fixture.openedFiles.clear();

    // Importing two files where one is no preset keeps the good one and names the other; the
    // default and the next take's look stay as they were.
    const QString defaultBefore = fixture.hub().presets().defaultID();
    const QString takeBefore = fixture.recorder->presetID;
    const QString good = fixture.temp.filePath(QStringLiteral("mine.vistrelpreset"));
    RecordingPreset mine = PresetStore::builtInPresets().front();
    mine.id = QStringLiteral("mine");
    mine.name = QStringLiteral("My look");
    mine.builtIn = false;
    PresetStore::exportPreset(mine, good);
    const QString bad = fixture.temp.filePath(QStringLiteral("junk.vistrelpreset"));
    QFile junk(bad);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not json");
    junk.close();
    fixture.presetFilesToImport = {good, bad};
    pane->findChild<QAbstractButton*>(QStringLiteral("settings.presets.import"))->click();
    ASSERT_TRUE(waitUntil([&] { return pane->grid()->tiles().size() == builtInLooks + 1; }));
    EXPECT_EQ(pane->grid()->headers(), (QStringList{QStringLiteral("Built-in"), QStringLiteral("Your presets")}));
    EXPECT_TRUE(pane->errorText().startsWith(QStringLiteral("Couldn't import junk.vistrelpreset: ")));
    EXPECT_EQ(fixture.hub().presets().defaultID(), defaultBefore);
    EXPECT_EQ(fixture.recorder->presetID, takeBefore);
    EXPECT_EQ(presetsRow->count(), builtInLooks + 1);

    // A click on a tile makes it the default, and the picker follows.
    const QString ownID = fixture.hub().presets().customPresets().front().id;
    PresetTile* own = pane->grid()->tile(ownID);
    ASSERT_TRUE(own);
    QTest::mouseClick(own, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return fixture.hub().presets().defaultID() == ownID; }));
    EXPECT_EQ(pane->defaultPicker()->currentData().toString(), ownID);
    EXPECT_EQ(pane->grid()->activeID(), std::optional(ownID));

    // The user's own preset can be deleted from its tile's menu.
    std::unique_ptr<QMenu> menu(pane->grid()->tile(ownID)->makeMenu(nullptr));
    EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("Delete"));
    menu->actions().back()->trigger();
    ASSERT_TRUE(waitUntil([&] { return pane->grid()->tiles().size() == builtInLooks; }));
    EXPECT_EQ(presetsRow->count(), builtInLooks);

    fixture.hub().setPage(HubModel::Page::team);
    const auto* signedOut = fixture.view().teamPage()->findChild<VLabel*>(QStringLiteral("hub.team.signedOut"));
    ASSERT_TRUE(signedOut);
    EXPECT_FALSE(signedOut->text().isEmpty());

    fixture.hub().setPage(HubModel::Page::trash);
    TrashPage* trash = fixture.view().trashPage();
    EXPECT_TRUE(trash->folderLine()->text().startsWith(QStringLiteral("Projects folder: ") + fixture.projects() +
                                                       QStringLiteral(" · ")));
    trash->findChild<QAbstractButton*>(QStringLiteral("hub.trash.showFolder"))->click();
    trash->findChild<QAbstractButton*>(QStringLiteral("hub.trash.open"))->click();
    EXPECT_EQ(fixture.openedFiles, (QStringList{fixture.projects(), TrashPage::trashFolder()}));
}

// The home page in every theme at the Hub's smallest and usual sizes, for review by eye.
TEST(HubHomeTest, Screenshots) {
    HubHomeFixture fixture;
    const QColor colours[][2] = {{"#2B5876", "#4E4376"}, {"#FF5F6D", "#FFC371"}, {"#11998E", "#38EF7D"},
                                 {"#8E2DE2", "#4A00E0"}};
    const QStringList names{"Onboarding walkthrough", "Billing settings", "Export a report", "Invite your team",
                            "Dashboard tour"};
    for (int i = 0; i < names.size(); ++i)
        fixture.makeProject({.name = names[i], .seconds = 30.0 + 40 * i, .guideSteps = i % 2 ? 3 : 0,
                             .thumbnail = std::pair(colours[i % 4][0], colours[i % 4][1])});
    fixture.recorder->options.microphoneID = QStringLiteral("mic-1");
    fixture.open();
    fixture.hub().ask()->setAsk(QStringLiteral("a 2-minute demo of the new billing page with my camera"));
    fixture.hub().ask()->submit();
    // Made at the first paint; the whole page shows it from the first picture on.
    fixture.view().homePage()->looks();
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        for (const QSize size : {HubWindow::kMinimumSize, HubWindow::kDefaultSize}) {
            ThemeContext::fix(fixture.window.get(), theme);
            fixture.window->resize(size);
            for (ProjectCard* card : fixture.view().homePage()->recentCards())
                waitUntil([card] { return !card->thumbnail()->image().isNull(); });
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            // The whole page, as tall as it is, so nothing is hidden below the fold.
            QWidget* page = fixture.view().homePage()->widget();
            const QImage window = fixture.window->grab().toImage();
            const QImage whole = page->grab().toImage();
            const QString stem = hubScreenshotFolder() + QStringLiteral("/home-%1-%2x%3").arg(lookName).arg(size.width()).arg(size.height());
            EXPECT_TRUE(window.save(stem + QStringLiteral(".png")));
            EXPECT_TRUE(whole.save(stem + QStringLiteral("-page.png")));
        }
    }
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// The home page and the Presets page in Japanese, dark and light, at the Hub's smallest size, for
// review by eye: every glyph drawn, nothing clipped.
TEST(HubHomeTest, JapaneseScreenshots) {
    const JapaneseTexts japanese;
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("請求ページのデモ"), .seconds = 95,
                         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    fixture.open();
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(fixture.window.get(), theme);
        fixture.window->resize(HubWindow::kMinimumSize);
        for (const HubModel::Page page : {HubModel::Page::hub, HubModel::Page::presets}) {
            fixture.hub().setPage(page);
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            EXPECT_TRUE(fixture.window->grab().toImage().save(
                hubScreenshotFolder() + QStringLiteral("/ja-%1-%2.png").arg(HubModel::name(page), lookName)));
        }
    }
    EXPECT_EQ(fixture.view().sidebar()->row(HubModel::Page::presets)->accessibleName(), QStringLiteral("プリセット"));
}

// The pages beside the home page and the type editor, dark and light, for review by eye.
// Search results with matches inside the projects (what was said), on the home page and the
// Projects page, for review by eye.
TEST(HubHomeTest, SearchInsideScreenshots) {
    HubHomeFixture fixture;
    const QColor colours[][2] = {{"#2B5876", "#4E4376"}, {"#FF5F6D", "#FFC371"}, {"#11998E", "#38EF7D"},
                                 {"#8E2DE2", "#4A00E0"}};
    const std::pair<const char*, const char*> projects[] = {
        {"Invoice basics", ""},
        {"Weekly support call", "so the customer opens the invoice page and the refund button is greyed out"},
        {"Billing settings", "first we change the plan then download the last invoice as a PDF"},
        {"Dashboard tour", "the chart on the left shows revenue by month"},
        {"Onboarding walkthrough", "invite your team and send every invoice from one place"}};
    int i = 0;
    for (const auto& [name, spoken] : projects) {
        fixture.makeProject({.name = QString::fromUtf8(name), .seconds = 30.0 + 40 * i, .spoken = QString::fromUtf8(spoken),
                             .thumbnail = std::pair(colours[i % 4][0], colours[i % 4][1])});
        ++i;
    }
    fixture.open();
    const auto looks = StudioScreens::looks();
    for (const auto& [lookName, theme] : looks) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(fixture.window.get(), theme);
        for (const HubModel::Page page : {HubModel::Page::hub, HubModel::Page::projects}) {
            fixture.hub().setPage(page);
            typeSearch(fixture.view(), QStringLiteral("invoice"));
            waitUntil([&] {
                return page == HubModel::Page::hub ? fixture.view().homePage()->searchResults()->projectCards().size() == 4
                                                   : fixture.view().projectsPage()->cards().size() == 4;
            });
            for (int turn = 0; turn < 10; ++turn)
                QCoreApplication::processEvents();
            EXPECT_TRUE(fixture.window->grab().toImage().save(
                hubScreenshotFolder() + QStringLiteral("/search-inside-%1-%2.png").arg(HubModel::name(page), lookName)));
            typeSearch(fixture.view(), QString());
        }
    }
}

TEST(HubHomeTest, PageScreenshots) {
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Kept")});
    const QString folder = QDir(fixture.projects()).filePath(QStringLiteral("Scripts"));
    QDir().mkpath(folder);
    const std::pair<const char*, QByteArray> scripts[] = {
        {"billing.json", R"({"name": "Billing walkthrough", "steps": [{"open": "Firefox"}, {"wait": 1}, {"click": "Billing"}]})"},
        {"invite.json", R"({"name": "Invite a teammate", "steps": [{"click": "Invite"}, {"type": "sam@example.com"}]})"},
        {"broken.json", R"({"steps": "no"})"}};
    for (const auto& [name, text] : scripts) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    fixture.open();
    const auto looks = StudioScreens::looks();
    for (const auto& [lookName, theme] : looks) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(fixture.window.get(), theme);
        for (const HubModel::Page page : {HubModel::Page::presets, HubModel::Page::scripts, HubModel::Page::shared,
                                          HubModel::Page::team,
                                          HubModel::Page::trash}) {
            fixture.hub().setPage(page);
            waitUntil([&] { return page != HubModel::Page::scripts || fixture.view().scriptsPage()->rows().size() == 3; });
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            EXPECT_TRUE(fixture.window->grab().toImage().save(
                hubScreenshotFolder() + QStringLiteral("/page-%1-%2.png").arg(HubModel::name(page), lookName)));
        }
        fixture.hub().setPage(HubModel::Page::hub);
        fixture.hub().setSearch(QStringLiteral("i"));
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        EXPECT_TRUE(fixture.window->grab().toImage().save(hubScreenshotFolder() + QStringLiteral("/search-%1.png").arg(lookName)));
        fixture.hub().setSearch(QString());
        ProjectType custom = fixture.hub().types()[2];
        custom.builtIn = false;
        custom.id = QStringLiteral("custom");
        custom.maxDuration = 90;
        fixture.hub().setEditingType(custom);
        ProjectTypeEditor* editor = fixture.view().typeEditor();
        ThemeContext::fix(editor, theme);
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        EXPECT_TRUE(editor->grab().toImage().save(hubScreenshotFolder() + QStringLiteral("/type-editor-%1.png").arg(lookName)));
        fixture.hub().setEditingType(std::nullopt);
    }
}

} // namespace
} // namespace vistrel
