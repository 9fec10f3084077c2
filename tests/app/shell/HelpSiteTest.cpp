// Vistrel Help: the page it opens, and what it says when no web browser starts.

#include "Vistrel/shell/HelpSite.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(HelpSiteTest, OpensTheHelpPageOrSaysWhereItIs) {
    InMemorySettingsSuite settings;
    std::vector<QUrl> opened;
    QStringList told;
    const auto open = [&](bool works) {
        HelpSite::open(
            &settings,
            [&](const QUrl& url, const std::function<void()>& failed) {
                opened.push_back(url);
                if (!works) failed();
            },
            [&](const QString& text) { told << text; });
    };
    open(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("https://vistrel.com/faq")));
    EXPECT_TRUE(told.isEmpty());

    settings.setText(HelpSite::siteKey, QStringLiteral(" https://help.example.org/ "));
    open(false);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("https://help.example.org/faq")));
    EXPECT_EQ(told, QStringList{QStringLiteral(
                        "No web browser started for Vistrel Help. Open https://help.example.org/faq in your browser.")});
}

} // namespace
} // namespace vistrel
