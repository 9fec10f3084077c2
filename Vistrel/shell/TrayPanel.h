#pragma once

// The panel that opens from the tray icon (or, without a tray, from the Window menu): 320 wide,
// with the take's state, the header (mark, "Vistrel", Open HUD, Open Vistrel Hub), the record
// controls, the shot targets, the recent recordings and shots (searchable; a click opens one) and a
// footer with Settings… and Quit.

#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace vistrel {

class ScriptRunner;
class AppState;
class RecentRecordings;
class RecentRecordingsList;
class ShellRecorder;
class VButton;
class VLabel;

class TrayPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    // The shots the panel offers, in their order.
    static constexpr ShotCaptureMode kShotModes[] = {ShotCaptureMode::display,   ShotCaptureMode::window,
                                                     ShotCaptureMode::area,      ShotCaptureMode::scrolling,
                                                     ShotCaptureMode::fromVideo, ShotCaptureMode::web};

    // `hudShortcut` is the show-HUD hot key's label, "—" when it has none. The recent recordings
    // open through `state`, and list again whenever its library changes.
    TrayPanel(ShellRecorder& recorder, AppState& state, const QString& hudShortcut, QWidget* parent = nullptr);

    // Opens as a popup under `anchor` (the tray icon's place), kept on its screen.
    void popUp(const QRect& anchor);

    // Offers Stop script while a script of `scripts` runs; may be none.
    void setScriptRunner(ScriptRunner* scripts);

    QAbstractButton* hudButton() const;
    QAbstractButton* hubButton() const;
    RecentRecordingsList* recentList() const { return recentList_; }
    RecentRecordings& recent() const { return *recent_; }

signals:
    void openHUDRequested();
    void showHubRequested();
    void settingsRequested();
    void quitRequested();
    // A shot of any kind the panel offers.
    void shotRequested(vistrel::ShotCaptureMode mode);
    // A recent shot, to open in the shot editor.
    void openShotRequested(const QString& packagePath);

protected:
    bool event(QEvent* event) override;

private:
    void refresh();

    ShellRecorder& recorder_;
    VLabel* status_;
    VButton* record_;
    QAbstractButton* hud_;
    QAbstractButton* hub_;
    QAbstractButton* stopScript_;
    QPointer<ScriptRunner> scripts_;
    RecentRecordings* recent_;
    RecentRecordingsList* recentList_;
};

} // namespace vistrel
