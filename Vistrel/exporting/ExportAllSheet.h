#pragma once

// The sheet that exports every output version into one folder: one MP4 per version and, when
// asked, a looping GIF beside each. It lists the files, takes resolution, codec, frame rate, the
// GIF option, the brand option (the default kit's cards on the exported copies only) and the
// folder, asks before replacing files, and hands one job per file to the
// export queue under one batch. Then it follows the batch: overall and per-file progress, Cancel
// all and Hide, and at the end a summary with Show in File Manager. Closing it never stops the
// batch.

#include "Render/export/ExportSettings.h"
#include "Render/export/ExporterLimits.h"
#include "Render/export/VersionExport.h"
#include "VistrelCore/project/Project.h"

#include <QDialog>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class ExportQueue;
class ExportText;
class FileReveal;
class SymbolView;
class VButton;
class VChipGroup;
class VToggle;

class ExportAllSheet final : public QDialog {
    Q_OBJECT
public:
    struct Dialogs {
        // The chosen folder, or none.
        std::function<std::optional<QString>(QWidget* parent, const QString& folder)> chooseFolder;
        std::function<bool(QWidget* parent, const QString& question, const QStringList& names)> confirmReplace;
        static Dialogs desktop();
    };

    ExportAllSheet(EditorModel& model, ExportQueue& queue, std::shared_ptr<FileReveal> reveal, bool uiTesting,
                   QWidget* parent = nullptr, Dialogs dialogs = Dialogs::desktop());

    // The files the sheet would write now.
    std::vector<Exporter::VersionExport> planRows() const;
    double planDuration() const;
    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder);
    void setAlsoGIF(bool on);
    void setBrandIt(bool on);
    // The project the files are made of: the open one, or its branded copy.
    Project exportProject() const;
    const std::optional<QUuid>& batch() const { return batch_; }

    // The Export button's action.
    void start();
    void cancelAll();
    void reveal();

private:
    QWidget* makeSetup();
    QWidget* makeProgress();
    void refreshSetup();
    void refreshBatch();
    void fillRows(QVBoxLayout* rows);
    ExportSettings choice() const;
    bool brandingApplies() const;
    double durationOf(const Project& exported) const;

    EditorModel& model_;
    ExportQueue& queue_;
    std::shared_ptr<FileReveal> reveal_;
    bool uiTesting_;
    Dialogs dialogs_;
    QString folder_;
    std::optional<QUuid> batch_;
    int plannedCount_ = 0;

    QWidget* setup_ = nullptr;
    QWidget* progress_ = nullptr;
    QVBoxLayout* files_ = nullptr;
    VChipGroup* height_ = nullptr;
    VChipGroup* codec_ = nullptr;
    VChipGroup* frameRate_ = nullptr;
    VToggle* alsoGIF_ = nullptr;
    VToggle* brandIt_ = nullptr;
    QWidget* brandRow_ = nullptr;
    ExportText* folderText_ = nullptr;
    VButton* chooseFolder_ = nullptr;
    ExportText* footer_ = nullptr;
    VButton* start_ = nullptr;

    ExportText* progressLabel_ = nullptr;
    QWidget* progressBar_ = nullptr;
    QWidget* summaryRow_ = nullptr;
    SymbolView* summaryMark_ = nullptr;
    ExportText* summary_ = nullptr;
    QVBoxLayout* batchRows_ = nullptr;
    QWidget* runningFooter_ = nullptr;
    QWidget* finishedFooter_ = nullptr;
};

} // namespace vistrel
