#pragma once

#include "VistrelCore/project/Project.h"

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VButton;
class VCard;
class VLabel;

// The cut panel's list of removed parts: each one goes to its place when clicked and can be
// restored; "Restore all" brings back everything.
class RemovedCard final : public QWidget {
    Q_OBJECT
public:
    explicit RemovedCard(EditorModel& model, QWidget* parent = nullptr);

    // The cuts by start, equal starts in stored order.
    static std::vector<Cut> ordered(const std::vector<Cut>& cuts);
    // "Removed", or "Removed · 3.5 s" with the cuts' lengths added up.
    static QString title(const std::vector<Cut>& cuts);
    static QString reasonTitle(Cut::Reason reason);

    QWidget* rows() const { return rows_; }
    VButton* restoreAll() const { return restoreAll_; }

private:
    void refresh();

    EditorModel& model_;
    VCard* card_;
    VLabel* empty_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
    VButton* restoreAll_;
};

} // namespace vistrel
