#pragma once

// The export sheet's settings column: the destination presets, format, aspect ratio, version,
// quality or GIF settings, and the caption files. Every control changes the sheet's choice; the
// column follows the choice back.

#include "Render/export/ExportSettings.h"

#include <QScrollArea>

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace vistrel {

class ExportChip;
class ExportChoice;
class ExportCodecCard;
class ExportPresetCard;
class ExportText;
class VChipGroup;
class VFlowLayout;

class ExportSettingsColumn final : public QScrollArea {
    Q_OBJECT
public:
    // Called by a caption button with its format and translation.
    using SaveCaptions = std::function<void(bool vtt, const std::optional<QString>& language)>;

    ExportSettingsColumn(ExportChoice& choice, SaveCaptions saveCaptions, QWidget* parent = nullptr);

    // Follows the choice: selections, visible sections, the version chips and caption buttons.
    void refresh();
    // Brings the caption files into view.
    void scrollToCaptions();

    QWidget* captionsGroup() const { return captionsGroup_; }

private:
    QWidget* makePresets(QWidget* parent);
    QWidget* makeFormat(QWidget* parent);
    QWidget* makeAspect(QWidget* parent);
    QWidget* makeQuality(QWidget* parent);
    QWidget* makeGIF(QWidget* parent);
    // A captioned picker of whole numbers in `row` that writes one field of the settings.
    VChipGroup* addPicker(QHBoxLayout* row, const QString& title, const QList<std::pair<int, QString>>& values,
                          int ExportSettings::*field, const QString& identifier, QWidget* section);
    // Each answers whether its buttons changed.
    bool rebuildVersions();
    bool rebuildCaptions();

    ExportChoice& choice_;
    SaveCaptions saveCaptions_;
    QVBoxLayout* column_ = nullptr;
    ExportText* customBadge_ = nullptr;
    std::vector<ExportPresetCard*> presetCards_;
    VChipGroup* format_ = nullptr;
    ExportText* formatDetail_ = nullptr;
    QWidget* aspectSection_ = nullptr;
    std::vector<ExportChip*> aspectChips_;
    QWidget* versionSection_ = nullptr;
    VFlowLayout* versionFlow_ = nullptr;
    QString versionsShown_;
    QWidget* qualitySection_ = nullptr;
    VChipGroup* resolution_ = nullptr;
    VChipGroup* frameRate_ = nullptr;
    ExportCodecCard* h264_ = nullptr;
    ExportCodecCard* hevc_ = nullptr;
    QWidget* gifSection_ = nullptr;
    VChipGroup* gifWidth_ = nullptr;
    VChipGroup* gifFrameRate_ = nullptr;
    ExportText* gifNote_ = nullptr;
    QWidget* captionsGroup_ = nullptr;
    VFlowLayout* captionsFlow_ = nullptr;
    ExportText* captionsNote_ = nullptr;
    QString captionsShown_;
};

} // namespace vistrel
