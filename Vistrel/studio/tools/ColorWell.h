#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPointer>

namespace vistrel {

// A titled colour swatch: pressing it opens the desktop's colour window (with opacity), whose
// every change is reported while it is open, in sRGB.
class ColorWell final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorWell(const QString& title, QWidget* parent = nullptr);

    const RGBAColor& color() const { return color_; }
    // Shows a colour stored elsewhere; emits nothing.
    void setColor(const RGBAColor& color);
    // The colour window, once it was opened.
    QColorDialog* dialog() const { return dialog_; }
    // A picked colour as stored: its sRGB components, opaque black when it has none.
    static RGBAColor storedColor(const QColor& picked);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void colorEdited(const RGBAColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openDialog();

    RGBAColor color_;
    QPointer<QColorDialog> dialog_;
};

} // namespace vistrel
