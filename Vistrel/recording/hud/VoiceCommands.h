#pragma once

// Voice commands: while a surface that takes them is on screen (the HUD, or the pill or bar of a
// running take) and the user has switched them on ("hud.nilo"), the microphone is heard on this
// computer and a short utterance of "start recording", "stop recording", "pause" or "resume"
// becomes a recorder command. Commands are at least 1.5 s apart. The recogniser knows English
// only; in other languages the switch says so and stays off. Main thread only; the microphone's
// sound is handed over under a lock and recognised on the thread pool.

#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/recording/hud/UtteranceCutter.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

class PhraseRecognizer;
class SettingsSuite;

class VoiceCommands : public QObject {
    Q_OBJECT
public:
    enum class Command { start, stop, pause, resume };
    Q_ENUM(Command)

    static inline const QString enabledKey = QStringLiteral("hud.nilo");
    static constexpr int kDebounceMs = 1500;
    static constexpr int kListenEveryMs = 100;
    static const QStringList& phrases();

    struct Services {
        CaptureDevices* devices = nullptr;
        std::shared_ptr<PhraseRecognizer> recognizer; // none: not installed
        std::shared_ptr<SettingsSuite> settings;
        // The microphone chosen for takes; none: the default one.
        std::function<std::optional<QString>()> microphone;
        // Whether the user's language is one the recogniser knows; empty: the locale's.
        std::function<bool()> languageKnown;
    };

    explicit VoiceCommands(Services services, QObject* parent = nullptr);
    ~VoiceCommands() override;

    bool enabled() const { return enabled_; }
    bool listening() const { return stream_ != nullptr; }
    bool isWanted() const { return wanted_; }
    const std::optional<QString>& problem() const { return problem_; }

    // The user's switch; turning it on can fail with a problem and leave it off.
    void setEnabled(bool on);
    // Whether a surface that takes commands is on screen.
    void setWanted(bool wanted);

    // The command a transcript asks for by the first rule that holds, after its first
    // `consumedWords` words (lower-cased runs of letters); none when it asks for nothing.
    static std::optional<Command> match(const QString& transcript, int consumedWords = 0);
    // A recognised utterance: its command, unless one was carried out less than 1.5 s ago.
    void hear(const QString& transcript, const QDateTime& now = QDateTime::currentDateTimeUtc());

signals:
    void command(VoiceCommands::Command command);
    void changed();

private:
    struct Heard {
        std::mutex mutex;
        std::vector<float> samples;
    };

    void update();
    void startListening();
    void stopListening();
    void listen();
    void recognize(std::vector<float> utterance);
    void setProblem(std::optional<QString> problem);

    Services s_;
    bool enabled_ = false;
    bool wanted_ = false;
    std::optional<QString> problem_;
    std::unique_ptr<CaptureStream> stream_;
    std::shared_ptr<Heard> heard_;
    UtteranceCutter cutter_;
    QTimer listenTimer_;
    std::int64_t generation_ = 0;
    std::optional<QDateTime> lastCommand_;
};

} // namespace vistrel
