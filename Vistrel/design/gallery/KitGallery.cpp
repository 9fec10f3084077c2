#include "Vistrel/design/gallery/KitGallery.h"

#include "Vistrel/design/symbols/SymbolView.h"

#include "Vistrel/design/art/ArcReactor.h"
#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/art/LevelArc.h"
#include "Vistrel/design/art/MiniReactor.h"
#include "Vistrel/design/art/ReactorCore.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VBrandPill.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VColumns.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/art/VLogo.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/controls/VThumbBackdrop.h"
#include "Vistrel/design/controls/VToggle.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {
namespace {

VLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new VLabel(text, [](const ResolvedTheme& theme) {
        return ThemeFonts::labelFont(theme, 11, QFont::DemiBold);
    }, VColor::muted, parent);
    return label;
}

VLabel* body(const QString& text, QWidget* parent, VColor color = VColor::text) {
    return new VLabel(text, [](const ResolvedTheme&) { return ThemeFonts::font(ThemeFonts::Family::system, 13); },
                      std::move(color), parent);
}

// The five rainbow bars of the themes that show them.
class RainbowStripe final : public QWidget {
public:
    explicit RainbowStripe(QWidget* parent) : QWidget(parent) { setFixedHeight(3); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!ThemeContext::of(this).style.rainbowStripe) return;
        QPainter painter(this);
        ThemePainting::rainbowStripe(painter, rect());
    }
};

QHBoxLayout* row(QBoxLayout* column, int spacing = 10) {
    auto* r = new QHBoxLayout;
    r->setSpacing(spacing);
    column->addLayout(r);
    return r;
}

QWidget* previewCard(const QString& title, const QString& detail, const VCardLook& look, bool active, QWidget* parent) {
    auto* card = new VCardButton(parent);
    card->setSelected(look.selected);
    card->setDashed(look.dashed);
    card->setAccessibleName(title);
    auto* inner = new QVBoxLayout(card);
    inner->setContentsMargins(10, 10, 10, 10);
    inner->setSpacing(6);
    if (!look.dashed) {
        auto* thumb = new VThemedPreview([](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            const ResolvedTheme& theme = ThemeContext::of(themed);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipPath(ThemePainting::rounded(rect, ThemeMetrics::radius(theme, 6)));
            VThumbBackdrop::paint(painter, rect, {QStringLiteral("#6C3BFF"), QStringLiteral("#FF5C7A")}, 0.6, themed);
            BackgroundSwatch::paint(painter, rect.adjusted(rect.width() * 0.3, 12, -12, 0),
                                    Background::wallpaper(QStringLiteral("reactor")), themed);
            VBrandMark::paint(painter, rect.topLeft() + QPointF(10, 10), 20, theme);
            painter.restore();
        }, card);
        thumb->setMinimumHeight(64);
        thumb->setActive(active);
        inner->addWidget(thumb);
    } else {
        inner->addStretch(1);
    }
    inner->addWidget(body(title, card));
    inner->addWidget(new VLabel(detail, [](const ResolvedTheme&) {
        return ThemeFonts::font(ThemeFonts::Family::system, 11);
    }, VColor::muted, card));
    return card;
}

} // namespace

