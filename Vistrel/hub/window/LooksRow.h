#pragma once

#include <QWidget>

class QScrollArea;

namespace vistrel {

class HubModel;
class LookCard;
class VLabel;
struct HubDialogs;

// The recording presets as look cards in one row that scrolls sideways (the home page), the one
// the next take uses selected, with the last trouble with them under the cards.
class LooksRow : public QWidget {
    Q_OBJECT
public:
    LooksRow(HubModel& hub, const HubDialogs& dialogs, QWidget* parent = nullptr);

    QList<LookCard*> cards() const;
    VLabel* errorLine() const { return error_; }
    // Asks for preset files and imports them; the last one imported becomes the next take's look.
    void importLooks();

private:
    void refresh();
    void refreshSelection();
    QString currentID() const;

    HubModel& hub_;
    const HubDialogs& dialogs_;
    QWidget* cards_;
    QScrollArea* scroll_;
    VLabel* error_;
};

} // namespace vistrel
