#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace vistrel {

class EditorModel;
class TitleWriter;

// The project panel's "Name and title" card: the project's name, committed trimmed on Return,
// when the field loses focus and when the card goes away; the video's title and description,
// each typing run one merged undo step; and the title writer.
class ProjectNameCard final : public QWidget {
    Q_OBJECT
public:
    explicit ProjectNameCard(EditorModel& model, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QLineEdit* titleField() const { return title_; }
    QPlainTextEdit* descriptionEditor() const { return description_; }
    TitleWriter* writer() const { return writer_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void commitName();
    void refresh();
    void showTitle();
    void showDescription();

    EditorModel& model_;
    // Null once the model is gone: a window may hide its panels while it is being destroyed.
    QPointer<EditorModel> alive_;
    QLineEdit* name_;
    QLineEdit* title_;
    QPlainTextEdit* description_;
    TitleWriter* writer_;
};

} // namespace vistrel
