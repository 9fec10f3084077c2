#pragma once

#include <QString>
#include <QTextEdit>

namespace vistrel {

// A guide text field that shows a step's **bold** spans bold, not as asterisks, and gives its
// text back in that markup. It grows with its text from one line up to five; pasted text comes
// in plain, and so does text typed over the whole of it.
class GuideTextField final : public QTextEdit {
    Q_OBJECT
public:
    GuideTextField(const QString& placeholder, double pixelSize, QWidget* parent = nullptr);

    // Shows `markup` (a no-op when it is shown already, so the cursor stays).
    void setMarkup(const QString& markup);
    QString markup() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vistrel
