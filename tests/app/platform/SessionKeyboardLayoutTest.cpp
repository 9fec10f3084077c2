// Keys read from the input devices are named as the user's own layout types them: the session
// names its layout (the XKB_DEFAULT_* variables, GNOME's input sources, KDE's layouts), and a key
// pressed there is logged as that layout's symbol, not as the US key in its place.

#include "Vistrel/platform/linux/libinput/InputPresses.h"
#include "Vistrel/platform/linux/xkb/SessionKeyboardLayout.h"
#include "Vistrel/platform/linux/xkb/XkbKeyboardLayout.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vistrel {
namespace {

using Names = SessionKeyboardLayout::Names;

TEST(SessionKeyboardLayoutTest, TheSessionNamesItsLayoutWhereverItKeepsIt) {
    QProcessEnvironment sway;
    sway.insert(QStringLiteral("XKB_DEFAULT_LAYOUT"), QStringLiteral("fr"));
    sway.insert(QStringLiteral("XKB_DEFAULT_VARIANT"), QStringLiteral("azerty"));
    sway.insert(QStringLiteral("XKB_DEFAULT_OPTIONS"), QStringLiteral("caps:escape"));
    EXPECT_EQ(SessionKeyboardLayout::fromEnvironment(sway), (Names{{}, {}, QStringLiteral("fr"), QStringLiteral("azerty"), QStringLiteral("caps:escape")}));
    QProcessEnvironment variantAlone;
    variantAlone.insert(QStringLiteral("XKB_DEFAULT_VARIANT"), QStringLiteral("dvorak"));
    EXPECT_FALSE(SessionKeyboardLayout::fromEnvironment(variantAlone)) << "a variant names no layout";

    const struct {
        const char* printed;
        std::optional<Names> names;
    } gnome[] = {
        {"[('xkb', 'de+nodeadkeys'), ('xkb', 'us')]", Names{{}, {}, QStringLiteral("de"), QStringLiteral("nodeadkeys"), {}}},
        {"[('ibus', 'anthy'), ('xkb', 'jp')]", Names{{}, {}, QStringLiteral("jp"), {}, {}}},
        {"@a(ss) []", std::nullopt},
    };
    for (const auto& c : gnome) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(SessionKeyboardLayout::fromGnomeSources(QString::fromLatin1(c.printed)), c.names);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* file;
        std::optional<Names> names;
    } kde[] = {
        {"[Layout]\nLayoutList=ru,us\nVariantList=phonetic,\nModel=pc104\nUse=true\n",
         Names{{}, QStringLiteral("pc104"), QStringLiteral("ru"), QStringLiteral("phonetic"), {}}},
        {"[Layout]\nLayoutList=de\nUse=false\n", std::nullopt},
    };
    for (const auto& c : kde) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QStringLiteral("kxkbrc"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        EXPECT_EQ(SessionKeyboardLayout::fromKdeConfig(path), c.names);
    }
    EXPECT_FALSE(SessionKeyboardLayout::fromKdeConfig(folder.filePath(QStringLiteral("none"))));
}

TEST(SessionKeyboardLayoutTest, KeysAreLoggedAsTheLayoutTypesThem) {
    const struct {
        const char* layout;
        const char* variant;
        std::vector<std::uint32_t> codes;
        std::vector<std::uint32_t> logged;
    } cases[] = {
        {"us", "", {KEY_Q, KEY_A, KEY_Z, KEY_Y, KEY_SEMICOLON}, {XKB_KEY_q, XKB_KEY_a, XKB_KEY_z, XKB_KEY_y, XKB_KEY_semicolon}},
        {"fr", "", {KEY_Q, KEY_A, KEY_Z, KEY_SEMICOLON, KEY_1}, {XKB_KEY_a, XKB_KEY_q, XKB_KEY_w, XKB_KEY_m, XKB_KEY_ampersand}},
        {"de", "", {KEY_Y, KEY_Z, KEY_SEMICOLON}, {XKB_KEY_z, XKB_KEY_y, XKB_KEY_odiaeresis}},
        {"us", "dvorak", {KEY_S, KEY_D, KEY_Q}, {XKB_KEY_o, XKB_KEY_e, XKB_KEY_apostrophe}},
        {"ru", "", {KEY_Q, KEY_F}, {XKB_KEY_Cyrillic_shorti, XKB_KEY_Cyrillic_a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.variant);
        const std::unique_ptr<XkbKeyboardLayout> layout =
            XkbKeyboardLayout::fromNames({{}, {}, QString::fromLatin1(c.layout), QString::fromLatin1(c.variant), {}});
        ASSERT_TRUE(layout);
        std::vector<std::uint32_t> logged;
        InputPresses presses([&](std::uint32_t code) { return layout->evdevKeysym(code); }, [] { return QPointF(); },
                             {.keyPressed = [&](const InputEventSource::KeyPress& press) { logged.push_back(press.keysym); }});
        double host = 1;
        for (const std::uint32_t code : c.codes) {
            presses.key(host, code, true);
            presses.key(host + 0.05, code, false);
            host += 0.1;
        }
        EXPECT_EQ(logged, c.logged);
    }
}

} // namespace
} // namespace vistrel
