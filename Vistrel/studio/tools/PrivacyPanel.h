#pragma once

#include "VistrelCore/project/PrivacyMask.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class ListRowButton;
class StudioState;
class TimeMap;
class VButton;

// The privacy tool's panel: the way into the privacy scan and the project's blurs in time order;
// a row selects its blur and moves the playhead to where it starts.
class PrivacyPanel final : public QWidget {
    Q_OBJECT
public:
    PrivacyPanel(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // The blurs by the start of their range; equal starts keep their stored order, and a start
    // that is not a number comes last.
    static std::vector<PrivacyMask> ordered(const std::vector<PrivacyMask>& masks);
    // "Email at 0:12", or "Blur at 0:12" for a blur without a label, at its start in the video.
    static QString title(const PrivacyMask& mask, const TimeMap& timeMap);

    VButton* scanButton() const { return scan_; }
    std::vector<ListRowButton*> rows() const;

private:
    void refresh();

    EditorModel& model_;
    VButton* scan_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
};

} // namespace vistrel
