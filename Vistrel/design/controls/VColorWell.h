#pragma once

// A titled colour well: the title (12 points) and a small rounded swatch of the colour, over a
// checkerboard where it is translucent. Pressing it opens the desktop's colour dialog with
// opacity; every colour the user moves to in the dialog is sent while it is open, so a panel
// can merge one session of picking into one undo step, and Cancel sends the colour it opened with.

#include "VistrelCore/project/RGBAColor.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPointer>


namespace vistrel {

class VColorWell : public QAbstractButton {
    Q_OBJECT
public:
    explicit VColorWell(const QString& title, QWidget* parent = nullptr);

    const RGBAColor& color() const { return color_; }
    // Shows a colour set elsewhere, also in an open dialog; emits nothing.
    void setColor(const RGBAColor& color);
    // Without its title the well is the swatch alone; the title stays its accessible name.
    void setTitleShown(bool shown);

    // The dialog while it exists (it is made at the first press).
    QColorDialog* dialog() const { return dialog_; }

    static constexpr QSize kSwatch{34, 20};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A colour the user chose, as stored (sRGB components with opacity).
    void colorEdited(const RGBAColor& color);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void openDialog();
    QRectF swatchRect() const;

    RGBAColor color_;
    RGBAColor opened_;
    QPointer<QColorDialog> dialog_;
    bool showing_ = false;
    bool titleShown_ = true;
};

} // namespace vistrel
