#pragma once

#include "VistrelCore/project/Chapter.h"

#include <QUuid>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace vistrel {

class EditorModel;

// One chapter of the project panel: its start in the video (a button that moves the playhead
// there), its title (each typing run one merged "Chapter" step on the first chapter with the
// row's id) and a button that removes every chapter with that id. Under the chapter cards switch
// a box also says whether the chapter gets a card ("Show chapter card" / "Hide chapter card").
class ChapterRow final : public QWidget {
    Q_OBJECT
public:
    enum class CardBox { hidden, shown };

    ChapterRow(EditorModel& model, const Chapter& chapter, CardBox cardBox = CardBox::hidden,
               QWidget* parent = nullptr);

    const QUuid& id() const { return id_; }
    // Shows the chapter starting at `outputTime` in the video; the title only while it is not
    // being typed.
    void showChapter(const Chapter& chapter, double outputTime);

    QAbstractButton* timeButton() const { return time_; }
    QLineEdit* titleField() const { return title_; }
    QAbstractButton* removeButton() const { return remove_; }
    // Makes `rows`, laid out in `list`, show `chapters` in this order; rows are made again only
    // when chapters come, go or move, so typing in a title keeps its field.
    static void showAll(EditorModel& model, const std::vector<Chapter>& chapters, CardBox cardBox,
                        QVBoxLayout* list, std::vector<ChapterRow*>& rows, QWidget* parent);

    // None unless made with CardBox::shown.
    QCheckBox* cardBox() const { return card_; }

private:
    EditorModel& model_;
    QUuid id_;
    double outputTime_ = 0;
    QAbstractButton* time_;
    QLineEdit* title_;
    QCheckBox* card_ = nullptr;
    QAbstractButton* remove_;
};

} // namespace vistrel
