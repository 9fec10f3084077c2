#pragma once

#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"
#include "VistrelCore/shots/ShotVideoOptions.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vistrel {

class SettingsSuite;

// The state and actions behind the shot-to-video sheet, for one shot: the four settings (kept in
// the user's settings under "shots.video.*", read once when the model is made, written on every
// change), and at most one job at a time that exports the video to a file or saves it as a new
// project opened in the Studio. The work runs on the thread pool; its progress and outcome come
// back here on the main thread. Main thread only.
class ShotVideoModel final : public QObject {
    Q_OBJECT
public:
    static inline const QString durationKey = QStringLiteral("shots.video.duration");
    static inline const QString motionKey = QStringLiteral("shots.video.motion");
    static inline const QString aspectKey = QStringLiteral("shots.video.aspect");
    static inline const QString formatKey = QStringLiteral("shots.video.format");

    // What the model reaches outside itself; each part may be missing in a test.
    struct Environment {
        std::shared_ptr<SettingsSuite> settings;
        // The save dialog: the file to write, proposed by name; nothing when the user cancels.
        std::function<std::optional<QString>(const QString& fileName, ShotVideoFormat format)> askDestination;
        // Shows a file selected in the file manager.
        std::function<void(const QString& path)> reveal;
        // The library gained a project: list it again, come to the front and open it in the Studio.
        std::function<void(const QString& packagePath)> openProject;
        // Where new projects go, as set now.
        std::function<QString()> projectsFolder;
        // The user's private folder for the project an export is built from.
        std::function<QString()> workFolder;
        // Under interface tests VISTREL_EXPORT_DIR names the folder exports go to, without a dialog.
        bool uiTesting = false;
    };

    ShotVideoModel(ShotPackage package, Shot shot, std::optional<QImage> original, Environment environment,
                   QObject* parent = nullptr);
    ~ShotVideoModel() override;

    const ShotPackage& package() const { return package_; }
    const Shot& shot() const { return shot_; }

    double duration() const { return duration_; }
    void setDuration(double seconds);
    ShotVideoMotion motion() const { return motion_; }
    void setMotion(ShotVideoMotion motion);
    ShotVideoAspect aspect() const { return aspect_; }
    void setAspect(ShotVideoAspect aspect);
    ShotVideoFormat format() const { return format_; }
    void setFormat(ShotVideoFormat format);

    bool busy() const { return busy_; }
    double progress() const { return progress_; }
    // The last job's failure, or the notes of the last export.
    const std::optional<QString>& error() const { return error_; }
    // The file the last export wrote.
    const std::optional<QString>& exported() const { return exported_; }

    // The settings a job starts with: the length held to 5...15 s (8 when not finite).
    ShotVideoOptions options() const;
    // How many of the shot's marks the camera visits at this length (0 for a pan), and how many
    // it could visit.
    int visitedMarks() const;
    int totalMarks() const;

    // The settings as read from storage, by the rules for missing and odd values.
    static double storedDuration(const std::optional<QString>& text);
    static ShotVideoMotion storedMotion(const std::optional<QString>& text);
    static ShotVideoAspect storedAspect(const std::optional<QString>& text);
    static ShotVideoFormat storedFormat(const std::optional<QString>& text);
    // "<title>.mp4" or ".gif", the title made fit for a file name.
    static QString fileName(const QString& title, ShotVideoFormat format);

    // The file to export to: inside VISTREL_EXPORT_DIR under interface tests, else the dialog's.
    std::optional<QString> destination(ShotVideoFormat format) const;
    // Asks for the file and exports there; nothing while busy or when no file was chosen.
    void exportVideo();
    // Makes a new project of the shot and, once it is in place, closes the sheet and opens it.
    void saveAsProject();
    void reveal() const;
    // Stop while a job runs, else close the sheet.
    void stopOrClose();
    void setClose(std::function<void()> close) { close_ = std::move(close); }
    // The sheet is gone: the model goes too, once a running job has ended.
    void releaseWhenIdle();

signals:
    void changed();

private:
    using Work = std::function<void(std::stop_token stop, const std::function<void(double)>& progress)>;
    using Done = std::function<void()>;
    // Runs `work` on the pool; on the main thread afterwards `done` runs when it succeeded, and a
    // failure other than a stop becomes "Couldn't make the video: <reason>".
    void run(Work work, std::shared_ptr<Done> done);
    void finishJob(std::optional<QString> failure, const std::shared_ptr<Done>& done);
    void store(const QString& key, const QString& value);
    // The opener's picture, else the package's original.png; each job loads it again.
    static QImage loadOriginal(const std::optional<QImage>& original, const ShotPackage& package);

    ShotPackage package_;
    Shot shot_;
    std::optional<QImage> original_;
    Environment environment_;
    std::function<void()> close_ = [] {};
    double duration_ = 8;
    ShotVideoMotion motion_ = ShotVideoMotion::steps;
    ShotVideoAspect aspect_ = ShotVideoAspect::r16x9;
    ShotVideoFormat format_ = ShotVideoFormat::mp4;
    bool busy_ = false;
    double progress_ = 0;
    std::optional<QString> error_;
    std::optional<QString> exported_;
    std::shared_ptr<std::stop_source> stop_;
    quint64 job_ = 0;
    bool released_ = false;
};

} // namespace vistrel
