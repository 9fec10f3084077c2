#include "Vistrel/shell/AlertConsentPrompt.h"

#include "VistrelCore/support/FileFailureText.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace vistrel {
namespace {

// A word too long to wrap (a link of thousands of characters) would make the dialog as wide as
// the screen: each is shortened in the middle, as names in messages are.
QString withLongWordsShortened(const QString& message) {
    QStringList words = message.split(u' ');
    for (QString& word : words)
        if (word.size() > kLongestNameInMessage) word = nameInMessage(word);
    return words.join(u' ');
}

} // namespace

AlertConsentPrompt::AlertConsentPrompt(bool uiTesting, std::function<void()> activate)
    : uiTesting_(uiTesting), activate_(std::move(activate)) {}

std::unique_ptr<QMessageBox> AlertConsentPrompt::makeAlert(const QString& message, const QString& action) {
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(QMessageBox::Warning);
    alert->setWindowTitle(QStringLiteral("Vistrel"));
    // Requester text is shown as typed, never interpreted as markup.
    alert->setTextFormat(Qt::PlainText);
    alert->setText(QObject::tr("Allow this request?"));
    alert->setInformativeText(withLongWordsShortened(message));
    // The dialog shows its informative text as automatic (rich when it looks like markup).
    if (auto* informative = alert->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton* refuse = alert->addButton(QObject::tr("Don't Allow"), QMessageBox::RejectRole);
    alert->addButton(action, QMessageBox::AcceptRole);
    alert->setDefaultButton(refuse);
    alert->setEscapeButton(refuse);
    refuse->setFocus();
    return alert;
}

bool AlertConsentPrompt::confirm(const QString& message, const QString& action) {
    if (uiTesting_) return false;
    if (activate_) activate_();
    const auto alert = makeAlert(message, action);
    alert->exec();
    const auto* chosen = alert->clickedButton();
    return chosen && alert->buttonRole(const_cast<QAbstractButton*>(chosen)) == QMessageBox::AcceptRole;
}

} // namespace vistrel
