#pragma once

#include "Vistrel/platform/FileReveal.h"

#include <QStringList>

namespace vistrel {

// Records what it was asked to reveal: every item, and the items of each request.
class FakeFileReveal final : public FileReveal {
public:
    void revealItems(const QStringList& paths) override {
        revealed.append(paths);
        requests.append(paths);
    }

    QStringList revealed;
    QList<QStringList> requests;
};

} // namespace vistrel
