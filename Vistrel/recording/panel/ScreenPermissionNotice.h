#pragma once

// Shown above the record panel's form when a take could not start because the screen cannot be
// captured in this session: what to do, and a button that starts Vistrel again.

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace vistrel {

class ScreenPermissionNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPadding = 12;
    static constexpr int kRadius = 10;

    // `relaunch` runs when the user asks for it.
    explicit ScreenPermissionNotice(std::function<void()> relaunch, QWidget* parent = nullptr);
    QAbstractButton* relaunchButton() const { return relaunch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* relaunch_;
};

} // namespace vistrel
