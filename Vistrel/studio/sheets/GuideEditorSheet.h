#pragma once

#include "Vistrel/editor/jobs/GuideJob.h"
#include "Vistrel/exporting/ExportSheet.h"

#include <QDialog>
#include <QUuid>

#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace vistrel {

class EditorModel;
class ExportQueue;
class GuideCopyExport;
class GuideShots;
class GuideStepDetail;
class LanguageModel;
class VButton;
class VLabel;

// The guide editor: the project's guide as a list of numbered steps with their screenshots and a
// detail pane for the selected step, the title and introduction above, and the bar below that
// adds a step at the playhead, copies the guide and exports it. It keeps no copy of the guide:
// it shows the model's, and every change is an undoable edit of the model.
class GuideEditorSheet final : public QDialog {
    Q_OBJECT
public:
    GuideEditorSheet(EditorModel& model, ExportQueue* queue, QWidget* parent = nullptr,
                     ExportSheet::Dialogs dialogs = ExportSheet::Dialogs::desktop());
    ~GuideEditorSheet() override;

    // The polish item's engine: "<model> on this computer" once a language model answered,
    // else "Built-in heuristics".
    static QString polishEngineName(const LanguageModel* model);
    QAction* polishAction() const { return polish_; }

    QLineEdit* titleField() const { return title_; }
    QLineEdit* introField() const { return intro_; }
    QListWidget* stepList() const { return list_; }
    GuideStepDetail* detail() const { return detail_; }
    GuideCopyExport& commands() const { return *commands_; }
    GuideShots& shots() const { return *shots_; }
    QWidget* bar() const { return bar_; }

    // "Rebuild from clicks" and the polish item: asks first when the writer's changes to the steps
    // would be replaced.
    void rebuild(GuideJob::Wording wording);

    // The list's row actions.
    void mergeWithNext(int row);
    void deleteStep(int row);
    void moveStep(int from, int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeEmptyState();
    // What the page without steps says and offers: a build from the take's clicks, or, for a take
    // without clicks, why there are none and steps from shots.
    void refreshEmptyState();
    QWidget* makeSteps();
    QWidget* makeBar();
    void refresh();
    void refreshRows();
    void refreshThumbnail(const QUuid& id);
    void showListMenu(const QPoint& at);
    void editGuide(const std::function<void(Guide&)>& change, bool coalesce);

    EditorModel& model_;
    std::unique_ptr<GuideShots> shots_;
    std::unique_ptr<GuideCopyExport> commands_;
    QLineEdit* title_;
    // How to have a browser's pages read, shown when a take's clicks there named nothing.
    QWidget* browserNoteRow_ = nullptr;
    VLabel* browserNote_ = nullptr;
    QLineEdit* intro_;
    QStackedWidget* content_;
    VLabel* emptyTitle_ = nullptr;
    VLabel* emptyText_ = nullptr;
    VButton* build_ = nullptr;
    VButton* addFromShot_ = nullptr;
    QListWidget* list_;
    GuideStepDetail* detail_;
    QWidget* bar_;
    QAction* polish_ = nullptr;
    bool listShown_ = false;
};

} // namespace vistrel
