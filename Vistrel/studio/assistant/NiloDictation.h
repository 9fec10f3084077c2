#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

class CaptureDevices;
class CaptureStream;
class Transcriber;

// Speaking a request into one of the Studio's two assistant fields: the default microphone's
// sound is recognised on this computer (English only) while the user speaks, and the words are
// written after the text the field held. Listening ends 2 s after the last recognised words,
// when the user presses a mic button again, when the request is sent or the window closes.
// Main thread; the microphone's samples arrive on its stream's thread and only fill a buffer
// under a lock, and recognition runs on the thread pool, its results applied only while their
// generation is still current.
class NiloDictation final : public QObject {
    Q_OBJECT
public:
    enum class Field { panel, askBox };

    static constexpr int silenceMs = 2000;
    static constexpr int recognizeEveryMs = 700;
    // Long dictation is cut here, so a forgotten microphone does not run on.
    static constexpr int longestMs = 30000;

    explicit NiloDictation(QObject* parent = nullptr);
    ~NiloDictation() override;

    // Where sound and recognition come from; none makes dictation say it is not available.
    void setSources(CaptureDevices* devices, std::shared_ptr<Transcriber> transcriber);

    const std::optional<Field>& listening() const { return listening_; }
    const std::optional<QString>& notice() const { return notice_; }

    // Starts listening for `field`, whose text is now `text`; a problem goes into notice().
    void start(Field field, const QString& text);
    void stop();
    // One recognition of everything heard so far (`generation` tags whose it is).
    void handleResult(const QString& text, bool isFinal, std::int64_t generation);

signals:
    // The field's new text: its text when listening began, a space and the words heard.
    void textChanged(NiloDictation::Field field, const QString& text);
    // listening() or notice() changed.
    void stateChanged();

private:
    void fail(const QString& notice);
    void armSilence();
    void recognizeSoFar();

    CaptureDevices* devices_ = nullptr;
    std::shared_ptr<Transcriber> transcriber_;
    std::optional<Field> listening_;
    std::optional<QString> notice_;
    std::unique_ptr<CaptureStream> stream_;
    QString base_;
    std::int64_t generation_ = 0;
    bool recognizing_ = false;
    std::size_t recognizedFrames_ = 0;
    QTimer silence_;
    QTimer tick_;
    QTimer longest_;

    struct Heard {
        std::mutex mutex;
        std::vector<float> samples; // 16 kHz mono
    };
    std::shared_ptr<Heard> heard_;
};

} // namespace vistrel
