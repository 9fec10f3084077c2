#include "Vistrel/webshot/WebCaptureSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {
namespace {

QPointer<WebCaptureSheet>& shown() {
    static QPointer<WebCaptureSheet> sheet;
    return sheet;
}

QString phaseText(WebRenderPhase phase) {
    switch (phase) {
    case WebRenderPhase::loading: return WebCaptureSheet::tr("Loading…");
    case WebRenderPhase::settling: return WebCaptureSheet::tr("Waiting for the page to finish…");
    case WebRenderPhase::scrolling: return WebCaptureSheet::tr("Scrolling…");
    case WebRenderPhase::snapshotting: return WebCaptureSheet::tr("Snapshotting…");
    }
    return {};
}

VLabel* rowLabel(const QString& text, QWidget* parent) {
    return new VLabel(text, {.size = 12, .weight = QFont::DemiBold, .color = VColor::muted}, parent);
}

} // namespace

WebCaptureSheet* WebCaptureSheet::current() {
    return shown();
}

WebCaptureSheet* WebCaptureSheet::present(QWidget* host, WebCaptureModel::Services services) {
    if (WebCaptureSheet* open = shown(); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    if (host && (!host->isVisible() || host->isMinimized())) host = nullptr;
    // A host that already shows a sheet of its own keeps it; this one then stands alone.
    const bool attach = host && !(QApplication::activeModalWidget() && QApplication::activeModalWidget()->parentWidget() == host);
    auto* sheet = new WebCaptureSheet(std::move(services), attach ? host : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Pinned shots float above every window; the sheet was just asked for, so it goes above them.
    sheet->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    shown() = sheet;
    if (attach) {
        sheet->setWindowModality(Qt::WindowModal);
        host->raise();
        host->activateWindow();
    } else {
        sheet->setWindowFlag(Qt::WindowCloseButtonHint, true);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            sheet->move(screen->availableGeometry().center() - QPoint(sheet->width() / 2, sheet->sizeHint().height() / 2));
    }
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    return sheet;
}

WebCaptureSheet::WebCaptureSheet(WebCaptureModel::Services services, QWidget* parent)
    : QDialog(parent), model_(new WebCaptureModel(std::move(services), this)) {
    setObjectName(QStringLiteral("web.sheet"));
    setWindowTitle(tr("Capture a web page"));
    setFixedWidth(440);
    model_->close = [this] { close(); };
    setAcceptDrops(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolView(QStringLiteral("globe"), 18, VColor::gold, this));
    auto* title = new VLabel(tr("Capture a web page"), {.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    header->addWidget(title, 1);
    column->addLayout(header);
    column->addWidget(new VLabel(tr("Vistrel opens the page in a private window you don't see and saves it as a shot. "
                                    "Nothing on your screen is captured. You can also drop an HTML file here."),
                                 {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));

    column->addWidget(rowLabel(tr("Address"), this));
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("web.url"));
    address_->setPlaceholderText(QStringLiteral("https://example.com"));
    address_->setAccessibleName(tr("Web address"));
    connect(address_, &QLineEdit::textChanged, model_, &WebCaptureModel::setAddress);
    // Return captures even while the button is off, so an empty address is explained.
    connect(address_, &QLineEdit::returnPressed, model_, &WebCaptureModel::capture);
    column->addWidget(address_);

    const auto identifier = [](const QString& prefix) {
        return [prefix](const QVariant& value) { return prefix + u'.' + value.toString(); };
    };
    column->addWidget(rowLabel(tr("Page"), this));
    page_ = new VChipGroup({{QStringLiteral("full"), tr("Full page")}, {QStringLiteral("viewport"), tr("Viewport")}},
                           model_->fullPage() ? QStringLiteral("full") : QStringLiteral("viewport"),
                           identifier(QStringLiteral("web.page")), this);
    page_->setObjectName(QStringLiteral("web.page"));
    page_->setAccessibleName(tr("Page"));
    connect(page_, &VChipGroup::selectionChanged, model_, [this](const QVariant& value) { model_->setFullPage(value.toString() == u"full"); });
    column->addWidget(page_);

    column->addWidget(rowLabel(tr("Appearance"), this));
    scheme_ = new VChipGroup({{QStringLiteral("light"), tr("Light")}, {QStringLiteral("dark"), tr("Dark")}},
                             model_->dark() ? QStringLiteral("dark") : QStringLiteral("light"),
                             identifier(QStringLiteral("web.scheme")), this);
    scheme_->setObjectName(QStringLiteral("web.scheme"));
    scheme_->setAccessibleName(tr("Appearance"));
    connect(scheme_, &VChipGroup::selectionChanged, model_, [this](const QVariant& value) { model_->setDark(value.toString() == u"dark"); });
    column->addWidget(scheme_);

    column->addWidget(rowLabel(tr("Width"), this));
    using Width = WebCaptureModel::Width;
    QList<VChipGroup::Option> widths;
    for (const auto& [choice, text] : {std::pair(Width::mobile, tr("Mobile 390")), std::pair(Width::tablet, tr("Tablet 820")),
                                       std::pair(Width::desktop, tr("Desktop 1440")), std::pair(Width::custom, tr("Custom"))})
        widths.append({WebCaptureModel::rawValue(choice), text});
    width_ = new VChipGroup(widths, WebCaptureModel::rawValue(model_->width()), identifier(QStringLiteral("web.width")), this);
    width_->setObjectName(QStringLiteral("web.width"));
    width_->setAccessibleName(tr("Width"));
    connect(width_, &VChipGroup::selectionChanged, model_, [this](const QVariant& value) {
        for (const Width choice : {Width::mobile, Width::tablet, Width::desktop, Width::custom})
            if (value == WebCaptureModel::rawValue(choice)) model_->setWidth(choice);
    });
    column->addWidget(width_);

    customRow_ = new QWidget(this);
    auto* custom = new QHBoxLayout(customRow_);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setSpacing(8);
    customWidth_ = new QSpinBox(customRow_);
    customWidth_->setObjectName(QStringLiteral("web.width.customValue"));
    customWidth_->setAccessibleName(tr("Width in pixels"));
    customWidth_->setRange(WebCaptureWidth::kMinCustom, WebCaptureWidth::kMaxCustom);
    customWidth_->setSingleStep(10);
    customWidth_->setGroupSeparatorShown(false);
    customWidth_->setFixedWidth(96);
    customWidth_->setValue(model_->customWidth());
    connect(customWidth_, &QSpinBox::valueChanged, model_, &WebCaptureModel::setCustomWidth);
    custom->addWidget(customWidth_);
    custom->addWidget(new VLabel(tr("px, 320–3840"), {.size = 11, .color = VColor::faint}, customRow_), 1);
    column->addWidget(customRow_);

    progressRow_ = new QWidget(this);
    progressRow_->setObjectName(QStringLiteral("web.progress"));
    auto* progress = new QHBoxLayout(progressRow_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    spinner_ = new VSpinner(14, progressRow_);
    hourglass_ = new SymbolView(QStringLiteral("hourglass"), 14, VColor::gold, progressRow_);
    phaseText_ = new VLabel(QString(), {.size = 11.5, .color = VColor::muted}, progressRow_);
    progress->addWidget(spinner_);
    progress->addWidget(hourglass_);
    progress->addWidget(phaseText_, 1);
    column->addWidget(progressRow_);

    errorRow_ = new QWidget(this);
    errorRow_->setObjectName(QStringLiteral("web.error"));
    auto* error = new QHBoxLayout(errorRow_);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(8);
    error->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 14, VColor::gold, errorRow_), 0, Qt::AlignTop);
    errorText_ = new VLabel(QString(), {.size = 11.5, .overflow = VLabel::Overflow::wrap}, errorRow_);
    error->addWidget(errorText_, 1);
    column->addWidget(errorRow_);

    auto* buttons = new QHBoxLayout;
    cancel_ = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel_->setObjectName(QStringLiteral("web.cancel"));
    connect(cancel_, &QAbstractButton::clicked, this, &WebCaptureSheet::reject);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    capture_ = new VButton(tr("Capture"), VButton::Kind::primary, this);
    capture_->setObjectName(QStringLiteral("web.capture"));
    capture_->setToolTip(tr("Render the page and save it as a shot"));
    connect(capture_, &QAbstractButton::clicked, model_, &WebCaptureModel::capture);
    buttons->addWidget(capture_);
    column->addLayout(buttons);

    ThemeContext::follow(this, ThemeScope::matched);
    connect(model_, &WebCaptureModel::changed, this, &WebCaptureSheet::follow);
    connect(&AccessibilityFlags::shared(), &AccessibilityFlags::changed, this, &WebCaptureSheet::follow);
    follow();
    address_->setFocus();
}

void WebCaptureSheet::follow() {
    const bool running = model_->running();
    for (QWidget* control : {static_cast<QWidget*>(address_), static_cast<QWidget*>(page_), static_cast<QWidget*>(scheme_),
                             static_cast<QWidget*>(width_), static_cast<QWidget*>(customWidth_)})
        control->setEnabled(!running);
    page_->setSelection(model_->fullPage() ? QStringLiteral("full") : QStringLiteral("viewport"));
    scheme_->setSelection(model_->dark() ? QStringLiteral("dark") : QStringLiteral("light"));
    width_->setSelection(WebCaptureModel::rawValue(model_->width()));
    customRow_->setVisible(model_->width() == WebCaptureModel::Width::custom);
    if (customWidth_->value() != model_->customWidth()) customWidth_->setValue(model_->customWidth());

    const bool reduceMotion = AccessibilityFlags::shared().reduceMotion();
    progressRow_->setVisible(running);
    spinner_->setVisible(running && !reduceMotion);
    hourglass_->setVisible(running && reduceMotion);
    if (model_->phase()) {
        phaseText_->setText(phaseText(*model_->phase()));
        progressRow_->setAccessibleName(phaseText_->text());
    }
    errorRow_->setVisible(!running && model_->error().has_value());
    errorText_->setText(model_->error().value_or(QString()));

    cancel_->setText(running ? tr("Stop") : tr("Cancel"));
    capture_->setEnabled(model_->canCapture());
    fitHeight();
    // A text that has just come to show (the error) has its own width only once the layout has
    // placed it: the height is fitted again then, so that no wrapped text loses a line.
    QTimer::singleShot(0, this, &WebCaptureSheet::fitHeight);
    // Asked on the next turn: the Return that started the capture is still on its way through
    // the sheet's own key handling, which presses the default button of any dialog inside the
    // sheet, and so would answer the question with Cancel before it was seen.
    if (model_->confirmingLocal() && !localPrompt_ && !localPromptDue_) {
        localPromptDue_ = true;
        QTimer::singleShot(0, this, [this] {
            localPromptDue_ = false;
            if (model_->confirmingLocal() && !localPrompt_) askLocal();
        });
    }
}

void WebCaptureSheet::fitHeight() {
    // The width is fixed, so the height follows the wrapped texts at that width (a window's own
    // size hint would leave them one line short).
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    resize(width(), height);
}

void WebCaptureSheet::askLocal() {
    auto* prompt = new QMessageBox(QMessageBox::Warning, tr("Capture a web page"),
                                   tr("This address is on your local network. Capture it anyway?"), QMessageBox::NoButton, this);
    prompt->setInformativeText(
        tr("Pages on this computer or your network, like localhost or a router, can show private information."));
    prompt->setObjectName(QStringLiteral("web.local"));
    QPushButton* confirm = prompt->addButton(tr("Capture"), QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("web.local.capture"));
    QPushButton* cancel = prompt->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("web.local.cancel"));
    prompt->setDefaultButton(cancel);
    prompt->setWindowModality(Qt::WindowModal);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    localPrompt_ = prompt;
    connect(prompt, &QMessageBox::finished, this, [this, prompt, confirm] {
        // Any way out but the Capture button leaves the address unasked.
        if (prompt->clickedButton() == confirm)
            model_->confirmLocal();
        else
            model_->dismissLocal();
    });
    prompt->open();
}

namespace {

// The one local web page file a drag carries, or nothing.
QString droppedPage(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return {};
    const QString path = data->urls().first().toLocalFile();
    return WebCaptureModel::isPageFile(path) ? path : QString();
}

} // namespace

void WebCaptureSheet::dragEnterEvent(QDragEnterEvent* event) {
    if (!model_->running() && !droppedPage(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void WebCaptureSheet::dropEvent(QDropEvent* event) {
    const QString path = droppedPage(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    model_->captureFile(path);
}

void WebCaptureSheet::reject() {
    if (model_->running()) return model_->stop();
    QDialog::reject();
}

} // namespace vistrel
