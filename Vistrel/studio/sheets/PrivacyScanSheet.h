#pragma once

#include "VistrelCore/privacy/PIIFinding.h"
#include "VistrelCore/project/Project.h"

#include <QDialog>
#include <QSet>
#include <QUuid>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;

namespace vistrel {

class EditorModel;
class ExportProgressBar;
class SheetRows;
class VButton;
class VLabel;

// The privacy scan: the user picks the kinds of private data to look for, the recording is read
// one frame a second off the main thread along with its transcript, and the findings are listed
// (masked) with their times; the ticked ones become blurs of the project in one undo step. What
// the narration says is listed to jump to, never ticked. Closing the sheet stops a scan.
class PrivacyScanSheet final : public QDialog {
    Q_OBJECT
public:
    using Progress = std::function<void(double)>;
    using Cancelled = std::function<bool()>;
    // Reads the project's recording for the kinds; throws on failure and CancellationError.
    using Scanner = std::function<std::vector<PIIFinding>(const Project& project, const QString& packageFolder,
                                                          const PIIDetector::Kinds& kinds, const Progress& progress,
                                                          const Cancelled& cancelled)>;
    // The recording's frames read with this computer's text recogniser and face detector.
    static Scanner recordingScanner();

    PrivacyScanSheet(EditorModel& model, QWidget* parent = nullptr, Scanner scanner = recordingScanner());
    ~PrivacyScanSheet() override;

    const PIIDetector::Kinds& kinds() const { return kinds_; }
    void setKind(PIIDetector::Kind kind, bool on);
    const std::optional<std::vector<PIIFinding>>& findings() const { return findings_; }
    const QSet<QUuid>& selected() const { return selected_; }
    void setSelected(const QUuid& id, bool on);
    bool scanning() const { return scanning_; }
    const QString& error() const { return error_; }

    void scan();
    void blurSelected();
    void scanAgain();
    VButton* primaryButton() const { return primary_; }

    // The finding's span in output time, "0:02–0:05".
    static QString timeSpan(const PIIFinding& finding, EditorModel& model);

protected:
    void done(int result) override;

private:
    QWidget* makeKinds();
    void refresh();
    void rebuildFindings();
    void stopScan();

    EditorModel& model_;
    Scanner scanner_;
    PIIDetector::Kinds kinds_;
    std::optional<std::vector<PIIFinding>> findings_;
    QSet<QUuid> selected_;
    bool scanning_ = false;
    double progress_ = 0;
    QString error_;
    std::shared_ptr<std::atomic_bool> stop_;

    QWidget* kindsBox_;
    std::map<PIIDetector::Kind, QCheckBox*> kindBoxes_;
    VLabel* nameNote_;
    QWidget* progressBox_;
    ExportProgressBar* progressBar_;
    VLabel* summary_;
    QWidget* findingsBox_;
    SheetRows* findingRows_;
    VLabel* spokenNote_;
    VLabel* nothingFound_;
    VLabel* errorLabel_;
    VButton* scanAgain_;
    VButton* primary_;
};

} // namespace vistrel
