#pragma once

#include "Vistrel/design/theme/VColor.h"

#include <QAbstractButton>

#include <optional>

namespace vistrel {

class VListRow;

// A list row of a tool panel that acts when clicked anywhere: a VListRow (symbol, text, trailing
// control) as a button, so the keyboard and assistive technologies reach it too.
class ListRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    // Takes ownership of `trailing`, which may be null.
    ListRowButton(const QString& icon, const VColor& iconColor, const QString& text, bool selected,
                  QWidget* trailing = nullptr, QWidget* parent = nullptr);

    VListRow* row() const { return row_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    VListRow* row_;
};

} // namespace vistrel
