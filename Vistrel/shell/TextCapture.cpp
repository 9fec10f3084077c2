#include "Vistrel/shell/TextCapture.h"

#include "Render/platform/TextRecognizer.h"
#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/shell/ScreenAreaSource.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

namespace vistrel {

namespace {

constexpr double kToastSeconds = 2.6;
const QString kSymbol = QStringLiteral("text.viewfinder");

} // namespace

TextCapture::TextCapture(ScreenAreaSource& area, std::shared_ptr<TextRecognizer> recognizer, Hooks hooks,
                         bool uiTesting, QObject* parent)
    : QObject(parent), m_area(area), m_recognizer(std::move(recognizer)), m_hooks(std::move(hooks)),
      m_uiTesting(uiTesting) {}

QString TextCapture::readText(const QImage& image, TextRecognizer* recognizer) {
    if (!recognizer) return {};
    QStringList lines;
    for (const auto& line : ShotImaging::recognizeText(image, std::nullopt, recognizer)) lines << line.text;
    return lines.join(u'\n').trimmed();
}

void TextCapture::capture() {
    if (m_busy || m_area.isBusy()) {
        if (m_hooks.beep) m_hooks.beep();
        return;
    }
    QPointer<TextCapture> self(this);
    const auto run = [self] {
        if (self) self->readArea();
    };
    if (m_hooks.moveOwnWindowsAside) m_hooks.moveOwnWindowsAside(run);
    else run();
}

void TextCapture::readArea() {
    if (m_busy) return;
    m_busy = true;
    if (m_uiTesting) return recognize(ShotSampleImage::make());
    if (m_hooks.screenAllowed && !m_hooks.screenAllowed()) {
        if (m_hooks.setNotice)
            m_hooks.setNotice(tr("Vistrel needs screen capture permission to capture text. Vistrel captures the "
                                 "screen of an X11 session; log in to one, then try again."));
        m_hooks.toast(tr("Screen Recording permission is needed to capture text"), Toast::Tone::problem,
                      std::nullopt, kToastSeconds);
        m_busy = false;
        emit finished({});
        return;
    }
    QPointer<TextCapture> self(this);
    m_area.pickArea([self](ScreenAreaSource::Outcome outcome) {
        if (!self) return;
        using Kind = ScreenAreaSource::Outcome::Kind;
        if (outcome.kind == Kind::cancelled) return self->end({});
        if (outcome.kind == Kind::failed) {
            self->m_hooks.toast(tr("The area couldn't be read: %1").arg(outcome.error), Toast::Tone::problem,
                                std::nullopt, kToastSeconds);
            return self->end({});
        }
        self->recognize(outcome.image);
    });
}

void TextCapture::recognize(const QImage& image) {
    QPointer<TextCapture> self(this);
    QThreadPool::globalInstance()->start([self, image, recognizer = m_recognizer] {
        const QString text = readText(image, recognizer.get());
        QMetaObject::invokeMethod(
            qApp,
            [self, text] {
                if (!self) return;
                if (text.isEmpty()) {
                    self->m_hooks.toast(tr("No text found in that area"), Toast::Tone::problem, kSymbol, kToastSeconds);
                } else {
                    if (!self->m_uiTesting && self->m_hooks.copyToClipboard) self->m_hooks.copyToClipboard(text);
                    self->m_hooks.toast(tr("Text copied to the clipboard"), Toast::Tone::success, kSymbol,
                                        kToastSeconds);
                }
                self->end(text);
            },
            Qt::QueuedConnection);
    });
}

void TextCapture::end(const QString& text) {
    m_busy = false;
    emit finished(text);
}

} // namespace vistrel
