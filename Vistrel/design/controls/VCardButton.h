#pragma once

// A whole card that acts as one button: put any content in its layout. Hover, keyboard focus
// and selection light it up (focus draws the selected outline) and pass the highlight on to
// themed previews inside it; hovering deepens the fill.

#include "Vistrel/design/controls/VCard.h"

#include <QAbstractButton>

namespace vistrel {

class VCardButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit VCardButton(QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setRadius(double radius);
    void setDashed(bool dashed);

    bool isHighlighted() const;
    // The card as currently drawn.
    VCardLook currentLook() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    bool selected_ = false;
    double radius_ = 10;
    bool dashed_ = false;
    bool hover_ = false;
};

} // namespace vistrel
