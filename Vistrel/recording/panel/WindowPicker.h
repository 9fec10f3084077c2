#pragma once

// The windows a take can record, in the order the record panel lists them, the look-up of one by
// an application's name or identifier, and making the chosen window a standard size before it is
// recorded. On X11 an application's identifier is its WM_CLASS instance.
//
// Threads: list() talks to the display server and may run on any thread; listAsync() runs it on
// the thread pool and answers on the context's thread. resizeWindow() runs on the caller's thread.

#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/platform/WindowSizer.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace vistrel {

namespace WindowPicker {

struct Item {
    std::uint32_t id = 0;
    QString app;      // "App" when the window names no application
    QString title;    // empty without one
    QString bundleID; // empty without one
    bool operator==(const Item&) const = default;

    // windowName() of the window, as the window chooser shows it.
    QString label() const;
};

// "App" or "App — Title". A title that already ends with the application's name after a dash
// ("Docs - Chromium") is not made to repeat it: "Chromium — Docs".
QString windowName(const QString& app, const QString& title);

// Windows this small are toolbars and tooltips, not something to record.
constexpr int kMinimumWidth = 120; // strictly wider
constexpr int kMinimumHeight = 80; // strictly taller

// Keeps ordinary windows larger than the minimum that are not this application's (`ownID`), and
// sorts them by application name ignoring case; windows of one application keep their order.
std::vector<Item> items(const std::vector<ScreenWindow>& windows, const std::optional<QString>& ownID);
// This application's identifier as other windows' `bundleID` would spell it.
std::optional<QString> ownIdentifier();
// The grabber's windows as items; empty when they cannot be read.
std::vector<Item> list(ScreenGrabber& grabber);
// `grabber` must outlive the listing; `done` is dropped when `context` is gone by then.
void listAsync(ScreenGrabber& grabber, QObject* context, std::function<void(std::vector<Item>)> done);
// The first item (in list order) whose application name contains `query` ignoring case, or whose
// identifier is exactly `query`.
std::optional<std::uint32_t> find(const std::vector<Item>& items, const QString& query);

// The resize choices, each both label and value: "Don't resize", "1280 × 720", …
const QStringList& resizeChoices();
const QString& dontResize();
// Width and height of a choice: the pieces around "×", a piece that is no number counts 0; none
// for a text without two pieces.
std::optional<QSizeF> sizeOf(const QString& choice);

// Resizes the first window of the application `bundleID` whose title is `title` (any window of
// it when `title` is empty) to width × height, keeping its position. Silent when nothing matches.
void resizeWindow(const std::vector<ScreenWindow>& windows, WindowSizer& sizer, const QString& bundleID,
                  const QString& title, double width, double height);

} // namespace WindowPicker

} // namespace vistrel
