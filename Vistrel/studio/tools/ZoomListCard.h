#pragma once

#include "VistrelCore/project/Project.h"

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VButton;
class VCard;
class VLabel;

// The zoom panel's list of every zoom, with pause or resume all, delete all (after asking),
// rebuild from clicks and a zoom at the playhead. Choosing a row selects the zoom and goes there.
class ZoomListCard final : public QWidget {
    Q_OBJECT
public:
    explicit ZoomListCard(EditorModel& model, QWidget* parent = nullptr);

    // The zooms in list order: by start, equal starts in timeline order.
    static std::vector<ZoomSegment> ordered(const std::vector<ZoomSegment>& zooms);
    // "1.8×", with one fraction digit in the user's locale.
    static QString scaleText(double scale);

    VButton* pauseAll() const { return pause_; }
    VButton* deleteAll() const { return delete_; }
    QWidget* rows() const { return rows_; }

private:
    void refresh();
    void confirmDeleteAll();

    EditorModel& model_;
    VCard* card_;
    VLabel* pausedHint_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
    VButton* pause_;
    VButton* delete_;
};

} // namespace vistrel
