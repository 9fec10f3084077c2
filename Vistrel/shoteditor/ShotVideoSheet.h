#pragma once

#include "Vistrel/shotlibrary/ShotVideoModel.h"

#include <QDialog>

class QAbstractButton;

namespace vistrel {

class ExportProgressBar;
class SymbolView;
class VButton;
class VChipGroup;
class VLabel;
class VSlider;

// The "Make a video" sheet for one shot: its length, motion, shape and format, a note on what
// the camera will do, the running job's progress or the last outcome, and Stop/Close, Save as
// project and Export…. A view over its ShotVideoModel, which does the work and outlives the sheet
// while a job runs, so closing the sheet never stops an export or a project on its way.
class ShotVideoSheet final : public QDialog {
    Q_OBJECT
public:
    // What every sheet's model reaches; the shell sets it once at start. The save dialog is the
    // sheet's own.
    static void setEnvironment(ShotVideoModel::Environment environment);

    // Opens the sheet for the shot, attached to `over` (the active window when none) when that
    // is on screen and shows no sheet yet, else as a free, closable dialog in the middle of the
    // screen. `original` is the shot's captured picture when the opener has it loaded.
    static ShotVideoSheet* present(const ShotPackage& package, const Shot& shot, const std::optional<QImage>& original,
                                   QWidget* over = nullptr);

    // A model of its own for the shot; when `environment` has no save dialog the sheet's is used.
    ShotVideoSheet(const ShotPackage& package, const Shot& shot, const std::optional<QImage>& original,
                   ShotVideoModel::Environment environment, QWidget* parent = nullptr);
    ~ShotVideoSheet() override;

    ShotVideoModel& model() const { return *model_; }
    // The motion note: what the camera does with the shot's marks at this length.
    static QString motionNote(int visited, int total);
    QAbstractButton* button(const QString& objectName) const;

    // Escape stops a running job and otherwise closes, as Stop/Close does.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    std::optional<QString> askDestination(const QString& fileName, ShotVideoFormat format);

    ShotVideoModel* model_;
    VSlider* length_;
    VChipGroup* motion_;
    VLabel* motionNote_;
    VChipGroup* aspect_;
    VChipGroup* format_;
    QWidget* progressRow_;
    ExportProgressBar* progressBar_;
    QWidget* errorRow_;
    VLabel* errorText_;
    QWidget* doneRow_;
    VLabel* doneText_;
    VButton* cancel_;
    VButton* saveProject_;
    VButton* export_;
};

} // namespace vistrel
