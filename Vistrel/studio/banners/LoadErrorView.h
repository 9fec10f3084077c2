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

    VButton* showButton() const { return m_show; }
    VButton* tryAgainButton() const { return m_tryAgain; }
    VButton* restoreButton() const { return m_restore; }
    VLabel* reasonText() const { return m_reason; }
    VLabel* messageText() const { return m_message; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    EditorModel& m_model;
    FileReveal& m_reveal;
    VLabel* m_reason;
    VLabel* m_message;
    VButton* m_show;
    VButton* m_tryAgain;
    VButton* m_restore;
};

} // namespace vistrel
