#include "Vistrel/services/HotKeys.h"

#include "Vistrel/platform/KeyNames.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Action = HotKeys::Action;
using Shortcut = HotKeys::Shortcut;
using Chord = FakeHotKeyGrabber::Chord;

constexpr KeyNames::Modifiers kDefaultChord{.control = true, .alt = true, .shift = false, .super = true};
constexpr std::uint32_t kDefaultMask = Shortcut::control | Shortcut::option | Shortcut::command;

struct Fixture {
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeHotKeyGrabber> grabber = std::make_shared<FakeHotKeyGrabber>();
    std::unique_ptr<HotKeys> make() { return std::make_unique<HotKeys>(settings, grabber); }
};

TEST(HotKeysTest, DefaultsTitlesAndLabels) {
    Fixture fixture;
    const auto hotKeys = fixture.make();
    struct Case {
        Action action;
        const char* title;
        const char* label;
    };
    const Case cases[] = {
        {Action::toggleRecording, "Start / stop recording", "Ctrl+Alt+Super+R"},
        {Action::togglePause, "Pause / resume", "Ctrl+Alt+Super+P"},
        {Action::discard, "Discard current take", "Ctrl+Alt+Super+D"},
        {Action::showHUD, "Show / hide the recorder HUD", "Ctrl+Alt+Super+H"},
        {Action::shotDisplay, "Shot of a display", "Ctrl+Alt+Super+3"},
        {Action::shotArea, "Shot of an area", "Ctrl+Alt+Super+4"},
        {Action::shotWindow, "Shot of a window", "Ctrl+Alt+Super+5"},
        {Action::shotScrolling, "Scrolling shot", "Ctrl+Alt+Super+6"},
        {Action::captureText, "Capture text", "Ctrl+Alt+Super+T"},
    };
    std::uint32_t raw = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(HotKeys::actionFromRawValue(raw++), c.action);
        EXPECT_EQ(HotKeys::title(c.action), QString::fromUtf8(c.title));
        EXPECT_EQ(hotKeys->label(c.action), QString::fromUtf8(c.label));
        EXPECT_EQ(HotKeys::defaultShortcut(c.action).modifiers, 0x1900u);
    }
    EXPECT_FALSE(HotKeys::actionFromRawValue(0));
    EXPECT_FALSE(HotKeys::actionFromRawValue(10));
    EXPECT_EQ(HotKeys::settingsKey(Action::captureText), QStringLiteral("hotkey.9"));
}

