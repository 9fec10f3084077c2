#pragma once

// The application's one widget style: Fusion, which draws every colour from the palette, with
// the theme's palette for the whole application (the theme of windows outside the main one) and
// for every pop-up window the theme of the window it opens from. Combo-box lists, menus,
// message boxes, dialogs and scroll bars so take the current theme, check boxes and radio
// buttons take its accent, and all of them follow theme changes while they are open. The
// standard icons the main window asks for at start (the menu bar's overflow button, a field's
// clear button) are symbols of the set, so no image plug-in loads to read Qt's stock pixmaps.
// Disabled text (a menu's unavailable commands) is drawn plain in the palette's dimmed colour,
// never etched with a light copy beneath it, which blurs it on the theme's flat surfaces.

#include <QProxyStyle>

class QApplication;

namespace vistrel {

class ThemeStore;

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    // Makes the style the application's, and keeps the application palette on `store`'s theme.
    static void install(QApplication& app, ThemeStore& store);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace vistrel
