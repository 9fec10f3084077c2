#pragma once

#include "VistrelCore/inputs/InputLog.h"

#include <QStringList>
#include <QWidget>

namespace vistrel {

class EditorModel;
class KeysSample;
class VCard;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The keys tool's panel: whether the shortcuts pressed in the take show on the video, and the
// badge's colours, place and size, with a live sample of the first shortcut.
class KeysPanel final : public QWidget {
    Q_OBJECT
public:
    explicit KeysPanel(EditorModel& model, QWidget* parent = nullptr);

    // The shortcut texts of the take in log order, each press counted.
    static QStringList shortcuts(const InputLog& log);
    // The sample's text when the take has no shortcut.
    static QString exampleShortcut();

    VToggle* showShortcuts() const { return show_; }
    KeysSample* sample() const { return sample_; }
    VCard* styleCard() const { return styleCard_; }
    VChipGrid* themes() const { return themes_; }
    VChipGrid* positions() const { return positions_; }
    VSlider* size() const { return size_; }
    VLabel* countHint() const { return count_; }

private:
    void refresh();

    EditorModel& model_;
    VToggle* show_;
    KeysSample* sample_;
    VCard* styleCard_;
    VChipGrid* themes_;
    VChipGrid* positions_;
    VSlider* size_;
    VLabel* brandHint_;
    VLabel* count_;
};

} // namespace vistrel
