#pragma once

#include "Vistrel/design/controls/VCard.h"
#include "VistrelCore/library/ProjectType.h"

#include <functional>

namespace vistrel {

class VButton;
class VThemedPreview;

// One project type on the home page: its picture, name, preset, summary and chips, with Record
// and Preset. A click elsewhere on the card selects the type. While selected or under the
// pointer its pictures are drawn in colour (the mono theme greys them otherwise).
class ProjectTypeCard : public VCard {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> record;
        std::function<void()> edit;
        std::function<void()> select;
    };
    static constexpr int kMinimumHeight = 250;

    // `preset` is the type's preset (its look's name and whether it records the camera).
    ProjectTypeCard(const ProjectType& type, const RecordingPreset& preset, bool selected, Actions actions,
                    QWidget* parent = nullptr);

    const ProjectType& type() const { return type_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isActive() const { return selected_ || hover_; }
    VButton* recordButton() const { return record_; }
    VButton* presetButton() const { return preset_; }

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshActive();

    ProjectType type_;
    bool selected_;
    bool hover_ = false;
    Actions actions_;
    VThemedPreview* art_;
    VThemedPreview* thumbnail_;
    VButton* record_;
    VButton* preset_;
};

} // namespace vistrel
