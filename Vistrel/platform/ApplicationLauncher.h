#pragma once

// The desktop's installed applications and the opening of files and web addresses with them.
// Main thread only.

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace vistrel {

class ApplicationLauncher {
public:
    struct Application {
        QString id;   // the desktop's identifier for it (its desktop entry's name)
        QString name; // as people know it
        bool operator==(const Application&) const = default;
    };

    virtual ~ApplicationLauncher() = default;

    // The installed application whose name equals `text` ignoring case, or whose identifier is
    // exactly `text`; none otherwise.
    virtual std::optional<Application> find(const QString& text) = 0;
    // Starts the application, handing it `url` when given; the reason when it could not start.
    virtual std::optional<QString> launch(const Application& application, const std::optional<QUrl>& url) = 0;
    // Opens a web address or a local file or folder with the desktop's default handler; `failed`,
    // when given, hears that none started (none was found, or the one found refused to run).
    virtual void openWithDefault(const QUrl& url, std::function<void()> failed) = 0;
};

} // namespace vistrel
