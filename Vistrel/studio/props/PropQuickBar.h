#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class StudioState;

// The quick-add bar under the video: "QUICK ADD" and a button for each of the catalogue's
// quick-add kinds, its still picture and name. A click adds the prop at the playhead and brings
// the side panel to Props; a drag carries it onto the video as a gallery tile does. The whole
// bar is off while the project can't be edited, the crop box is being edited or an assistant
// proposal waits.
class PropQuickBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;

    PropQuickBar(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    EditorModel& model_;
};

} // namespace vistrel
