#pragma once

// One theme's tile in the appearance settings: its miniature 74 high over a row with the title
// and subtitle, in a rounded card outlined by the accent when selected.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QAbstractButton>

namespace vistrel {

class ThemeTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kPreviewHeight = 74;

    ThemeTile(AppTheme theme, QWidget* parent = nullptr);

    AppTheme theme() const { return theme_; }
    // The user's options the miniature previews this theme with (never in high contrast).
    void setOptions(const ThemeOptions& options);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {120, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme theme_;
    ResolvedTheme preview_;
    bool selected_ = false;
};

} // namespace vistrel
