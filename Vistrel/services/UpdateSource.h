#pragma once

// The component that finds and installs new versions of the application.

#include <QDateTime>

#include <optional>

namespace vistrel {

class UpdateSource {
public:
    // Who brings new versions: the application itself, or the system's package manager (then the
    // application offers no checks or switches of its own).
    enum class Channel { application, packageManager };

    virtual ~UpdateSource() = default;

    virtual Channel channel() const { return Channel::application; }

    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    // The time of the last check, absent when there was none.
    virtual std::optional<QDateTime> lastUpdateCheckDate() const = 0;
    // Starts a check; its windows are the source's own.
    virtual void checkForUpdates() = 0;
};

} // namespace vistrel
