#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;

// The stage's one-line hint at its top right: how to crop while cropping, how to move and nudge
// the selected overlay while it has the arrow keys, else that anything in the video is clickable.
class StageHint final : public QWidget {
    Q_OBJECT
public:
    explicit StageHint(EditorModel& model, QWidget* parent = nullptr);

    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol() const;

    EditorModel& model_;
};

} // namespace vistrel
