#pragma once

// The theme a widget tree draws with. A context sits on a window (or any container) and holds
// its resolved theme: either following the shared store for a scope, or fixed (previews,
// galleries). Kit widgets ask ThemeContext::of(this) when they paint; a tree without a context
// draws the default theme.
//
// On every change the context themes its root (palette, opaque background) and sends
// themeChangedEvent() to every widget of the tree, then schedules their layout and repaint.

#include "Vistrel/design/theme/ThemeScope.h"
#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include <optional>

class QWidget;

namespace vistrel {

class ThemeStore;

class ThemeContext : public QObject {
    Q_OBJECT
public:
    // A context on `root` that follows `store` for `scope`; replaces any context `root` had.
    static ThemeContext* follow(QWidget* root, ThemeScope scope, ThemeStore& store);
    static ThemeContext* follow(QWidget* root, ThemeScope scope);
    // A context on `root` with a theme of its own.
    static ThemeContext* fix(QWidget* root, const ResolvedTheme& theme, bool reduceTransparency = false);

    // The nearest context up the parent chain of `widget`, or none.
    static ThemeContext* find(const QWidget* widget);
    // The theme `widget` draws with.
    static const ResolvedTheme& of(const QWidget* widget);
    static bool reduceTransparency(const QWidget* widget);
    // A palette colour of the theme `widget` draws with.
    static QColor color(const QWidget* widget, const VColor& color);

    // The event type every widget of a tree receives after its theme changed.
    static QEvent::Type themeChangedEvent();

    const ResolvedTheme& theme() const { return theme_; }
    bool reduceTransparency() const { return reduceTransparency_; }
    std::optional<ThemeScope> scope() const { return scope_; }

    // Fixes the theme (a following context stops following).
    void setTheme(const ResolvedTheme& theme, bool reduceTransparency = false);

    // The opaque colour a window of this theme is filled with: the window colour composited over
    // black, or over the backdrop tint in a theme drawn on a material (no compositor blurs
    // behind our windows, so translucent themes take this opaque form).
    static QColor windowBackground(const ResolvedTheme& theme);
    // The widget palette of a theme: windows, fields, buttons, selections in the accent.
    static QPalette palette(const ResolvedTheme& theme);
    // `palette` for a text field drawn on a face of its own: no base of its own, the theme's
    // text, placeholder and selection colours.
    static QPalette textFieldPalette(QPalette palette, const ResolvedTheme& theme);

signals:
    void themeChanged();

private:
    ThemeContext(QWidget* root, const ResolvedTheme& theme);
    void refreshFromStore();
    void apply(const ResolvedTheme& theme, bool reduceTransparency, bool force);

    QPointer<QWidget> root_;
    ResolvedTheme theme_;
    bool reduceTransparency_ = false;
    std::optional<ThemeScope> scope_;
    QPointer<ThemeStore> store_;
};

} // namespace vistrel
