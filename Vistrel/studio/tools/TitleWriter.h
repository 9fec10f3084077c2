#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class VButton;
class VLabel;

// "Write title and chapters": runs the editor's title job, which replaces the video's title,
// description and chapters in one undo step, and names the engine that writes them under it.
class TitleWriter final : public QWidget {
    Q_OBJECT
public:
    explicit TitleWriter(EditorModel& model, QWidget* parent = nullptr);

    // The generator's name, never translated. No on-device language model runs on this
    // computer, so the built-in rules always write.
    static QString engineName();

    VButton* button() const { return button_; }
    VLabel* engineLine() const { return engine_; }

private:
    void refresh();

    EditorModel& model_;
    VButton* button_;
    VLabel* engine_;
};

} // namespace vistrel
