// Following the voice on a private desktop: six paragraphs spoken by espeak-ng are played into the
// rig's microphone while the teleprompter rehearses with PocketSphinx, and it reaches every
// paragraph in turn; the lag of each behind the start of its speech is printed.

#include "Vistrel/AppBackends.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "Vistrel/teleprompter/VoiceFollower.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/recording/hud/SpokenPhrase.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString runPulse(const DesktopRig& rig, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(rig.environment());
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("pactl failed: %1").arg(QString::fromUtf8(process.readAllStandardError()));
    return {};
}

const QStringList kParagraphs = {
    "Welcome to this short tour of the export panel.",
    "First we open the project and choose a format for the video.",
    "Next we pick the frame rate and the quality of the picture.",
    "Then we give the movie a title and a description.",
    "After that we press the export button and wait a moment.",
    "Finally we share the finished movie with the whole team.",
};

TEST(TeleprompterRigTest, TheNotesFollowSpeechParagraphByParagraph) {
    DesktopRig rig;
    ASSERT_EQ(runPulse(rig, {"load-module", "module-null-sink", "sink_name=voice"}), QString());
    ASSERT_EQ(runPulse(rig, {"load-module", "module-remap-source", "master=voice.monitor", "source_name=voicemic"}),
              QString());
    NotesFolder folder;
    // The paragraphs one after another with a second of silence between; where each begins.
    std::vector<float> speech(16000, 0.0f);
    std::vector<double> starts;
    for (const QString& paragraph : kParagraphs) {
        starts.push_back(double(speech.size()) / 16000);
        const std::vector<float> spoken = hudtest::spokenPhrase(paragraph);
        ASSERT_FALSE(spoken.empty());
        speech.insert(speech.end(), spoken.begin(), spoken.end());
        speech.insert(speech.end(), 16000, 0.0f);
    }
    const QString wave = folder.temp.filePath("script.wav");
    ASSERT_TRUE(hudtest::writeWave(wave, speech));

    OwnWindows ownWindows;
    AppBackends backends(ownWindows, rig.display());
    VoiceFollower follower({.installed = [] { return true; },
                            .devices = &backends.devices(),
                            .microphone = [] { return std::optional<QString>(QStringLiteral("voicemic")); }});
    Teleprompter model(std::make_shared<InMemorySettingsSuite>());
    model.setHooks({.follower = &follower});
    model.setScript(kParagraphs.join("\n\n"));
    model.show();
    model.toggleRehearsal();
    ASSERT_TRUE(model.listening()) << model.voiceNote().value_or(QString()).toStdString();
    paneltest::waitUntil([] { return false; }, 3000); // the recogniser loads

    std::vector<double> reached(kParagraphs.size(), -1);
    QElapsedTimer clock;
    QObject::connect(&model, &Teleprompter::readingChanged, [&] {
        if (model.position() < 0) return;
        for (qsizetype p = 0; p <= model.paragraph() && p < qsizetype(reached.size()); ++p)
            if (reached[size_t(p)] < 0) reached[size_t(p)] = double(clock.elapsed()) / 1000;
    });
    QProcess play;
    play.setProcessEnvironment(rig.environment());
    clock.start();
    play.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), wave});
    const double length = double(speech.size()) / 16000;
    paneltest::waitUntil([&] { return reached.back() >= 0; }, int((length + 8) * 1000));
    // The rest of the last paragraph and the silence after it have nothing left to reach.
    play.kill();
    play.waitForFinished(5000);
    model.hide();

    for (qsizetype p = 0; p < kParagraphs.size(); ++p) {
        const double lag = reached[p] < 0 ? -1 : reached[p] - starts[p];
        std::printf("paragraph %lld: speech from %.2f s, reached at %.2f s, lag %.2f s\n", p + 1, starts[p], reached[p], lag);
        EXPECT_GE(reached[p], 0) << "paragraph " << p + 1 << " was never reached";
    }
    EXPECT_GE(model.paragraph(), 5);
}

} // namespace
} // namespace vistrel
