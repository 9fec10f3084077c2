#pragma once

#include <QFutureWatcher>
#include <QWidget>

namespace vistrel {

class EditorModel;
class VButton;
class VLabel;

// The project panel's "Details": when the take was recorded, its source size and frame rate, the
// clicks logged and the package's size on disk, with a way to show the package in the file
// manager (only where one can be asked). The size is measured off the main thread after each
// change of the project, one walk of the folder at a time.
class ProjectDetailsCard final : public QWidget {
    Q_OBJECT
public:
    explicit ProjectDetailsCard(EditorModel& model, QWidget* parent = nullptr);

    VLabel* recorded() const { return recorded_; }
    VLabel* source() const { return source_; }
    VLabel* clicks() const { return clicks_; }
    VLabel* size() const { return size_; }
    VButton* revealButton() const { return reveal_; }

private:
    void refresh();
    void measure();

    EditorModel& model_;
    VLabel* recorded_;
    VLabel* source_;
    VLabel* clicks_;
    VLabel* size_;
    VButton* reveal_;
    QFutureWatcher<qint64> sizing_;
    bool measureAgain_ = false;
};

} // namespace vistrel
