#pragma once

#include <QWidget>

namespace vistrel {

class EditorModel;

// The Captions tool's panel: what the tool is for and the caption languages card.
class CaptionsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CaptionsPanel(EditorModel& model, QWidget* parent = nullptr);
};

} // namespace vistrel
