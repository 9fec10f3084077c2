#pragma once

// The content of the floating "Notes" panel: a top strip to switch, create and remove scripts,
// rehearse and flip between editing and prompting; the Markdown editor or the running prompt;
// and a bottom bar with importing, drafting and emphasis while editing, follow mode, speed and
// rewind while prompting, and always text size, mirroring, background opacity and "Place under
// camera". Everything it shows lives in the teleprompter; every control binds one of its values
// or calls one of its operations.

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;

namespace vistrel {

class PromptView;
class VLabel;
class ScriptTextView;
class Teleprompter;

class NotesPanelView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{420, 220};

    explicit NotesPanelView(Teleprompter& model, QWidget* parent = nullptr);

    // fontSize × 0.6 within 13…20 points.
    static double editorFontSize(double fontSize);
    // The black background's opacity and the material's under it (none with reduced transparency).
    static double backgroundOpacity(double opacity, bool reduceTransparency);
    static double materialOpacity(double opacity, bool reduceTransparency);
    // "31 points" for 31.7, "85 percent" for 0.857.
    static QString sizeValueText(double fontSize);
    static QString opacityValueText(double opacity);

    // The parts tests reach for.
    QToolButton* switcher() const { return switcher_; }
    QPushButton* rehearseButton() const { return rehearse_; }
    QAction* removeAction() const { return remove_; }
    QToolButton* importButton() const { return import_; }
    QAction* draftAction() const { return draft_; }
    QToolButton* followButton() const { return followMenu_; }
    QSlider* speedSlider() const { return speed_; }
    QSlider* sizeSlider() const { return size_; }
    QSlider* opacitySlider() const { return opacity_; }
    QLabel* placeholder() const { return placeholder_; }
    ScriptTextView* editor() const { return editor_; }
    PromptView* prompt() const { return prompt_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTop();
    // The script's title on the switcher, shortened to the room the header's other parts leave.
    void fitSwitcher();
    void buildBottom();
    void rebuildContent();
    void refresh();
    void refreshSwitcher();
    void refreshImportMenu();

    Teleprompter& model_;
    QWidget* content_ = nullptr;
    ScriptTextView* editor_ = nullptr;
    PromptView* prompt_ = nullptr;
    QLabel* placeholder_ = nullptr;
    int shownMode_ = -1;

    QToolButton* switcher_ = nullptr;
    QWidget* top_ = nullptr;
    QLabel* title_ = nullptr;
    VLabel* saved_ = nullptr;
    QHBoxLayout* titleGroup_ = nullptr;
    QMenu* switcherMenu_ = nullptr;
    QAction* remove_ = nullptr;
    QPushButton* rehearse_ = nullptr;
    QButtonGroup* modes_ = nullptr;

    QWidget* editGroup_ = nullptr;
    QToolButton* import_ = nullptr;
    QMenu* recordingsMenu_ = nullptr;
    QAction* draft_ = nullptr;
    QWidget* promptGroup_ = nullptr;
    QToolButton* followMenu_ = nullptr;
    QSlider* speed_ = nullptr;
    QSlider* size_ = nullptr;
    QToolButton* mirror_ = nullptr;
    QSlider* opacity_ = nullptr;
    QPoint dragFrom_;
};

} // namespace vistrel
