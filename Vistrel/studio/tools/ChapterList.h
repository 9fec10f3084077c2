#pragma once

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class ChapterRow;
class EditorModel;
class VButton;
class VLabel;

// The chapters under the cards card's chapter cards switch, by where they start (chapters that
// start together in stored order; the stored list is never reordered): each row jumps there,
// renames the chapter, says whether it gets a card and removes it. A chapter is added at the
// playhead.
class ChapterList final : public QWidget {
    Q_OBJECT
public:
    explicit ChapterList(EditorModel& model, QWidget* parent = nullptr);

    VLabel* emptyText() const { return empty_; }
    const std::vector<ChapterRow*>& rows() const { return rows_; }
    VButton* addButton() const { return add_; }

private:
    void refresh();

    EditorModel& model_;
    VLabel* empty_;
    QVBoxLayout* rowList_;
    std::vector<ChapterRow*> rows_;
    VButton* add_;
};

} // namespace vistrel
