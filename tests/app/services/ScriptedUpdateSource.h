#pragma once

// An update source whose answers a test sets, counting the checks it is asked for.

#include "Vistrel/services/UpdateSource.h"

namespace vistrel {

class ScriptedUpdateSource final : public UpdateSource {
public:
    bool canCheck = false;
    int checks = 0;
    bool checksAutomatically = true;
    bool downloadsAutomatically = false;
    std::optional<QDateTime> lastCheck;

    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return checksAutomatically; }
    void setAutomaticallyChecksForUpdates(bool on) override { checksAutomatically = on; }
    bool automaticallyDownloadsUpdates() const override { return downloadsAutomatically; }
    void setAutomaticallyDownloadsUpdates(bool on) override { downloadsAutomatically = on; }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return lastCheck; }
    void checkForUpdates() override { ++checks; }
};

} // namespace vistrel
