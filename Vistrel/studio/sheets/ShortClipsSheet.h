#pragma once

#include "Vistrel/exporting/ExportAllSheet.h"

#include "VistrelCore/engine/ClipSuggestion.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

class QComboBox;
class QSlider;
class QSpinBox;

namespace vistrel {

class EditorModel;
class SheetRows;
class ExportQueue;
class VButton;
class VLabel;

// Short clips: the clip finder's strongest self-contained moments of the recording, listed with
// their titles (editable), times, reasons and scores; the ticked ones are exported as vertical
// MP4 clips with burnt-in captions, one export job each, into a folder the user picks. The
// search runs off the main thread when the sheet opens and on "Find clips".
class ShortClipsSheet final : public QDialog {
    Q_OBJECT
public:
    ShortClipsSheet(EditorModel& model, ExportQueue* queue, QWidget* parent = nullptr,
                    ExportAllSheet::Dialogs dialogs = ExportAllSheet::Dialogs::desktop());
    ~ShortClipsSheet() override;

    void findClips();
    void exportSelected();
    bool finding() const { return finding_ != nullptr; }
    const std::vector<ClipSuggestion>& clips() const { return clips_; }
    const QSet<QUuid>& selected() const { return selected_; }
    void setSelected(const QUuid& id, bool on);
    void setCount(int count);
    void setMaxLength(double seconds);
    // The preset ids the style picker offers after "Vertical, screen only" (""), in order.
    QStringList styleIDs() const;
    void setStyle(const QString& presetID);
    VButton* exportButton() const { return export_; }

    // The presets whose look is 9:16 or 4:5.
    static std::vector<RecordingPreset> verticalPresets(const std::vector<RecordingPreset>& presets);
    // "Clip 2 – Title.mp4", or the first of "… 2.mp4", "… 3.mp4" free in `folder` and not in `taken`.
    // The title is made safe as every export's title is, and cut to `clipTitleCharacters`.
    static QString uniqueFileName(const QString& folder, int number, const QString& title, const QStringList& taken);
    static constexpr qsizetype clipTitleCharacters = 60;

    static constexpr int defaultCount = 4;
    static constexpr double defaultMaxLength = 45;

protected:
    void done(int result) override;

private:
    QWidget* makeControls();
    void rebuildRows();
    void refresh();

    EditorModel& model_;
    ExportQueue* queue_;
    ExportAllSheet::Dialogs dialogs_;
    std::vector<RecordingPreset> presets_;
    int count_ = defaultCount;
    double maxLength_ = defaultMaxLength;
    std::vector<ClipSuggestion> clips_;
    QSet<QUuid> selected_;
    std::shared_ptr<int> finding_;

    QSpinBox* countBox_;
    QSlider* lengthSlider_;
    VLabel* lengthText_;
    VLabel* searching_;
    VButton* find_;
    QWidget* listBox_;
    SheetRows* rows_;
    QComboBox* style_;
    VButton* export_;
};

} // namespace vistrel
