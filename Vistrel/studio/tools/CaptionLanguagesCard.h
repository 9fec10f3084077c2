#pragma once

// The captions panel's "Languages" card: which language the video's captions show in (the
// transcript's own or a stored translation, each choice one undo step), and translating the
// captions on this computer when a translation engine is there; where none is, a note says so
// and stored translations stay selectable. A translation runs off the main thread on the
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

    // Null where this computer cannot translate.
    VButton* translateButton() const { return translate_; }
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

    EditorModel& model_;
    QString target_;
    bool working_ = false;
    VChipGrid* shown_ = nullptr;
    QWidget* shownHolder_;
    VButton* targetButton_ = nullptr;
    VButton* translate_ = nullptr;
    VLabel* error_ = nullptr;
    QFutureWatcher<Outcome> watcher_;
};

} // namespace vistrel
