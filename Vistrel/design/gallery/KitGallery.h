#pragma once

// A sheet that shows every control of the kit in one theme, for reviewing the kit by eye: the
// gallery tool shows it live, and renderings of every theme, density and contrast are written
// to pictures by the tests. Animated art is drawn at a fixed moment of its own clock.

#include "Vistrel/design/theme/AnimationClock.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QImage>
#include <QWidget>

namespace vistrel {

class KitGallery : public QWidget {
    Q_OBJECT
public:
    explicit KitGallery(const ResolvedTheme& theme, QWidget* parent = nullptr);

    void setTheme(const ResolvedTheme& theme);

    // The sheet of `theme` rendered at `scale` device pixels per point.
    static QImage renderImage(const ResolvedTheme& theme, double scale = 1);
    // Every theme (mono in black and in white) in both densities, without and with high
    // contrast, as "theme-density-contrast" names.
    static std::vector<std::pair<QString, ResolvedTheme>> variants();

private:
    ManualAnimationClock clock_{1.3};
};

} // namespace vistrel
