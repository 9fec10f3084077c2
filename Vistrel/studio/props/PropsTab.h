#pragma once

#include "VistrelCore/look/props/PropKind.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class PropInspector;
class StudioState;
class VButton;
class VLabel;
class VSearchField;

// The side panel's props tab: a searchable gallery of the prop catalogue by group. A tile adds
// its prop at the playhead or is dragged onto the video; with no search and "All" chosen, a card
// offers props that follow the recorded clicks (a step badge or a pulse ring on every click).
// While a prop is selected its inspector leads the tab.
class PropsTab final : public QWidget {
    Q_OBJECT
public:
    PropsTab(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    VSearchField* search() const { return search_; }
    PropInspector* inspector() const { return inspector_; }
    void setGroup(std::optional<PropGroup> group);
    void numberClicks();
    void ringEveryClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildChips();
    void rebuildGallery();
    void refreshActions();
    void refreshInspector();
    // A toast of `addedText`, a counted text (%n) for tr(), or of `noneText` when nothing was added.
    void report(int added, const char* addedText, const QString& noneText);

    EditorModel& model_;
    StudioState& studio_;
    std::optional<PropGroup> group_;
    VSearchField* search_;
    QWidget* chips_;
    QWidget* clicksCard_;
    VLabel* clicksText_;
    VButton* numberButton_;
    VButton* ringButton_;
    QVBoxLayout* gallery_;
    QVBoxLayout* contentColumn_;
    PropInspector* inspector_ = nullptr;
};

} // namespace vistrel
