#pragma once

// Tells the user when an export ends: the finish chime after every finished export, and the
// desktop's notifications when an export finishes or fails while no Vistrel window is active (a
// cancelled export says nothing).

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

namespace vistrel {

class DesktopNotifications;
class FinishChime;
class ExportQueue;

class ExportNotifier final : public QObject {
    Q_OBJECT
public:
    // `appActive` answers whether one of our windows has the focus now; `notifications` and
    // `chime` may be none.
    ExportNotifier(ExportQueue& queue, std::shared_ptr<DesktopNotifications> notifications,
                   std::function<bool()> appActive, std::shared_ptr<FinishChime> chime, QObject* parent = nullptr);

private:
    void jobFinished(const QUuid& id);

    ExportQueue& queue_;
    std::shared_ptr<DesktopNotifications> notifications_;
    std::function<bool()> appActive_;
    std::shared_ptr<FinishChime> chime_;
};

} // namespace vistrel
