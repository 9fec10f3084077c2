#pragma once

#include <QWidget>

#include <map>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class EditorModel;
class NiloEntryView;
class StudioState;
class VButton;
class VLabel;

// The side panel's assistant tab: the take's summary and the history of requests (one
// NiloEntryView each), the quick-request chips, the input box with its send button, and a
// footnote. It hands text to the window's assistant and shows what comes back; the newest
// entry is kept in view.
class NiloTab final : public QWidget {
    Q_OBJECT
public:
    NiloTab(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    QLineEdit* input() const { return input_; }
    // Sends the draft and empties the box.
    void submit();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshHistory();
    void refreshChips();
    void refreshState();
    void applyTheme();
    void scrollToNewest();

    EditorModel& model_;
    StudioState& studio_;
    QScrollArea* scroll_;
    QVBoxLayout* history_;
    VLabel* summary_;
    VLabel* notice_;
    QWidget* chips_;
    QLineEdit* input_;
    VButton* send_;
    std::vector<NiloEntryView*> entries_;
    bool followNewest_ = false;
};

} // namespace vistrel
