// The voiceover sheet: its lines from the transcript and their times on the edited video, the
// voices and the tip, deleting and resetting lines, and generating: one "AI voiceover" step that
// points the project at a new file, nothing left behind by a failure, and no success claimed
// when the project could no longer be edited by the time the speech was ready.

#include "Vistrel/studio/sheets/VoiceoverSheet.h"

#include "Render/platform/SpeechSynthesizer.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/look/theme/MonoStyle.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/ThemeOptions.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Render/export/Exporter.h"
#include "Render/media/AudioDecoder.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace vistrel {
namespace {

// Speaks every line as a short tone; can hold each line until released, or fail.
class ToneSpeech final : public SpeechSynthesizer {
public:
    std::atomic<bool> hold = false;
    std::atomic<bool> fail = false;
    std::atomic<int> spoken = 0;

    std::vector<Voice> voices() override {
        return {{"tone.en", "Tone", "en-us", VoiceQuality::standard}, {"tone.de", "Ton", "de", VoiceQuality::standard}};
    }
    std::optional<Voice> voice(const QString&) override { return voices().front(); }
    double defaultWordsPerMinute() const override { return 175; }
    double maximumWordsPerMinute() const override { return 450; }
    void speak(const QString&, const std::optional<QString>&, double, const AudioSink& sink) override {
        while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (fail) throw Failure(QStringLiteral("The tone broke."));
        std::vector<float> tone(24000);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * float(std::sin(2 * M_PI * 300 * double(i) / 48000));
        sink({48000, tone});
        ++spoken;
    }
};

class VoiceoverSheetTest : public ::testing::Test {
protected:
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::shared_ptr<ToneSpeech> speech = std::make_shared<ToneSpeech>();

    void SetUp() override {
        model = fixture.open();
        model->document().edit(QStringLiteral("Words"), [](Project& project) {
            Transcript transcript;
            transcript.words = {Transcript::Word("Hello", 0.5, 0.9), Transcript::Word("there.", 1.0, 1.4),
                                Transcript::Word("Next", 4.0, 4.4), Transcript::Word("line.", 4.5, 4.9)};
            project.transcript = transcript;
            project.voiceover.reset();
            project.media.voiceover.reset();
            project.audio.useVoiceover = false;
        });
    }
    QStringList voiceoverFiles() const {
        return QDir(fixture.folder).entryList({"voiceover-*.caf"}, QDir::Files);
    }
};

TEST_F(VoiceoverSheetTest, TimesOfLines) {
    const struct {
        double seconds;
        QString text;
    } cases[] = {{4503.9, "75:03"}, {-2, "0:00"}, {59.99, "0:59"}, {60, "1:00"}};
    for (const auto& c : cases) EXPECT_EQ(VoiceoverSheet::timeText(c.seconds), c.text);
    EXPECT_TRUE(QRegularExpression("^voiceover-[0-9A-F]{8}\\.caf$").match(VoiceoverSheet::newFileName()).hasMatch());
}

TEST_F(VoiceoverSheetTest, OpensOnTheTranscriptWithTheBestVoiceOfItsLanguage) {
    VoiceoverSheet sheet(*model, speech);
    ASSERT_EQ(sheet.script().lines.size(), 2u);
    EXPECT_EQ(sheet.script().lines[0].text, "Hello there.");
    EXPECT_EQ(sheet.script().speed, 1.0);
    ASSERT_EQ(sheet.voices().size(), 1u); // English voices only
    EXPECT_EQ(sheet.script().voiceID, "tone.en");
    EXPECT_FALSE(sheet.tip()->isHidden());
    EXPECT_EQ(sheet.lineTimes(), QStringList({"0:00", "0:04"}));
}

TEST_F(VoiceoverSheetTest, AStoredScriptWithAGoneVoiceTakesAnInstalledOne) {
    model->document().edit(QStringLiteral("Stored"), [](Project& project) {
        VoiceoverScript script({VoiceoverScript::Line(2, 3, "Stored line")}, QStringLiteral("gone.voice"), "en-US");
        script.speed = 1.2;
        project.voiceover = script;
    });
    VoiceoverSheet sheet(*model, speech);
    ASSERT_EQ(sheet.script().lines.size(), 1u);
    EXPECT_EQ(sheet.script().lines[0].text, "Stored line");
    EXPECT_EQ(sheet.script().speed, 1.2);
    EXPECT_EQ(sheet.script().voiceID, "tone.en");
}

TEST_F(VoiceoverSheetTest, DeletingEveryLineDisablesGeneratingUntilReset) {
    VoiceoverSheet sheet(*model, speech);
    sheet.setSpeed(1.3);
    sheet.removeLine(1);
    sheet.removeLine(0);
    EXPECT_FALSE(sheet.generateButton()->isEnabled());
    sheet.resetToTranscript();
    EXPECT_EQ(sheet.script().lines.size(), 2u);
    EXPECT_EQ(sheet.script().speed, 1.0);
    EXPECT_TRUE(sheet.generateButton()->isEnabled());
}

TEST_F(VoiceoverSheetTest, GeneratingIsOneUndoStep) {
    VoiceoverSheet sheet(*model, speech);
    sheet.setLineText(1, "The next line, reworded.");
    bool applied = false;
    QObject::connect(&sheet, &VoiceoverSheet::generationEnded, [&](bool ok) { applied = ok; });
    sheet.generate();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.generating(); }, 20000));
    ASSERT_TRUE(applied);
    const Project& project = model->document().project();
    ASSERT_TRUE(project.media.voiceover);
    EXPECT_TRUE(project.audio.useVoiceover);
    EXPECT_EQ(project.voiceover->lines[1].text, "The next line, reworded.");
    EXPECT_EQ(voiceoverFiles(), QStringList{*project.media.voiceover});
    EXPECT_EQ(model->document().lastUndoName(), "AI voiceover");
    EXPECT_EQ(model->session().message(),
              "Voiceover ready — it now replaces your microphone. Switch back in the Audio tab.");
    model->document().undo();
    EXPECT_FALSE(model->document().project().audio.useVoiceover);
    EXPECT_FALSE(model->document().project().media.voiceover);
    EXPECT_EQ(voiceoverFiles().size(), 1u); // kept for redo
}

