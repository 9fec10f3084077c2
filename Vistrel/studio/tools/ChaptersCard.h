#pragma once

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class ChapterRow;
class EditorModel;
class VButton;
class VLabel;

// The project panel's "Chapters (scenes)" content: the chapters in stored order, each with its
// start in the video, its title and a remove button; a chapter added at the playhead; and the
// list copied as "m:ss title" lines for a video page.
class ChaptersCard final : public QWidget {
    Q_OBJECT
public:
    explicit ChaptersCard(EditorModel& model, QWidget* parent = nullptr);

    VLabel* emptyText() const { return empty_; }
    const std::vector<ChapterRow*>& rows() const { return rows_; }
    VButton* addButton() const { return add_; }
    VButton* copyButton() const { return copy_; }

private:
    void refresh();
    void copyChapters();

    EditorModel& model_;
    VLabel* empty_;
    QVBoxLayout* rowList_;
    std::vector<ChapterRow*> rows_;
    VButton* add_;
    VButton* copy_;
};

} // namespace vistrel
