// Personal data said in the narration: the words that hold it give its time, deleted and
// trimmed-away words are not heard, and the sample's narration raises no alarm.

#include "VistrelCore/privacy/SpokenPrivacyScan.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = PIIDetector::Kind;

// One word a second, each lasting 0.6 s, as a recogniser writes them.
Transcript said(const QString& text) {
    Transcript transcript;
    double t = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        transcript.words.emplace_back(word, t, t + 0.6);
        t += 1;
    }
    return transcript;
}

QString describe(const std::vector<PIIFinding>& findings) {
    QStringList parts;
    for (const PIIFinding& f : findings)
        parts << QStringLiteral("%1=%2@%3-%4").arg(PIIDetector::rawValue(f.kind), f.text).arg(f.range.start).arg(f.range.end);
    return parts.join(u'|');
}

TEST(SpokenPrivacyScan, FindsWhatIsSaidAtTheTimeOfItsWords) {
    const PIIDetector::Kinds all(PIIDetector::kAllKinds.begin(), PIIDetector::kAllKinds.end());
    const TimeRange whole(0, 100);
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        // A caseless recogniser's words: the name spans its two words.
        {"hi this is maria garcia from support", "name=maria garcia@3-4.6"},
        {"send it to anna and then click save", ""},
        // Cased words are read as written.
        {"Here Maria Garcia signs in", "name=Maria Garcia@1-2.6"},
        {"mail ana.lopez@example.com today", "email=ana.lopez@example.com@1-1.6"},
        {"call +44 20 7946 0958 now", "phone=+44 20 7946 0958@1-4.6"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::vector<PIIFinding> found = SpokenPrivacyScan::scan(said(QString::fromUtf8(c.text)), all, whole);
        EXPECT_EQ(describe(found), QString::fromUtf8(c.found)) << c.text;
        for (const PIIFinding& f : found) {
            EXPECT_EQ(f.source, PIIFinding::Source::speech);
            EXPECT_TRUE(f.positions.empty());
        }
    }
    EXPECT_TRUE(SpokenPrivacyScan::scan(said("hi maria garcia"), {K::face}, whole).empty());
    EXPECT_TRUE(SpokenPrivacyScan::scan(said("hi maria garcia"), PIIDetector::defaultKinds(), whole).empty())
        << "names are looked for only when asked for";
}

TEST(SpokenPrivacyScan, WordsCutOrTrimmedAwayAreNotHeard) {
    const PIIDetector::Kinds names{K::name};
    Transcript transcript = said("hi maria garcia and olivia brown");
    transcript.words[2].deleted = true; // "garcia" is cut: "hi maria and olivia brown" is heard
    EXPECT_EQ(describe(SpokenPrivacyScan::scan(transcript, names, TimeRange(0, 100))), "name=olivia brown@4-5.6");
    EXPECT_EQ(describe(SpokenPrivacyScan::scan(transcript, names, TimeRange(0, 4.5))), "")
        << "the surname is said after the trim end";
    // Words out of time order are read in the order they are said.
    std::swap(transcript.words[4], transcript.words[5]);
    EXPECT_EQ(describe(SpokenPrivacyScan::scan(transcript, names, TimeRange(0, 100))), "name=olivia brown@4-5.6");
}

TEST(SpokenPrivacyScan, TheSampleNarrationNamesNobodyHoweverItIsWritten) {
    Transcript sample;
    sample.words = SampleRecording::transcriptWords();
    Transcript caseless = sample;
    for (Transcript::Word& word : caseless.words) word.text = word.text.toLower();
    const PIIDetector::Kinds text{K::email, K::phone, K::card, K::secret, K::iban, K::ip, K::money, K::name};
    EXPECT_EQ(describe(SpokenPrivacyScan::scan(sample, text, TimeRange(0, 1000))), QString());
    EXPECT_EQ(describe(SpokenPrivacyScan::scan(caseless, text, TimeRange(0, 1000))), QString());
}

} // namespace
} // namespace vistrel
