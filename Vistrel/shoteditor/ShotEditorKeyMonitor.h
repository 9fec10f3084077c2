#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

namespace vistrel {

class ShotEditorModel;

// The shot editor's keyboard, for every key typed anywhere in its window: tool letters, Delete
// and the arrows on the selected mark, Esc backing out of crop, a Nilo plan or the selection,
// Return applying a crop, and the Ctrl shortcuts. Keys typed into a text field stay the
// field's, except Ctrl+E, Ctrl+S and Ctrl+Shift+T. Keys of other windows, and keys while a
// dialog is open over the window, are never touched. Tab is left to the window's focus chain,
// which walks the marks and then leaves the canvas. Main thread only.
class ShotEditorKeyMonitor final : public QObject {
    Q_OBJECT
public:
    enum class TextEditing { no, yes };
    struct Key {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text; // as typed, any case
        TextEditing textEditing = TextEditing::no;
    };

    ShotEditorKeyMonitor(QWidget* window, ShotEditorModel& model, QObject* parent = nullptr);
    ~ShotEditorKeyMonitor() override;

    // Performs `key` when it is one of the editor's; answers whether it was.
    bool handle(const Key& key);

signals:
    // Ctrl+E: the window's top bar opens its export popover.
    void exportRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleControl(const Key& key);
    bool handlePlain(const Key& key);

    QPointer<QWidget> window_;
    ShotEditorModel& model_;
};

} // namespace vistrel
