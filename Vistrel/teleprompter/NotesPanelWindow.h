#pragma once

// The floating "Notes" window around the notes panel: above other windows, only a close button,
// 600 × 340 at the top centre of the screen the first time and where the user left it after
// that. Like every window of ours it stays out of Vistrel's recordings (the own-window registry
// of our screen grabber); other programs that capture the screen can see it. Closing it hides
// the teleprompter.

#include <QWidget>

#include <memory>

namespace vistrel {

class NotesPanelView;
class SettingsSuite;
class Teleprompter;

class NotesPanelWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{600, 340};
    static constexpr int kTopGap = 20;
    static inline const QString frameKey = QStringLiteral("VistrelNotesPanel");

    NotesPanelWindow(Teleprompter& model, std::shared_ptr<SettingsSuite> settings, QWidget* parent = nullptr);

    NotesPanelView* view() const { return view_; }
    // The default frame inside a screen's usable area.
    static QRect defaultFrame(const QRect& available);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void storeFrame();

    Teleprompter& model_;
    std::shared_ptr<SettingsSuite> settings_;
    NotesPanelView* view_;
    bool placed_ = false;
};

} // namespace vistrel
