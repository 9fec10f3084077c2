#include "VistrelCore/search/SearchIndex.h"
#include "VistrelCore/search/SearchQuery.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = SearchDocument::Kind;

SearchDocument document(const QString& id, Kind kind, const QString& title, const QStringList& tags = {},
                        const QString& text = {}, int daysOld = 10) {
    SearchDocument d;
    d.id = id;
    d.kind = kind;
    d.title = title;
    d.tags = tags;
    d.text = text;
    d.date = QDateTime(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC).addDays(-daysOld);
    return d;
}

const QDateTime kNow(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);

TEST(SearchText, TokensFoldCaseAccentsAndWidth) {
    EXPECT_EQ(SearchText::tokens("Café-Menü, ＡＢＣ 42x! 東京タワー"), QStringList({"cafe", "menu", "abc", "42x", "東京タワー"}));
    EXPECT_TRUE(SearchText::tokens(" -- ").isEmpty());
}

TEST(SearchText, OccurrencesIgnoreCaseAndDiacriticsAndFindEveryOne) {
    const auto found = [](const QString& text, const QStringList& terms) {
        QStringList parts;
        for (const auto& [start, length] : SearchText::occurrences(text, terms)) parts << text.mid(start, length);
        return parts;
    };
    const struct {
        QString text;
        QStringList terms;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("my Résumé, a résumé and a RESUME"), {"resume"}, {"Résumé", "résumé", "RESUME"}},
        // A letter and its combining accent stay together.
        {QStringLiteral("cafe\u0301 and cafe"), {"café"}, {"cafe\u0301", "cafe"}},
        {QStringLiteral("billing page, billing settings"), {"billing", "page"}, {"billing", "billing", "page"}},
        {QStringLiteral("nothing here"), {}, {}},
        {QStringLiteral("nothing here"), {"zebra", ""}, {}},
    };
    for (const auto& each : cases) EXPECT_EQ(found(each.text, each.terms), each.expected) << each.text.toStdString();
}

TEST(SearchQuery, TermsAndKinds) {
    const struct {
        const char* typed;
        QStringList terms;
        std::optional<std::set<Kind>> kinds;
    } cases[] = {
        {"find the billing screenshot", {"billing"}, std::set{Kind::shot}},
        {"billing video billing", {"billing"}, std::set{Kind::recording}},
        {"billing shot video", {"billing"}, std::nullopt},
        {"screenshots", {"screenshots"}, std::nullopt},
        {"the a", {"the", "a"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const SearchQuery query(c.typed);
        EXPECT_EQ(query.terms, c.terms) << c.typed;
        EXPECT_EQ(query.kinds, c.kinds) << c.typed;
    }
    EXPECT_EQ(SearchQuery::searchText("Find me the Billing page?"), "the Billing page");
    EXPECT_EQ(SearchQuery::searchText("which shot has the invoice"), "shot has the invoice");
    EXPECT_FALSE(SearchQuery::searchText("show me how to export"));
    EXPECT_FALSE(SearchQuery::searchText("record my screen"));
    EXPECT_FALSE(SearchQuery::searchText("find ?"));
}

TEST(SearchIndex, RanksByFieldWeightPrefixAndRecency) {
    const SearchIndex index({document("/a", Kind::shot, "Billing settings"),
                             document("/b", Kind::recording, "Onboarding", {"billing"}),
                             document("/c", Kind::shot, "Invoices", {}, "billingaddress field"),
                             document("/d", Kind::shot, "Billed items", {}, {}, 0)});
    const auto hits = index.search(SearchQuery("billing"), 10, std::nullopt, kNow);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].document.id, "/a");
    EXPECT_EQ(hits[0].reason(), "Title: Billing settings");
    EXPECT_EQ(hits[1].document.id, "/b");
    EXPECT_EQ(hits[1].field, SearchField::tag);
    EXPECT_EQ(hits[2].document.id, "/c"); // "billingaddress" begins with the term
    // Ranking alone gives the same hits, without their excerpts.
    const auto ranked = index.rank(SearchQuery("billing"), 10, std::nullopt, kNow);
    ASSERT_EQ(ranked.size(), hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(ranked[i].document.id, hits[i].document.id);
        EXPECT_EQ(ranked[i].field, hits[i].field);
        EXPECT_EQ(ranked[i].score, hits[i].score);
        EXPECT_TRUE(ranked[i].snippet.isEmpty());
    }

    // A prefix counts three quarters; the inside of a token only when nothing else matched.
    const auto prefix = index.search(SearchQuery("bill"), 10, std::nullopt, kNow);
    ASSERT_EQ(prefix.size(), 4u);
    EXPECT_EQ(prefix[0].document.id, "/d"); // as heavy as "/a", and newer
    EXPECT_EQ(prefix.back().document.id, "/c");
    const auto inside = index.search(SearchQuery("address"), 10, std::nullopt, kNow); // inside a token
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].document.id, "/c");

    EXPECT_EQ(index.search(SearchQuery("billing"), 10, std::set{Kind::recording}, kNow).size(), 1u);
    EXPECT_TRUE(index.search(SearchQuery("billing"), -1, std::nullopt, kNow).empty());
    // No document has both terms: any-term matches count with a penalty.
    const auto some = index.search(SearchQuery("billing onboarding"), 10, std::nullopt, kNow);
    ASSERT_FALSE(some.empty());
    EXPECT_EQ(some[0].document.id, "/b");
}

