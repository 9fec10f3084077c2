#pragma once

// The whole console of the recorder HUD, 680 × 404: the header (title, status strip, capture
// text, record GIF, notes, settings and close), the middle row (the microphone, system audio and
// look cards; the source dial; the camera, target and storage cards), the pre-flight checks and
// the key legend. It holds no state of its own: everything is read from the HUD's model and the
// recorder.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

#include <vector>

namespace vistrel {

class HUDBootSweep;
class HUDButton;
class HUDCard;
class HUDController;
class PreflightRow;
class SourceDial;
class VLabel;

class HUDView : public QWidget {
    Q_OBJECT
public:
    explicit HUDView(HUDController& controller, QWidget* parent = nullptr);

    struct Status {
        QString text;
        VColor color;
    };
    // The status strip's text and colour, by the first rule that applies.
    Status status() const;

    SourceDial* dial() const { return dial_; }
    PreflightRow* checks() const { return checks_; }
    HUDCard* micCard() const { return mic_; }
    HUDCard* systemAudioCard() const { return systemAudio_; }
    HUDCard* lookCard() const { return look_; }
    HUDCard* cameraCard() const { return camera_; }
    HUDCard* targetCard() const { return target_; }
    HUDCard* storageCard() const { return storage_; }
    HUDButton* closeButton() const { return close_; }
    HUDButton* notesButton() const { return notes_; }
    // None without a GIF capture.
    HUDButton* recordGIFButton() const { return recordGIF_; }
    HUDBootSweep* bootSweep() const { return sweep_; }
    // The status strip as it shows now (typed in part while the console opens).
    QString shownStatus() const;
    QString legendText() const;
    // Photo mode's cards and target buttons; none without shot taking.
    HUDCard* shotTimerCard() const { return shotTimer_; }
    HUDCard* shotPointerCard() const { return shotPointer_; }
    HUDCard* shotFreezeCard() const { return shotFreeze_; }
    HUDCard* shotDesktopIconsCard() const { return shotIcons_; }
    HUDCard* shotLookCard() const { return shotLook_; }
    HUDCard* shotTargetCard() const { return shotTarget_; }
    const std::vector<HUDButton*>& shotTargetButtons() const { return shotTargets_; }
    // The screen's check at the end of the shot targets' row.
    PreflightRow* shotScreenCheck() const { return shotScreenCheck_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Types the header and the cards in as the console opens.
    void applyBoot(double progress);
    QWidget* buildHeader();
    QWidget* buildLegend();
    void buildPhotoCards(QLayout& left, QLayout& right);
    QWidget* buildPhotoBar();
    void refreshPhoto();
    // The advice of the shown mode's checks, in place of its legend while there is some.
    void refreshAdvice();
    void refresh();

    HUDController& controller_;
    VLabel* title_ = nullptr;
    VLabel* status_ = nullptr;
    HUDBootSweep* sweep_ = nullptr;
    bool wasVisible_ = false;
    HUDButton* notes_ = nullptr;
    HUDButton* captureText_ = nullptr;
    HUDButton* recordGIF_ = nullptr;
    HUDButton* close_ = nullptr;
    SourceDial* dial_ = nullptr;
    HUDCard* mic_ = nullptr;
    HUDCard* systemAudio_ = nullptr;
    HUDCard* look_ = nullptr;
    HUDCard* camera_ = nullptr;
    HUDCard* target_ = nullptr;
    HUDCard* storage_ = nullptr;
    PreflightRow* checks_ = nullptr;
    QWidget* legend_ = nullptr;
    VLabel* advice_ = nullptr;
    HUDCard* shotTimer_ = nullptr;
    HUDCard* shotPointer_ = nullptr;
    HUDCard* shotFreeze_ = nullptr;
    HUDCard* shotIcons_ = nullptr;
    HUDCard* shotLook_ = nullptr;
    HUDCard* shotTarget_ = nullptr;
    std::vector<HUDButton*> shotTargets_;
    PreflightRow* shotScreenCheck_ = nullptr;
    QWidget* photoBar_ = nullptr;
    QWidget* photoLegend_ = nullptr;
};

} // namespace vistrel
