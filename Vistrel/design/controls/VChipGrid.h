#pragma once

// A grid of Studio chips for choosing one of a few values: equal columns 5 points apart, one
// chip per option in order, rows filled left to right. The chip whose value equals the selection
// is drawn in the accent; pressing a chip chooses its value, also when it is already chosen, so a
// chip never unselects itself. Each chip's accessible name is its title, after the group's label
// and ": " when there is a label.

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace vistrel {

class VGridChip : public QAbstractButton {
    Q_OBJECT
public:
    VGridChip(const QVariant& value, const QString& title, std::optional<QString> icon,
               QWidget* parent = nullptr);

    const QVariant& value() const { return value_; }
    const std::optional<QString>& icon() const { return icon_; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    // The title's font size as drawn at the current width (shrinks to 80 % before it truncates).
    double titleSize() const;

    static constexpr double kRadius = 8;
    static constexpr double kTitleSize = 11.5;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    QVariant value_;
    std::optional<QString> icon_;
};

class VChipGrid : public QWidget {
    Q_OBJECT
public:
    struct Option {
        QVariant value;
        QString title; // shown as given
        std::optional<QString> icon;
    };

    VChipGrid(const QList<Option>& options, const QVariant& selection, int columns, const QString& label,
                QWidget* parent = nullptr);

    const QVariant& selection() const { return selection_; }
    // Shows a selection changed elsewhere; emits nothing.
    void setSelection(const QVariant& value);
    const QList<VGridChip*>& chips() const { return chips_; }

signals:
    // Every press of a chip, with its value.
    void chosen(const QVariant& value);

private:
    QVariant selection_;
    QList<VGridChip*> chips_;
};

} // namespace vistrel
