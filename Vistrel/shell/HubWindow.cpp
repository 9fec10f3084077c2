#include "Vistrel/shell/HubWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

namespace {

VLabel::FontRule labelFont(double size, QFont::Weight weight = QFont::Normal) {
    return [size, weight](const ResolvedTheme& theme) { return ThemeFonts::labelFont(theme, size, weight); };
}

} // namespace

HubWindow::HubWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vistrel"));
    setObjectName(QStringLiteral("library"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);

    auto* root = new QWidget(this);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(32, 28, 32, 32);
    column->setSpacing(18);

    auto* header = new QHBoxLayout;
    auto* mark = new VBrandMark(root);
    mark->setFixedSize(28, 28);
    header->addWidget(mark);
    auto* title = new VLabel(QStringLiteral("Vistrel"), labelFont(22, QFont::Bold), VColor::text, root);
    title->setHeading(true);
    header->addWidget(title);
    header->addStretch();
    auto* record = new VButton(tr("New Recording"), VButton::Kind::record, root);
    connect(record, &QAbstractButton::clicked, this, &HubWindow::newRecordingRequested);
    header->addWidget(record);
    column->addLayout(header);

    notice_ = new VLabel(QString(), labelFont(13, QFont::Medium), VColor::gold, root);
    notice_->setObjectName(QStringLiteral("hub.notice"));
    notice_->hide();
    column->addWidget(notice_);

    auto* library = new VCard(VCardLook{.dashed = true}, root);
    auto* inside = new QVBoxLayout(library);
    inside->setContentsMargins(28, 28, 28, 28);
    inside->addStretch();
    inside->addWidget(new VLabel(tr("Your recordings will appear here."), labelFont(17, QFont::DemiBold),
                                 VColor::text, library),
                      0, Qt::AlignHCenter);
    inside->addWidget(new VLabel(tr("Record a walkthrough, or open the sample project to look around."),
                                 labelFont(13), VColor::muted, library),
                      0, Qt::AlignHCenter);
    auto* sample = new VButton(tr("Open Sample Project"), VButton::Kind::ghost, library);
    connect(sample, &QAbstractButton::clicked, this, &HubWindow::sampleProjectRequested);
    inside->addSpacing(8);
    inside->addWidget(sample, 0, Qt::AlignHCenter);
    inside->addStretch();
    column->addWidget(library, 1);

    setCentralWidget(root);
    ThemeContext::follow(this, ThemeScope::hub);
}

void HubWindow::showHub(bool inBackground) {
    if (isMinimized()) showNormal();
    else show();
    raise();
    if (!inBackground) activateWindow();
}

void HubWindow::hideThenRun(std::function<void()> action) {
    if (!isVisible() || isMinimized()) {
        action();
        return;
    }
    hide();
    // Give the window system a moment to take the window off screen before anything is captured.
    QTimer::singleShot(150, this, std::move(action));
}

void HubWindow::setNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

QString HubWindow::notice() const { return notice_->text(); }

} // namespace vistrel
