#pragma once

#include "Vistrel/cloud/CloudUpload.h"
#include "Vistrel/sharing/ShareUpload.h"

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vistrel {

class EditorModel;
class Keychain;
class SettingsSuite;

// One presentation of the share sheet: renders the open project's current version to a
// 1080p60 H.264 MP4 in this user's private temporary folder, uploads it to Vistrel's cloud as a
// hosted link with its poster and captions (CloudUpload), or to the user's own storage
// (ShareUpload), and ends with the link on the clipboard. A render whose upload failed stays for
// a retry while the sheet is open; closing ends any run and removes the render. Main thread.
class ShareRun final : public QObject {
    Q_OBJECT
public:
    enum class Phase { idle, rendering, uploading, done, failed };
    // Where a share goes, in the order the sheet offers them.
    enum class Destination { vistrel, bucket };

    static inline const QString destinationKey = QStringLiteral("share.destination");
    // Consent is remembered per destination, and only ever turned on by a share.
    static QString consentKey(Destination destination);
    static QString title(Destination destination);

    // The options of a hosted link, as the sheet edits them.
    struct LinkOptions {
        QString title;
        std::optional<QString> workspaceID; // none: Personal
        bool teamOnly = false;
        bool usePassword = false;
        QString password;
        int expiryDays = 0; // 0: never
        bool allowComments = true;
        bool allowDownload = false;
        bool includeCaptions = true;
    };
    static constexpr int shortestPassword = 4;

    // Renders `project` to `destination`, reporting fractions on any thread; throws on failure
    // and CancellationError once `stop` is requested. Blocks: it runs on a worker thread.
    using Renderer = std::function<void(const Project& project, const ProjectPackage& package,
                                        const QString& destination, const std::function<void(double)>& progress,
                                        std::stop_token stop)>;

    // The poster of a hosted video as JPEG; none when no frame can be made. Blocks: it runs on a
    // worker thread.
    using Poster = std::function<std::optional<QByteArray>(const Project& project, const ProjectPackage& package)>;

    struct Environment {
        std::shared_ptr<SettingsSuite> settings; // the standard suite when none
        std::shared_ptr<Keychain> keychain;      // none: storage is never set up
        ShareUpload::Options upload;
        Renderer render;                         // the exporter when none
        std::function<void(const QString& text)> copy; // the clipboard when none
        VistrelCloud* cloud = nullptr;           // the shared client when none
        CloudUpload::Wait cloudWait;             // the hosted upload's retry waits; timers when none
        Poster poster;                           // a frame of the render when none
    };

    ShareRun(EditorModel& model, Environment environment, QObject* parent = nullptr);
    ~ShareRun() override;

    Phase phase() const { return phase_; }
    double progress() const { return progress_; }
    const QUrl& link() const { return link_; }
    const QString& message() const { return message_; }

    VistrelCloud& cloud() const { return *environment_.cloud; }
    EditorModel& model() const { return model_; }
    Destination destination() const { return destination_; }
    // Chooses where the next share goes, and remembers it.
    void setDestination(Destination destination);

    // The sheet came on screen: the link's title and captions start from the project, and the
    // account is asked for again.
    void appear();

    // The destination is set up. Vistrel: signed in. Storage: settings complete and a secret
    // stored, asked of the keyring once, then again after recheckStorage() (the settings window
    // may have changed them).
    bool isReady() const;
    bool isStorageReady() const;
    void recheckStorage();
    bool isBusy() const { return phase_ == Phase::rendering || phase_ == Phase::uploading; }
    bool canRetry() const { return phase_ == Phase::failed && !rendered_.isEmpty(); }
    QString primaryTitle() const;
    // Consent given, not busy, set up, and a hosted link's password long enough.
    bool canStart() const;
    const QString& renderedPath() const { return rendered_; }

    // Consent to upload to the current destination, for this presentation.
    bool consented() const { return consented_[size_t(destination_)]; }
    void setConsented(bool on);
    double expirySeconds() const { return expirySeconds_; }
    void setExpirySeconds(double seconds);
    const LinkOptions& linkOptions() const { return linkOptions_; }
    // Choosing Personal takes team-only off.
    void setLinkOptions(LinkOptions options);
    // The project has a transcript whose captions are not burned in.
    bool hasCaptionTrack() const;
    // What a hosted upload is given for these options: team-only only with a workspace, the
    // password only when asked for, no expiry for "Never".
    static CloudUpload::Options uploadOptions(const LinkOptions& options);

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
    struct Snapshot {
        Destination destination = Destination::vistrel;
        double expirySeconds = 0;
        bool captions = false;
        CloudUpload::Options upload;
    };
    void upload(const QString& renderPath, const Project& project, const ProjectPackage& package,
                const Snapshot& snapshot);
    void uploadToStorage(const QString& renderPath, const Project& project, double expirySeconds);
    void uploadToCloud(const QString& renderPath, const CloudUpload::Options& options,
                       const std::optional<QByteArray>& poster, const std::optional<QByteArray>& captions);
    void finish(bool keepRendered, const QString& renderPath);
    void discardRendered();

    EditorModel& model_;
    Environment environment_;
    Phase phase_ = Phase::idle;
    double progress_ = 0;
    QUrl link_;
    QString message_;
    Destination destination_ = Destination::vistrel;
    std::array<bool, 2> consented_{}; // by Destination
    LinkOptions linkOptions_;
    double expirySeconds_ = ShareUpload::longestLinkSeconds;
    bool visible_ = true;
    QString rendered_;
    QString uploading_; // the render the upload in progress sends
    std::optional<std::stop_source> render_;
    QPointer<ShareUpload> upload_;
    QPointer<CloudUpload> cloudUpload_;
    mutable std::optional<bool> ready_;
    int runs_ = 0; // tells a finished render whether its run is still the current one
};

} // namespace vistrel
