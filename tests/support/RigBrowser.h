#pragma once

// Chromium as the rig tests start it, with a folder of its own that outlives the browser: its
// profile, and its temporary files (the socket that keeps it to one instance). A browser asked to
// quit writes its profile as it goes, so a folder removed before the browser ended would come
// back, left behind in the temporary folder.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace vistrel {

class RigBrowser {
public:
    RigBrowser() = default;
    // Stops the browser, then removes its folder.
    ~RigBrowser();
    RigBrowser(const RigBrowser&) = delete;
    RigBrowser& operator=(const RigBrowser&) = delete;

    // Starts `chromium` on the environment's desktop with the arguments, after its own profile
    // (and no sandbox when run as root), its temporary files in its folder; false (with the
    // failure reported) when it does not start.
    bool start(const QProcessEnvironment& environment, const QStringList& arguments,
               QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // Asks the browser to quit and kills it when it does not.
    void stop();

    qint64 processId() const { return process_.processId(); }
    QProcess& process() { return process_; }

private:
    QTemporaryDir folder_; // before the process: removed after it
    QProcess process_;
};

} // namespace vistrel
