#pragma once

// Keeps texts such as "14 minutes ago" true while they stay on screen: one shared clock that
// ticks each half minute while anything follows it, and the moment those texts are measured from.

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace vistrel {

class RelativeAges final : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 30'000;

    static RelativeAges& shared();

    // The moment ages are counted to.
    static QDateTime now();
    // Calls `refresh` on each tick for as long as `owner` lives.
    static void follow(QObject* owner, std::function<void()> refresh);

    // Tests set the moment and tick at once.
    void setClock(std::function<QDateTime()> clock);
    void tick() { emit ticked(); }

signals:
    void ticked();

private:
    RelativeAges();

    QTimer timer_;
    std::function<QDateTime()> clock_;
};

} // namespace vistrel
