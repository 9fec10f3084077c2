#pragma once

#include <QWidget>

namespace vistrel {

class StudioState;
class VButton;

// The clips tool's panel: what short clips are, and the way into the short-clips sheet.
class ClipsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ClipsPanel(StudioState& studio, QWidget* parent = nullptr);

    VButton* findButton() const { return find_; }

private:
    VButton* find_;
};

} // namespace vistrel
