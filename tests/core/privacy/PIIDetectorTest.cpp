#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/recording/SampleRecording.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = PIIDetector::Kind;

QString describe(const std::vector<PIIDetector::Match>& matches) {
    QStringList parts;
    for (const auto& m : matches) parts << PIIDetector::rawValue(m.kind) + u'=' + m.text;
    return parts.join(u'|');
}

TEST(PIIDetector, FindsTheRightKindOrNothing) {
    const PIIDetector::Kinds all(PIIDetector::kAllKinds.begin(), PIIDetector::kAllKinds.end());
    const struct {
        const char* text;
        const char* found; // kind=text|… of every match, empty for none
    } cases[] = {
        {"mail ana.lopez+news@example.co.uk today", "email=ana.lopez+news@example.co.uk"},
        {"call +44 20 7946 0958 now", "phone=+44 20 7946 0958"},
        {"call (030) 123-4567", "phone=(030) 123-4567"},
        {"card 4111 1111 1111 1111.", "card=4111 1111 1111 1111"},
        {"card 4111-1111-1111-1111", "card=4111-1111-1111-1111"},
        {"not a card 4111 1111 1111 1112", "phone=4111 1111 1111"}, // fails Luhn: no card, and its start reads as a phone
        {"tabs 030\t123\t4567", ""},                            // no phone separator
        {"IBAN DE89 3704 0044 0532 0130 00 ok", "iban=DE89 3704 0044 0532 0130 00"},
        {"GB12 ABCD EFGH IJKL", ""},                            // fewer than 10 digits
        {"server 192.168.1.20 up", "ip=192.168.1.20"},
        {"bad 256.1.1.1", ""},
        {"key sk_live_4eC39HqLyjWDarjtT1zdp7dc", "secret=sk_live_4eC39HqLyjWDarjtT1zdp7dc"},
        {"aws AKIAIOSFODNN7EXAMPLE", "secret=AKIAIOSFODNN7EXAMPLE"},
        {"token ghp_16C7e42F292c6912E7710c838347Ae178B4a", "secret=ghp_16C7e42F292c6912E7710c838347Ae178B4a"},
        {"jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.abcdefghij", "secret=eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.abcdefghij"},
        {"sha da39a3ee5e6b4b0d3255bfef95601890afd80709", "secret=da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"id 123E4567-E89B-12D3-A456-426614174000", ""},        // a UUID is no secret
        // Underscores the text recogniser read as spaces.
        {"key sk_live 4eC39HqLyjWDarjtT1zdp7dc", "secret=sk_live 4eC39HqLyjWDarjtT1zdp7dc"},
        {"key sk live 4eC39HqLyjWDarjtT1zdp7dc end", "secret=sk live 4eC39HqLyjWDarjtT1zdp7dc"},
        {"pk test_TYooMQauvdEDq54NiTphI7jx", "secret=pk test_TYooMQauvdEDq54NiTphI7jx"},
        {"rk_live HqLyjWDarjtTzdpdcXyZabcd", "secret=rk_live HqLyjWDarjtTzdpdcXyZabcd"}, // no digit, mixed case
        {"token ghp 16C7e42F292c6912E7710c838347Ae178B4a", "secret=ghp 16C7e42F292c6912E7710c838347Ae178B4a"},
        {"github pat 11ABCDEFG0abcdefghij12345", "secret=github pat 11ABCDEFG0abcdefghij12345"},
        // ... and no new alarms where a prefix is only a word.
        {"sk test internationalization", ""},
        {"pk live Characteristically", ""},
        {"the sk 4eC39HqLyjWDarjtT1zdp7dc", ""},                // a space needs a qualifier after the type
        {"desk live 4eC39HqLyjWDarjtT1zdp7dc", ""},
        {"ghp is a prefix of tokens", ""},
        {"xoxb notifications_channel_list", ""},
        {"abcdefghijklmnopqrstuvwxyzabcdefgh", ""},             // letters only
        {"price $1,299.99 today", "money=$1,299.99"},
        {"price 20 EUR", "money=20 EUR"},
        {"glued x$5", ""},
        {"huge $1234567890123456", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(PIIDetector::findings(QString::fromUtf8(c.text), all)), QString::fromUtf8(c.found)) << c.text;
}

TEST(PIIDetector, KindsAreRespectedAndResultsOrdered) {
    const QString text = "ip 10.0.0.1 mail a@b.io phone 555-123-4567";
    const auto defaults = PIIDetector::findings(text);
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(defaults[0].kind, K::ip);
    EXPECT_EQ(defaults[1].kind, K::email);
    EXPECT_EQ(defaults[2].kind, K::phone);
    EXPECT_EQ(text.mid(defaults[1].start, defaults[1].end - defaults[1].start), "a@b.io");
    EXPECT_TRUE(PIIDetector::findings(text, {K::face, K::name}).empty());
    EXPECT_TRUE(PIIDetector::findings(text, {}).empty());
    EXPECT_TRUE(PIIDetector::findings("costs $5", PIIDetector::defaultKinds()).empty());
    EXPECT_TRUE(PIIDetector::isOptIn(K::money));
    EXPECT_FALSE(PIIDetector::isOptIn(K::ip));
}

TEST(PIIDetector, NamesAreAGivenNameBesideACapitalisedWordAndNothingElse) {
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"Call Maria Garcia about the launch", "name=Maria Garcia"},
        {"Reviewed by Sean O'Brien and Anna Smith-Jones.", "name=Anna Smith-Jones"}, // Sean is not on the list
        {"Thanks, Priya Raman!", "name=Priya Raman"},
        {"owner: Kenji Watanabe\u00A0", "name=Kenji Watanabe"},
        {"Maria Garcia's notes", "name=Maria Garcia"},
        {"Hiroshi McAllister", "name=Hiroshi McAllister"},
        // Two names in one line, each found.
        {"From David Chen to Olivia Brown", "name=David Chen|name=Olivia Brown"},
        // A given name alone, in lower case, in capitals, glued to other letters or before a place.
        {"David wrote this", ""},
        {"maria garcia", ""},
        {"MARIA GARCIA", ""},
        {"Annabel Lee", ""},
        {"xMaria Garcia", ""},
        {"Maria GARCIA", ""},
        {"Maria\nGarcia", ""},
        {"Victoria Street and George Street", ""},
        {"Due Monday: Steven Friday", ""},
        {"Paul Revere's Ride", "name=Paul Revere"},
        // Words that are names elsewhere but ordinary words here.
        {"Will Export the clip", ""},
        {"May Contain Spoilers", ""},
        {"Mark Complete", ""},
        // Inside an e-mail address the address wins.
        {"maria.garcia@example.com", "email=maria.garcia@example.com"},
        {"Mail John.Smith@Example.com", "email=John.Smith@Example.com"},
    };
    const PIIDetector::Kinds kinds{K::email, K::name};
    for (const auto& c : cases)
        EXPECT_EQ(describe(PIIDetector::findings(QString::fromUtf8(c.text), kinds)), QString::fromUtf8(c.found)) << c.text;
    EXPECT_TRUE(PIIDetector::findings(QStringLiteral("Call Maria Garcia")).empty()) << "names are found only when asked for";
}