TEST(SearchIndex, Snippets) {
    const QString longText = QString(60, u'x') + " the Invoice number " + QString(60, u'y');
    EXPECT_EQ(SearchIndex::snippet("short\ntext", {"text"}), QString::fromUtf8("short · text"));
    const QString snippet = SearchIndex::snippet(longText, {"invoice"});
    EXPECT_TRUE(snippet.startsWith(QChar(0x2026)));
    EXPECT_TRUE(snippet.endsWith(QChar(0x2026)));
    EXPECT_TRUE(snippet.contains("Invoice"));
    EXPECT_EQ(SearchIndex::snippet(longText, {"absent"}), longText.left(80) + QChar(0x2026));
}

TEST(SearchIndex, SnippetsCountCharactersAsTheyAreSeen) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"); // joined: one character
    // 53 characters are shown whole, however many units they take.
    const QString shortText = face.repeated(50) + QStringLiteral(" ok");
    EXPECT_EQ(SearchIndex::snippet(shortText, {"ok"}), shortText);

    // 40 characters on each side of the match, none of them cut in two.
    const QString longText = family.repeated(60) + QStringLiteral(" invoice ") + face.repeated(60);
    const QString expected = QChar(0x2026) + family.repeated(39) + QStringLiteral(" invoice ") + face.repeated(39) + QChar(0x2026);
    EXPECT_EQ(SearchIndex::snippet(longText, {"invoice"}), expected);
    EXPECT_EQ(SearchIndex::snippet(longText, {"absent"}), family.repeated(60) + QStringLiteral(" invoice ") + face.repeated(11) + QChar(0x2026));
}

TEST(SearchIndexTest, ExcerptsMaskPersonalDataAndSecrets) {
    SearchDocument said = document("/said", Kind::recording, "Support call");
    said.spoken = QStringLiteral("mail the refund form to ann.lee@example.com and use password: hunter22 to sign in");
    const SearchIndex index({said});
    const std::vector<SearchHit> hits = index.search(SearchQuery(QStringLiteral("refund")), 5, std::nullopt, kNow);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].field, SearchField::spoken);
    EXPECT_TRUE(hits[0].snippet.contains(QStringLiteral("refund")));
    EXPECT_FALSE(hits[0].snippet.contains(QStringLiteral("example.com")));
    EXPECT_FALSE(hits[0].snippet.contains(QStringLiteral("hunter22")));
}

} // namespace
} // namespace vistrel
