#pragma once

#include "Vistrel/shoteditor/ShotEditorServices.h"

#include <QWidget>

#include <functional>

#include <map>
#include <memory>

class QAbstractButton;
class QLabel;

namespace vistrel {

class ShotCanvas;
class ShotEditorModel;
enum class ShotTool;

// The least window a shot is edited in: the tools, undo and redo, copy and export, a line for
// the model's messages, the conflict banner and the canvas. Closing saves; when the save fails
// it asks before the edits are dropped.
class ShotEditorWindow final : public QWidget {
    Q_OBJECT
public:
    // Asked, with the save error, whether to close although the latest edits couldn't be saved.
    using CloseWithoutSaving = std::function<bool(QWidget* window, const QString& reason)>;
    static bool askCloseWithoutSaving(QWidget* window, const QString& reason);

    ShotEditorWindow(const QString& packagePath, ShotEditorServices services,
                     CloseWithoutSaving closeWithoutSaving = askCloseWithoutSaving, QWidget* parent = nullptr);
    ~ShotEditorWindow() override;

    ShotEditorModel& model() const { return *model_; }
    ShotCanvas& canvas() const { return *canvas_; }
    QAbstractButton* toolButton(ShotTool tool) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();

    std::unique_ptr<ShotEditorModel> model_;
    ShotCanvas* canvas_ = nullptr;
    std::map<ShotTool, QAbstractButton*> tools_;
    QAbstractButton* undo_ = nullptr;
    QAbstractButton* redo_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* conflict_ = nullptr;
    QLabel* saveState_ = nullptr;
    CloseWithoutSaving closeWithoutSaving_;
};

} // namespace vistrel
