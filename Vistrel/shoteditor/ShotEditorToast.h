#pragma once

#include <QTimer>
#include <QWidget>

namespace vistrel {

class ShotEditorModel;
class VLabel;

// The model's message in a capsule at the bottom centre of the canvas, with a Dismiss button.
// A message stays four seconds from when its text first shows; a new text starts its own four
// seconds, and the older timer never clears a newer text.
class ShotEditorToast final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeconds = 4;
    static constexpr int kGapBelow = 54;

    ShotEditorToast(ShotEditorModel& model, QWidget* parent);

    QString text() const;
    // Places the capsule over its parent's bottom centre.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    ShotEditorModel& model_;
    VLabel* text_;
    QString shown_;
    QTimer timer_;
};

} // namespace vistrel
