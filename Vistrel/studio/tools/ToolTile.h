#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QAbstractButton>

namespace vistrel {

// A tile of the tools home: the tool's symbol over its title on a card; pressing it opens the tool.
class ToolTile final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToolTile(StudioTool tool, QWidget* parent = nullptr);

    StudioTool tool() const { return tool_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StudioTool tool_;
    bool hover_ = false;
};

} // namespace vistrel
