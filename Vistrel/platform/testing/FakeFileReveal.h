#pragma once

#include "Vistrel/platform/FileReveal.h"

#include <QStringList>

namespace vistrel {

// Records what it was asked to reveal.
class FakeFileReveal final : public FileReveal {
public:
    void reveal(const QString& path) override { revealed.append(path); }

    QStringList revealed;
};

} // namespace vistrel
