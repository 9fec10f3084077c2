#pragma once

#include "Vistrel/studio/timeline/TimelineActions.h"

#include <QCoreApplication>
#include <QWidget>

#include <vector>

class QAbstractButton;

namespace vistrel {

// The fixed column left of the lanes that names each lane and explains it in a tooltip; the
// video lane's header also finds the narration's pauses, shown in red before anything is cut.
class LaneHeaders final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(LaneHeaders)
public:
    // The column's least width; wider where a language's lane names need it.
    static constexpr int kWidth = 96;

    // One header, in lane order: its top and height on the column (the lanes' own).
    struct Row {
        double top = 0;
        double height = 0;
        double labelHeight = 0; // the overlays header keeps its label in the top row
    };

    LaneHeaders(TimelineActions actions, QWidget* parent = nullptr);

    // Places the headers level with the lanes (scenes, cards, video, zoom, layout, overlays, captions).
    void setRows(const std::vector<Row>& rows);
    void setBusy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int rowAt(QPoint point) const;

    std::vector<Row> rows_;
    QAbstractButton* tidy_;
};

} // namespace vistrel