// A recogniser that writes speech in lower case leaves no capital to go by: a given name then
// needs a following word that is no common one.
TEST(PIIDetector, CaselessNamesAreAGivenNameBesideAnUncommonWord) {
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"my colleague maria garcia will review it", "name=maria garcia"},
        {"thanks priya raman and david chen", "name=priya raman|name=david chen"},
        {"ask sean o'brien or anna smith-jones", "name=anna smith-jones"},
        {"Maria Garcia", "name=Maria Garcia"}, // capitals do no harm
        // A given name before an ordinary word, a place or a day, or inside a longer word.
        {"send it to anna and then click save", ""},
        {"david clicks the button", ""},
        {"so maria is done", ""},
        {"meet at victoria street on monday", ""},
        {"due steven friday", ""},
        {"annabel lee", ""},
        {"maria", ""},
        {"will export the clip", ""},
    };
    const PIIDetector::Kinds kinds{K::email, K::name};
    for (const auto& c : cases)
        EXPECT_EQ(describe(PIIDetector::findings(QString::fromUtf8(c.text), kinds, PIIDetector::Lettering::caseless)),
                  QString::fromUtf8(c.found))
            << c.text;
}

// Every text the sample project shows or says: none of them names a person.
TEST(PIIDetector, TheSampleProjectsTextsNameNobody) {
    QStringList texts{SampleRecording::appName, SampleRecording::typedName};
    QString narration;
    for (const Transcript::Word& word : SampleRecording::transcriptWords()) narration += word.text + u' ';
    texts << narration;
    // What its frames and chapters show.
    texts << QStringLiteral("Dashboard Projects Reports Team Settings") << QStringLiteral("+ New project")
          << QStringLiteral("Website refresh") << QStringLiteral("Onboarding emails") << QStringLiteral("Pricing page")
          << QStringLiteral("New project") << QStringLiteral("Project name") << QStringLiteral("Create")
          << QStringLiteral("Created just now") << QStringLiteral("Start a new project")
          << QStringLiteral("Name it and create") << QStringLiteral("Welcome to Vistrel");
    const PIIDetector::Kinds names{K::name};
    for (const QString& text : texts)
        EXPECT_EQ(describe(PIIDetector::findings(text, names)), QString()) << text.toStdString();
}

TEST(PIIFinding, MaskedTexts) {
    const struct {
        K kind;
        const char* text;
        const char* masked;
    } cases[] = {
        {K::secret, "abcd", "••••"},
        {K::email, "a@example.com", "a••@example.com"},
        {K::email, "maria@example.com", "m••••@example.com"},
        {K::secret, "da39a3ee5e6b4b0d3255bfef95601890afd80709", "da••••••••••••09"},
        {K::phone, "482913", "4•••••"}, // short values show one character only
        {K::face, "Face 1", "☺︎"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PIIFinding::maskedText(c.kind, QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
}

TEST(PIIFinding, MasksGrowAndFollowPositions) {
    const PIIFinding none(K::email, "a@b.io", {0, 2}, {});
    const PrivacyMask whole = none.makeMask(0.004);
    EXPECT_EQ(whole.rect, NRect::unit);
    EXPECT_FALSE(whole.track);
    EXPECT_DOUBLE_EQ(whole.range.start, -0.25);
    EXPECT_DOUBLE_EQ(whole.range.end, 2.25);
    EXPECT_EQ(whole.label, "Email address");

    const PIIFinding face(K::face, "Face 1", {1, 2}, {{1, {0, 0.5, 0.1, 0.1}}, {2, {0.5, 0.5, 0.01, 0.01}}});
    const PrivacyMask mask = face.makeMask(0.004);
    ASSERT_TRUE(mask.track);
    const NRect first = (*mask.track)[0].rect, second = (*mask.track)[1].rect;
    EXPECT_DOUBLE_EQ(first.x, 0);
    EXPECT_NEAR(first.width, 0.14, 1e-12);
    EXPECT_NEAR(first.y, 0.48, 1e-12);
    EXPECT_NEAR(second.x, 0.496, 1e-12);
    EXPECT_NEAR(second.width, 0.018, 1e-12);
}

} // namespace
} // namespace vistrel
