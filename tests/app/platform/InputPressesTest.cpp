// Presses read from the input devices as the input log takes them: buttons with their click
// counts at the stream's pointer, keys named by the layout with the modifiers held, and what is no
// press (releases, repeats, modifier keys alone, codes of no button or key).

#include "Vistrel/platform/linux/libinput/InputPresses.h"

#include <linux/input-event-codes.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vistrel {
namespace {

struct Recorded {
    std::vector<InputEventSource::ButtonPress> buttons;
    std::vector<InputEventSource::KeyPress> keys;
};

// A layout of a few keys (evdev code → keysym) and a pointer the test moves.
struct PressesFixture {
    Recorded recorded;
    std::optional<QPointF> at = QPointF(100, 50);
    const std::map<std::uint32_t, std::uint32_t> layout{{KEY_A, 'a'}, {KEY_S, 's'}, {KEY_ENTER, 0xff0d}, {KEY_R, 'r'}};
    InputPresses presses{[this](std::uint32_t code) {
                             const auto found = layout.find(code);
                             return found == layout.end() ? 0u : found->second;
                         },
                         [this] { return at; },
                         {.buttonPressed = [this](const auto& press) { recorded.buttons.push_back(press); },
                          .keyPressed = [this](const auto& press) { recorded.keys.push_back(press); },
                          .cursorChanged = {}}};
};

TEST(InputPressesTest, ButtonsCountTheirClicksCloseInTimeAndPlace) {
    PressesFixture f;
    const struct {
        double host;
        std::uint32_t code;
        bool pressed;
        QPointF at;
    } events[] = {
        {1.00, BTN_LEFT, true, {100, 50}},  {1.05, BTN_LEFT, false, {100, 50}}, {1.20, BTN_LEFT, true, {102, 51}},
        {1.60, BTN_LEFT, true, {102, 51}},  // a triple click
        {1.70, BTN_RIGHT, true, {102, 51}}, // another button starts again
        {3.00, BTN_LEFT, true, {102, 51}},  // too late
        {3.10, BTN_LEFT, true, {130, 51}},  // too far
        {3.20, BTN_MIDDLE, true, {130, 51}}, {3.30, BTN_TOUCH, true, {130, 51}}, // a touch is no click
    };
    for (const auto& e : events) {
        f.at = e.at;
        f.presses.button(e.host, e.code, e.pressed);
    }
    std::vector<std::pair<MouseButton, int>> seen;
    for (const auto& press : f.recorded.buttons) seen.emplace_back(press.button, press.clickCount);
    EXPECT_EQ(seen, (std::vector<std::pair<MouseButton, int>>{{MouseButton::left, 1},
                                                               {MouseButton::left, 2},
                                                               {MouseButton::left, 3},
                                                               {MouseButton::right, 1},
                                                               {MouseButton::left, 1},
                                                               {MouseButton::left, 1},
                                                               {MouseButton::other, 1}}));
    EXPECT_EQ(f.recorded.buttons.front().point, QPointF(100, 50));
    EXPECT_DOUBLE_EQ(f.recorded.buttons.front().host, 1.0);

    f.at.reset();
    f.presses.button(9, BTN_LEFT, true);
    EXPECT_EQ(f.recorded.buttons.back().point, QPointF()) << "a press with no pointer known yet";
}

TEST(InputPressesTest, KeysCarryTheModifiersHeldAndNothingElseIsAPress) {
    PressesFixture f;
    const auto key = [&](std::uint32_t code, bool pressed, bool repeat = false) {
        f.presses.key(2.0, code, pressed, repeat);
    };
    key(KEY_A, true);
    key(KEY_A, true, true); // auto-repeat
    key(KEY_A, false);
    key(KEY_LEFTCTRL, true);
    key(KEY_S, true);
    key(KEY_RIGHTALT, true);
    key(KEY_LEFTMETA, true);
    key(KEY_R, true);
    key(KEY_LEFTCTRL, false);
    key(KEY_RIGHTALT, false);
    key(KEY_LEFTMETA, false);
    key(KEY_RIGHTSHIFT, true);
    key(KEY_ENTER, true);
    key(KEY_RIGHTSHIFT, false);
    key(KEY_F24, true); // types nothing in this layout
    std::vector<std::pair<std::uint32_t, KeyNames::Modifiers>> seen;
    for (const auto& press : f.recorded.keys) seen.emplace_back(press.keysym, press.modifiers);
    using M = KeyNames::Modifiers;
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, M>>{
                        {'a', M{}},
                        {'s', M{.control = true}},
                        {'r', M{.control = true, .alt = true, .super = true}},
                        {0xff0d, M{.shift = true}},
                    }));
    EXPECT_EQ(f.presses.modifiers(), M{}) << "every modifier was let go";
}

} // namespace
} // namespace vistrel
