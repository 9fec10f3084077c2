#pragma once

// An accessibility tree made by a test: applications by process id, each a tree of elements with
// texts and frames. Elements can be added while a run searches (an element that shows up late).
// Thread-safe.

#include "Vistrel/platform/AccessibleTree.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace vistrel {

class FakeAccessibleTree final : public AccessibleTree {
public:
    struct Element {
        QStringList texts;
        std::optional<QRectF> frame;
        std::vector<Element> children;
    };

    bool isTrusted() override { return trusted.load(); }
    std::unique_ptr<Node> application(qint64 processID) override;

    void setApplication(qint64 processID, Element root);
    // Elements read (texts asked) since the start.
    int visited() const { return visited_.load(); }

    std::atomic<bool> trusted = true;

private:
    mutable std::mutex mutex_;
    QHash<qint64, Element> applications_;
    std::atomic<int> visited_ = 0;
};

} // namespace vistrel
