#include "Vistrel/hub/window/HubSidebar.h"

#include "Vistrel/design/art/VLogo.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "VistrelCore/support/OutsideText.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int kRowPaddingX = 10;
constexpr int kSymbolWidth = 18;

QString symbolFor(HubModel::Page page) {
    switch (page) {
    case HubModel::Page::hub: return QStringLiteral("square.grid.2x2");
    case HubModel::Page::projects: return QStringLiteral("film.stack");
    case HubModel::Page::shots: return QStringLiteral("photo.on.rectangle.angled");
    case HubModel::Page::trash: return QStringLiteral("trash");
    case HubModel::Page::presets: return QStringLiteral("slider.horizontal.3");
    case HubModel::Page::scripts: return QStringLiteral("note.text");
    case HubModel::Page::shared: return QStringLiteral("link");
    case HubModel::Page::team: return QStringLiteral("person.fill");
    default: return QStringLiteral("link");
    }
}

// The storage card: its text above a usage bar, in an outlined rounded rectangle.
class StorageCard : public QWidget {
public:
    explicit StorageCard(QWidget* parent) : QWidget(parent) {}
    void setUsed(double used) {
        used_ = used;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const double radius = ThemeMetrics::radius(theme, 12);
        const double outline = theme.style.outlineWidth;
        painter.setPen(QPen(VColor::line.color(theme.palette), outline));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2), radius,
                                radius);
        const QRectF bar(10, height() - 10 - 5, width() - 20, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::text.opacity(0.08).color(theme.palette));
        painter.drawRoundedRect(bar, 2.5, 2.5);
        QRectF fill = bar;
        fill.setWidth(bar.width() * HubSidebar::usedFraction(used_));
        QLinearGradient gradient(fill.topLeft(), fill.topRight());
        gradient.setColorAt(0, VColor::violet.color(theme.palette));
        gradient.setColorAt(1, VColor::coral.color(theme.palette));
        painter.setBrush(gradient);
        painter.drawRoundedRect(fill, 2.5, 2.5);
    }

private:
    double used_ = 0;
};

} // namespace

HubNavRow::HubNavRow(const QString& symbol, const QString& title, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol) {
    setTitle(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HubNavRow::setTitle(const QString& title) {
    setText(title);
    setAccessibleName(title);
    update();
}

void HubNavRow::setCount(std::optional<int> count) {
    count_ = count;
    setAccessibleDescription(count ? tr("%n items", nullptr, *count) : QString());
    update();
}

void HubNavRow::setSelected(bool selected) {
    selected_ = selected;
    update();
}

QSize HubNavRow::sizeHint() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Medium);
    return {HubSidebar::kWidth - 20,
            QFontMetrics(font).height() + 2 * int(std::lround(ThemeMetrics::densityScaled(theme, 8)))};
}

bool HubNavRow::event(QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        hover_ = event->type() == QEvent::Enter;
        update();
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QAbstractButton::event(event);
}

void HubNavRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF area = rect();
    if (selected_ || hover_) {
        const double radius = ThemeMetrics::radius(theme, 9);
        const VColor plate = selected_ ? VColor::navSelected : VColor::text.opacity(0.05);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plate.color(theme.palette));
        painter.drawRoundedRect(area, radius, radius);
    }
    // The ring the kit's buttons draw, so the keyboard's place in the sidebar always shows.
    if (hasFocus())
        ThemePainting::strokeInside(painter, area, ThemeMetrics::radius(theme, 9), QPen(VColor::gold.color(theme.palette), 2));
    const QColor ink = (selected_ ? VColor::onNavSelected : VColor::muted).color(theme.palette);
    const QRectF symbolBox(kRowPaddingX, (area.height() - 16) / 2, 16, 16);
    SymbolRegistry::paint(painter, symbolBox, symbol_, ink);
    double right = area.width() - kRowPaddingX;
    if (count_) {
        const QFont countFont = ThemeFonts::font(ThemeFonts::Family::mono, 11);
        const QString countText = QString::number(*count_);
        painter.setFont(countFont);
        painter.setPen((selected_ ? VColor::onNavSelected.opacity(0.75) : VColor::faint).color(theme.palette));
        const double width = QFontMetricsF(countFont).horizontalAdvance(countText);
        painter.drawText(QRectF(right - width, 0, width, area.height()), Qt::AlignVCenter | Qt::AlignRight, countText);
        right -= width + 4;
    }
    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Medium);
    painter.setFont(font);
    painter.setPen(ink);
    const double left = kRowPaddingX + kSymbolWidth + 10;
    const QRectF titleBox(left, 0, right - left, area.height());
    painter.drawText(titleBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(font).elidedText(text(), Qt::ElideRight, titleBox.width()));
}

const std::vector<HubModel::Page>& HubSidebar::pages() {
    // The pages this window has; the others join the list as they are built.
    static const std::vector<HubModel::Page> shown{HubModel::Page::hub,     HubModel::Page::projects,
                                                   HubModel::Page::shots,   HubModel::Page::presets,
                                                   HubModel::Page::scripts, HubModel::Page::shared,
                                                   HubModel::Page::team,    HubModel::Page::trash};
    return shown;
}

