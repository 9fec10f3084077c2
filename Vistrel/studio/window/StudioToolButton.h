#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QAbstractButton>

namespace vistrel {

// The keyboard's and assistive technologies' handle on one tool of the tool strip: a focusable
// button named after the tool, laid over the tool's place in the strip. The strip draws the tool
// and takes the mouse; this button draws only its focus ring and answers Space and Return.
class StudioToolButton final : public QAbstractButton {
    Q_OBJECT
public:
    StudioToolButton(StudioTool tool, const QString& identifier, QWidget* parent = nullptr);

    StudioTool tool() const { return tool_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StudioTool tool_;
};

} // namespace vistrel
