#pragma once

#include "Vistrel/shoteditor/ShotEditorContext.h"
#include "Vistrel/shoteditor/ShotEditorServices.h"

#include <QWidget>

#include <functional>

namespace vistrel {

class ShotCanvas;
class ShotEditorModel;
class ShotEditorView;

// The window a shot is edited in. It shows one shot at a time (its view owns the document);
// the filmstrip switches it to another shot, which happens only once the shown shot's edits
// are saved. Closing saves; when the save fails it asks before the edits are dropped.
class ShotEditorWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{1280, 820};
    static constexpr QSize kMinimumSize{980, 640};

    // Asked, with the save error, whether to close although the latest edits couldn't be saved.
    using CloseWithoutSaving = std::function<bool(QWidget* window, const QString& reason)>;
    static bool askCloseWithoutSaving(QWidget* window, const QString& reason);

    ShotEditorWindow(const QString& packagePath, ShotEditorServices services, ShotEditorContext context = {},
                     CloseWithoutSaving closeWithoutSaving = askCloseWithoutSaving, QWidget* parent = nullptr);
    ~ShotEditorWindow() override;

    ShotEditorView& view() const { return *view_; }
    ShotEditorModel& model() const;
    ShotCanvas& canvas() const;

    // Shows the shot of `packagePath` here, or raises the window that has it open. The shot
    // shown now is saved first; when that save fails its edits stay on screen with the
    // save-error banner and nothing switches. Answers whether this window now shows it.
    bool switchTo(const QString& packagePath);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void install(const QString& packagePath);

    ShotEditorServices services_;
    ShotEditorContext context_;
    ShotEditorView* view_ = nullptr;
    CloseWithoutSaving closeWithoutSaving_;
};

} // namespace vistrel
