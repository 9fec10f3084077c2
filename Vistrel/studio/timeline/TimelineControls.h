#pragma once

#include "Vistrel/studio/timeline/TimelineActions.h"

#include <QCoreApplication>
#include <QWidget>

#include <QUuid>

#include <functional>
#include <optional>

class QMenu;

namespace vistrel {

class TimelineZoomSlider;
struct NiloProposal;
class SymbolView;
class VButton;
class VLabel;
class VLinkButton;

// The row over the lanes: Split, Delete, the Trim and Add menus, the status slot (the assistant's
// proposal with Apply and Cancel, a pending pause removal with Remove and Cancel, the range
// selection with Clear, or a hint), the transport, the
// timecode, the preview speed, and the timeline zoom with Fit.
class TimelineControls final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;

    // What the row asks of the timeline view it sits on.
    struct View {
        std::function<double()> duration;
        std::function<void()> fit;
        std::function<void(double)> setZoom;
    };

    TimelineControls(TimelineActions actions, View view, QWidget* parent = nullptr);

    // Follows the editor: the selection, the proposals, the playhead and the speed.
    void refresh();
    // "Nilo preview · 2 cuts in red · 3 s · 2 zooms in gold": what the proposal would change.
    static QString proposalSummary(const NiloProposal& proposal);
    void showZoom(double pixelsPerSecond);
    void refreshTimecode();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VButton* iconButton(const QString& symbol, const QString& name, const QString& help);
    VButton* menuButton(const QString& text, const QString& symbol, const QString& help);
    // Opens the menu `fill` makes when the button is pressed; its items are the button's actions.
    void attachMenu(VButton* button, void (TimelineControls::*fill)(QMenu&));
    void fillTrimMenu(QMenu& menu);
    void fillAddMenu(QMenu& menu);
    void fillSpeedMenu(QMenu& menu);
    QString timecodeHelp() const;
    // The assistant entry whose proposal the editor shows, while the assistant still holds it.
    std::optional<QUuid> proposalEntry() const;

    TimelineActions actions_;
    View view_;
    VButton* delete_;
    SymbolView* sparkles_;
    VLabel* status_;
    VLinkButton* confirm_;
    VLinkButton* cancel_;
    VButton* play_;
    VLabel* timecode_;
    VLabel* length_;
    VButton* speed_;
    TimelineZoomSlider* zoom_;
};

} // namespace vistrel
