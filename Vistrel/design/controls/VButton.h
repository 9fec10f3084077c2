#pragma once

// The kit's push button in three kinds: primary (accent), record (coral) and ghost (card).
// Compact buttons are smaller; full-width ones stretch across their row. Hover brightens an
// enabled button, pressing shrinks it a little (not with reduced motion), keyboard focus draws
// an accent ring around it, and a disabled one is drawn at 45 % opacity.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QAbstractButton>

namespace vistrel {

class VButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { primary, record, ghost };

    // Room around the button for its focus ring, which also takes the theme's hard shadow.
    static constexpr int kFocusGutter = 3;

    explicit VButton(const QString& text, Kind kind = Kind::primary, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    bool isCompact() const { return m_compact; }
    void setCompact(bool compact);
    bool isFullWidth() const { return m_fullWidth; }
    void setFullWidth(bool fullWidth);
    bool isHovered() const { return m_hover; }

    // Horizontal (unrounded) and vertical (rounded) padding for the theme's density.
    static QSizeF padding(const ResolvedTheme& theme, bool compact);
    struct Colors {
        QColor foreground;
        QColor background;
        QColor border;
        bool hardShadow;
    };
    static Colors colors(Kind kind, bool compact, const ResolvedTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont buttonFont() const;

    Kind m_kind;
    bool m_compact = false;
    bool m_fullWidth = false;
    bool m_hover = false;
};

} // namespace vistrel
