#pragma once

#include "VistrelCore/privacy/PIIDetector.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QCheckBox;

namespace vistrel {

class ShotEditorModel;

// "What to look for": a section that opens to one checkbox per kind of private data the
// privacy check looks for (IP addresses are not offered and keep their setting). The model
// remembers the kinds for all shots and checks this one again when they change.
class ShotPrivacyKinds final : public QWidget {
    Q_OBJECT
public:
    explicit ShotPrivacyKinds(ShotEditorModel& model, QWidget* parent = nullptr);

    static const std::vector<PIIDetector::Kind>& offered();
    bool isOpen() const;
    void setOpen(bool open);
    QAbstractButton* header() const { return header_; }
    QCheckBox* checkbox(PIIDetector::Kind kind) const { return boxes_.at(kind); }

private:
    void refresh();

    ShotEditorModel& model_;
    QAbstractButton* header_ = nullptr;
    QWidget* grid_ = nullptr;
    std::map<PIIDetector::Kind, QCheckBox*> boxes_;
};

} // namespace vistrel
