#pragma once

// A single choice among a few values as a row of chips on a card. The chip whose value equals
// the selection is selected (none when no option has it); clicking a chip selects its value.
// Each chip's objectName is the identifier of its value.

#include <QVariant>
#include <QWidget>

#include <functional>

namespace vistrel {

class VChip;

class VChipGroup : public QWidget {
    Q_OBJECT
public:
    struct Option {
        QVariant value;
        QString title; // shown as given
    };

    VChipGroup(const QList<Option>& options, const QVariant& selection,
               std::function<QString(const QVariant&)> identifier, QWidget* parent = nullptr);

    QVariant selection() const { return selection_; }
    void setSelection(const QVariant& value);
    QList<VChip*> chips() const { return chips_; }

signals:
    void selectionChanged(const QVariant& value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMargins();

    QList<Option> options_;
    QList<VChip*> chips_;
    QVariant selection_;
};

} // namespace vistrel
