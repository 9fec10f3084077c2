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

AppearanceSettings::AppearanceSettings(ThemeStore& store, QWidget* parent) : QWidget(parent), m_store(store) {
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
            ThemeOptions next = m_store.options();
            next.theme = theme;
            write(next);
        });
        tiles->addWidget(tile, index / 2, index % 2);
        m_tiles.push_back(tile);
        ++index;
    }
    column->addWidget(grid);

    m_monoSection = new QWidget(this);
    auto* mono = new QHBoxLayout(m_monoSection);
    mono->setContentsMargins(0, 0, 0, 0);
    mono->addWidget(new VLabel(tr("Mono style"), labelFont(13, QFont::Medium), VColor::text, m_monoSection));
    mono->addStretch();
    m_monoStyle = new VChipGroup(options(MonoStyles::allCases), 0,
                                 [](const QVariant& v) { return enumText(MonoStyle(v.toInt())); }, m_monoSection);
    m_monoStyle->setObjectName(QStringLiteral("settings.appearance.monoStyle"));
    connect(m_monoStyle, &VChipGroup::selectionChanged, this, [this](const QVariant& v) {
        ThemeOptions next = m_store.options();
        next.monoStyle = MonoStyle(v.toInt());
        write(next);
    });
    mono->addWidget(m_monoStyle);
    column->addWidget(m_monoSection);

    m_accentSection = new QWidget(this);
    auto* accent = new QVBoxLayout(m_accentSection);
    accent->setContentsMargins(0, 0, 0, 0);
    accent->addWidget(new VSectionHeader(tr("Accent"), {}, {}, nullptr, m_accentSection));
    auto* swatches = new QWidget(m_accentSection);
    swatches->setObjectName(QStringLiteral("settings.appearance.accent"));
    swatches->setAccessibleName(tr("Accent colour"));
    m_swatchRow = new QHBoxLayout(swatches);
    m_swatchRow->setContentsMargins(0, 0, 0, 0);
    m_swatchRow->setSpacing(10);
    accent->addWidget(swatches);
    column->addWidget(m_accentSection);

    auto* density = new QWidget(this);
    auto* densityRow = new QHBoxLayout(density);
    densityRow->setContentsMargins(0, 0, 0, 0);
    densityRow->addWidget(new VLabel(tr("Density"), labelFont(13, QFont::Medium), VColor::text, density));
    densityRow->addStretch();
    m_density = new VChipGroup(options(ThemeDensities::allCases), 0,
                               [](const QVariant& v) { return enumText(ThemeDensity(v.toInt())); }, density);
    m_density->setObjectName(QStringLiteral("settings.appearance.density"));
    connect(m_density, &VChipGroup::selectionChanged, this, [this](const QVariant& v) {
        ThemeOptions next = m_store.options();
        next.density = ThemeDensity(v.toInt());
        write(next);
    });
    densityRow->addWidget(m_density);
    column->addWidget(density);

    m_matchAll = new VToggle(tr("Match the HUD and Studio"));
    m_matchAll->setObjectName(QStringLiteral("settings.appearance.matchAll"));
    connect(m_matchAll, &QAbstractButton::toggled, this, [this](bool on) {
        ThemeOptions next = m_store.options();
        next.matchAllWindows = on;
        write(next);
    });
    column->addWidget(switchRow(m_matchAll, tr("Match the HUD and Studio"),
                                tr("Use this theme in every window. Off: only the Hub and Settings use it."), this));
    m_followContrast = new VToggle(tr("Follow Increase Contrast"));
    m_followContrast->setObjectName(QStringLiteral("settings.appearance.followContrast"));
    connect(m_followContrast, &QAbstractButton::toggled, this, [this](bool on) {
        ThemeOptions next = m_store.options();
        next.followIncreaseContrast = on;
        write(next);
    });
    column->addWidget(switchRow(m_followContrast, tr("Follow Increase Contrast"),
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

    connect(&m_store, &ThemeStore::optionsChanged, this, &AppearanceSettings::refresh);
    refresh();
}

void AppearanceSettings::write(const ThemeOptions& options) { m_store.setOptions(options); }

void AppearanceSettings::refresh() {
    const ThemeOptions options = m_store.options();
    for (ThemeTile* tile : m_tiles) {
        tile->setOptions(options);
        tile->setSelected(tile->theme() == options.theme);
    }
    m_monoSection->setVisible(options.theme == AppTheme::mono);
    m_monoStyle->setSelection(int(options.monoStyle));
    m_accentSection->setVisible(AppThemes::hasAccent(options.theme));
    rebuildSwatches(options);
    m_density->setSelection(int(options.density));
    const QSignalBlocker quietMatch(m_matchAll);
    m_matchAll->setChecked(options.matchAllWindows);
    const QSignalBlocker quietContrast(m_followContrast);
    m_followContrast->setChecked(options.followIncreaseContrast);
}

void AppearanceSettings::rebuildSwatches(const ThemeOptions& options) {
    if (m_swatchTheme != options.theme) {
        m_swatchTheme = options.theme;
        for (AccentSwatch* swatch : m_swatches) swatch->deleteLater();
        m_swatches.clear();
        while (QLayoutItem* item = m_swatchRow->takeAt(0)) delete item;
        for (ThemeAccent accent : AppThemes::accentChoices(options.theme)) {
            auto* swatch = new AccentSwatch(accent, options.theme == AppTheme::glass, m_swatchRow->parentWidget());
            connect(swatch, &QAbstractButton::clicked, this,
                    [this, accent] { write(withAccent(m_store.options(), accent)); });
            m_swatchRow->addWidget(swatch);
            m_swatches.push_back(swatch);
        }
        m_swatchRow->addStretch();
    }
    const ThemeAccent selected = accentSelection(options);
    for (AccentSwatch* swatch : m_swatches) swatch->setSelected(swatch->accent() == selected);
}

} // namespace vistrel