KitGallery::KitGallery(const ResolvedTheme& theme, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("kit.gallery"));
    setAutoFillBackground(true);
    ThemeContext::fix(this, theme);
    const double pad = ThemeMetrics::densityScaled(theme, 20);
    const int gap = int(ThemeMetrics::densityScaled(theme, 14));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(pad), int(pad), int(pad), int(pad));
    column->setSpacing(gap);

    // Brand row.
    auto* brand = row(column, 12);
    brand->addWidget(new VLogo(true, 32, this), 0, Qt::AlignVCenter);
    brand->addWidget(new VLogo(false, 32, this), 0, Qt::AlignVCenter);
    auto* mark = new VBrandMark(this);
    mark->setFixedSize(20, 20);
    brand->addWidget(mark, 0, Qt::AlignVCenter);
    brand->addWidget(new VBrandPill(QStringLiteral("PRO"), this), 0, Qt::AlignVCenter);
    brand->addStretch(1);
    brand->addWidget(caption(theme.variantID().toUpper() + QStringLiteral(" · ") +
                                 enumText(theme.options.density).toUpper(), this), 0, Qt::AlignVCenter);
    column->addWidget(new RainbowStripe(this));

    column->addWidget(new VSectionHeader(QStringLiteral("Buttons"), QStringLiteral("Three kinds, two sizes"),
                                         {QStringLiteral("See all"), [] {}, {}}, nullptr, this));
    auto* buttons = row(column, 8);
    buttons->addWidget(new VButton(QStringLiteral("Export video"), VButton::Kind::primary, this));
    buttons->addWidget(new VButton(QStringLiteral("Record"), VButton::Kind::record, this));
    buttons->addWidget(new VButton(QStringLiteral("Cancel"), VButton::Kind::ghost, this));
    auto* compactPrimary = new VButton(QStringLiteral("Share"), VButton::Kind::primary, this);
    compactPrimary->setCompact(true);
    buttons->addWidget(compactPrimary, 0, Qt::AlignVCenter);
    auto* compactGhost = new VButton(QStringLiteral("Duplicate"), VButton::Kind::ghost, this);
    compactGhost->setCompact(true);
    buttons->addWidget(compactGhost, 0, Qt::AlignVCenter);
    auto* disabled = new VButton(QStringLiteral("Disabled"), VButton::Kind::primary, this);
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    buttons->addSpacing(6);
    buttons->addWidget(new VLinkButton(QStringLiteral("Learn more"), this), 0, Qt::AlignVCenter);
    buttons->addSpacing(6);
    buttons->addWidget(new VButton(QStringLiteral("Try again"), VButton::panel(), this), 0, Qt::AlignVCenter);
    buttons->addWidget(new VButton(QStringLiteral("Restore"), VButton::panel(VButton::Kind::prominent), this), 0,
                       Qt::AlignVCenter);
    buttons->addStretch(1);

    auto* symbols = row(column, 10);
    symbols->addWidget(caption(QStringLiteral("SYMBOLS"), this), 0, Qt::AlignVCenter);
    for (const char* name : {"square.grid.2x2", "arrow.uturn.backward", "crop", "wand.and.stars", "link", "scissors",
                             "captions.bubble", "cursorarrow", "camera", "mic", "film", "lock.fill",
                             "exclamationmark.triangle.fill", "checkmark.circle.fill", "pause.fill", "trash"})
        symbols->addWidget(new SymbolView(QString::fromLatin1(name), 18, VColor::text, this), 0, Qt::AlignVCenter);
    auto* mirror = new VToggle(QStringLiteral("Mirror the camera"), {.label = VToggle::Label::row}, this);
    mirror->setChecked(true);
    mirror->setFixedWidth(220);
    symbols->addSpacing(12);
    symbols->addWidget(mirror, 0, Qt::AlignVCenter);
    symbols->addStretch(1);

    auto* controls = row(column, 16);
    auto* on = new VToggle(QStringLiteral("Show clicks"), {.label = VToggle::Label::shown}, this);
    on->setChecked(true);
    controls->addWidget(on, 0, Qt::AlignVCenter);
    controls->addWidget(new VToggle(QStringLiteral("Camera"), {.label = VToggle::Label::shown}, this), 0, Qt::AlignVCenter);
    const QList<VChipGroup::Option> options = {{QStringLiteral("all"), QStringLiteral("All")},
                                               {QStringLiteral("videos"), QStringLiteral("Videos")},
                                               {QStringLiteral("guides"), QStringLiteral("Guides")},
                                               {QStringLiteral("shots"), QStringLiteral("Shots")}};
    controls->addWidget(new VChipGroup(options, QStringLiteral("videos"), [](const QVariant& value) {
        return QStringLiteral("filter.") + value.toString();
    }, this), 0, Qt::AlignVCenter);
    controls->addStretch(1);
    controls->addWidget(new VBadge(QStringLiteral("Ready"), VBadge::Tone::ready, this), 0, Qt::AlignVCenter);
    controls->addWidget(new VBadge(QStringLiteral("Shared"), VBadge::Tone::shared, this), 0, Qt::AlignVCenter);
    controls->addWidget(new VBadge(QStringLiteral("Failed"), VBadge::Tone::alert, this), 0, Qt::AlignVCenter);

    auto* search = row(column, 12);
    auto* filled = new VSearchField(QStringLiteral("Search projects"), {}, QStringLiteral("hub.search"), this);
    filled->setText(QStringLiteral("onboarding"));
    search->addWidget(filled, 1);
    search->addWidget(new VSearchField(QStringLiteral("Search shots"), {}, {}, this), 1);
    column->addWidget(new VTagFlow({QStringLiteral("tutorial"), QStringLiteral("onboarding"), QStringLiteral("release 2.4"),
                                    QStringLiteral("billing"), QStringLiteral("tutorial"), QStringLiteral("customer demo")},
                                   this));

    column->addWidget(new VSectionHeader(QStringLiteral("Cards"), QStringLiteral("Hover, selection and placeholders"),
                                         {}, nullptr, this));
    auto* cards = new VColumns(4, gap, this);
    cards->setCells({previewCard(QStringLiteral("Product tour"), QStringLiteral("2:41 · edited today"), {}, false, cards),
                     previewCard(QStringLiteral("Release notes"), QStringLiteral("0:58 · selected"), {true}, true, cards),
                     previewCard(QStringLiteral("Checkout flow"), QStringLiteral("4:05 · yesterday"), {}, false, cards),
                     previewCard(QStringLiteral("New project"), QStringLiteral("Start from a preset"),
                                 {false, VColor::card, 10, true}, false, cards)});
    column->addWidget(cards);

    auto* swatches = row(column, 8);
    const std::vector<Background> backgrounds = {
        Background::solid(RGBAColor::parse(QStringLiteral("#3C7FD1"))),
        Background::gradient(RGBAColor::violet(), RGBAColor::coral(), 90),
        Background::gradient(RGBAColor::parse(QStringLiteral("#0F1222")), RGBAColor::parse(QStringLiteral("#4AA66A")), 0),
        Background::wallpaper(QStringLiteral("reactor")),
        Background::image(QStringLiteral("/nonexistent/background.png")),
        Background::none()};
    swatches->addWidget(caption(QStringLiteral("BACKGROUNDS"), this), 0, Qt::AlignVCenter);
    for (const Background& background : backgrounds) {
        auto* swatch = new BackgroundSwatch(background, this);
        swatch->setFixedSize(64, 40);
        swatches->addWidget(swatch);
    }
    swatches->addStretch(1);

    column->addWidget(new VSectionHeader(QStringLiteral("Record button"), QStringLiteral("Phases and meters"), {},
                                         nullptr, this));
    auto* art = row(column, 6);
    auto* record = new VReactorButton(150, QStringLiteral("REC"), this);
    record->setClock(&clock_);
    record->setRunning(false);
    art->addWidget(record, 0, Qt::AlignVCenter);
    struct Phase {
        ReactorPhase phase;
        double charge;
        std::optional<int> countdown;
    };
    for (const Phase& p : {Phase{ReactorPhase::preparing, 0.5, std::nullopt}, Phase{ReactorPhase::countdown, 0.75, 3},
                           Phase{ReactorPhase::live, 1, std::nullopt}, Phase{ReactorPhase::paused, 1, std::nullopt}}) {
        auto* holder = new QWidget(this);
        holder->setFixedSize(150, 150);
        auto* rings = new ArcReactor(150, holder);
        rings->setGeometry(0, 0, 150, 150);
        rings->setClock(&clock_);
        rings->setRunning(false);
        rings->setPhase(p.phase);
        const double charge = p.charge;
        rings->setCharge([charge](double) { return charge; });
        auto* core = new ReactorCore(holder);
        core->setGeometry(0, 0, 150, 150);
        core->setPhase(p.phase);
        core->setCountdown(p.countdown);
        art->addWidget(holder, 0, Qt::AlignVCenter);
    }
    auto* meters = new QVBoxLayout;
    meters->setSpacing(4);
    auto* mini = new MiniReactor(this);
    mini->setClock(&clock_);
    meters->addWidget(mini, 0, Qt::AlignHCenter);
    auto* miniPaused = new MiniReactor(this);
    miniPaused->setPaused(true);
    meters->addWidget(miniPaused, 0, Qt::AlignHCenter);
    auto* levels = new QHBoxLayout;
    for (const double level : {0.45, 0.95}) {
        auto* arc = new LevelArc(this);
        arc->setLevel(level);
        levels->addWidget(arc);
    }
    meters->addLayout(levels);
    art->addLayout(meters);
    art->addStretch(1);
    column->addStretch(1);
}

