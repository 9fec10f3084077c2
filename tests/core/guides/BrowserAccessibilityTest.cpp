#include "VistrelCore/guides/BrowserAccessibility.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ClickEvent on(const char* role, const char* app) {
    ClickEvent click;
    UIElementInfo element;
    if (role) element.role = QString::fromUtf8(role);
    element.appName = QString::fromUtf8(app);
    click.element = element;
    return click;
}

// Only a Chromium-based browser none of whose page controls was named is told about.
TEST(BrowserAccessibility, ABrowserWhosePagesNamedNothingGetsTheNote) {
    ClickEvent unnamed;
    const struct {
        const char* name;
        std::vector<ClickEvent> clicks;
        std::optional<QString> browser;
    } cases[] = {
        {"no clicks", {}, std::nullopt},
        {"a page read as the browser's window", {on("AXWindow", "Chromium"), on("AXButton", "Chromium")}, "Chromium"},
        {"the page's field named", {on("AXGroup", "Chromium"), on("AXCheckBox", "Chromium")}, std::nullopt},
        {"another application's window", {on("AXWindow", "gedit"), unnamed}, std::nullopt},
        {"the first of two browsers", {on("AXButton", "Brave"), on("AXUnknown", "Google Chrome"), on(nullptr, "Brave")},
         "Brave"},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserAccessibility::unreadBrowser(c.clicks), c.browser) << c.name;
    EXPECT_TRUE(BrowserAccessibility::note(QStringLiteral("Chromium")).contains(QStringLiteral("--force-renderer-accessibility")));
}

} // namespace
} // namespace vistrel
