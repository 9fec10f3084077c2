#pragma once

#include "Vistrel/hub/HubModel.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

namespace vistrel {

class VLabel;

// One page row of the sidebar: symbol, title and an optional count, on the selected plate when
// its page is shown. The whole row takes clicks.
class HubNavRow : public QAbstractButton {
    Q_OBJECT
public:
    HubNavRow(const QString& symbol, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setCount(std::optional<int> count);
    std::optional<int> count() const { return count_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString symbol_;
    std::optional<int> count_;
    bool selected_ = false;
    bool hover_ = false;
};

// The Hub window's left column: the logo, one row per page that exists (with its count), the
// disk storage of the projects volume and the way to Settings. It changes nothing but the
// Hub's page. The account's part (the Team row while signed in, named after the first workspace,
// and the count of hosted links once they are loaded) is given by the window it sits in.
class HubSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 220;
    // The pages the sidebar offers, in order.
    static const std::vector<HubModel::Page>& pages();

    explicit HubSidebar(HubModel& hub, QWidget* parent = nullptr);

    HubNavRow* row(HubModel::Page page) const;
    // The Team row shows only while signed in, titled "Team · " and the workspace's name when
    // there is one.
    void setAccount(bool signedIn, const std::optional<QString>& workspace);
    // The Shared links row's count; none while the links are not loaded.
    void setLinkCount(std::optional<int> count);
    // The storage card's text; empty while there is none.
    QString storageText() const;
    // The accessibility value of the storage card ("46 percent of the disk used").
    static QString usedText(double used);
    // The width of the usage bar's fill: the fraction clamped to 2 % to 100 %.
    static double usedFraction(double used);

signals:
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshSelection();
    void refreshCounts();
    void refreshStorage();

    HubModel& hub_;
    std::vector<std::pair<HubModel::Page, HubNavRow*>> rows_;
    QWidget* storage_;
    VLabel* storageText_;
    VLabel* storageHours_;
};

} // namespace vistrel
