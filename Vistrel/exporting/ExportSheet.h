#pragma once

// The export sheet of an editor window: a preview with estimates and notes on the left, the
// destination presets and settings on the right, and a footer that starts the export. Starting
// asks for the destination (one file, or a base name for every version), asks before replacing
// files of other versions, remembers the folder, saves the project, queues one job per file and
// closes. The caption buttons write SRT or WebVTT files at once and keep the sheet open.

#include "Vistrel/exporting/ExportChoice.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class ExportQueue;
class ExportPreview;
class ExportSettingsColumn;
class ExportText;
class ExportEstimateTile;
class ExportMeasurer;
class VButton;

class ExportSheet final : public QDialog {
    Q_OBJECT
public:
    static inline const QString lastDirectoryKey = QStringLiteral("export.lastDirectory");
    // The sheet's size when it opens, and the least it can be resized to.
    static constexpr QSize sheetSize{960, 700};

    // What the sheet asks the user through the desktop; tests answer instead.
    struct Dialogs {
        struct Save {
            QString proposedName;
            QString folder;        // empty: the dialog's own default
            QString filter;        // empty: any file
            QString acceptLabel;   // empty: the dialog's own
            QString message;       // shown above the name, when given
        };
        // The chosen path, or none when the user cancelled.
        std::function<std::optional<QString>(QWidget* parent, const Save& save)> chooseFile;
        // True to replace; `names` are the files' names, one per line in the question's details.
        std::function<bool(QWidget* parent, const QString& question, const QStringList& names)> confirmReplace;
        static Dialogs desktop();
    };

    ExportSheet(EditorModel& model, ExportQueue& queue, ExportChoice::Start start, QWidget* parent = nullptr,
                Dialogs dialogs = Dialogs::desktop());
    ~ExportSheet() override;

    ExportChoice& choice() const { return *choice_; }
    ExportSettingsColumn* settingsColumn() const { return settings_; }
    ExportPreview* preview() const { return preview_; }
    ExportMeasurer& measurer() const { return *measurer_; }

    // The Export… button's action.
    void startExport();
    // A caption button's action: asks where to save, writes the file and reports in the editor's
    // message line.
    void saveCaptions(bool vtt, const std::optional<QString>& language);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeLeftColumn();
    QWidget* makeFooter();
    void followModel();
    void refresh();
    void loadPreview();
    // Asks the measurer for the estimates the choice shows.
    void measure();
    void enqueue(const Project& project, const QString& destination);

    EditorModel& model_;
    ExportQueue& queue_;
    Dialogs dialogs_;
    ExportChoice* choice_;
    ExportMeasurer* measurer_;
    bool prepared_ = false;

    ExportText* subtitle_ = nullptr;
    ExportPreview* preview_ = nullptr;
    QString previewKey_;
    std::shared_ptr<int> previewTicket_ = std::make_shared<int>(0);
    ExportEstimateTile* lengthTile_ = nullptr;
    ExportEstimateTile* sizeTile_ = nullptr;
    ExportEstimateTile* pixelsTile_ = nullptr;
    ExportEstimateTile* timeTile_ = nullptr;
    ExportText* targetSummary_ = nullptr;
    QWidget* notes_ = nullptr;
    QVBoxLayout* notesLayout_ = nullptr;
    QStringList shownNotes_;
    ExportSettingsColumn* settings_ = nullptr;
    ExportText* output_ = nullptr;
    VButton* start_ = nullptr;
};

} // namespace vistrel
