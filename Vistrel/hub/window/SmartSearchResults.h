#pragma once

#include "VistrelCore/search/SearchIndex.h"

#include <QWidget>

#include <vector>

namespace vistrel {

class HubModel;
class SearchReasonLine;
class SymbolView;
class VCardButton;
class VLabel;
class VLinkButton;
class VSectionHeader;

// The shots and recordings that best match the Hub's search, each row with why it matched:
// "Best matches" with how many were found, a line while the organiser is still reading the
// library, one row per hit (its kind, title, reason and age) and "See all results" when more
// may follow. A row opens its recording in the Studio or its shot in the shot editor.
class SmartSearchResults : public QWidget {
    Q_OBJECT
public:
    // Rows at first (the home page's few), and once "See all results" is pressed.
    static constexpr int kLimit = 5;
    static constexpr int kAllLimit = 100;

    explicit SmartSearchResults(HubModel& hub, QWidget* parent = nullptr);

    // Asks the search again for the Hub's search text; a new text starts with kLimit rows.
    void refresh();
    // Opens the item of one hit.
    void open(const SearchHit& hit);

    int limit() const { return limit_; }
    void setLimit(int limit);
    const std::vector<SearchHit>& hits() const { return hits_; }
    QList<VCardButton*> rows() const { return rows_; }
    VSectionHeader* header() const { return header_; }
    // Shown while the organiser still works through the library.
    VLabel* workingLine() const { return working_; }
    VLinkButton* seeAllButton() const { return seeAll_; }

private:
    // One row's parts, kept and filled again for the next search: the results change at every
    // pause in the typing, and making their widgets anew costs more than the search.
    struct Row {
        VCardButton* button;
        SymbolView* symbol;
        VLabel* title;
        SearchReasonLine* reason;
        VLabel* when;
    };
    Row makeRow();
    void fill(const Row& row, const SearchHit& hit);

    HubModel& hub_;
    int limit_ = kLimit;
    QString shownSearch_;
    std::vector<SearchHit> hits_;
    VSectionHeader* header_ = nullptr;
    VLabel* working_;
    QWidget* list_;
    std::vector<Row> made_; // the rows shown first, then those hidden for later
    QList<VCardButton*> rows_; // the rows shown, one per hit
    VLinkButton* seeAll_;
};

} // namespace vistrel
