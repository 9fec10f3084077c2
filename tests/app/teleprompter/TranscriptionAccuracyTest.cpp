// The transcriber on a minute of narration spoken by espeak-ng: every word comes with times in
// order inside the audio, and the word error rate against the script is printed as the baseline
// of this recogniser (PocketSphinx's US English model).

#include "Render/audio/NarrationTranscription.h"
#include "Render/platform/Transcriber.h"
#include "VistrelCore/engine/PromptScript.h"

#include "tests/app/recording/hud/SpokenPhrase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

const char* const kNarration =
    "Welcome to this walkthrough of the new export panel. Today we will record a short video and share it with "
    "the team. First open the project you want to export and look at the preview on the left. The panel on the "
    "right shows the format, the frame rate and the quality of the picture. Choose the format that suits the place "
    "where the video will be shown. A wide format works well for presentations and a tall one works well for phones. "
    "Next pick the frame rate. Thirty frames a second is plenty for most screen recordings. Then set the quality. A "
    "higher quality gives a sharper picture but a larger file. When you are happy with the settings press the export "
    "button. The progress bar shows how much of the video is done. You can keep working while the export runs. When "
    "it is finished the file appears in the folder you chose. Open the folder and check the video once more before "
    "you send it. Finally share the link with your colleagues and ask them for their thoughts. Thank you for "
    "watching this short tour.";

// Word error rate: the fewest insertions, deletions and substitutions that turn `heard` into
// `truth`, over the words of `truth`.
double wordErrorRate(const std::vector<QString>& truth, const std::vector<QString>& heard) {
    std::vector<size_t> row(heard.size() + 1);
    for (size_t j = 0; j <= heard.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= truth.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= heard.size(); ++j) {
            const size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (truth[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return truth.empty() ? 0 : double(row[heard.size()]) / double(truth.size());
}

TEST(TranscriptionAccuracyTest, AMinuteOfNarrationGivesTimedWords) {
    const std::shared_ptr<Transcriber> transcriber = Transcriber::system();
    if (!transcriber) GTEST_SKIP() << "the English speech model is not installed";
    const std::vector<float> speech = hudtest::spokenPhrase(QString::fromUtf8(kNarration));
    const double seconds = double(speech.size()) / Transcriber::kSampleRate;
    ASSERT_GT(seconds, 45);
    const std::vector<Transcript::Word> words = NarrationTranscription::recognizeWatched(
        *transcriber, speech, "en-US", {}, {}, NarrationTranscription::watchdogSeconds(seconds));
    ASSERT_FALSE(words.empty());
    double last = 0;
    QString text;
    for (const Transcript::Word& word : words) {
        EXPECT_GE(word.start, last - 0.01);
        EXPECT_GE(word.end, word.start);
        EXPECT_LE(word.end, seconds + 0.5);
        last = word.start;
        text += word.text + u' ';
    }
    const double rate = wordErrorRate(PromptScript::normalizedWords(QString::fromUtf8(kNarration)),
                                      PromptScript::normalizedWords(text));
    std::printf("%.1f s of narration: %zu words heard, word error rate %.1f%%\n", seconds, words.size(), rate * 100);
    EXPECT_LT(rate, 0.6);
}

} // namespace
} // namespace vistrel
