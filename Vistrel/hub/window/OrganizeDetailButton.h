#pragma once

#include "Vistrel/hub/window/OrganizeCardItem.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>

namespace vistrel {

class OrganizeDetail;
class Organizer;

// The small sparkles button on a card's picture: its help text is the item's summary, and
// pressing it opens the organiser's popover (OrganizeDetail) for the item. It shows only while
// the organiser has a record of the item. Cheap to make: the popover is made when first opened.
class OrganizeDetailButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 22;

    OrganizeDetailButton(Organizer& organizer, OrganizeCardItem item, QWidget* parent = nullptr);

    // Takes the record, summary and item's tags afresh.
    void refresh();
    void setItem(OrganizeCardItem item);
    // The open popover, if any.
    OrganizeDetail* popover() const;
    void open();

    QSize sizeHint() const override { return {kSide, kSide}; }

    // Calls `changed` while `context` lives whenever the organiser's record of the item at
    // `packagePath` changes (a job stored it, the user dismissed a tag, a new summary came).
    static void follow(Organizer& organizer, QObject* context, const QString& packagePath,
                       std::function<void()> changed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Organizer& organizer_;
    OrganizeCardItem item_;
    QPointer<OrganizeDetail> popover_;
};

} // namespace vistrel
