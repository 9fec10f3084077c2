#pragma once

// "AI voiceover": the voiceover script, one editable line per spoken sentence of the transcript
// at the moment it was said; a voice of this computer's speech engine with a sample; a speed of
// 0.8 to 1.3; and generating, which speaks the script into a new file of the package and then, as
// the one undo step "AI voiceover", stores the script, points the project at the file and plays
// it instead of the microphone. Success is claimed only when that step was applied: a project
// that could not be edited by then keeps its reason as the message and loses the new file.

#include "Render/audio/VoiceoverGenerator.h"
#include "VistrelCore/project/VoiceoverScript.h"

#include <QDialog>

#include <memory>
#include <stop_token>
#include <vector>

class QComboBox;
class QLineEdit;
class QSlider;
class QVBoxLayout;

namespace vistrel {

class EditorModel;
class ExportProgressBar;
class SpeechSynthesizer;
class VButton;
class VLabel;

class VoiceoverSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr double kMinimumSpeed = 0.8;
    static constexpr double kMaximumSpeed = 1.3;
    static inline const QString sampleText = QStringLiteral("This is how your voiceover will sound.");

    VoiceoverSheet(EditorModel& model, std::shared_ptr<SpeechSynthesizer> speech, QWidget* parent = nullptr);
    ~VoiceoverSheet() override;

    // "m:ss" of whole seconds, minutes unbounded, a negative time as 0:00.
    static QString timeText(double seconds);
    // "voiceover-" + eight upper-case hexadecimal digits + ".caf".
    static QString newFileName();

    const VoiceoverScript& script() const { return script_; }
    const std::vector<VoiceoverGenerator::Voice>& voices() const { return voices_; }
    bool generating() const { return stop_ != nullptr; }
    void loadScript();
    void resetToTranscript();
    void removeLine(qsizetype index);
    void setLineText(qsizetype index, const QString& text);
    void setVoice(const QString& id);
    void setSpeed(double speed);
    void previewVoice();
    void generate();
    void cancel();
    void jump(qsizetype index);

    VButton* generateButton() const { return generate_; }
    VLabel* tip() const { return tip_; }
    QComboBox* voicePicker() const { return voice_; }
    // The shown time of each line, in order.
    QStringList lineTimes();

signals:
    // A generation ended: applied or not.
    void generationEnded(bool applied);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void loadVoices();
    void rebuildLines();
    void refresh();
    void finish(const QString& file, std::optional<QString> failure, bool cancelled);
    void stopGeneration();

    EditorModel& model_;
    std::shared_ptr<SpeechSynthesizer> speech_;
    VoiceoverScript script_;
    std::vector<VoiceoverGenerator::Voice> voices_;
    std::shared_ptr<std::stop_source> stop_;

    QComboBox* voice_ = nullptr;
    QSlider* speed_ = nullptr;
    VLabel* tip_ = nullptr;
    QWidget* lines_ = nullptr;
    QVBoxLayout* linesLayout_ = nullptr;
    QWidget* progressBox_ = nullptr;
    ExportProgressBar* progress_ = nullptr;
    VButton* generate_ = nullptr;
};

} // namespace vistrel
