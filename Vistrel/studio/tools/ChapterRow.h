#pragma once

#include "VistrelCore/project/Chapter.h"

#include <QUuid>
#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace vistrel {

class EditorModel;

// One chapter of the project panel: its start in the video (a button that moves the playhead
// there), its title (each typing run one merged "Chapter" step on the first chapter with the
// row's id) and a button that removes every chapter with that id.
class ChapterRow final : public QWidget {
    Q_OBJECT
public:
    ChapterRow(EditorModel& model, const Chapter& chapter, QWidget* parent = nullptr);

    const QUuid& id() const { return id_; }
    // Shows the chapter starting at `outputTime` in the video; the title only while it is not
    // being typed.
    void showChapter(const Chapter& chapter, double outputTime);

    QAbstractButton* timeButton() const { return time_; }
    QLineEdit* titleField() const { return title_; }
    QAbstractButton* removeButton() const { return remove_; }

private:
    EditorModel& model_;
    QUuid id_;
    double outputTime_ = 0;
    QAbstractButton* time_;
    QLineEdit* title_;
    QAbstractButton* remove_;
};

} // namespace vistrel
