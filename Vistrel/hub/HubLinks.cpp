#include "Vistrel/hub/HubLinks.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

using namespace cloud;

QString HubLinks::title(Sort sort) { return sort == Sort::newest ? tr("Newest first") : tr("Largest first"); }

HubLinks::HubLinks(VistrelCloud& cloud, std::function<void(const QString&)> notice, QObject* parent)
    : QObject(parent), cloud_(cloud), notice_(std::move(notice)) {
    connect(&cloud_, &VistrelCloud::meChanged, this, &HubLinks::changed);
    connect(&cloud_, &VistrelCloud::errorChanged, this, &HubLinks::changed);
}

std::optional<QList<Video>> HubLinks::sorted() const {
    if (!links_ || sort_ == Sort::newest) return links_;
    QList<Video> videos = *links_;
    std::stable_sort(videos.begin(), videos.end(), [](const Video& a, const Video& b) {
        if (a.bytes != b.bytes) return a.bytes > b.bytes;
        return a.createdAt > b.createdAt;
    });
    return videos;
}

void HubLinks::setSort(Sort sort) {
    if (sort_ == sort) return;
    sort_ = sort;
    emit changed();
}

void HubLinks::refresh() {
    if (!cloud_.hasToken()) {
        links_.reset();
        emit changed();
        return;
    }
    if (cloud_.me()) return load();
    QPointer<HubLinks> self(this);
    cloud_.refresh([self] {
        if (self && self->cloud_.hasToken()) self->load();
    });
}

void HubLinks::load() {
    QPointer<HubLinks> self(this);
    cloud_.loadVideos([self](const CloudResult<QList<Video>>& result) {
        if (!self || !result.ok()) return;
        self->links_ = *result.value;
        emit self->changed();
    });
}

void HubLinks::remove(const Video& video) {
    QPointer<HubLinks> self(this);
    cloud_.deleteVideo(video.id, [self](const CloudDone& outcome) {
        if (!self) return;
        if (!outcome.ok()) {
            if (!outcome.error->cancelled && self->notice_) self->notice_(outcome.error->message);
            return;
        }
        self->refresh();
    });
}

} // namespace vistrel
