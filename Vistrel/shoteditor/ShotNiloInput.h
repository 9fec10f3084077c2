#pragma once

#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace vistrel {

class ShotEditorModel;

// The one-line request box at the foot of the Nilo tab: Return or the send button hands the
// text to Nilo and empties the box. Sending is off for a blank text and, by the button, while a
// request is being planned; the field is off on a read-only shot.
class ShotNiloInput final : public QWidget {
    Q_OBJECT
public:
    explicit ShotNiloInput(ShotEditorModel& model, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QAbstractButton* sendButton() const { return send_; }
    void send();
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    ShotEditorModel& model_;
    QLineEdit* field_;
    QAbstractButton* send_;
};

} // namespace vistrel
