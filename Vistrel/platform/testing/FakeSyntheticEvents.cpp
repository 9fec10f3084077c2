#include "Vistrel/platform/testing/FakeSyntheticEvents.h"

namespace vistrel {

namespace {

QString point(QPointF p) {
    return QStringLiteral("%1,%2").arg(qRound(p.x())).arg(qRound(p.y()));
}

} // namespace

std::optional<QPointF> FakeSyntheticEvents::pointerLocation() {
    std::lock_guard lock(mutex_);
    return pointer_;
}

void FakeSyntheticEvents::setPointer(QPointF p) {
    std::lock_guard lock(mutex_);
    pointer_ = p;
}

void FakeSyntheticEvents::write(const QString& line) {
    std::lock_guard lock(mutex_);
    log_ << line;
}

void FakeSyntheticEvents::movePointer(QPointF p) {
    setPointer(p);
    write(QStringLiteral("move ") + point(p));
}

void FakeSyntheticEvents::pressLeftButton(QPointF p) {
    write(QStringLiteral("down ") + point(p));
}

void FakeSyntheticEvents::releaseLeftButton(QPointF p) {
    write(QStringLiteral("up ") + point(p));
}

void FakeSyntheticEvents::typeCharacter(const QString& character) {
    write(QStringLiteral("type ") + character);
}

void FakeSyntheticEvents::pressChord(const KeyChord& chord) {
    QStringList parts;
    if (chord.command || chord.control) parts << QStringLiteral("ctrl");
    if (chord.shift) parts << QStringLiteral("shift");
    if (chord.option) parts << QStringLiteral("alt");
    parts << QString::number(chord.keyCode);
    write(QStringLiteral("chord ") + parts.join(u'+'));
}

void FakeSyntheticEvents::scroll(std::int32_t lines) {
    write(QStringLiteral("scroll ") + QString::number(lines));
}

QStringList FakeSyntheticEvents::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

} // namespace vistrel