TEST(HotKeysTest, KeyNamesFollowTheKeyPositionAndTheSharedNames) {
    Fixture fixture;
    const auto hotKeys = fixture.make();
    struct Case {
        std::uint32_t keyCode;
        const char* name;
    };
    const Case cases[] = {
        {49, "Space"}, {96, "F5"},  {0, "A"},   {36, "↩"},  {48, "⇥"},      {51, "⌫"},     {53, "⎋"},
        {117, "⌦"},   {123, "←"},  {124, "→"}, {126, "↑"}, {125, "↓"},     {122, "F1"},   {120, "F2"},
        {99, "F3"},    {118, "F4"}, {97, "F6"}, {98, "F7"}, {100, "F8"},    {101, "F9"},   {109, "F10"},
        {103, "F11"},  {111, "F12"}, {15, "R"}, {29, "0"},  {27, "-"},      {52, "?"},     {65536, "?"},
        {4294967295u, "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(hotKeys->keyName(c.keyCode), QString::fromUtf8(c.name)) << c.keyCode;
    EXPECT_EQ(hotKeys->recordedChord({0, Shortcut::shift | Shortcut::command}), QStringLiteral("⇧⌘A"));
    EXPECT_EQ(hotKeys->recordedChord({65536, kDefaultMask}), QStringLiteral("⌃⌥⌘?"));
}

TEST(HotKeysTest, HotKeyLabelsMatchTheChordsTheInputLogRecords) {
    // The stop filter drops recorded chords equal to a bound label: both must name a key alike,
    // F-keys included.
    Fixture fixture;
    const auto hotKeys = fixture.make();
    hotKeys->set(Shortcut{96, kDefaultMask}, Action::captureText); // F5
    constexpr std::uint32_t kF5 = 0xffc2, kR = 0x72;
    const QSet<QString> labels = hotKeys->boundLabels();
    EXPECT_TRUE(labels.contains(KeyNames::chordText(kDefaultChord, kF5)));
    EXPECT_TRUE(labels.contains(KeyNames::chordText(kDefaultChord, kR)));
    EXPECT_EQ(labels.size(), 9);
}

TEST(HotKeysTest, StoredValuesDecideTheBindingsAtStart) {
    struct Case {
        const char* name;
        std::optional<QByteArray> stored;
        std::optional<Shortcut> expected;
    };
    const Shortcut fallback = HotKeys::defaultShortcut(Action::discard);
    const Case cases[] = {
        {"absent", std::nullopt, fallback},
        {"empty data clears", QByteArray(), std::nullopt},
        {"JSON", R"({"keyCode":40,"modifiers":768})", Shortcut{40, 0x300}},
        {"members in any order", R"({"modifiers":4096, "keyCode":0})", Shortcut{0, 0x1000}},
        {"not JSON", "{keyCode", fallback},
        {"a text member", R"({"keyCode":"40","modifiers":768})", fallback},
        {"a missing member", R"({"keyCode":40})", fallback},
        {"negative", R"({"keyCode":-1,"modifiers":768})", fallback},
        {"fraction", R"({"keyCode":1.5,"modifiers":768})", fallback},
        {"too large", R"({"keyCode":4294967296,"modifiers":768})", fallback},
        {"an array", "[40,768]", fallback},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        if (c.stored) fixture.settings->setData(HotKeys::settingsKey(Action::discard), *c.stored);
        const auto hotKeys = fixture.make();
        EXPECT_EQ(hotKeys->binding(Action::discard), c.expected) << c.name;
        EXPECT_EQ(fixture.settings->data(HotKeys::settingsKey(Action::discard)), c.stored) << c.name << ": unchanged";
    }
}

TEST(HotKeysTest, RebindingClearingAndResettingAreKeptAcrossARestart) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vistrel.conf"));
    auto grabber = std::make_shared<FakeHotKeyGrabber>();
    {
        HotKeys hotKeys(std::make_shared<IniSettingsSuite>(file), grabber);
        int changes = 0;
        QObject::connect(&hotKeys, &HotKeys::bindingsChanged, [&] { ++changes; });
        hotKeys.set(Shortcut{40, Shortcut::shift | Shortcut::command}, Action::togglePause);
        hotKeys.set(std::nullopt, Action::shotWindow);
        hotKeys.set(std::nullopt, Action::discard);
        EXPECT_EQ(changes, 3);
        EXPECT_EQ(hotKeys.label(Action::shotWindow), QStringLiteral("—"));
        EXPECT_EQ(grabber->grabCalls, 0) << "nothing is grabbed before the launch registration";
    }
    {
        auto settings = std::make_shared<IniSettingsSuite>(file);
        EXPECT_EQ(settings->data(HotKeys::settingsKey(Action::shotWindow)), QByteArray()) << "empty data";
        HotKeys hotKeys(settings, grabber);
        EXPECT_EQ(hotKeys.label(Action::togglePause), QStringLiteral("Shift+Super+K"));
        EXPECT_EQ(hotKeys.label(Action::shotWindow), QStringLiteral("—"));
        EXPECT_FALSE(hotKeys.binding(Action::discard));
        hotKeys.resetToDefault({Action::shotWindow, Action::togglePause});
        EXPECT_FALSE(settings->data(HotKeys::settingsKey(Action::shotWindow))) << "the key is removed";
        EXPECT_EQ(hotKeys.label(Action::shotWindow), QStringLiteral("Ctrl+Alt+Super+5"));
        hotKeys.resetToDefault({});
    }
    HotKeys hotKeys(std::make_shared<IniSettingsSuite>(file), grabber);
    EXPECT_EQ(hotKeys.label(Action::togglePause), QStringLiteral("Ctrl+Alt+Super+P"));
    EXPECT_EQ(hotKeys.label(Action::shotWindow), QStringLiteral("Ctrl+Alt+Super+5"));
    EXPECT_EQ(hotKeys.label(Action::discard), QStringLiteral("—"));
}

TEST(HotKeysTest, RefusedBindingsAreConflictsUntilRebound) {
    Fixture fixture;
    fixture.grabber->heldElsewhere.insert({21, kDefaultChord}); // ⌃⌥⌘4, the area shot
    const auto hotKeys = fixture.make();
    int conflictChanges = 0;
    QObject::connect(hotKeys.get(), &HotKeys::conflictsChanged, [&] { ++conflictChanges; });
    hotKeys->registerActions({});
    EXPECT_EQ(hotKeys->conflicts(), std::set<Action>{Action::shotArea});
    EXPECT_EQ(hotKeys->label(Action::shotArea), QStringLiteral("Ctrl+Alt+Super+4")) << "the binding stays";
    EXPECT_EQ(fixture.grabber->grabs.size(), 8u);

    hotKeys->set(Shortcut{21, Shortcut::control | Shortcut::shift}, Action::shotArea);
    EXPECT_TRUE(hotKeys->conflicts().empty());
    EXPECT_EQ(conflictChanges, 2);

    // A chord another action holds is refused too; clearing an action releases its grab.
    hotKeys->set(HotKeys::defaultShortcut(Action::discard), Action::shotWindow);
    EXPECT_EQ(hotKeys->conflicts(), std::set<Action>{Action::shotWindow});
    hotKeys->set(std::nullopt, Action::shotWindow);
    EXPECT_TRUE(hotKeys->conflicts().empty());
    EXPECT_FALSE(fixture.grabber->grabs.contains(static_cast<std::uint32_t>(Action::shotWindow)));
}

// A key is offered as a hint only where pressing it reaches us: not where the desktop binds no
// chords for applications, nor for a binding it refused.
TEST(HotKeysTest, HintsOfferOnlyKeysThatWorkHere) {
    const struct {
        const char* name;
        HotKeyGrabber::Reach reach;
        bool refused;
        QString hint;
    } cases[] = {
        {"grabbed", HotKeyGrabber::Reach::grabbed, false, QStringLiteral("Ctrl+Alt+Super+4")},
        {"bound by the desktop", HotKeyGrabber::Reach::desktopBound, false, QStringLiteral("Ctrl+Alt+Super+4")},
        {"refused", HotKeyGrabber::Reach::grabbed, true, HotKeys::noHint},
        {"no shortcuts for apps", HotKeyGrabber::Reach::none, false, HotKeys::noHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fixture;
        fixture.grabber->desktopReach = c.reach;
        if (c.refused) fixture.grabber->heldElsewhere.insert({21, kDefaultChord});
        const auto hotKeys = fixture.make();
        hotKeys->registerActions({});
        EXPECT_EQ(hotKeys->hint(Action::shotArea), c.hint);
        EXPECT_EQ(hotKeys->label(Action::shotArea), QStringLiteral("Ctrl+Alt+Super+4")) << "Settings shows the binding";
    }
}

TEST(HotKeysTest, PressesRunTheirHandlerLaterOnTheEventLoop) {
    Fixture fixture;
    const auto hotKeys = fixture.make();
    std::vector<QString> ran;
    std::map<Action, HotKeys::Handler> handlers;
    for (const Action action : HotKeys::allActions)
        handlers[action] = [&ran, action] { ran.push_back(HotKeys::title(action)); };
    hotKeys->registerActions(handlers);
    ASSERT_TRUE(fixture.grabber->press({2, kDefaultChord}));
    EXPECT_TRUE(ran.empty()) << "never inside the grabber's event handling";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("Discard current take")});
    hotKeys->fire(42);
    hotKeys->fire(100);
    EXPECT_EQ(ran.size(), 1u) << "ids without a handler do nothing";
}

