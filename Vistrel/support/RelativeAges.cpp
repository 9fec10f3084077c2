#include "Vistrel/support/RelativeAges.h"

#include <QMetaMethod>

namespace vistrel {

RelativeAges& RelativeAges::shared() {
    static RelativeAges* ages = new RelativeAges; // lives as long as the application
    return *ages;
}

RelativeAges::RelativeAges() {
    timer_.setInterval(kTickMs);
    // The timer runs only while something shows an age; asked here, never while a follower goes
    // (that is inside its connections' lock).
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (isSignalConnected(QMetaMethod::fromSignal(&RelativeAges::ticked))) emit ticked();
        else timer_.stop();
    });
}

QDateTime RelativeAges::now() {
    const RelativeAges& ages = shared();
    return ages.clock_ ? ages.clock_() : QDateTime::currentDateTime();
}

void RelativeAges::follow(QObject* owner, std::function<void()> refresh) {
    RelativeAges& ages = shared();
    connect(&ages, &RelativeAges::ticked, owner, std::move(refresh));
    if (!ages.timer_.isActive()) ages.timer_.start();
}

void RelativeAges::setClock(std::function<QDateTime()> clock) {
    clock_ = std::move(clock);
}

} // namespace vistrel
