#include "Vistrel/hub/window/SmartSearchResults.h"

#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/SearchReasonLine.h"
#include "Vistrel/support/RelativeDateText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

SmartSearchResults::SmartSearchResults(HubModel& hub, QWidget* parent) : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.search.best"));
    setAccessibleName(tr("Best matches"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    working_ = new VLabel(tr("Still organising your library, so more may turn up."),
                          {.size = 11.5, .color = VColor::faint}, this);
    working_->setObjectName(QStringLiteral("hub.search.working"));
    header_ = new VSectionHeader(tr("Best matches"), {}, {}, nullptr, this);
    column->addWidget(header_);
    column->addWidget(working_);
    list_ = new QWidget(this);
    auto* rows = new QVBoxLayout(list_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    column->addWidget(list_);
    seeAll_ = new VLinkButton(tr("See all results"), this);
    seeAll_->setObjectName(QStringLiteral("hub.search.seeAll"));
    connect(seeAll_, &QAbstractButton::clicked, this, [this] { setLimit(kAllLimit); });
    column->addWidget(seeAll_, 0, Qt::AlignLeft);
    Organizer& organizer = hub_.organizer();
    connect(&organizer, &Organizer::stateChanged, this,
            [this, &organizer] { working_->setVisible(organizer.isWorking()); });
}

void SmartSearchResults::setLimit(int limit) {
    if (limit == limit_) return;
    limit_ = limit;
    refresh();
}

void SmartSearchResults::refresh() {
    const QString search = hub_.search();
    if (search != shownSearch_) {
        shownSearch_ = search;
        limit_ = kLimit;
    }
    hits_ = hub_.library().search().bestMatches(search, limit_);
    header_->setSubtitle(hits_.empty() ? tr("Nothing found in shots or recordings")
                                       : tr("%n found", nullptr, int(hits_.size())));
    working_->setVisible(hub_.organizer().isWorking());
    rows_.clear();
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        if (i == made_.size()) made_.push_back(makeRow());
        fill(made_[i], hits_[i]);
        made_[i].button->show();
        rows_ << made_[i].button;
    }
    for (std::size_t i = hits_.size(); i < made_.size(); ++i)
        made_[i].button->hide();
    list_->setVisible(!hits_.empty());
    // A full page may have more behind it.
    seeAll_->setVisible(limit_ < kAllLimit && int(hits_.size()) == limit_);
}

SmartSearchResults::Row SmartSearchResults::makeRow() {
    auto* button = new VCardButton(list_);
    button->setObjectName(QStringLiteral("hub.search.result"));
    button->setRadius(12);
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(10, 10, 10, 10);
    line->setSpacing(10);
    auto* symbol = new SymbolView(QStringLiteral("film"), 16, VColor::muted, button);
    symbol->setFixedWidth(18);
    line->addWidget(symbol, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* title = new VLabel(QString(), {.size = 13, .weight = QFont::DemiBold}, button);
    text->addWidget(title);
    auto* reason = new SearchReasonLine(button);
    text->addWidget(reason);
    line->addLayout(text, 1);
    auto* when = new VLabel(QString(), {.size = 11, .color = VColor::faint}, button);
    when->setObjectName(QStringLiteral("hub.search.result.date"));
    line->addWidget(when, 0, Qt::AlignTop);
    // The row's place among the hits names the hit it opens.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        const qsizetype index = rows_.indexOf(button);
        // A copy: opening may search again, which fills the rows anew.
        if (index >= 0 && std::size_t(index) < hits_.size()) open(SearchHit(hits_[std::size_t(index)]));
    });
    list_->layout()->addWidget(button);
    return {button, symbol, title, reason, when};
}

void SmartSearchResults::fill(const Row& row, const SearchHit& hit) {
    const bool recording = hit.document.kind == SearchDocument::Kind::recording;
    row.symbol->setName(recording ? QStringLiteral("film") : QStringLiteral("photo.artframe"));
    row.title->setText(hit.document.title);
    row.reason->setReason(hit.field, hit.snippet, hit.terms);
    const QString age =
        hit.document.date.isValid()
            ? RelativeDateText::of(hit.document.date.toLocalTime(), QDateTime::currentDateTime())
            : QString();
    row.when->setText(age);
    row.button->setAccessibleName(hit.document.title);
    row.button->setAccessibleDescription(row.reason->text() + QStringLiteral(", ") + age + QStringLiteral(". ") +
                                         (recording ? tr("Opens the recording") : tr("Opens the shot")));
}

void SmartSearchResults::open(const SearchHit& hit) {
    const QString path = hit.document.id;
    if (hit.document.kind == SearchDocument::Kind::recording) {
        hub_.actions().open(path);
        return;
    }
    if (const std::optional<ShotListing> listing = hub_.shots().listing(path)) {
        hub_.shotActions().open(*listing);
    } else if (const auto& open = hub_.shotActions().hooks().open) {
        open(path);
    }
}

} // namespace vistrel
