#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class LanguageModel;
class VButton;
class VLabel;

// "Write title and chapters": runs the editor's title job, which replaces the video's title,
// description and chapters in one undo step, and names the engine that writes them under it.
class TitleWriter final : public QWidget {
    Q_OBJECT
public:
    explicit TitleWriter(EditorModel& model, QWidget* parent = nullptr);

    // What writes: "<model> on this computer" once a language model answered, else the built-in
    // generator's name (never translated).
    static QString engineName(const LanguageModel* model);

    VButton* button() const { return button_; }
    VLabel* engineLine() const { return engine_; }

private:
    void refresh();

    EditorModel& model_;
    VButton* button_;
    VLabel* engine_;
};

} // namespace vistrel
