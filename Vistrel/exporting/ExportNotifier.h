#pragma once

// Tells the user through the desktop's notifications when an export finishes or fails while no
// Vistrel window is active (a cancelled export says nothing).

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

namespace vistrel {

class DesktopNotifications;
class ExportQueue;

class ExportNotifier final : public QObject {
    Q_OBJECT
public:
    // `appActive` answers whether one of our windows has the focus now.
    ExportNotifier(ExportQueue& queue, std::shared_ptr<DesktopNotifications> notifications,
                   std::function<bool()> appActive, QObject* parent = nullptr);

private:
    void jobFinished(const QUuid& id);

    ExportQueue& queue_;
    std::shared_ptr<DesktopNotifications> notifications_;
    std::function<bool()> appActive_;
};

} // namespace vistrel
