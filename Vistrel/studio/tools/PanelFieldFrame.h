#pragma once

#include <QWidget>

namespace vistrel {

// The rounded box behind a tool panel's text field or editor: the theme's panel colour with a
// line-coloured border (the accent while the field has focus). It takes `field` as its child,
// gives it the theme's text colours and no background of its own, and keeps `padding` around it.
class PanelFieldFrame final : public QWidget {
    Q_OBJECT
public:
    PanelFieldFrame(QWidget* field, int padding, QWidget* parent = nullptr);

    QWidget* field() const { return field_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTheme();

    QWidget* field_;
};

} // namespace vistrel
