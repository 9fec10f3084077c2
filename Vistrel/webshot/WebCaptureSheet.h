#pragma once

#include "Vistrel/webshot/WebCaptureModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class QLineEdit;
class QSpinBox;

namespace vistrel {

class SymbolView;
class VButton;
class VChipGroup;
class VLabel;
class VSpinner;

// The "Capture a web page" sheet: the address, how the page is rendered, the progress and the
// errors, and the local-network question; a view over its own WebCaptureModel, which does the
// work. It attaches to the Hub window when that is on screen and stands alone otherwise.
class WebCaptureSheet : public QDialog {
    Q_OBJECT
public:
    // Shows the sheet over `host` (the Hub window when none is given and it is on screen), or
    // brings the open one forward: at most one is on screen.
    static WebCaptureSheet* present(QWidget* host, WebCaptureModel::Services services);
    static WebCaptureSheet* current();

    WebCaptureSheet(WebCaptureModel::Services services, QWidget* parent = nullptr);

    WebCaptureModel& model() { return *model_; }
    QLineEdit* addressField() const { return address_; }
    QMessageBox* localPrompt() const { return localPrompt_; }

    // Escape stops a running capture and otherwise closes, as Cancel does.
    void reject() override;

protected:
    // An HTML file dropped on the sheet is captured as it is.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void follow();
    void fitHeight();
    void askLocal();

    WebCaptureModel* model_;
    QLineEdit* address_;
    VChipGroup* page_;
    VChipGroup* scheme_;
    VChipGroup* width_;
    QWidget* customRow_;
    QSpinBox* customWidth_;
    QWidget* progressRow_;
    VSpinner* spinner_;
    SymbolView* hourglass_;
    VLabel* phaseText_;
    QWidget* errorRow_;
    VLabel* errorText_;
    VButton* cancel_;
    VButton* capture_;
    QPointer<QMessageBox> localPrompt_;
    bool localPromptDue_ = false; // the question is asked on the next turn of the event loop
};

} // namespace vistrel
