#pragma once

// The captions panel's "Languages" card: which language the video's captions show in (the
// transcript's own or a stored translation, each choice one undo step), and translating the
// captions on this computer when a translation engine is there; the engine is asked whether it
// can translate when the card opens (off the main thread), and where it cannot, a note says what
// is needed, "Check again" asks once more, and stored translations stay selectable. A translation runs off the main thread on the
// caption lines as the video shows them when it starts, and is stored as one undo step.

#include "VistrelCore/engine/CaptionLanguages.h"

#include <QFutureWatcher>
#include <QWidget>

#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;
class VButton;
class VChipGrid;
class VLabel;
class VLinkButton;

class CaptionLanguagesCard final : public QWidget {
    Q_OBJECT
public:
    explicit CaptionLanguagesCard(EditorModel& model, QWidget* parent = nullptr);
    ~CaptionLanguagesCard() override;

    // The language "Translate" asks for; starts at Spanish.
    const QString& target() const { return target_; }
    void setTarget(const QString& code);
    void translate();
    bool isWorking() const { return working_; }

    // Null where this window has no translation engine.
    VButton* translateButton() const { return translate_; }
    // Whether the engine has been asked if it can translate and has not answered yet.
    bool isChecking() const { return checking_; }
    VLabel* errorLabel() const { return error_; }

private:
    // What the engine answered, or why it failed.
    struct Outcome {
        // The caption lines as they were when the translation started.
        std::vector<Captions::SourceLine> lines;
        std::vector<CaptionLanguages::Answer> answers;
        std::optional<QString> failure;
    };

    void showLanguages();
    void finishTranslation(const QString& language, const Outcome& outcome);
    void fail(const QString& reason);
    void showWorking();
    void checkEngine();
    void showEngine(const std::optional<QString>& unavailable);

    EditorModel& model_;
    QString target_;
    bool working_ = false;
    bool checking_ = false;
    bool engineMissing_ = false;
    VChipGrid* shown_ = nullptr;
    QWidget* shownHolder_;
    VButton* targetButton_ = nullptr;
    VButton* translate_ = nullptr;
    VLabel* error_ = nullptr;
    VLabel* engineNote_ = nullptr;
    VLabel* unavailable_ = nullptr;
    VLinkButton* checkAgain_ = nullptr;
    QFutureWatcher<Outcome> watcher_;
    QFutureWatcher<std::optional<QString>> checker_;
};

} // namespace vistrel
