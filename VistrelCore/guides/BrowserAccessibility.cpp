#include "VistrelCore/guides/BrowserAccessibility.h"

#include <QCoreApplication>

#include <array>
#include <map>

namespace vistrel::BrowserAccessibility {
namespace {

bool isChromiumBased(const QString& app) {
    static constexpr std::array<QLatin1StringView, 6> kNames = {
        QLatin1StringView("chromium"), QLatin1StringView("chrome"), QLatin1StringView("brave"),
        QLatin1StringView("microsoft edge"), QLatin1StringView("vivaldi"), QLatin1StringView("opera")};
    for (const QLatin1StringView name : kNames)
        if (app.contains(name, Qt::CaseInsensitive)) return true;
    return false;
}

// Roles that only a page's tree has: the browser's own bars hold buttons and one address field.
bool isPageControl(const UIElementInfo& element) {
    static constexpr std::array<QLatin1StringView, 8> kRoles = {
        QLatin1StringView("AXCheckBox"),    QLatin1StringView("AXRadioButton"), QLatin1StringView("AXPopUpButton"),
        QLatin1StringView("AXLink"),        QLatin1StringView("AXTextArea"),    QLatin1StringView("AXComboBox"),
        QLatin1StringView("AXStaticText"),  QLatin1StringView("AXCell")};
    if (!element.role) return false;
    for (const QLatin1StringView role : kRoles)
        if (*element.role == role) return true;
    return false;
}

// A click that names no control: the browser's window, a bare group or nothing known.
bool isUnread(const UIElementInfo& element) {
    return !element.role || *element.role == QLatin1String("AXWindow") || *element.role == QLatin1String("AXGroup") ||
           *element.role == QLatin1String("AXUnknown");
}

} // namespace

std::optional<QString> unreadBrowser(const std::vector<ClickEvent>& clicks) {
    struct Seen {
        bool unread = false;
        bool pageRead = false;
        std::size_t first = 0;
    };
    std::map<QString, Seen> browsers;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const std::optional<UIElementInfo>& element = clicks[i].element;
        if (!element || !element->appName || !isChromiumBased(*element->appName)) continue;
        auto [entry, added] = browsers.try_emplace(*element->appName, Seen{false, false, i});
        entry->second.unread = entry->second.unread || isUnread(*element);
        entry->second.pageRead = entry->second.pageRead || isPageControl(*element);
    }
    std::optional<QString> found;
    std::size_t first = clicks.size();
    for (const auto& [app, seen] : browsers)
        if (seen.unread && !seen.pageRead && seen.first < first) {
            found = app;
            first = seen.first;
        }
    return found;
}

QString note(const QString& browser) {
    return QCoreApplication::translate("BrowserAccessibility",
                                       "%1 didn’t say what was clicked on its pages, so those steps aren’t named. "
                                       "Quit %1, start it with --force-renderer-accessibility and record again.")
        .arg(browser);
}

} // namespace vistrel::BrowserAccessibility
