#include "Vistrel/shell/TextCapture.h"

#include "Render/platform/TextRecognizer.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/shell/ScreenAreaSource.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

namespace vistrel {

namespace {

// With the hot keys' category: a press that starts no capture then says why.
Q_LOGGING_CATEGORY(textCaptureLog, "vistrel.shortcuts", QtWarningMsg)

constexpr double kToastSeconds = 2.6;
const QString kSymbol = QStringLiteral("text.viewfinder");

} // namespace

TextCapture::TextCapture(ScreenAreaSource& area, RecognizerSource recognizer, Hooks hooks,
                         bool uiTesting, QObject* parent)
    : QObject(parent), area_(area), recognizer_(std::move(recognizer)), hooks_(std::move(hooks)),
      uiTesting_(uiTesting) {}

QString TextCapture::readText(const QImage& image, TextRecognizer* recognizer) {
    if (!recognizer) return {};
    QStringList lines;
    for (const auto& line : ShotImaging::recognizeText(image, std::nullopt, recognizer)) lines << line.text;
    return lines.join(u'\n').trimmed();
}

void TextCapture::capture() {
    if (busy_ || area_.isBusy()) {
        qCDebug(textCaptureLog) << "text capture refused:" << (busy_ ? "a run is under way" : "the area picker is open");
        if (hooks_.beep) hooks_.beep();
        return;
    }
    // Busy from the press on: a second press while our windows step aside, which a stalled event
    // loop delivers straight after the first, finds nothing left to hide and would start at once.
    busy_ = true;
    QPointer<TextCapture> self(this);
    const auto run = [self](std::function<void()> back) {
        if (!self) return back();
        self->bringBack_ = std::move(back);
        self->readArea();
    };
    if (hooks_.moveOwnWindowsAside) hooks_.moveOwnWindowsAside(run);
    else run([] {});
}

void TextCapture::readArea() {
    if (uiTesting_) return recognize(ShotSampleImage::make());
    if (hooks_.screenAllowed && !hooks_.screenAllowed()) {
        qCDebug(textCaptureLog) << "text capture ends: screen capture is not allowed";
        if (hooks_.setNotice)
            // How screen capture is set up differs between X11 and Wayland sessions; the
            // permission's own advice says which applies here.
            hooks_.setNotice(tr("Vistrel needs screen capture to capture text.") + u' ' +
                             Permissions::howToGrant(PermissionKind::screen));
        hooks_.toast(tr("Capturing text needs screen capture"), Toast::Tone::problem, std::nullopt, kToastSeconds);
        return end({});
    }
    QPointer<TextCapture> self(this);
    area_.pickArea([self](ScreenAreaSource::Outcome outcome) {
        if (!self) return;
        using Kind = ScreenAreaSource::Outcome::Kind;
        if (outcome.kind == Kind::cancelled) return self->end({});
        if (outcome.kind == Kind::failed) {
            qCDebug(textCaptureLog) << "text capture ends: the area could not be read:" << outcome.error;
            self->hooks_.toast(tr("The area couldn't be read: %1").arg(outcome.error), Toast::Tone::problem,
                                std::nullopt, kToastSeconds);
            return self->end({});
        }
        self->recognize(outcome.image);
    });
}

void TextCapture::recognize(const QImage& image) {
    QPointer<TextCapture> self(this);
    QThreadPool::globalInstance()->start([self, image, source = recognizer_] {
        const std::shared_ptr<TextRecognizer> recognizer = source ? source() : nullptr;
        const QString text = readText(image, recognizer.get());
        QMetaObject::invokeMethod(
            qApp,
            [self, text] {
                if (!self) return;
                if (text.isEmpty()) {
                    self->hooks_.toast(tr("No text found in that area"), Toast::Tone::problem, kSymbol, kToastSeconds);
                } else {
                    if (!self->uiTesting_ && self->hooks_.copyToClipboard) self->hooks_.copyToClipboard(text);
                    self->hooks_.toast(tr("Text copied to the clipboard"), Toast::Tone::success, kSymbol,
                                        kToastSeconds);
                }
                self->end(text);
            },
            Qt::QueuedConnection);
    });
}

void TextCapture::end(const QString& text) {
    busy_ = false;
    if (std::function<void()> back = std::exchange(bringBack_, nullptr)) back();
    emit finished(text);
}

} // namespace vistrel
