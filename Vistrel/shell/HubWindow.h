#pragma once

// The Hub: the application's main window, titled "Vistrel", opened at launch, showing the
// project library (HubView). Closing it only hides it. It keeps out of the way of the recorder
// HUD: opening the HUD minimises a Hub that is on screen, and when the HUD flow ends (the HUD
// closed and the recorder idle) the Hub comes back, behind the new Studio window when a take was
// saved meanwhile, in front otherwise. It opens centred in its screen's usable area and inside it,
// and comes back maximised when it was maximised before it was hidden or minimised.

#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/services/HubWindowFlags.h"

#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace vistrel {

class AppState;
class ShellRecorder;

class HubWindow : public QMainWindow, public HubWindowFlags {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{1100, 720};
    static constexpr QSize kDefaultSize{1240, 860};

    HubWindow(AppState& state, HubView::Options options, QWidget* parent = nullptr);

    HubView& view() const { return *view_; }

    // Shows, restores from minimised and raises the window; in the background it is not activated.
    void showHub(bool inBackground = false);

    // The notice the banner shows now; empty when none.
    QString notice() const;

    // Whether the Hub can be seen: shown and not minimised.
    bool isOnScreen() const { return onScreen_; }

    // The HUD `hud` is opening for `recorder`: a Hub on screen is minimised until the flow ends.
    // `open` says whether the flow still runs while `hud` is hidden (it steps aside for an overlay).
    void openHUDFlow(QWidget* hud, ShellRecorder& recorder, std::function<bool()> open = {});
    bool minimizedForHUD() const override { return minimizedForHUD_; }
    void setTakeSaved(bool saved) override { takeSaved_ = saved; }

signals:
    void newRecordingRequested();
    void settingsRequested(const QString& tab);
    void onScreenChanged(bool onScreen);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOnScreen();
    void checkHUDFlow();
    // Follows the application's window in front, and tells the view what the others cover.
    void followFront(QWindow* front);
    void updateCover();

    HubView* view_;
    bool onScreen_ = false;
    bool minimizedForHUD_ = false;
    bool takeSaved_ = false;
    QPointer<QWidget> hud_;
    std::function<bool()> hudOpen_;
    QPointer<ShellRecorder> recorder_;
    QPointer<QWindow> front_;
};

} // namespace vistrel
