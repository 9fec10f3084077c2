#pragma once

// The floating "Notes" window around the notes panel: above other windows, only a close button,
// 600 × 340 at the top centre of the screen the first time and where the user left it after
// that, always clear of the take's own controls (the pill with its timer and Stop). Like every window of ours it stays out of Vistrel's recordings (the own-window registry
// of our screen grabber); other programs that capture the screen can see it. Closing it hides
// the teleprompter.

#include <QWidget>

#include <functional>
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

    struct Placement {
        // What the panel opens clear of in a screen's usable area; none: nothing.
        std::function<QRect(const QRect& available)> keepClear;
    };

    NotesPanelWindow(Teleprompter& model, std::shared_ptr<SettingsSuite> settings, Placement placement = {},
                     QWidget* parent = nullptr);

    NotesPanelView* view() const { return view_; }
    // The default frame inside a screen's usable area.
    static QRect defaultFrame(const QRect& available);
    // `frame` moved down below `clear` where it covers it.
    static QRect clearOf(const QRect& frame, const QRect& clear);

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
