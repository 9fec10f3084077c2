#pragma once

// What the editor window shows in place of the editor when its project could not be opened:
// the reason, the promise that nothing will be changed, and the ways out: show the file, read it
// again and, while a backup exists, restore the previous version. The last outcome (a failed
// restore, say) shows below the buttons.

#include <QWidget>

namespace vistrel {

class EditorModel;
class FileReveal;
class VButton;
class VLabel;

class LoadErrorView : public QWidget {
    Q_OBJECT
public:
    LoadErrorView(EditorModel& model, FileReveal& reveal, QWidget* parent = nullptr);

    VButton* showButton() const { return show_; }
    VButton* tryAgainButton() const { return tryAgain_; }
    VButton* restoreButton() const { return restore_; }
    VLabel* reasonText() const { return reason_; }
    VLabel* messageText() const { return message_; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    EditorModel& model_;
    FileReveal& reveal_;
    VLabel* reason_;
    VLabel* message_;
    VButton* show_;
    VButton* tryAgain_;
    VButton* restore_;
};

} // namespace vistrel
