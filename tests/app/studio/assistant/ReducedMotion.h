#pragma once

#include "Vistrel/design/theme/AccessibilityFlags.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vistrel {

// While it lives, the desktop asks for reduced motion: the assistant shows a plan's step rows at
// once instead of one by one, so a proposal arrives without waiting.
struct ReducedMotion {
    ReducedMotion() { AccessibilityFlags::shared().setReduceMotion(true); }
    ~ReducedMotion() { AccessibilityFlags::shared().setReduceMotion(false); }
    ReducedMotion(const ReducedMotion&) = delete;
    ReducedMotion& operator=(const ReducedMotion&) = delete;
};

// The bytes of a file, to compare a project file before and after.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vistrel
