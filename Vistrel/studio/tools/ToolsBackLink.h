#pragma once

#include <QAbstractButton>

namespace vistrel {

// "All tools" with a left chevron, in the muted colour: back from a tool's panel to the tools home.
class ToolsBackLink final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToolsBackLink(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
