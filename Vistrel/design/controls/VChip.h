#pragma once

// A small selectable label: accent-backed when selected, muted text on nothing otherwise.
// Selection is set by its owner; clicking only reports the click.

#include <QAbstractButton>

namespace vistrel {

class VChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit VChip(const QString& title, bool selected = false, QWidget* parent = nullptr);

    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
