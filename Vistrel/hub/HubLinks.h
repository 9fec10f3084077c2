#pragma once

#include "Vistrel/cloud/VistrelCloud.h"

#include <QObject>

#include <functional>
#include <optional>

namespace vistrel {

// The user's hosted links as the Hub's Shared links page lists them: loaded through the cloud
// client on request, kept until the next load, in the service's order or largest first. Main
// thread.
class HubLinks final : public QObject {
    Q_OBJECT
public:
    enum class Sort { newest, largest };
    static QString title(Sort sort);

    // `notice` shows a failed deletion in the Hub's banner.
    HubLinks(VistrelCloud& cloud, std::function<void(const QString&)> notice, QObject* parent = nullptr);

    VistrelCloud& cloud() const { return cloud_; }
    // None until the first load finished, and again without a token.
    const std::optional<QList<cloud::Video>>& links() const { return links_; }
    // The links in the chosen order: largest by bytes, then the later creation first.
    std::optional<QList<cloud::Video>> sorted() const;
    Sort sort() const { return sort_; }
    void setSort(Sort sort);

    // Loads the links (the account first when none is loaded); a failed load keeps the list.
    void refresh();
    // Deletes the link and its video, then loads the list again.
    void remove(const cloud::Video& video);

signals:
    void changed();

private:
    void load();

    VistrelCloud& cloud_;
    std::function<void(const QString&)> notice_;
    std::optional<QList<cloud::Video>> links_;
    Sort sort_ = Sort::newest;
};

} // namespace vistrel