HubSidebar::HubSidebar(HubModel& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.sidebar"));
    setAccessibleName(tr("Sections"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 14);
    column->setSpacing(4);

    auto* header = new QWidget(this);
    header->setAccessibleName(tr("Vistrel Hub"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 30, 6, 14);
    headerRow->setSpacing(7);
    headerRow->addWidget(new VLogo(true, 30, header));
    auto* word = new VLabel(tr("HUB"), [](const ResolvedTheme& theme) {
        QFont font = ThemeFonts::labelFont(theme, 9.5, QFont::Medium);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
        return font;
    }, VColor::gold, header);
    word->setContentsMargins(0, 8, 0, 0);
    headerRow->addWidget(word);
    headerRow->addStretch();
    column->addWidget(header);

    for (HubModel::Page page : pages()) {
        auto* row = new HubNavRow(symbolFor(page), HubModel::title(page), this);
        row->setObjectName(QStringLiteral("hub.nav.") + HubModel::name(page));
        connect(row, &QAbstractButton::clicked, this, [this, page] { hub_.setPage(page); });
        rows_.emplace_back(page, row);
        column->addWidget(row);
    }
    column->addStretch(1);

    storage_ = new StorageCard(this);
    storage_->setObjectName(QStringLiteral("hub.storage"));
    auto* storageColumn = new QVBoxLayout(storage_);
    storageColumn->setContentsMargins(10, 10, 10, 10 + 5 + 6);
    storageText_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, storage_);
    storageColumn->addWidget(storageText_);
    storageHours_ = new VLabel(QString(), {.size = 12, .color = VColor::muted}, storage_);
    storageColumn->addWidget(storageHours_);
    column->addWidget(storage_);

    auto* settings = new VLinkButton(tr("Settings"), this);
    settings->setObjectName(QStringLiteral("hub.nav.settings"));
    connect(settings, &QAbstractButton::clicked, this, &HubSidebar::settingsRequested);
    column->addWidget(settings, 0, Qt::AlignLeft);
    column->addSpacing(0);

    connect(&hub_, &HubModel::pageChanged, this, &HubSidebar::refreshSelection);
    connect(&hub_.library(), &LibraryModel::listed, this, &HubSidebar::refreshCounts);
    connect(&hub_.shots(), &ShotLibrary::listed, this, &HubSidebar::refreshCounts);
    connect(&hub_.presets(), &PresetLibrary::changed, this, &HubSidebar::refreshCounts);
    connect(&hub_.scripts(), &ScriptLibrary::listed, this, &HubSidebar::refreshCounts);
    connect(&hub_, &HubModel::notesScriptsChanged, this, &HubSidebar::refreshCounts);
    connect(&hub_, &HubModel::storageChanged, this, &HubSidebar::refreshStorage);
    refreshSelection();
    refreshCounts();
    refreshStorage();
    setAccount(false, std::nullopt);
}

void HubSidebar::setAccount(bool signedIn, const std::optional<QString>& workspace) {
    HubNavRow* team = row(HubModel::Page::team);
    if (!team) return;
    team->setVisible(signedIn);
    const QString name = workspace ? OutsideText::clean(*workspace) : QString();
    team->setTitle(name.isEmpty() ? HubModel::title(HubModel::Page::team) : tr("Team · %1").arg(name));
}

void HubSidebar::setLinkCount(std::optional<int> count) {
    if (HubNavRow* shared = row(HubModel::Page::shared)) shared->setCount(count);
}

HubNavRow* HubSidebar::row(HubModel::Page page) const {
    for (const auto& [rowPage, row] : rows_)
        if (rowPage == page) return row;
    return nullptr;
}

QString HubSidebar::storageText() const {
    return storage_->isHidden() ? QString() : storageText_->text() + u'\n' + storageHours_->text();
}

QString HubSidebar::usedText(double used) {
    const double percent = std::isfinite(used) ? std::round(used * 100) : 0;
    return tr("%1 percent of the disk used").arg(qint64(percent));
}

double HubSidebar::usedFraction(double used) { return std::isfinite(used) ? std::clamp(used, 0.02, 1.0) : 0.02; }

void HubSidebar::refreshSelection() {
    for (const auto& [page, row] : rows_)
        row->setSelected(page == hub_.page());
}

void HubSidebar::refreshCounts() {
    if (HubNavRow* projects = row(HubModel::Page::projects)) projects->setCount(int(hub_.library().items().size()));
    if (HubNavRow* shots = row(HubModel::Page::shots))
        shots->setCount(hub_.shots().loaded() ? std::optional<int>(int(hub_.shots().listings().size())) : std::nullopt);
    if (HubNavRow* presets = row(HubModel::Page::presets)) presets->setCount(int(hub_.presets().presets().size()));
    // The teleprompter's scripts and the recording scripts; no count until the Scripts folder
    // has been listed once.
    if (HubNavRow* scripts = row(HubModel::Page::scripts)) {
        const int notes = hub_.notesScripts() ? int(hub_.notesScripts()->scripts().size()) : 0;
        scripts->setCount(hub_.scripts().loaded() ? std::optional<int>(notes + int(hub_.scripts().entries().size()))
                                                  : std::nullopt);
    }
}

void HubSidebar::refreshStorage() {
    const std::optional<HubModel::Storage>& storage = hub_.storage();
    storage_->setVisible(storage.has_value());
    if (!storage) return;
    // The label keeps to one line each: the free space, then the recording time left.
    storageText_->setText(storage->detail.section(u'\n', 0, 0));
    storageHours_->setText(storage->detail.section(u'\n', 1));
    static_cast<StorageCard*>(storage_)->setUsed(storage->used);
    storage_->setAccessibleDescription(usedText(storage->used));
}

void HubSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::sidebar.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
