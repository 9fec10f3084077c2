#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/library/Organizer.h"

class QHBoxLayout;
class QToolButton;

namespace vistrel {

class VButton;
class VLabel;
class OrganizeProgressBar;

// The organiser's status in the Hub: which item it is on, a small progress bar and one button
// (pause, resume, or run on battery). Takes no room while there is nothing to report.
class OrganizeStatusPill : public VCard {
    Q_OBJECT
public:
    explicit OrganizeStatusPill(Organizer& organizer, QWidget* parent = nullptr);

    // The sentence for a phase and counts; empty when the pill is hidden.
    static QString sentence(Organizer::Phase phase, int done, int total);
    static bool isShown(Organizer::Phase phase, int total);

private:
    void follow();

    Organizer& organizer_;
    VLabel* status_;
    OrganizeProgressBar* progress_;
    VButton* resume_;
    VButton* runNow_;
    QToolButton* pause_;
    QHBoxLayout* row_;
};

} // namespace vistrel
