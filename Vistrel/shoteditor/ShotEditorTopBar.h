#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace vistrel {

class SettingsSuite;
class ShotEditorModel;
class ShotExportPopover;
class ShotPins;
class VButton;
class VLabel;

// The bar across the top of a shot editor window: the way back to the Hub, the shot's title
// (renamed in place), the save state, Undo and Redo, and Pin, Copy, Video and Export. Export opens
// the export popover below its button, also for Ctrl+E.
class ShotEditorTopBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;

    struct Actions {
        std::function<void()> showHub;
        ShotPins* pins = nullptr; // none: no Pin button
        std::shared_ptr<SettingsSuite> settings;
    };

    ShotEditorTopBar(ShotEditorModel& model, Actions actions, QWidget* parent = nullptr);

    // "Read-only", "Not saved", "Saving…" or "Saved", the first that applies.
    static QString saveStateText(const ShotEditorModel& model);

    void beginRename();
    // Renames to the trimmed field text, once; nothing for an empty or unchanged title.
    void commitRename();
    void cancelRename();
    bool isRenaming() const { return renaming_; }
    QLineEdit* titleField() const { return field_; }
    void showExport();
    // Opens the shot-to-video sheet over this window with the loaded picture.
    void makeVideo();
    ShotExportPopover* exportPopover() const { return popover_; }
    QAbstractButton* button(const QString& objectName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void togglePin();

    ShotEditorModel& model_;
    Actions actions_;
    VButton* title_ = nullptr;
    QLineEdit* field_ = nullptr;
    VLabel* status_ = nullptr;
    VButton* undo_ = nullptr;
    VButton* redo_ = nullptr;
    VButton* pin_ = nullptr;
    VButton* copy_ = nullptr;
    VButton* video_ = nullptr;
    VButton* export_ = nullptr;
    ShotExportPopover* popover_ = nullptr;
    bool renaming_ = false;
};

} // namespace vistrel
