#include "Vistrel/hub/window/HubHero.h"

#include "Vistrel/design/controls/ShowWithWindow.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/HubReply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTime>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

namespace vistrel {

namespace {

// The user's full name from the account's comment field, when there is one.
QString fullNameOfUser() {
    const passwd* account = getpwuid(getuid());
    if (!account || !account->pw_gecos) return {};
    return QString::fromLocal8Bit(account->pw_gecos).section(u',', 0, 0).trimmed();
}

// A surface of its own under the ask field and the answer cards: a rounded fill with the warm
// outline drawn inside its edge.
class HeroPlate : public QWidget {
public:
    enum class Kind { askBox, answer };
    HeroPlate(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const ThemePalette& palette = theme.palette;
        const QRectF box = rect();
        if (kind_ == Kind::askBox) {
            const bool plain = ThemeContext::reduceTransparency(this) || !palette.isDark;
            const QColor fill = plain ? VColor::card2.color(palette) : VColor::ink.opacity(0.6).color(palette);
            ThemePainting::face(painter, box, theme.style.radius(14), fill, VColor::lineWarm.color(palette),
                                theme.style.outlineWidth);
        } else {
            ThemePainting::face(painter, box, theme.style.radius(12), VColor::gold.opacity(0.07).color(palette),
                                VColor::lineWarm.color(palette), 1);
        }
    }

private:
    Kind kind_;
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

int HubHero::reactorSide(const QWidget* themed) {
    return ThemeContext::of(themed).options.density == ThemeDensity::compact ? 220 : 260;
}

HubHero::HubHero(HubModel& hub, Shortcuts shortcuts, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.hero"));
    auto* row = new QHBoxLayout(this);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    row->setContentsMargins(22, 18, 22 + shadow, 18 + shadow);
    row->setSpacing(22);

    reactorFrame_ = new QWidget(this);
    reactorFrame_->setFixedWidth(kReactorFrame);
    auto* reactorRow = new QHBoxLayout(reactorFrame_);
    reactorRow->setContentsMargins(0, 0, 0, 0);
    makeReactor();
    auto* reactorFrame = reactorFrame_;
    row->addWidget(reactorFrame, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    greeting_ = new VLabel(QString(), [](const ResolvedTheme& theme) {
        QFont font = ThemeFonts::labelFont(theme, 11, QFont::Medium);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
        return font;
    }, VColor::gold, this);
    greeting_->setObjectName(QStringLiteral("hub.greeting"));
    column->addWidget(greeting_);
    title_ = new VLabel(tr("What are we making today?"), [](const ResolvedTheme& theme) {
        const bool pixel = theme.style.displayFont == ThemeStyle::FontFamily::pixel;
        return ThemeFonts::font(theme.style.displayFont, pixel ? 24 : 30, QFont::DemiBold);
    }, VColor::text, this);
    title_->setHeading(true);
    column->addWidget(title_);
    auto* pitch = new VLabel(tr("Tell Nilo, pick a project type below, or press the reactor to open the HUD and record "
                                "straight away. Vistrel zooms, captions and writes the guide for you."),
                             {.size = 14, .color = VColor::muted, .overflow = VLabel::Overflow::wrap, .lineSpacing = 3},
                             this);
    pitch->setMaximumWidth(560);
    column->addWidget(pitch);
    column->addWidget(makeAskBox());

    reply_ = new HeroPlate(HeroPlate::Kind::answer, this);
    reply_->setObjectName(QStringLiteral("hub.nilo.replyCard"));
    reply_->setMaximumWidth(640);
    auto* replyRow = new QHBoxLayout(reply_);
    replyRow->setContentsMargins(12, 10, 12, 10);
    replyRow->setSpacing(10);
    replyRow->addWidget(new SymbolView(QStringLiteral("sparkles"), 14, VColor::gold, reply_), 0, Qt::AlignTop);
    auto* replyColumn = new QVBoxLayout;
    replyColumn->setSpacing(6);
    replyText_ = new QLabel(reply_);
    replyText_->setObjectName(QStringLiteral("hub.nilo.reply"));
    replyText_->setTextFormat(Qt::RichText);
    replyText_->setWordWrap(true);
    replyColumn->addWidget(replyText_);
    go_ = new VLinkButton(tr("Open HUD and record"), reply_);
    go_->setObjectName(QStringLiteral("hub.nilo.go"));
    connect(go_, &QAbstractButton::clicked, this, [this] {
        HubAsk* ask = hub_.ask();
        if (!ask || !ask->reply()) return;
        if (const std::optional<ProjectType> type = hub_.type(ask->reply()->typeID)) ask->start(*type, ask->reply());
    });
    draft_ = new VLinkButton(tr("Draft a script"), reply_);
    draft_->setObjectName(QStringLiteral("hub.nilo.draft"));
    connect(draft_, &QAbstractButton::clicked, this, [this] {
        if (HubAsk* ask = hub_.ask()) ask->draftScript();
    });
    auto* actions = new QHBoxLayout;
    actions->setSpacing(16);
    actions->addWidget(go_);
    actions->addWidget(draft_);
    actions->addStretch(1);
    replyColumn->addLayout(actions);
    replyRow->addLayout(replyColumn, 1);
    column->addWidget(reply_);

    find_ = new HeroPlate(HeroPlate::Kind::answer, this);
    find_->setObjectName(QStringLiteral("hub.nilo.find"));
    find_->setMaximumWidth(640);
    auto* findColumn = new QVBoxLayout(find_);
    findColumn->setContentsMargins(12, 10, 12, 10);
    findColumn->setSpacing(6);
    findRows_ = new QWidget(find_);
    auto* rows = new QVBoxLayout(findRows_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    findColumn->addWidget(findRows_);
    auto* all = new VLinkButton(tr("See all results"), find_);
    all->setObjectName(QStringLiteral("hub.nilo.findAll"));
    connect(all, &QAbstractButton::clicked, this, [this] {
        if (HubAsk* ask = hub_.ask(); ask && ask->findQuery()) hub_.setSearch(*ask->findQuery());
    });
    findColumn->addWidget(all, 0, Qt::AlignLeft);
    column->addWidget(find_);
    column->addWidget(makeHints(shortcuts));
    row->addLayout(column, 1);

    connect(&hub_, &HubModel::recorderAttached, this, [this] {
        connect(hub_.ask(), &HubAsk::changed, this, &HubHero::refresh);
        refresh();
    });
    connect(&hub_, &HubModel::typesChanged, this, &HubHero::refresh);
    connect(&hub_.presets(), &PresetLibrary::changed, this, &HubHero::refresh);
    connect(&hub_.library(), &LibraryModel::listed, this, &HubHero::refresh);
    if (HubAsk* ask = hub_.ask()) connect(ask, &HubAsk::changed, this, &HubHero::refresh);
    refresh();
}

// The button's size follows the theme's density, so a new theme may need a new button.
void HubHero::makeReactor() {
    if (reactor_) {
        // Out of the tree now, deleted once the theme's change has reached every widget.
        reactor_->hide();
        reactor_->setParent(nullptr);
        reactor_->deleteLater();
    }
    reactor_ = new VReactorButton(reactorSide(this), tr("HUD"), reactorFrame_);
    reactor_->setObjectName(QStringLiteral("hub.reactor"));
    reactor_->setAccessibleName(tr("Open the HUD and start recording"));
    reactor_->setToolTip(tr("Open the HUD (the Hub steps out of the way)"));
    reactor_->setRunning(reactorRunning_);
    reactor_->setEnabled(hub_.ask() != nullptr);
    connect(reactor_, &QAbstractButton::clicked, this, [this] {
        if (HubAsk* ask = hub_.ask()) ask->openPlainHUD();
    });
    reactorFrame_->layout()->addWidget(reactor_);
    reactorFrame_->layout()->setAlignment(reactor_, Qt::AlignCenter);
}

QWidget* HubHero::makeAskBox() {
    auto* box = new HeroPlate(HeroPlate::Kind::askBox, this);
    box->setObjectName(QStringLiteral("hub.askBox"));
    box->setMaximumWidth(640);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("sparkles"), 14, VColor::gold, box));
    ask_ = new QLineEdit(box);
    ask_->setObjectName(QStringLiteral("hub.ask"));
    ask_->setAccessibleName(tr("Ask Nilo"));
    ask_->setPlaceholderText(tr("“A 2-minute demo of the new billing page, with my camera”"));
    ask_->setFrame(false);
    ask_->setMinimumHeight(32);
    ask_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 14));
    ThemePainting::transparentField(ask_, ThemeContext::of(this).palette);
    row->addWidget(ask_, 1);
    connect(ask_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (HubAsk* ask = hub_.ask()) ask->setAsk(text);
    });
    connect(ask_, &QLineEdit::returnPressed, this, [this] {
        if (HubAsk* ask = hub_.ask()) {
            ask->setAsk(ask_->text());
            ask->submit();
        }
    });
    return box;
}