TEST_F(VoiceoverSheetTest, AFailedGenerationLeavesNothing) {
    speech->fail = true;
    VoiceoverSheet sheet(*model, speech);
    sheet.generate();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.generating(); }, 20000));
    EXPECT_TRUE(model->session().message().value_or(QString()).startsWith("Couldn't create the voiceover: "));
    EXPECT_TRUE(voiceoverFiles().isEmpty());
    EXPECT_FALSE(model->document().project().media.voiceover);
    EXPECT_TRUE(sheet.generateButton()->isEnabled());
}

TEST_F(VoiceoverSheetTest, AProjectGoneDuringTheSpeechKeepsItsReason) {
    speech->hold = true;
    VoiceoverSheet sheet(*model, speech);
    const int steps = int(model->document().undoStack().size());
    sheet.generate();
    ASSERT_TRUE(sheet.generating());
    model->document().setPackageGone(true);
    speech->hold = false;
    ASSERT_TRUE(pumpUntil([&] { return !sheet.generating(); }, 20000));
    EXPECT_EQ(model->session().message(), model->document().editingBlockedReason());
    EXPECT_NE(model->session().message().value_or(QString()).left(10), QString("Voiceover "));
    EXPECT_EQ(int(model->document().undoStack().size()), steps);
    EXPECT_TRUE(voiceoverFiles().isEmpty());
}

TEST_F(VoiceoverSheetTest, Pictures) {
    const QDir shots(QStringLiteral("/tmp/teleprompter-shots"));
    QDir().mkpath(shots.path());
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    ThemeOptions dark;
    dark.theme = AppTheme::midnight;
    for (const auto& [name, options] : {std::pair{QStringLiteral("light"), light}, std::pair{QStringLiteral("dark"), dark}}) {
        const ResolvedTheme theme(options, false);
        VoiceoverSheet sheet(*model, speech);
        ThemeContext::fix(&sheet, theme);
        sheet.resize(640, 560);
        sheet.show();
        QCoreApplication::processEvents();
        QImage image(sheet.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(ThemeContext::windowBackground(theme));
        sheet.render(&image, {}, {}, QWidget::DrawChildren);
        EXPECT_TRUE(image.save(shots.filePath(QStringLiteral("voiceover-%1.png").arg(name))));
    }
}

double rms(AudioDecoder& decoder, double from, double to) {
    const std::vector<float> samples =
        decoder.read(*MediaTime::fromSeconds(from), std::int64_t((to - from) * AudioDecoder::kSampleRate));
    double sum = 0;
    for (const float s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST_F(VoiceoverSheetTest, TheVoiceoverIsHeardInTheExportWhereItsLinesAre) {
    // A real screen recording of three seconds with two lines of transcript in it.
    const QString screen = model->document().package().fileURL(model->document().project().media.screen);
    JobMedia::writeVideo(screen, 320, 180, 30, 90, [](int) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    });
    model->document().edit(QStringLiteral("Lines"), [](Project& project) {
        project.sourceDuration = 3;
        project.media.microphone.reset();
        project.transcript->words = {Transcript::Word("Hello", 0.2, 0.4), Transcript::Word("there.", 0.4, 0.6),
                                     Transcript::Word("Next", 2.0, 2.2), Transcript::Word("line.", 2.2, 2.4)};
    });
    VoiceoverSheet sheet(*model, speech);
    ASSERT_EQ(sheet.script().lines.size(), 2u);
    sheet.generate();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.generating(); }, 20000));
    ASSERT_TRUE(model->document().project().audio.useVoiceover);

    const QString path = fixture.temp.filePath("export.mp4");
    ExportProgress progress;
    Exporter::exportProject(model->document().project(), model->document().package(),
                            ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30), path,
                            progress);
    AudioDecoder decoder(path, -1, 1);
    const double voice = rms(decoder, 0.3, 0.6);
    const double between = rms(decoder, 1.0, 1.8);
    std::printf("exported voiceover: RMS %.4f where the line is, %.4f between lines\n", voice, between);
    EXPECT_GT(voice, 0.02);
    EXPECT_GT(voice, 10 * between);
}

} // namespace
} // namespace vistrel
