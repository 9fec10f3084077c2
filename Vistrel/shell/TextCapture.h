#pragma once

// Text capture: the user picks an area of the screen, its text is read, trimmed and put on the
// clipboard, and a toast tells the outcome. One run at a time; text recognition runs on a worker
// thread. Under user-interface tests the sample page is read instead and the clipboard is left
// alone. Main thread only.

#include "Vistrel/shell/Toast.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QImage;

namespace vistrel {

class ScreenAreaSource;
class TextRecognizer;

class TextCapture : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the screen may be captured (re-read each run).
        std::function<bool()> screenAllowed;
        // Sets the Hub's notice.
        std::function<void(const QString&)> setNotice;
        // Gets the application's own windows out of the picture, then runs the action with the
        // function that brings them back, which the run calls when it ends however it ends.
        std::function<void(std::function<void(std::function<void()> back)>)> moveOwnWindowsAside;
        std::function<void(const QString&, Toast::Tone, std::optional<QString>, double)> toast;
        std::function<void()> beep;
        std::function<void(const QString&)> copyToClipboard;
    };

    // Gives the recognizer, called on the worker thread at the first run: the engine takes a
    // noticeable time to start, which start-up must not wait for.
    using RecognizerSource = std::function<std::shared_ptr<TextRecognizer>()>;

    TextCapture(ScreenAreaSource& area, RecognizerSource recognizer, Hooks hooks, bool uiTesting,
                QObject* parent = nullptr);

    // Starts a run and returns at once; beeps when a run or a screenshot is already under way.
    void capture();
    bool isBusy() const { return busy_; }

    // The trimmed text of a picture: lines joined by line breaks; empty when nothing was read.
    static QString readText(const QImage& image, TextRecognizer* recognizer);

signals:
    // After every run, with the text copied (empty when none).
    void finished(const QString& text);

private:
    void readArea();
    void recognize(const QImage& image);
    void end(const QString& text);

    ScreenAreaSource& area_;
    RecognizerSource recognizer_;
    Hooks hooks_;
    bool uiTesting_;
    bool busy_ = false;
    // Brings our windows back at the end of the run.
    std::function<void()> bringBack_;
};

} // namespace vistrel
