// The window list a take can record: which windows it keeps and in which order, how a window is
// named, finding one by an application's name or identifier, the resize choices' sizes, and
// resizing only the window that still has the listed title.

#include "Vistrel/recording/panel/WindowPicker.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ScreenWindow window(std::uint32_t id, const QString& app, const QString& appID, const QString& title,
                    QSize size = {800, 600}) {
    ScreenWindow made;
    made.id = id;
    made.appName = app;
    made.appID = appID;
    made.title = title;
    made.frame = QRect(QPoint(10, 10), size);
    return made;
}

struct RecordingSizer final : WindowSizer {
    std::vector<std::pair<std::uint32_t, QSize>> calls;
    void resize(std::uint32_t id, QSize size) override { calls.emplace_back(id, size); }
};

std::vector<std::uint32_t> ids(const std::vector<WindowPicker::Item>& items) {
    std::vector<std::uint32_t> result;
    for (const auto& item : items)
        result.push_back(item.id);
    return result;
}

TEST(WindowPickerTest, KeepsOtherApplicationsLargeWindowsSortedByNameInTheirOwnOrder) {
    const std::vector<ScreenWindow> open = {
        window(1, "Terminal", "term", "bash"),
        window(2, "browser", "firefox", "Docs"),
        window(3, "Vistrel", "vistrel-app", "Hub"), // ours
        window(4, "Browser", "firefox", "Mail"),    // same name, other case: kept next to 2
        window(5, "Tiny", "tiny", "", {120, 400}),  // not wider than 120
        window(6, "Flat", "flat", "", {400, 80}),   // not taller than 80
        window(7, "", "", ""),                      // no application
        window(8, "Atlas", "atlas", ""),
    };
    const std::vector<WindowPicker::Item> items = WindowPicker::items(open, QStringLiteral("vistrel-app"));
    EXPECT_EQ(ids(items), (std::vector<std::uint32_t>{7, 8, 2, 4, 1}));
    EXPECT_EQ(items[0].app, QStringLiteral("App"));
    EXPECT_EQ(items[0].bundleID, QString());
    EXPECT_EQ(items[1].label(), QStringLiteral("Atlas"));
    EXPECT_EQ(items[2].label(), QStringLiteral("browser — Docs"));

    // A window without an application is ours only when we have no identifier either.
    EXPECT_EQ(ids(WindowPicker::items({window(7, "", "", "")}, std::nullopt)), std::vector<std::uint32_t>{});
}

TEST(WindowPickerTest, FindsTheFirstWindowByNameOrExactIdentifier) {
    const std::vector<WindowPicker::Item> items =
        WindowPicker::items({window(1, "Mail", "org.mail", "Inbox"), window(2, "Mailer", "mailer", "Out"),
                             window(3, "Notes", "org.notes", "")},
                            std::nullopt);
    EXPECT_EQ(WindowPicker::find(items, QStringLiteral("mail")), 1u);
    EXPECT_EQ(WindowPicker::find(items, QStringLiteral("org.notes")), 3u);
    EXPECT_EQ(WindowPicker::find(items, QStringLiteral("org.note")), std::nullopt);
    EXPECT_EQ(WindowPicker::find({}, QStringLiteral("mail")), std::nullopt);
}

TEST(WindowPickerTest, AWindowIsNamedByItsAppAndATitleThatDoesNotRepeatIt) {
    const struct {
        const char* app;
        const char* title;
        const char* name;
    } cases[] = {
        {"Chromium", "Billing - Chromium", "Chromium — Billing"},
        {"Firefox", "Docs — Mozilla Firefox", "Firefox — Docs — Mozilla Firefox"}, // another name
        {"Chromium", "Billing – chromium", "Chromium — Billing"},
        {"Code", "main.cpp | Code", "Code — main.cpp"},
        {"Chromium", "Chromium", "Chromium"},
        {"Code", "MyCode", "Code — MyCode"}, // not set off by a dash
        {"Terminal", "", "Terminal"},
        {"Terminal", " - Terminal", "Terminal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPicker::windowName(QString::fromUtf8(c.app), QString::fromUtf8(c.title)),
                  QString::fromUtf8(c.name))
            << c.title;
}

TEST(WindowPickerTest, ResizeChoicesGiveTheirSizes) {
    EXPECT_EQ(WindowPicker::resizeChoices().size(), 4);
    EXPECT_EQ(WindowPicker::resizeChoices().front(), QStringLiteral("Don't resize"));
    EXPECT_EQ(WindowPicker::sizeOf(QStringLiteral("1920 × 1080")), QSizeF(1920, 1080));
    EXPECT_EQ(WindowPicker::sizeOf(QStringLiteral("1280 × 720")), QSizeF(1280, 720));
    EXPECT_EQ(WindowPicker::sizeOf(QStringLiteral("wide × 720")), QSizeF(0, 720));
    EXPECT_EQ(WindowPicker::sizeOf(QStringLiteral("Don't resize")), std::nullopt);
}

TEST(WindowPickerTest, ResizesOnlyTheApplicationsWindowWithThatTitle) {
    const std::vector<ScreenWindow> open = {window(1, "Editor", "editor", "a.txt"),
                                            window(2, "Editor", "editor", "b.txt"),
                                            window(3, "Other", "other", "b.txt")};
    struct Case {
        QString bundle;
        QString title;
        std::optional<std::uint32_t> resized;
    };
    const Case cases[] = {
        {"editor", "b.txt", 2u},
        {"editor", "", 1u}, // no title: the first window
        {"editor", "renamed", std::nullopt},
        {"missing", "a.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        RecordingSizer sizer;
        WindowPicker::resizeWindow(open, sizer, c.bundle, c.title, 1280, 720);
        if (!c.resized) {
            EXPECT_TRUE(sizer.calls.empty()) << c.title.toStdString();
            continue;
        }
        ASSERT_EQ(sizer.calls.size(), 1u);
        EXPECT_EQ(sizer.calls.front().first, *c.resized);
        EXPECT_EQ(sizer.calls.front().second, QSize(1280, 720));
    }
    // A size that is no size touches nothing.
    RecordingSizer sizer;
    WindowPicker::resizeWindow(open, sizer, "editor", "", 0, 720);
    WindowPicker::resizeWindow(open, sizer, "editor", "", std::nan(""), 720);
    EXPECT_TRUE(sizer.calls.empty());
}

} // namespace
} // namespace vistrel
