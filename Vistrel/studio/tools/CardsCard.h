#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class VLabel;
class VToggle;

// The brand panel's "Cards" card: switches for the title card that opens the video, a card at
// each chapter and the end card. Each switch is one step; turning a card off keeps its texts.
class CardsCard final : public QWidget {
    Q_OBJECT
public:
    explicit CardsCard(EditorModel& model, QWidget* parent = nullptr);

    VToggle* title() const { return title_; }
    VToggle* chapters() const { return chapters_; }
    VLabel* chaptersHint() const { return chaptersHint_; }
    VToggle* end() const { return end_; }

private:
    void refresh();

    EditorModel& model_;
    VToggle* title_;
    VToggle* chapters_;
    VLabel* chaptersHint_;
    VToggle* end_;
};

} // namespace vistrel
