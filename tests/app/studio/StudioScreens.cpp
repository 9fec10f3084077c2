#include "StudioScreens.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <functional>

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

namespace {

// Themes and shows `widget`, its controls at rest, and lays it out at the size `size` gives.
QImage renderAt(QWidget* widget, const ResolvedTheme& theme, const std::function<QSize()>& size) {
    ThemeContext::fix(widget, theme);
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QApplication::setActiveWindow(widget);
    QApplication::processEvents();
    // Controls at rest, as a window opens them: activation focused the first one.
    if (QWidget* focused = widget->focusWidget()) focused->clearFocus();
    widget->resize(size());
    QApplication::processEvents();
    constexpr double scale = 2;
    QImage image((QSizeF(widget->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(ThemeContext::windowBackground(theme));
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

QImage render(QWidget* widget, const ResolvedTheme& theme, int width) {
    return renderAt(widget, theme, [widget, width] {
        const int w = width > 0 ? width : widget->sizeHint().width();
        const int h = widget->hasHeightForWidth() ? widget->heightForWidth(w) : widget->sizeHint().height();
        return QSize(w, std::max(h, widget->minimumSizeHint().height()));
    });
}

QImage render(QWidget* widget, const ResolvedTheme& theme, QSize size) {
    return renderAt(widget, theme, [widget, size] { return size.expandedTo(widget->minimumSize()); });
}

bool save(const QImage& image, const QString& name) {
    const QDir folder(QDir::current().filePath(QStringLiteral("studio-screens")));
    return folder.mkpath(QStringLiteral(".")) && image.save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace vistrel::StudioScreens
