#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;
class Project;
class VButton;
class VLabel;

// The cut panel's "Filler words" card: how many fillers are left and the button that removes them.
class FillersCard final : public QWidget {
    Q_OBJECT
public:
    explicit FillersCard(EditorModel& model, QWidget* parent = nullptr);

    // The transcript's filler words that are not deleted; 0 without a transcript.
    static int remainingFillers(const Project& project);

    VButton* remove() const { return remove_; }
    VLabel* hint() const { return hint_; }

private:
    void refresh();

    EditorModel& model_;
    VLabel* hint_;
    VButton* remove_;
};

} // namespace vistrel