TEST(HotKeysTest, TemporaryBareKeysTakeIdsFromOneHundredAndReplaceEachOther) {
    Fixture fixture;
    const auto hotKeys = fixture.make();
    std::vector<int> ran;
    fixture.grabber->heldElsewhere.insert({53, {}});
    hotKeys->registerSessionKeys({{36, [&] { ran.push_back(0); }},
                                  {76, [&] { ran.push_back(1); }},
                                  {53, [&] { ran.push_back(2); }},
                                  {99999, [&] { ran.push_back(3); }}});
    std::map<std::uint32_t, Chord> expected{{100, {36, {}}}, {101, {76, {}}}};
    EXPECT_EQ(fixture.grabber->grabs, expected) << "refused keys are skipped and keep their ids";
    fixture.grabber->press({76, {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<int>{1});

    hotKeys->registerSessionKeys({{49, [&] { ran.push_back(4); }}});
    expected = {{100, {49, {}}}};
    EXPECT_EQ(fixture.grabber->grabs, expected);
    hotKeys->fire(101);
    hotKeys->fire(100);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    hotKeys->unregisterSessionKeys();
    EXPECT_TRUE(fixture.grabber->grabs.empty());
    hotKeys->fire(100);
    EXPECT_EQ(ran.size(), 2u);
}

TEST(HotKeysTest, ShortcutsAreRecordedOnlyWithControlAltOrSuper) {
    Fixture fixture;
    const auto hotKeys = fixture.make();
    constexpr std::uint32_t kScanCodeK = 45, kScanCodeF5 = 71; // US layout on evdev key codes
    struct Case {
        std::uint32_t scanCode;
        Qt::KeyboardModifiers modifiers;
        std::optional<Shortcut> expected;
    };
    const Case cases[] = {
        {kScanCodeK, Qt::ShiftModifier | Qt::MetaModifier, Shortcut{40, 0x300}},
        {kScanCodeK, Qt::ControlModifier | Qt::AltModifier, Shortcut{40, 0x1800}},
        {kScanCodeF5, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, Shortcut{96, 0x1900}},
        {kScanCodeK, Qt::ShiftModifier, std::nullopt},
        {kScanCodeK, Qt::NoModifier, std::nullopt},
        {0, Qt::ControlModifier, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hotKeys->shortcutFromKeyPress(c.scanCode, c.modifiers), c.expected) << c.scanCode;
}

} // namespace
} // namespace vistrel
