// A window's title as the title of the page or document it shows.

#include "VistrelCore/support/DocumentTitle.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DocumentTitle, ThePartBeforeTheApplicationsName) {
    const struct {
        const char* window;
        const char* app;
        std::optional<QString> title;
    } cases[] = {
        {"Acme account | Dana Reyes - Chromium", "Chromium", QStringLiteral("Acme account | Dana Reyes")},
        {"Acme account \u2014 Mozilla Firefox", "firefox", QStringLiteral("Acme account")},
        {"Invoice 12.pdf \u2013 Document Viewer", "Document Viewer", QStringLiteral("Invoice 12.pdf")},
        // Only the last part, and only when it names the application.
        {"Plans - Team - Chromium", "Chromium", QStringLiteral("Plans - Team")},
        {"Plans - Team", "Chromium", QStringLiteral("Plans - Team")},
        {"Plans - Team", "", QStringLiteral("Plans - Team")},
        // Cut at a separator, a title keeps nothing dangling.
        {"| Dana Reyes", "Chromium", QStringLiteral("Dana Reyes")},
        {"Acme account | - Chromium", "Chromium", QStringLiteral("Acme account")},
        {"  Acme\taccount\n ", "", QStringLiteral("Acme account")},
        // Nothing but the application, or nothing at all, is no title.
        {"Chromium", "Chromium", std::nullopt},
        {"New Tab - Chromium", "chromium", QStringLiteral("New Tab")},
        {" - | ", "Chromium", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentTitle(QString::fromUtf8(c.window), QString::fromUtf8(c.app)), c.title) << c.window;
}

TEST(DocumentTitle, ControlCharactersGoAndLongTitlesAreCut) {
    EXPECT_EQ(documentTitle(QStringLiteral("Acme\u202E account\u0007"), QString()), QStringLiteral("Acme account"));
    const std::optional<QString> cut = documentTitle(QString(200, u'a'), QString());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 121);
    EXPECT_TRUE(cut->endsWith(u'\u2026'));
    EXPECT_EQ(withoutDanglingSeparators(QStringLiteral(" \u2014 Acme: ")), QStringLiteral("Acme"));
}

} // namespace
} // namespace vistrel
