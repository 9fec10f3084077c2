#include "VistrelCore/inputs/KeyChord.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(KeyChord, ParsesModifiersAndAKeyJoinedByPlus) {
    const auto chord = [](std::uint16_t code, bool command, bool shift, bool option, bool control) {
        return KeyChord{code, command, shift, option, control};
    };
    const struct {
        const char* text;
        std::optional<KeyChord> expected;
    } cases[] = {
        {"Cmd+Shift+S", chord(1, true, true, false, false)},
        {"⌘+⇧+s", chord(1, true, true, false, false)},
        {"ctrl+alt+delete", chord(51, false, false, true, true)},
        {"⌃+⌥+BackSpace", chord(51, false, false, true, true)},
        {"F12", chord(111, false, false, false, false)},
        {"Return", chord(36, false, false, false, false)},
        {"command+option+control+`", chord(50, true, false, true, true)},
        {"cmd++s", chord(1, true, false, false, false)},
        {" cmd +\tshift+ pagedown ", chord(121, true, true, false, false)},
        {"opt+opt+\\", chord(42, false, false, true, false)},
        {"=", chord(24, false, false, false, false)},
        {"⌘S", std::nullopt},
        {"s+cmd", std::nullopt},
        {"+", std::nullopt},
        {"cmd+", std::nullopt},
        {"", std::nullopt},
        {"hyper+k", std::nullopt},
        {"cmd+ +s", std::nullopt},
        {"cmd+shift", std::nullopt},
        {"f13", std::nullopt},
        {"cmd-s", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyChord::parse(QString::fromUtf8(c.text)), c.expected) << c.text;

    EXPECT_EQ(KeyChord::keyCodes().size(), 76);
}