QWidget* HubHero::makeHints(const Shortcuts& shortcuts) {
    auto* hints = new QWidget(this);
    hints->setObjectName(QStringLiteral("hub.hints"));
    auto* row = new QHBoxLayout(hints);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(14);
    const auto pair = [&](const QString& key, const QString& text) {
        auto* both = new QWidget(hints);
        auto* cap = new VLabel(key,
                               {.size = 11, .color = VColor::muted, .family = ThemeFonts::Family::mono}, both);
        auto* words = new VLabel(text, {.size = 12, .color = VColor::faint}, both);
        auto* line = new QHBoxLayout(both);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(5);
        line->addWidget(cap);
        line->addWidget(words);
        row->addWidget(both);
        return cap;
    };
    hudCap_ = pair(QString(), tr("HUD anywhere"));
    recordCap_ = pair(QString(), tr("record now"));
    pair(QStringLiteral("Ctrl+K"), tr("ask Nilo"));
    row->addStretch(1);
    setShortcuts(shortcuts);
    return hints;
}

void HubHero::setReactorRunning(bool running) {
    reactorRunning_ = running;
    reactor_->setRunning(running);
}

void HubHero::setShortcuts(const Shortcuts& shortcuts) {
    // A key that does nothing here is no hint: its pair leaves the row.
    const auto show = [](VLabel* cap, const QString& key) {
        cap->setText(key);
        setShownWithWindow(*cap->parentWidget(), !key.isEmpty() && key != QStringLiteral("—"));
    };
    show(hudCap_, shortcuts.hud);
    show(recordCap_, shortcuts.record);
}

