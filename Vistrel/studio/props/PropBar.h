#pragma once

#include <QUuid>
#include <QWidget>

#include <optional>

class QColorDialog;
class QHBoxLayout;

namespace vistrel {

class EditorModel;
class PropTextField;
class StudioState;
class VButton;
class VLabel;

// The small panel that edits the selected prop where it stands on the video: its entrance,
// emphasis and exit; its colour, its click, duplicate and delete; and its words for kinds that
// carry some. It keeps nothing of its own: every value is read from the prop in the project and
// every change is one named undo step (typing and dragging in the colour window join theirs).
class PropBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int shadowRoom = 14;
    static constexpr int textWidth = 420;

    PropBar(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Shows the prop with this id; hides the bar when none.
    void showProp(const std::optional<QUuid>& prop);
    const std::optional<QUuid>& prop() const { return prop_; }
    void refresh();

    VButton* attachButton() const { return attach_; }
    PropTextField* textField() const { return text_; }
    void attachOrDetach();
    void pickColor();

signals:
    void resized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildSwatches();

    EditorModel& model_;
    StudioState& studio_;
    std::optional<QUuid> prop_;
    VButton* enter_;
    VButton* emphasis_;
    VButton* exit_;
    QWidget* swatches_;
    QHBoxLayout* swatchRow_;
    QWidget* customColor_;
    VButton* attach_;
    VButton* duplicate_;
    VButton* delete_;
    PropTextField* text_;
    QColorDialog* colorDialog_ = nullptr;
};

} // namespace vistrel
