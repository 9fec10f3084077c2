#pragma once

// The settings' Appearance pane: the theme as four tiles with miniatures, the mono style, the
// accent, the density, whether every window follows the theme and whether it follows the
// desktop's high-contrast setting. Every choice writes through to the theme store at once; the
// pane keeps nothing of its own and redraws from the store's options.

#include "VistrelCore/look/theme/ThemeOptions.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;

namespace vistrel {

class AccentSwatch;
class ThemeStore;
class ThemeTile;
class VChipGroup;
class VToggle;

class AppearanceSettings : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceSettings(ThemeStore& store, QWidget* parent = nullptr);

    // The accent the swatches show selected: the theme's accent in effect, gold when it has none.
    static ThemeAccent accentSelection(const ThemeOptions& options);
    // Stores `accent` where the current theme keeps it (the glass or the midnight accent).
    static ThemeOptions withAccent(ThemeOptions options, ThemeAccent accent);

    const std::vector<ThemeTile*>& tiles() const { return tiles_; }
    const std::vector<AccentSwatch*>& swatches() const { return swatches_; }

private:
    void refresh();
    void rebuildSwatches(const ThemeOptions& options);
    void write(const ThemeOptions& options);

    ThemeStore& store_;
    std::vector<ThemeTile*> tiles_;
    std::vector<AccentSwatch*> swatches_;
    QWidget* monoSection_;
    VChipGroup* monoStyle_;
    QWidget* accentSection_;
    QHBoxLayout* swatchRow_;
    AppTheme swatchTheme_ = AppTheme::mono;
    VChipGroup* density_;
    VToggle* matchAll_;
    VToggle* followContrast_;
};

} // namespace vistrel
