#pragma once

// The application is installed and updated by the system's package manager, so it never checks
// for, downloads or installs a version itself.

#include "Vistrel/services/UpdateSource.h"

namespace vistrel {

class PackageManagedUpdater final : public UpdateSource {
public:
    Channel channel() const override { return Channel::packageManager; }
    bool canCheckForUpdates() const override { return false; }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override {}
    bool automaticallyDownloadsUpdates() const override { return false; }
    void setAutomaticallyDownloadsUpdates(bool) override {}
    std::optional<QDateTime> lastUpdateCheckDate() const override { return std::nullopt; }
    void checkForUpdates() override {}
};

} // namespace vistrel
