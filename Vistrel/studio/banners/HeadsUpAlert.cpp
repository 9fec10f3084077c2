#include "Vistrel/studio/banners/HeadsUpAlert.h"

#include "Vistrel/capture/TakeLog.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace vistrel {

HeadsUpAlert::HeadsUpAlert(AppState& state, QString packagePath, std::function<void(const QString&)> openFile,
                           QWidget* window)
    : QObject(window), state_(state), packagePath_(ProjectStore::canonicalURL(packagePath)),
      openFile_(std::move(openFile)), window_(window) {
    connect(&state_, &AppState::takeNoticeChanged, this, &HeadsUpAlert::follow);
}

void HeadsUpAlert::follow() {
    const std::optional<AppState::TakeNotice>& notice = state_.takeNotice();
    const bool ours = notice && notice->package == packagePath_;
    if (!ours) {
        if (box_) box_->close();
        return;
    }
    if (box_) box_->setInformativeText(notice->text);
    else if (window_->isVisible()) open(notice->text);
}

void HeadsUpAlert::open(const QString& text) {
    auto* box = new QMessageBox(window_);
    box->setObjectName(QStringLiteral("studio.headsUp"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("Heads up"));
    box->setText(tr("Heads up"));
    box->setInformativeText(text);
    // A take recovered before it wrote its log has none to open.
    const QString log = QDir(packagePath_).filePath(TakeLog::fileName);
    QPushButton* openLog = nullptr;
    if (QFileInfo(log).isFile()) openLog = box->addButton(tr("Open recording log"), QMessageBox::ActionRole);
    QPushButton* ok = box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    connect(box, &QMessageBox::buttonClicked, this, [this, openLog, text](QAbstractButton* button) {
        answered(openLog && button == openLog, text);
    });
    box_ = box;
    box->open();
}

void HeadsUpAlert::answered(bool openLog, const QString& text) {
    if (openLog && openFile_) openFile_(QDir(packagePath_).filePath(TakeLog::fileName));
    state_.withdrawNotice(text);
    if (const std::optional<AppState::TakeNotice>& notice = state_.takeNotice(); notice && notice->package == packagePath_)
        state_.setTakeNotice(std::nullopt);
}

} // namespace vistrel
