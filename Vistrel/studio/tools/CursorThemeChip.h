#pragma once

#include "VistrelCore/look/CursorTheme.h"

#include <QAbstractButton>

namespace vistrel {

// One cursor theme of the cursor panel: the theme's pointer (the recorded arrow's symbol for the
// system theme) over its name, on a chip that is violet while the theme is the look's.
class CursorThemeChip final : public QAbstractButton {
    Q_OBJECT
public:
    explicit CursorThemeChip(CursorTheme theme, QWidget* parent = nullptr);

    CursorTheme theme() const { return theme_; }
    // Checked means selected, which assistive technologies report; only the panel sets it.
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    CursorTheme theme_;
};

} // namespace vistrel
