#pragma once

#include "Vistrel/sharing/ShareUpload.h"

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vistrel {

class EditorModel;
class Keychain;
class SettingsSuite;

// One presentation of the share sheet: renders the open project's current version to a
// 1080p60 H.264 MP4 in this user's private temporary folder, uploads it to the user's own
// storage (ShareUpload) and ends with the link on the clipboard. A render whose upload failed
// stays for a retry while the sheet is open; closing ends any run and removes the render.
// Main thread.
class ShareRun final : public QObject {
    Q_OBJECT
public:
    enum class Phase { idle, rendering, uploading, done, failed };

    static inline const QString consentKey = QStringLiteral("share.consented.bucket");

    // Renders `project` to `destination`, reporting fractions on any thread; throws on failure
    // and CancellationError once `stop` is requested. Blocks: it runs on a worker thread.
    using Renderer = std::function<void(const Project& project, const ProjectPackage& package,
                                        const QString& destination, const std::function<void(double)>& progress,
                                        std::stop_token stop)>;

    struct Environment {
        std::shared_ptr<SettingsSuite> settings; // the standard suite when none
        std::shared_ptr<Keychain> keychain;      // none: storage is never set up
        ShareUpload::Options upload;
        Renderer render;                         // the exporter when none
        std::function<void(const QString& text)> copy; // the clipboard when none
    };

    ShareRun(EditorModel& model, Environment environment, QObject* parent = nullptr);
    ~ShareRun() override;

    Phase phase() const { return phase_; }
    double progress() const { return progress_; }
    const QUrl& link() const { return link_; }
    const QString& message() const { return message_; }

    // Storage settings complete and a secret stored; asked of the keyring once, then again after
    // recheckStorage() (the settings window may have changed them).
    bool isReady() const;
    void recheckStorage();
    bool isBusy() const { return phase_ == Phase::rendering || phase_ == Phase::uploading; }
    bool canRetry() const { return phase_ == Phase::failed && !rendered_.isEmpty(); }
    QString primaryTitle() const;
    bool canStart() const { return consented_ && !isBusy() && isReady(); }
    const QString& renderedPath() const { return rendered_; }

    bool consented() const { return consented_; }
    void setConsented(bool on);
    double expirySeconds() const { return expirySeconds_; }
    void setExpirySeconds(double seconds);

    // Starts a share; only while canStart().
    void start();
    void cancel();
    // The sheet left the screen: any run ends and the render left for a retry goes.
    void close();

    void copyLink() const;

    // The stored settings, read afresh.
    ShareSettings settings() const;

signals:
    void changed();

private:
    void setPhase(Phase phase);
    void upload(const QString& renderPath, const Project& project);
    void finish(bool keepRendered, const QString& renderPath);
    void discardRendered();

    EditorModel& model_;
    Environment environment_;
    Phase phase_ = Phase::idle;
    double progress_ = 0;
    QUrl link_;
    QString message_;
    bool consented_ = false;
    double expirySeconds_ = ShareUpload::longestLinkSeconds;
    bool visible_ = true;
    QString rendered_;
    std::optional<std::stop_source> render_;
    QPointer<ShareUpload> upload_;
    mutable std::optional<bool> ready_;
    int runs_ = 0; // tells a finished render whether its run is still the current one
};

} // namespace vistrel
