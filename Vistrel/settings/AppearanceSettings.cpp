#include "Vistrel/settings/AppearanceSettings.h"

#include "Vistrel/design/theme/AppThemeTexts.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/settings/AccentSwatch.h"
#include "Vistrel/settings/SettingsRows.h"
#include "Vistrel/settings/ThemeTile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using SettingsRows::labelFont;
using SettingsRows::switchRow;

template <typename E, size_t N>
QList<VChipGroup::Option> options(const std::array<E, N>& cases) {
    QList<VChipGroup::Option> list;
    for (E value : cases) list.append({QVariant::fromValue(int(value)), AppThemeTexts::title(value)});
    return list;
}

} // namespace

ThemeAccent AppearanceSettings::accentSelection(const ThemeOptions& options) {
    return options.activeAccent().value_or(ThemeAccent::gold);
}

ThemeOptions AppearanceSettings::withAccent(ThemeOptions options, ThemeAccent accent) {
    if (options.theme == AppTheme::glass) options.glassAccent = accent;
    else options.accent = accent;
    return options;
}

AppearanceSettings::AppearanceSettings(ThemeStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("settings.appearance"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(14);

    column->addWidget(new VSectionHeader(tr("Theme"), {}, {}, nullptr, this));
    auto* grid = new QWidget(this);
    grid->setObjectName(QStringLiteral("settings.appearance.theme"));
    grid->setAccessibleName(tr("Theme"));
    auto* tiles = new QGridLayout(grid);
    tiles->setContentsMargins(0, 4, 0, 4);
    tiles->setHorizontalSpacing(10);
    tiles->setVerticalSpacing(10);
    int index = 0;
    for (AppTheme theme : AppThemes::allCases) {
        auto* tile = new ThemeTile(theme, grid);
        connect(tile, &QAbstractButton::clicked, this, [this, theme] {
            ThemeOptions next = store_.options();
            next.theme = theme;
            write(next);
        });
        tiles->addWidget(tile, index / 2, index % 2);
        tiles_.push_back(tile);
        ++index;
    }
    column->addWidget(grid);

    monoSection_ = new QWidget(this);
    auto* mono = new QHBoxLayout(monoSection_);
    mono->setContentsMargins(0, 0, 0, 0);
    mono->addWidget(new VLabel(tr("Mono style"), labelFont(13, QFont::Medium), VColor::text, monoSection_));
    mono->addStretch();
    monoStyle_ = new VChipGroup(options(MonoStyles::allCases), 0,
                                 [](const QVariant& v) { return enumText(MonoStyle(v.toInt())); }, monoSection_);
    monoStyle_->setObjectName(QStringLiteral("settings.appearance.monoStyle"));
    connect(monoStyle_, &VChipGroup::selectionChanged, this, [this](const QVariant& v) {
        ThemeOptions next = store_.options();
        next.monoStyle = MonoStyle(v.toInt());
        write(next);
    });
    mono->addWidget(monoStyle_);
    column->addWidget(monoSection_);

    accentSection_ = new QWidget(this);
    auto* accent = new QVBoxLayout(accentSection_);
    accent->setContentsMargins(0, 0, 0, 0);
    accent->addWidget(new VSectionHeader(tr("Accent"), {}, {}, nullptr, accentSection_));
    auto* swatches = new QWidget(accentSection_);
    swatches->setObjectName(QStringLiteral("settings.appearance.accent"));
    swatches->setAccessibleName(tr("Accent colour"));
    swatchRow_ = new QHBoxLayout(swatches);
    swatchRow_->setContentsMargins(0, 0, 0, 0);
    swatchRow_->setSpacing(10);
    accent->addWidget(swatches);
    column->addWidget(accentSection_);

    auto* density = new QWidget(this);
    auto* densityRow = new QHBoxLayout(density);
    densityRow->setContentsMargins(0, 0, 0, 0);
    densityRow->addWidget(new VLabel(tr("Density"), labelFont(13, QFont::Medium), VColor::text, density));
    densityRow->addStretch();
    density_ = new VChipGroup(options(ThemeDensities::allCases), 0,
                               [](const QVariant& v) { return enumText(ThemeDensity(v.toInt())); }, density);
    density_->setObjectName(QStringLiteral("settings.appearance.density"));
    connect(density_, &VChipGroup::selectionChanged, this, [this](const QVariant& v) {
        ThemeOptions next = store_.options();
        next.density = ThemeDensity(v.toInt());
        write(next);
    });
    densityRow->addWidget(density_);
    column->addWidget(density);

    matchAll_ = new VToggle(tr("Match the HUD and Studio"));
    matchAll_->setObjectName(QStringLiteral("settings.appearance.matchAll"));
    connect(matchAll_, &QAbstractButton::toggled, this, [this](bool on) {
        ThemeOptions next = store_.options();
        next.matchAllWindows = on;
        write(next);
    });
    column->addWidget(switchRow(matchAll_, tr("Match the HUD and Studio"),
                                tr("Use this theme in every window. Off: only the Hub and Settings use it."), this));
    followContrast_ = new VToggle(tr("Follow Increase Contrast"));
    followContrast_->setObjectName(QStringLiteral("settings.appearance.followContrast"));
    connect(followContrast_, &QAbstractButton::toggled, this, [this](bool on) {
        ThemeOptions next = store_.options();
        next.followIncreaseContrast = on;
        write(next);
    });
    column->addWidget(switchRow(followContrast_, tr("Follow Increase Contrast"),
                                tr("Stronger lines and text when high contrast is on in the desktop settings."),
                                this));

    // Wraps over as many lines as the pane's width needs.
    auto* note = new QLabel(tr("Themes only change the app's windows. Your videos and shots keep their own look."), this);
    note->setObjectName(QStringLiteral("settings.appearance.note"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    note->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(note);
    column->addStretch();

    connect(&store_, &ThemeStore::optionsChanged, this, &AppearanceSettings::refresh);
    refresh();
}

void AppearanceSettings::write(const ThemeOptions& options) { store_.setOptions(options); }

void AppearanceSettings::refresh() {
    const ThemeOptions options = store_.options();
    for (ThemeTile* tile : tiles_) {
        tile->setOptions(options);
        tile->setSelected(tile->theme() == options.theme);
    }
    monoSection_->setVisible(options.theme == AppTheme::mono);
    monoStyle_->setSelection(int(options.monoStyle));
    accentSection_->setVisible(AppThemes::hasAccent(options.theme));
    rebuildSwatches(options);
    density_->setSelection(int(options.density));
    const QSignalBlocker quietMatch(matchAll_);
    matchAll_->setChecked(options.matchAllWindows);
    const QSignalBlocker quietContrast(followContrast_);
    followContrast_->setChecked(options.followIncreaseContrast);
}

void AppearanceSettings::rebuildSwatches(const ThemeOptions& options) {
    if (swatchTheme_ != options.theme) {
        swatchTheme_ = options.theme;
        for (AccentSwatch* swatch : swatches_) swatch->deleteLater();
        swatches_.clear();
        while (QLayoutItem* item = swatchRow_->takeAt(0)) delete item;
        for (ThemeAccent accent : AppThemes::accentChoices(options.theme)) {
            auto* swatch = new AccentSwatch(accent, options.theme == AppTheme::glass, swatchRow_->parentWidget());
            connect(swatch, &QAbstractButton::clicked, this,
                    [this, accent] { write(withAccent(store_.options(), accent)); });
            swatchRow_->addWidget(swatch);
            swatches_.push_back(swatch);
        }
        swatchRow_->addStretch();
    }
    const ThemeAccent selected = accentSelection(options);
    for (AccentSwatch* swatch : swatches_) swatch->setSelected(swatch->accent() == selected);
}

} // namespace vistrel
