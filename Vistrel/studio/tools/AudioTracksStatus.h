#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class SymbolView;
class VLabel;
class VLinkButton;

// Which sources the recording holds: the microphone (from the project) and the system audio
// (whether the screen recording has an audio track, looked up off the main thread each time the
// view is made; "…" until then). Without a microphone track, a link opens the recorder's log
// when the package has one.
class AudioTracksStatus final : public QWidget {
    Q_OBJECT
public:
    static inline const QString recordingLogName = QStringLiteral("recording-log.txt");

    explicit AudioTracksStatus(EditorModel& model, QWidget* parent = nullptr);

    const std::optional<bool>& hasSystemAudio() const { return hasSystemAudio_; }
    // The status texts as shown, for tests.
    QString microphoneStatus() const;
    QString systemAudioStatus() const;
    VLinkButton* logLink() const { return logLink_; }

    // Whether the file at `path` holds an audio track; false when it cannot be read.
    static bool holdsAudio(const QString& path);

private:
    struct Row {
        SymbolView* symbol = nullptr;
        VLabel* status = nullptr;
    };

    Row addRow(const QString& title);
    static void show(const Row& row, const std::optional<bool>& status);
    void refresh();

    EditorModel& model_;
    Row microphone_;
    Row systemAudio_;
    VLinkButton* logLink_;
    std::optional<bool> hasSystemAudio_;
    QFutureWatcher<bool> check_;
};

} // namespace vistrel
