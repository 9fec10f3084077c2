#pragma once

#include "Vistrel/studio/sheets/AddRecordingSheet.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VButton;

// The cut panel's card for joining recordings: "Add recording…" opens the sheet that chooses
// what to join, and each seam already in the project has a row that jumps to it and a switch
// between a cut and a fade, one undo step per change.
class JoinCard final : public QWidget {
    Q_OBJECT
public:
    explicit JoinCard(EditorModel& model, QWidget* parent = nullptr);

    // How the sheet asks for a video file (the desktop's file dialog unless set).
    void setChooseVideo(AddRecordingSheet::ChooseVideo chooseVideo);

    VButton* addButton() const { return add_; }
    QWidget* seams() const { return seams_; }
    // The sheet while it is open.
    AddRecordingSheet* sheet() const { return sheet_; }

private:
    void refresh();
    void openSheet();

    EditorModel& model_;
    AddRecordingSheet::ChooseVideo chooseVideo_ = AddRecordingSheet::chooseVideoWithDialog;
    VButton* add_;
    QWidget* seams_;
    QVBoxLayout* seamList_;
    QPointer<AddRecordingSheet> sheet_;
};

} // namespace vistrel
