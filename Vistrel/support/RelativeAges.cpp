#include "Vistrel/support/RelativeAges.h"

#include <QMetaMethod>

namespace vistrel {

RelativeAges& RelativeAges::shared() {
    static RelativeAges* ages = new RelativeAges; // lives as long as the application
    return *ages;
}

RelativeAges::RelativeAges() {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &RelativeAges::ticked);
}

QDateTime RelativeAges::now() {
    const RelativeAges& ages = shared();
    return ages.clock_ ? ages.clock_() : QDateTime::currentDateTime();
}

void RelativeAges::follow(QObject* owner, std::function<void()> refresh) {
    connect(&shared(), &RelativeAges::ticked, owner, std::move(refresh));
}

void RelativeAges::setClock(std::function<QDateTime()> clock) {
    clock_ = std::move(clock);
}

// The timer runs only while something shows an age.
void RelativeAges::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&RelativeAges::ticked) && !timer_.isActive()) timer_.start();
}

void RelativeAges::disconnectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&RelativeAges::ticked) && !isSignalConnected(signal)) timer_.stop();
}

} // namespace vistrel
