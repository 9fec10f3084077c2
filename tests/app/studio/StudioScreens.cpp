#include "StudioScreens.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace vistrel::StudioScreens {

std::vector<std::pair<QString, ResolvedTheme>> looks() {
    const auto make = [](AppTheme theme, MonoStyle mono, ThemeDensity density) {
        ThemeOptions options;
        options.theme = theme;
        options.monoStyle = mono;
        options.density = density;
        return ResolvedTheme(options, false);
    };
    return {
        {QStringLiteral("midnight"), make(AppTheme::midnight, MonoStyle::black, ThemeDensity::comfortable)},
        {QStringLiteral("mono_white"), make(AppTheme::mono, MonoStyle::white, ThemeDensity::comfortable)},
        {QStringLiteral("retro"), make(AppTheme::retro, MonoStyle::black, ThemeDensity::comfortable)},
        {QStringLiteral("glass"), make(AppTheme::glass, MonoStyle::black, ThemeDensity::comfortable)},
        {QStringLiteral("midnight-compact"),
         make(AppTheme::midnight, MonoStyle::black, ThemeDensity::compact)},
    };
}

QImage render(QWidget* widget, const ResolvedTheme& theme, int width) {
    ThemeContext::fix(widget, theme);
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QApplication::setActiveWindow(widget);
    QApplication::processEvents();
    // Controls at rest, as a window opens them: activation focused the first one.
    if (QWidget* focused = widget->focusWidget()) focused->clearFocus();
    const int w = width > 0 ? width : widget->sizeHint().width();
    const int h = widget->hasHeightForWidth() ? widget->heightForWidth(w) : widget->sizeHint().height();
    widget->resize(w, std::max(h, widget->minimumSizeHint().height()));
    QApplication::processEvents();
    constexpr double scale = 2;
    QImage image((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(ThemeContext::windowBackground(theme));
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

bool save(const QImage& image, const QString& name) {
    const QDir folder(QDir::current().filePath(QStringLiteral("studio-screens")));
    return folder.mkpath(QStringLiteral(".")) && image.save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace vistrel::StudioScreens
