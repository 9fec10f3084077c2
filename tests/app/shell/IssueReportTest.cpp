// Report an Issue…: the mail message it opens, and what it says when no mail application does.

#include "Vistrel/shell/IssueReport.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(IssueReportTest, TheMessageNamesTheVersionAndTheSystemAndAsksWhatHappened) {
    const struct {
        const char* version;
        const char* system;
        const char* subject;
    } cases[] = {
        {"2.4.1", "Debian GNU/Linux 12 (bookworm)", "Vistrel 2.4.1 issue"},
        {"", "Fedora Linux 39", "Vistrel ? issue"},
        {"  ", "Ubuntu 24.04 & friends + more", "Vistrel ? issue"},
    };
    for (const auto& c : cases) {
        const QUrl url = IssueReport::mailURL(QStringLiteral("help@example.org"), QString::fromUtf8(c.version),
                                              QString::fromUtf8(c.system));
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), QStringLiteral("help@example.org"));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QString::fromUtf8(c.subject));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                  QString::fromUtf8(c.system) + QStringLiteral("\n\nWhat happened:\n"));
        // Handed over encoded: nothing in the system's name breaks the query apart.
        const QString sent = url.toString(QUrl::FullyEncoded);
        EXPECT_FALSE(sent.contains(u' ') || sent.contains(u'\n')) << sent.toStdString();
        EXPECT_EQ(QUrlQuery(QUrl(sent)).queryItems().size(), 2) << sent.toStdString();
    }
}

TEST(IssueReportTest, WithoutAMailApplicationItSaysWhereToWrite) {
    InMemorySettingsSuite settings;
    settings.setText(IssueReport::addressKey, QStringLiteral("  desk@example.org "));
    std::vector<QUrl> opened;
    QStringList told;
    const auto open = [&](bool works) {
        IssueReport::open(
            &settings,
            [&](const QUrl& url) {
                opened.push_back(url);
                return works;
            },
            [&](const QString& text) { told << text; });
    };
    open(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().path(), QStringLiteral("desk@example.org"));
    EXPECT_TRUE(told.isEmpty());

    open(false);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("desk@example.org"))) << told.front().toStdString();

    IssueReport::open(nullptr, [&](const QUrl& url) { opened.push_back(url); return true; }, {});
    EXPECT_EQ(opened.back().path(), IssueReport::defaultAddress);
}

} // namespace
} // namespace vistrel
