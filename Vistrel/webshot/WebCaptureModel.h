#pragma once

#include "Render/web/WebPageRenderer.h"
#include "VistrelCore/shots/ShotPackage.h"
#include "VistrelCore/shots/WebCaptureOptions.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class SettingsSuite;

// The model behind the "Capture a web page" sheet: the capture settings and their storage, the
// address check, the local-network question, the render with its progress, saving the page as a
// shot and every message the sheet shows. Main thread only; each sheet makes its own.
class WebCaptureModel : public QObject {
    Q_OBJECT
public:
    enum class Width { mobile, tablet, desktop, custom };
    static QString rawValue(Width width);

    enum class Testing { off, uiTesting }; // UI tests render a fixture page instead of loading

    struct Services {
        std::shared_ptr<SettingsSuite> settings;
        // The engine, opened when the first capture starts; none with the reason.
        std::function<std::unique_ptr<WebPageRenderer>(QString* whyNot)> makeRenderer;
        // Where shots are saved; the Shots folder when empty.
        QString shotsFolder;
        // Told of each saved shot, then asked to open it.
        std::function<void(const ShotPackage&)> shotTaken;
        std::function<void(const QString& packagePath)> openShot;
        // A sentence for the Hub's notice banner.
        std::function<void(const QString&)> notice;
        Testing testing = Testing::off;
    };

    static inline const QString fullPageKey = QStringLiteral("shots.web.fullPage");
    static inline const QString darkKey = QStringLiteral("shots.web.dark");
    static inline const QString widthKey = QStringLiteral("shots.web.width");
    static inline const QString customWidthKey = QStringLiteral("shots.web.customWidth");
    static constexpr double kTimeoutSeconds = 30;
    static constexpr double kScale = 2;
    // The page the UI tests render: a gold header over a section taller than the viewport.
    static QString fixturePage();

    explicit WebCaptureModel(Services services, QObject* parent = nullptr);
    ~WebCaptureModel() override;

    const QString& address() const { return address_; }
    void setAddress(const QString& address);
    bool fullPage() const { return fullPage_; }
    void setFullPage(bool fullPage);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    Width width() const { return width_; }
    void setWidth(Width width);
    int customWidth() const { return customWidth_; }
    // Kept within 320…3840; only the kept value is stored.
    void setCustomWidth(int width);

    const std::optional<WebRenderPhase>& phase() const { return phase_; }
    bool running() const { return phase_.has_value(); }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<QUrl>& confirmingLocal() const { return confirmingLocal_; }

    WebCaptureOptions options() const;
    bool canCapture() const;

    // Starts a capture from the typed address (the Capture button, Return in the field).
    void capture();
    // Starts a capture of an HTML file the user dropped on the sheet; it may load files of its
    // own folder, and nothing of the local network.
    void captureFile(const QString& path);
    static bool isPageFile(const QString& path);
    // The local-network question: capture anyway, or leave it.
    void confirmLocal();
    void dismissLocal();
    // Stops the running capture; it ends without a message.
    void stop();

    // Closes the sheet; set by whoever shows it.
    std::function<void()> close = [] {};

signals:
    void changed();

private:
    void start(const QUrl& url, LocalAccess local, WebRenderRequest::Source source = WebRenderRequest::Source::address);
    void rendered(const QUrl& url, const WebCaptureOptions& options, WebPageRenderer::Result result);
    void failed(const WebRenderError& error, const QUrl& url);
    void saved(const std::optional<ShotPackage>& package, const QString& failure);
    void storeFlag(const QString& key, bool value);

    Services services_;
    QString address_;
    bool fullPage_ = true;
    bool dark_ = false;
    Width width_ = Width::desktop;
    int customWidth_ = 1280;
    std::optional<WebRenderPhase> phase_;
    std::optional<QString> error_;
    std::optional<QUrl> confirmingLocal_;
    std::unique_ptr<WebPageRenderer> renderer_;
    quint64 capture_ = 0; // the running capture; later answers of an earlier one are dropped
};

} // namespace vistrel
