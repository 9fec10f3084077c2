// The shot settings as stored: defaults on first launch, stored values of the wrong kind read as
// their defaults, and what is written reads back the same.

#include "Vistrel/shots/ShotSettings.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ShotSettingsTest, StoredValuesOfTheWrongKindReadAsTheirDefaults) {
    const ShotSettings defaults;
    EXPECT_EQ(ShotSettings::read(nullptr), defaults);
    EXPECT_EQ(defaults.mode, ShotCaptureMode::area);
    EXPECT_TRUE(defaults.copyToClipboard && defaults.showsCapsule && defaults.shutterSound);

    const struct {
        QString key, value;
        std::function<bool(const ShotSettings&)> holds;
    } cases[] = {
        {ShotSettings::timerKey, QStringLiteral("4"), [](const ShotSettings& s) { return s.timer == ShotSettings::Delay::off; }},
        {ShotSettings::timerKey, QStringLiteral("10"), [](const ShotSettings& s) { return s.timer == ShotSettings::Delay::ten; }},
        {ShotSettings::modeKey, QStringLiteral("Window"), [](const ShotSettings& s) { return s.mode == ShotCaptureMode::area; }},
        {ShotSettings::modeKey, QStringLiteral("window"), [](const ShotSettings& s) { return s.mode == ShotCaptureMode::window; }},
        {ShotSettings::cursorKey, QStringLiteral("yes"), [](const ShotSettings& s) { return !s.showsCursor; }},
        {ShotSettings::copyKey, QStringLiteral("false"), [](const ShotSettings& s) { return !s.copyToClipboard; }},
        {ShotSettings::lookIDKey, QString(), [](const ShotSettings& s) { return !s.lookID; }},
        {ShotSettings::formatKey, QStringLiteral("JPEG"), [](const ShotSettings& s) { return s.format == ShotSettings::Format::png; }},
        {ShotSettings::formatKey, QStringLiteral("jpeg"), [](const ShotSettings& s) { return s.format == ShotSettings::Format::jpeg; }},
    };
    for (const auto& c : cases) {
        InMemorySettingsSuite suite;
        suite.setText(c.key, c.value);
        EXPECT_TRUE(c.holds(ShotSettings::read(&suite))) << c.key.toStdString() << " = " << c.value.toStdString();
    }
}

TEST(ShotSettingsTest, WhatIsWrittenReadsBackAndANoneLookRemovesItsKey) {
    ShotSettings settings;
    settings.photoMode = true;
    settings.mode = ShotCaptureMode::window;
    settings.timer = ShotSettings::Delay::five;
    settings.showsCursor = settings.freeze = settings.showsDesktopIcons = true;
    settings.lookID = QStringLiteral("preset-1");
    settings.showsCapsule = false;
    InMemorySettingsSuite suite;
    settings.write(suite);
    EXPECT_EQ(ShotSettings::read(&suite), settings);
    settings.lookID.reset();
    settings.write(suite);
    EXPECT_FALSE(suite.contains(ShotSettings::lookIDKey));

    std::vector<ShotSettings::Delay> steps{ShotSettings::Delay::off};
    for (int i = 0; i < 4; ++i) steps.push_back(ShotSettings::next(steps.back()));
    EXPECT_EQ(steps, (std::vector<ShotSettings::Delay>{ShotSettings::Delay::off, ShotSettings::Delay::three,
                                                        ShotSettings::Delay::five, ShotSettings::Delay::ten,
                                                        ShotSettings::Delay::off}));
}

} // namespace
} // namespace vistrel