bool HubHero::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        card_ = QImage();
        ThemePainting::transparentField(ask_, ThemeContext::of(this).palette);
        if (reactor_->sizeHint().width() != reactorSide(this)) makeReactor();
        refreshReply();
    }
    return QWidget::event(event);
}

void HubHero::paintEvent(QPaintEvent*) {
    const qreal scale = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * scale).toSize();
    const bool reduced = ThemeContext::reduceTransparency(this);
    if (card_.size() != pixels || card_.devicePixelRatio() != scale || cardReducesTransparency_ != reduced) {
        card_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        card_.setDevicePixelRatio(scale);
        card_.fill(Qt::transparent);
        cardReducesTransparency_ = reduced;
        QPainter painter(&card_);
        paintCard(painter);
    }
    QPainter(this).drawImage(QPointF(0, 0), card_);
}

void HubHero::paintCard(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    const int shadow = VCard::shadowRoom(theme);
    const QRectF card = QRectF(rect()).adjusted(0, 0, -shadow, -shadow);
    const QPainterPath shape = ThemePainting::rounded(card, theme.style.radius(18));
    ThemePainting::hardShadow(painter, shape, theme);
    ThemePainting::materialBacking(painter, shape, theme, ThemeContext::reduceTransparency(this));
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(card, VColor::card.color(palette));
    const bool reduced = ThemeContext::reduceTransparency(this);
    switch (theme.style.reactor) {
    case ThemeStyle::ReactorLook::glow: {
        QLinearGradient glow(card.topLeft(), card.bottomRight());
        glow.setColorAt(0, VColor::violet.opacity(0.14).color(palette));
        glow.setColorAt(0.6, VColor::coral.opacity(0.08).color(palette));
        glow.setColorAt(1, Qt::transparent);
        painter.fillRect(card, glow);
        break;
    }
    case ThemeStyle::ReactorLook::frosted: {
        QLinearGradient frost(card.topLeft(), QPointF(card.left(), card.center().y()));
        frost.setColorAt(0, QColor(255, 255, 255, 46));
        frost.setColorAt(1, Qt::transparent);
        painter.fillRect(card, frost);
        break;
    }
    case ThemeStyle::ReactorLook::rings:
    case ThemeStyle::ReactorLook::rainbow: break;
    }
    // Scan lines for the glowing and rainbow looks, as on the record button.
    if (!reduced && (theme.style.reactor == ThemeStyle::ReactorLook::glow ||
                     theme.style.reactor == ThemeStyle::ReactorLook::rainbow)) {
        const bool glow = theme.style.reactor == ThemeStyle::ReactorLook::glow;
        QColor line = glow ? QColor(255, 255, 255) : QColor(0, 0, 0);
        line.setAlphaF(glow ? 0.025f : 0.06f);
        for (double y = card.top(); y < card.bottom(); y += 4)
            painter.fillRect(QRectF(card.left(), y, card.width(), 1), line);
    }
    painter.restore();
    const VColor outline = theme.style.reactor == ThemeStyle::ReactorLook::glow ? VColor::lineWarm : VColor::lineStrong;
    ThemePainting::strokeInside(painter, card, theme.style.radius(18),
                                QPen(outline.color(palette), theme.style.outlineWidth));
}

