#include "Vistrel/capture/SampleTime.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/studio/assistant/NiloDictation.h"
#include "Vistrel/studio/state/StudioState.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Render/platform/Transcriber.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Hears "cut the pauses" in any sound.
class ScriptedTranscriber final : public Transcriber {
public:
    QString engine() const override { return QStringLiteral("script"); }
    QString language(const QLocale&) const override { return QStringLiteral("en-US"); }
    std::vector<Transcript::Word> recognize(std::span<const float> samples, const QString&, const Progress&,
                                            std::stop_token) override {
        if (samples.empty()) return {};
        return {Transcript::Word(QStringLiteral("cut"), 0, 0.2), Transcript::Word(QStringLiteral("the"), 0.2, 0.3),
                Transcript::Word(QStringLiteral("pauses"), 0.3, 0.8)};
    }
};

class NiloDictationTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        devices.defaultMicrophone = CaptureDeviceInfo{QStringLiteral("mic"), QStringLiteral("Microphone")};
        devices.microphones = {*devices.defaultMicrophone};
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    FakeCaptureDevices devices;
    StudioState studio;
    NiloDictation& dictation() { return studio.assistant().dictation(); }
};

TEST_F(NiloDictationTest, SpokenWordsFollowTheFieldsTextAndListeningEndsAfterSilence) {
    dictation().setSources(&devices, std::make_shared<ScriptedTranscriber>());
    studio.assistant().setDraft(QStringLiteral("please "));
    dictation().start(NiloDictation::Field::panel, studio.assistant().draft());
    ASSERT_EQ(dictation().listening(), NiloDictation::Field::panel);
    devices.opened.at(QStringLiteral("mic"))->push(AudioSample{{}, 2, 48000, std::vector<float>(9600, 0.1f)});
    ASSERT_TRUE(pumpUntil([&] { return studio.assistant().draft() == "please cut the pauses"; }, 3000))
        << studio.assistant().draft().toStdString();
    EXPECT_EQ(studio.askText(), QString()) << "the other field is left alone";
    ASSERT_TRUE(pumpUntil([&] { return !dictation().listening(); }, 4000)) << "two seconds without new words";
    EXPECT_FALSE(dictation().notice());
}

TEST_F(NiloDictationTest, DictationThatCannotStartSaysWhy) {
    const struct {
        bool transcriber;
        bool microphone;
        QLocale locale;
        const char* notice;
    } cases[] = {
        {false, true, QLocale(QLocale::English), "On-device dictation isn't available on this computer."},
        {true, false, QLocale(QLocale::English), "No microphone is available."},
        // The language is named as the interface in that language names it (its texts untranslated here).
        {true, true, QLocale(QLocale::Japanese), "Dictation in 日本語 isn't available on this computer"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        NiloDictation dictation;
        FakeCaptureDevices none;
        dictation.setSources(c.microphone ? &devices : &none,
                             c.transcriber ? std::make_shared<ScriptedTranscriber>() : nullptr);
        dictation.start(NiloDictation::Field::askBox, QString());
        EXPECT_FALSE(dictation.listening());
        ASSERT_TRUE(dictation.notice());
        EXPECT_TRUE(dictation.notice()->startsWith(QString::fromUtf8(c.notice))) << dictation.notice()->toStdString();
    }
}

TEST_F(NiloDictationTest, SendingARequestStopsListening) {
    dictation().setSources(&devices, std::make_shared<ScriptedTranscriber>());
    dictation().start(NiloDictation::Field::askBox, QString());
    ASSERT_TRUE(dictation().listening());
    EditorFixture fixture;
    auto model = fixture.open();
    studio.assistant().send(QStringLiteral("undo"), *model);
    EXPECT_FALSE(dictation().listening());
    EXPECT_TRUE(devices.log.contains(QStringLiteral("stop mic")));
}

} // namespace
} // namespace vistrel
