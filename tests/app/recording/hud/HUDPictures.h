#pragma once

// Pictures of the HUD's parts for review by eye, under the build folder, in a dark and a light
// theme.

#include "Vistrel/design/theme/ThemeContext.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace vistrel::hudtest {

// The first dark and the first light theme.
inline std::vector<std::pair<QString, ResolvedTheme>> reviewThemes() {
    std::vector<std::pair<QString, ResolvedTheme>> themes;
    bool dark = false, light = false;
    for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
        // The monochrome theme draws no colours to judge.
        if (theme.highContrast || theme.theme() == AppTheme::mono) continue;
        bool& seen = theme.isDark() ? dark : light;
        if (seen) continue;
        seen = true;
        themes.emplace_back(theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light"), theme);
    }
    return themes;
}

// Renders `widget` at twice its size over a neutral desktop colour and saves it.
inline void savePicture(QWidget& widget, const QString& name, const ResolvedTheme& theme, QRect part = {}) {
    const QDir folder(vistrel::testpaths::build(u"/screenshots/hud"));
    QDir().mkpath(folder.path());
    ThemeContext::fix(&widget, theme);
    // The theme's fonts size the layout anew before the picture is taken.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QRect area = part.isNull() ? widget.rect() : part;
    QImage image(area.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(theme.isDark() ? QColor(0x2b, 0x30, 0x3a) : QColor(0xd8, 0xdc, 0xe3));
    widget.render(&image, {}, QRegion(area), QWidget::DrawChildren);
    EXPECT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
}

} // namespace vistrel::hudtest
