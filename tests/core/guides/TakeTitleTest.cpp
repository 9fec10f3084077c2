#include "VistrelCore/guides/TakeTitle.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ClickEvent clickIn(double t, const char* title, const char* app = "Chromium") {
    ClickEvent click;
    click.t = t;
    click.window = ClickWindow{QString::fromUtf8(title), QString::fromUtf8(app), std::nullopt};
    return click;
}

TEST(TakeTitle, TheRecordedWindowThenTheFirstClickedWindowThatNamesAPage) {
    CaptureInfo display;
    const struct {
        const char* why;
        std::vector<ClickEvent> clicks;
        std::optional<QString> title;
    } cases[] = {
        {"no window known", {ClickEvent{}}, std::nullopt},
        {"the first click by time",
         {clickIn(5, "Later - Chromium"), clickIn(1, "Sign-up form - Chromium")},
         QStringLiteral("Sign-up form")},
        {"a title that is only the application's is passed over",
         {clickIn(1, "Chromium"), clickIn(2, "Acme Sync \u2013 Connection settings", "Zenity")},
         QStringLiteral("Acme Sync \u2013 Connection settings")},
        {"bidirectional overrides and controls are dropped",
         {clickIn(1, "Invoice\u202Egpj\u0007 - Chromium")},
         QStringLiteral("Invoice gpj")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TakeTitle::document(display, c.clicks), c.title) << c.why;

    CaptureInfo window;
    window.documentTitle = QStringLiteral("Recorded window");
    EXPECT_EQ(TakeTitle::document(window, {clickIn(1, "Other - Chromium")}),
              QStringLiteral("Recorded window"));
}

TEST(TakeTitle, TheClickedWindowIsKeptInTheInputLog) {
    ClickEvent click = clickIn(1, "Page - Chromium");
    click.window->frame = NRect{0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ(ClickEvent::fromJson(click.toJson()), click);
    QJsonObject wrong = click.toJson();
    wrong.insert(QStringLiteral("window"), QJsonObject{{QStringLiteral("title"), 3}});
    const std::optional<ClickEvent> read = ClickEvent::fromJson(wrong);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->window) << "an unreadable window leaves the click without one";
}

} // namespace
} // namespace vistrel
