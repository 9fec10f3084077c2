#pragma once

// The Privacy tab: what stays on this computer, the opt-in to keeping crash and performance
// diagnostics (nothing is ever sent) with the folder they go to, and which engines do the
// assistant's work.

#include <QWidget>

#include <functional>

namespace vistrel {

class Diagnostics;
class VToggle;

class PrivacySettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Diagnostics& diagnostics;
        // Shows a folder in the file manager; the desktop's default opener of folders when none.
        std::function<void(const QString&)> revealFolder;
        // The engine behind titles, chapters and guide wording, as shown.
        QString writingEngine;
        // The other computer that engine runs on, which the user confirmed; empty for this one.
        QString writingHost;
    };

    explicit PrivacySettings(Services services, QWidget* parent = nullptr);

    VToggle* diagnosticsToggle() const { return diagnosticsToggle_; }

private:
    Services services_;
    VToggle* diagnosticsToggle_;
};

} // namespace vistrel