void KitGallery::setTheme(const ResolvedTheme& theme) {
    ThemeContext::find(this)->setTheme(theme);
}

QImage KitGallery::renderImage(const ResolvedTheme& theme, double scale) {
    KitGallery gallery(theme);
    gallery.setAttribute(Qt::WA_DontShowOnScreen);
    gallery.resize(1040, gallery.sizeHint().height());
    gallery.resize(1040, gallery.heightForWidth(1040) > 0 ? gallery.heightForWidth(1040) : gallery.sizeHint().height());
    gallery.show();
    QImage image((QSizeF(gallery.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    gallery.render(&image);
    gallery.hide();
    return image;
}

std::vector<std::pair<QString, ResolvedTheme>> KitGallery::variants() {
    std::vector<std::pair<QString, ResolvedTheme>> result;
    std::vector<std::pair<QString, ThemeOptions>> looks;
    for (const AppTheme theme : AppThemes::allCases) {
        ThemeOptions options;
        options.theme = theme;
        if (theme == AppTheme::mono) {
            for (const MonoStyle style : MonoStyles::allCases) {
                options.monoStyle = style;
                looks.emplace_back(QStringLiteral("mono_") + enumText(style), options);
            }
        } else {
            looks.emplace_back(enumText(theme), options);
        }
    }
    for (auto [name, options] : looks)
        for (const ThemeDensity density : ThemeDensities::allCases)
            for (const bool contrast : {false, true}) {
                options.density = density;
                result.emplace_back(name + QLatin1Char('-') + enumText(density) + (contrast ? QStringLiteral("-hc") : QStringLiteral("-normal")),
                                    ResolvedTheme(options, contrast));
            }
    return result;
}

} // namespace vistrel
