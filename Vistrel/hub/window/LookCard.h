#pragma once

#include "Vistrel/design/controls/VCardButton.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <functional>

class QMenu;

namespace vistrel {

class PresetLibrary;

// One recording preset as a look to record with: its miniature, name (with a star for the
// default) and summary. Pressing it makes it the next take's look; its menu makes it the
// default, duplicates, exports or (for the user's own) deletes it. Selected while it is the look
// the next take uses.
class LookCard : public VCardButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 168;

    struct Actions {
        std::function<void()> use;
        // Answers the file to export to, or none when cancelled.
        std::function<std::optional<QString>(const QString& proposedName)> exportDestination;
    };

    LookCard(const RecordingPreset& preset, PresetLibrary& library, bool current, Actions actions,
             QWidget* parent = nullptr);

    const RecordingPreset& preset() const { return preset_; }
    bool isDefault() const;
    // The context menu's items, built afresh (the caller owns it).
    QMenu* makeMenu(QWidget* parent);
    // The look's summary: the stored one, else the automatic summary of its look.
    static QString summary(const RecordingPreset& preset);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void makeDefault();
    void duplicate();
    void exportPreset();

    RecordingPreset preset_;
    PresetLibrary& library_;
    Actions actions_;
};

} // namespace vistrel
