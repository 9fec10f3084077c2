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
    delete header_;
    header_ = new VSectionHeader(tr("Best matches"),
                                 hits_.empty() ? tr("Nothing found in shots or recordings")
                                               : tr("%n found", nullptr, int(hits_.size())),
                                 {}, nullptr, this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header_);
    working_->setVisible(hub_.organizer().isWorking());
    // Later: the press that led here may come from one of them.
    for (VCardButton* row : rows_) {
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    for (const SearchHit& hit : hits_) {
        VCardButton* row = makeRow(hit);
        list_->layout()->addWidget(row);
        rows_ << row;
    }
    list_->setVisible(!hits_.empty());
    // A full page may have more behind it.
    seeAll_->setVisible(limit_ < kAllLimit && int(hits_.size()) == limit_);
}

VCardButton* SmartSearchResults::makeRow(const SearchHit& hit) {
    const bool recording = hit.document.kind == SearchDocument::Kind::recording;
    auto* row = new VCardButton(list_);
    row->setObjectName(QStringLiteral("hub.search.result"));
    row->setRadius(12);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 10, 10, 10);
    line->setSpacing(10);
    auto* symbol = new SymbolView(recording ? QStringLiteral("film") : QStringLiteral("photo.artframe"), 16,
                                  VColor::muted, row);
    symbol->setFixedWidth(18);
    line->addWidget(symbol, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(new VLabel(hit.document.title, {.size = 13, .weight = QFont::DemiBold}, row));
    auto* reason = new SearchReasonLine(row);
    reason->setReason(hit.field, hit.snippet, hit.terms);
    text->addWidget(reason);
    line->addLayout(text, 1);
    const QString age =
        hit.document.date.isValid()
            ? RelativeDateText::of(hit.document.date.toLocalTime(), QDateTime::currentDateTime())
            : QString();
    auto* when = new VLabel(age, {.size = 11, .color = VColor::faint}, row);
    when->setObjectName(QStringLiteral("hub.search.result.date"));
    line->addWidget(when, 0, Qt::AlignTop);
    row->setAccessibleName(hit.document.title);
    row->setAccessibleDescription(reason->text() + QStringLiteral(", ") + age + QStringLiteral(". ") +
                                  (recording ? tr("Opens the recording") : tr("Opens the shot")));
    connect(row, &QAbstractButton::clicked, this, [this, hit] { open(hit); });
    return row;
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
