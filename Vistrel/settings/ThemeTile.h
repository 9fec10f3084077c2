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

    AppTheme theme() const { return m_theme; }
    // The user's options the miniature previews this theme with (never in high contrast).
    void setOptions(const ThemeOptions& options);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {120, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme;
    ResolvedTheme m_preview;
    bool m_selected = false;
};

} // namespace vistrel
