#pragma once

#include <QWidget>

namespace vistrel {

class ClipLookCard;
class ClipSpeedCard;
class EditorModel;
class FillersCard;
class JoinCard;
class PausesCard;
class RemovedCard;
class TrimCard;

// The cut tool's panel: trimming, pauses, filler words, removed parts, clip speed, the clip's own
// look and joining recordings.
class CutPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CutPanel(EditorModel& model, QWidget* parent = nullptr);

    TrimCard* trim() const { return trim_; }
    PausesCard* pauses() const { return pauses_; }
    FillersCard* fillers() const { return fillers_; }
    RemovedCard* removed() const { return removed_; }
    ClipSpeedCard* clipSpeed() const { return clipSpeed_; }
    ClipLookCard* clipLook() const { return clipLook_; }
    JoinCard* join() const { return join_; }

private:
    TrimCard* trim_;
    PausesCard* pauses_;
    FillersCard* fillers_;
    RemovedCard* removed_;
    ClipSpeedCard* clipSpeed_;
    ClipLookCard* clipLook_;
    JoinCard* join_;
};

} // namespace vistrel
