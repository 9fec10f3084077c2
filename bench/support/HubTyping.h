#pragma once

// Typing into the Hub's search field as a user does, and the clocks the Hub's benchmarks read:
// key by key, each key once the results of the one before have been painted.

#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/HubView.h"
#include "RoundFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace vistrel::HubTyping {

inline double milliseconds(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// Runs turns of the event loop until `done` holds (at most a minute); the longest turn, in ms.
inline double turnsUntil(const std::function<bool()>& done) {
    double longest = 0;
    QElapsedTimer overall;
    overall.start();
    while (!done() && overall.elapsed() < 60000) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, milliseconds(turn));
    }
    return longest;
}

// One clock for the whole run.
inline const QElapsedTimer& runClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}

// Counts the paint events of one widget and notes when the latest ended.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    std::vector<double> times; // when each paint ended, on runClock, ms
    double firstAfter(double at) const {
        for (const double t : times)
            if (t > at) return t;
        return at;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            times.push_back(milliseconds(runClock()));
        }
        return false;
    }
};

struct Distribution {
    std::vector<double> values;
    QString text() const {
        if (values.empty()) return QStringLiteral("none");
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5))]; };
        return QStringLiteral("min %1 / median %2 / p95 %3 / max %4 ms")
            .arg(sorted.front(), 0, 'f', 2)
            .arg(at(0.5), 0, 'f', 2)
            .arg(at(0.95), 0, 'f', 2)
            .arg(sorted.back(), 0, 'f', 2);
    }
};

struct Typing {
    Distribution echo;    // key pressed until the field painted it
    Distribution results; // key pressed until the lists first painted their results (the typing pause included)
    Distribution update;  // search settled until the lists first painted their new state
    Distribution filled;  // search settled until the last card of the first rows was painted
    Distribution longest; // the longest turn while the lists filled
};

// Types `text` key by key; `results` is the widget whose paint shows the new results and `filled`
// tells when the cards for the current search are all made.
inline Typing type(HubView& view, const QString& text, QWidget* results, const std::function<bool()>& filled) {
    Typing typing;
    QLineEdit* field = view.searchField()->lineEdit();
    PaintCounter fieldPaints(field);
    PaintCounter resultPaints(results);
    field->setFocus();
    for (const QChar c : text) {
        const int fieldBefore = fieldPaints.paints;
        const QString expected = field->text() + c;
        QElapsedTimer key;
        key.start();
        const double pressedAt = milliseconds(runClock());
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
        turnsUntil([&] { return fieldPaints.paints > fieldBefore; });
        typing.echo.values.push_back(milliseconds(key));

        // The lists follow once the search settles (after the typing pause). They are rebuilt in
        // the turn the search settles in, so the clock starts with that turn.
        bool settled = false;
        const auto connection = QObject::connect(&view.hub(), &HubModel::searchChanged, [&settled] { settled = true; });
        double settledAt = milliseconds(runClock());
        QElapsedTimer waiting;
        waiting.start();
        while (!settled && view.hub().search() != expected && waiting.elapsed() < 60000) {
            settledAt = milliseconds(runClock());
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        QObject::disconnect(connection);
        const int resultsBefore = resultPaints.paints;
        double longest = turnsUntil(filled);
        const double filledAt = milliseconds(runClock());
        // Paints that follow the last card; results that did not change paint nothing.
        const QElapsedTimer& clock = runClock();
        longest = std::max(longest, turnsUntil([&] { return milliseconds(clock) > filledAt + 100; }));
        const bool painted = resultPaints.paints > resultsBefore;
        typing.update.values.push_back((painted ? resultPaints.firstAfter(settledAt) : filledAt) - settledAt);
        typing.results.values.push_back((painted ? resultPaints.firstAfter(settledAt) : filledAt) - pressedAt);
        typing.filled.values.push_back((painted ? resultPaints.times.back() : filledAt) - settledAt);
        typing.longest.values.push_back(longest);
    }
    return typing;
}

inline void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void print(const char* page, const char* query, const Typing& typing) {
    std::printf("%s, typing \"%s\" (%zu keys, load %.1f):\n  keystroke to painted (key echo): %s (goal <= 16)\n"
                "  keystroke to results painted, the typing pause included: %s (goal <= 150)\n"
                "  search settled to first results painted: %s (goal <= 16 on the home page)\n  search settled to the first rows filled: %s (goal p95 <= 300 on the Shots page)\n"
                "  longest turn while the cards filled: %s\n",
                page, query, typing.echo.values.size(), bench::loadAverage(), qPrintable(typing.echo.text()),
                qPrintable(typing.results.text()), qPrintable(typing.update.text()), qPrintable(typing.filled.text()),
                qPrintable(typing.longest.text()));
}

} // namespace vistrel::HubTyping
