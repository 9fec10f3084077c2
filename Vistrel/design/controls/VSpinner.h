#pragma once

// A small indeterminate progress ring in the text colour; it turns only while shown.

#include <QTimer>
#include <QWidget>

namespace vistrel {

class VSpinner : public QWidget {
    Q_OBJECT
public:
    explicit VSpinner(int side = 16, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};

} // namespace vistrel
