#pragma once

#include "VistrelCore/search/SearchIndex.h"

#include <QHash>
#include <QWidget>

#include <utility>
#include <vector>

namespace vistrel {

// Why a search found an item, in one line of at most two rows: the name of the field that
// matched in gold ("Said:"), then the excerpt in muted type with every occurrence of the query's
// words (case and diacritics aside) in the text colour and semibold.
class SearchReasonLine : public QWidget {
    Q_OBJECT
public:
    static constexpr double kFontSize = 11.5;
    static constexpr int kMaxRows = 2;

    explicit SearchReasonLine(QWidget* parent = nullptr);

    // The excerpt is given apart from the hit, so a narrow card can pass a shorter one.
    void setReason(SearchField field, const QString& snippet, const QStringList& terms);
    // "Said: …the billing page…"; empty before the first reason.
    QString text() const { return text_; }
    // The ranges of text() drawn emphasised, as (start, length).
    const std::vector<std::pair<qsizetype, qsizetype>>& emphasised() const { return emphasised_; }
    // "Said:", "Text:", "Summary:" … for each field.
    static QString label(SearchField field);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void forgetSizes();

    qsizetype labelLength_ = 0;
    QString text_;
    std::vector<std::pair<qsizetype, qsizetype>> emphasised_;
    // The layouts ask a row's height at a few widths many times over as the results are placed;
    // each answer shapes the whole excerpt, so they are kept until the text or the font changes.
    mutable QHash<int, int> heights_;
    mutable int naturalWidth_ = -1;
};

} // namespace vistrel
