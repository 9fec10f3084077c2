#include "Render/composition/ClickSoundLane.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vistrel;

namespace {

MediaTime seconds(double value) { return MediaTime::fromSeconds(value).value(); }

ClickSoundLane::Sound sound(const QString& name, double length) {
    return {MediaTrackRef{name, 0}, MediaTimeRange{MediaTime(), seconds(length)}};
}

// Soft clicks of 45 ms and key sounds of 50 ms; `failing` names an effect whose file fails,
// `silent` one whose file has no audio track.
ClickSoundLane::SoundSource sounds(QString failing = {}, QString silent = {}) {
    return [=](const ClickSound::Effect& effect) -> std::optional<ClickSoundLane::Sound> {
        const QString name = ClickSound::fileName(effect);
        if (name == failing) throw std::runtime_error("no file");
        if (name == silent) return std::nullopt;
        return sound(name, name.contains("key") ? 0.05 : 0.045);
    };
}

ClickEvent click(double t, MouseButton button = MouseButton::left) {
    ClickEvent event;
    event.t = t;
    event.button = button;
    return event;
}

KeyEvent typed(double t) {
    KeyEvent key;
    key.t = t;
    key.isTyping = true;
    return key;
}

// Output start times of the sounds on a track, in seconds.
std::vector<double> starts(const Composition& composition, int trackID) {
    std::vector<double> result;
    for (const auto& segment : composition.track(trackID)->segments())
        if (!segment.isEmpty()) result.push_back(segment.outputRange.start.seconds());
    return result;
}

class ClickSoundLaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        project.sourceDuration = 10;
        Look look = project.look();
        look.cursor.clickSound = true;
        project.setLook(look);
    }
    std::vector<int> run(const ClickSoundLane::SoundSource& source = sounds()) {
        return ClickSoundLane::addEffectTracks(composition, project, log, project.timeMap(), seconds(10), warnings,
                                               source);
    }
    Project project{QStringLiteral("Lane")};
    InputLog log;
    Composition composition;
    QStringList warnings;
};

} // namespace

TEST_F(ClickSoundLaneTest, LeftClicksSoundWhenTheLastHasEndedAndBeforeTheEnd) {
    log.clicks = {click(1.06), click(1.0), click(1.05), click(3, MouseButton::right), click(4, MouseButton::other),
                  click(9.98), click(9.95)};
    const auto tracks = run();
    ASSERT_EQ(tracks.size(), 1u); // typing sounds are off
    const std::vector<double> expected{1.0, 1.06, 9.95};
    const auto placed = starts(composition, tracks[0]);
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(placed[i], expected[i], 1e-3);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(ClickSoundLaneTest, KeySoundsFollowTheClickTrackAndFailuresEndTheLaneWithOneWarning) {
    project.audio.typingSounds = true;
    log.keys = {typed(2.0), typed(2.046), typed(2.092)};
    auto tracks = run();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(starts(composition, tracks[1]).size(), 2u); // 2.046 comes before 2.052

    const struct {
        QString failing;
        QString silent;
        std::size_t tracks;
        bool warned;
    } cases[] = {
        {ClickSound::fileName(ClickSound::Effect::click(ClickSoundStyle::soft)), {}, 0, true},
        {ClickSound::fileName(ClickSound::Effect::key(1)), {}, 1, true},
        {{}, ClickSound::fileName(ClickSound::Effect::key(2)), 1, false},
        {{}, ClickSound::fileName(ClickSound::Effect::click(ClickSoundStyle::soft)), 1, false},
    };
    for (const auto& c : cases) {
        composition = Composition();
        warnings.clear();
        tracks = run(sounds(c.failing, c.silent));
        EXPECT_EQ(tracks.size(), c.tracks) << c.failing.toStdString() << c.silent.toStdString();
        EXPECT_EQ(composition.tracks().size(), c.tracks);
        ASSERT_EQ(warnings.size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_EQ(warnings[0], "Click sounds couldn't be added (no file).");
        }
    }

    for (const double volume : {0.0, 0.001}) {
        composition = Composition();
        project.audio.effectsVolume = volume;
        EXPECT_TRUE(run().empty());
        EXPECT_TRUE(composition.tracks().empty());
    }
}