void HubHero::refresh() {
    refreshGreeting();
    HubAsk* ask = hub_.ask();
    reactor_->setEnabled(ask != nullptr);
    ask_->setEnabled(ask != nullptr);
    if (ask && ask_->text() != ask->ask()) ask_->setText(ask->ask());
    refreshReply();
    refreshFind();
}

void HubHero::refreshGreeting() {
    HubCapture* capture = hub_.capture();
    const bool screen = capture && capture->isGranted(PermissionKind::screen);
    greeting_->setText(HubModel::greeting(QTime::currentTime(), fullNameOfUser(),
                                          screen ? HubModel::ScreenAccess::granted : HubModel::ScreenAccess::missing)
                           .toUpper());
}

void HubHero::refreshReply() {
    HubAsk* ask = hub_.ask();
    const bool shown = ask && ask->reply();
    reply_->setVisible(shown);
    if (!shown) return;
    PresetLibrary& presets = hub_.presets();
    const auto preset = [&presets](const QString& id) { return presets.preset(id).value_or(presets.defaultPreset()); };
    const std::vector<HubReply::Run> runs = HubReply::runs(*ask->reply(), hub_.types(), preset);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    QString html;
    for (const HubReply::Run& run : runs)
        html += run.strong ? QStringLiteral("<span style=\"color:%1; font-weight:600\">%2</span>")
                                 .arg(VColor::gold.color(palette).name(), escaped(run.text))
                           : escaped(run.text);
    // The draft's note is plain text after the reply.
    if (ask->draftNote()) html += u' ' + escaped(*ask->draftNote());
    replyText_->setText(QStringLiteral("<span style=\"color:%1; line-height:130%\">%2</span>")
                            .arg(VColor::text.color(palette).name(), html));
    replyText_->setAccessibleName(HubReply::plainText(runs) + (ask->draftNote() ? u' ' + *ask->draftNote() : QString()));
    go_->setVisible(HubReply::type(*ask->reply(), hub_.types()).has_value());
    draft_->setVisible(ask->canDraft());
    draft_->setText(ask->drafting() ? tr("Drafting…") : tr("Draft a script"));
    draft_->setEnabled(!ask->drafting());
}

void HubHero::refreshFind() {
    HubAsk* ask = hub_.ask();
    const bool shown = ask && ask->findQuery();
    find_->setVisible(shown);
    QLayout* rows = findRows_->layout();
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    if (!shown) return;
    const std::vector<LibraryItemRef>& matches = hub_.library().itemsMatching(*ask->findQuery(), std::nullopt);
    if (matches.empty())
        rows->addWidget(new VLabel(tr("Nothing matches “%1”.").arg(*ask->findQuery()),
                                   {.size = 12, .color = VColor::muted}, findRows_));
    for (size_t i = 0; i < matches.size() && i < size_t(kFindResults); ++i) {
        const LibraryItemRef item = matches[i];
        auto* open = new VLinkButton(item->project.displayTitle(), findRows_);
        open->setObjectName(QStringLiteral("hub.nilo.find.result"));
        const QString url = item->package.url;
        connect(open, &QAbstractButton::clicked, this, [this, url] { hub_.actions().open(url); });
        rows->addWidget(open);
    }
}

} // namespace vistrel
