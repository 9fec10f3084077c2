#pragma once

// A short animated GIF of a screen area in one go: the user drags out an area, the recorder
// records it for at most 30 s with no camera, microphone, system audio or teleprompter, and the
// finished take becomes a GIF in its package's "exports" folder and on the clipboard. The take
// borrows the recorder: its options are swapped for the GIF's while the take runs and put back,
// untouched, when the recorder is idle again. The take stays in the library, tagged "GIF".
// Main thread only; the GIF is made on the thread pool.

#include "Render/export/ExportSettings.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/panel/RecordPanelModel.h"

#include <QObject>

#include <functional>
#include <optional>

namespace vistrel {

class GIFCapture : public QObject {
    Q_OBJECT
public:
    static constexpr double kTakeLimitSeconds = 30;
    static constexpr int kFrameRate = 30;
    static constexpr qint64 kClipboardBytes = 25'000'000;
    static inline const QString tag = QStringLiteral("GIF");

    enum class Tone { info, success, problem };
    struct Services {
        RecordingController& recorder;
        RecordPanelModel::AreaSelection selectArea;
        std::function<void(const QString& message, Tone tone, double seconds)> toast;
        std::function<void(const QString& message)> notice;
        std::function<void()> libraryChanged;
        std::function<void()> beep;
    };

    explicit GIFCapture(Services services, QObject* parent = nullptr);

    // Asks for an area and records it; a busy recorder or a GIF take under way only beeps.
    void start();
    bool isArmed() const { return saved_.has_value(); }
    // Puts the user's options back; harmless when nothing is saved.
    void restore();

    // The GIF's place: "exports/<name>.gif" in the package, "/" → "-" and ":" → ".".
    static QString destination(const ProjectPackage& package, const QString& projectName);
    static ExportSettings exportSettings(int pixelWidth, int pixelHeight);
    // The GIF look: edge to edge at the source's aspect, no camera, blur or zooms; tagged "GIF".
    static void prepareForGIF(Project& project);
    // The file on the clipboard: its URL, and its bytes as image/gif when they fit.
    static void copyToClipboard(const QString& path);

signals:
    // The GIF is on the clipboard, or it could not be made.
    void finished(const QString& path);
    void failed(const QString& message);

private:
    void record(const CaptureTarget& area);
    void makeGIF(const ProjectPackage& package);
    void toast(const QString& message, Tone tone, double seconds) const;

    Services s_;
    struct Saved {
        CaptureOptions options;
        bool teleprompter = false;
    };
    std::optional<Saved> saved_;
    QMetaObject::Connection idleWatch_;
};

} // namespace vistrel
