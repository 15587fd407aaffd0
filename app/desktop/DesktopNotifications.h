#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/services/NotificationService.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// Notices shown by the desktop's notification service when they fall due. The desktop shows a
// notice at once, so the game keeps the schedule and hands each notice over on the first frame
// after its time, on the engine's clock: while the game runs, in front or in the background.
class DesktopNotifications : public engine::NotificationService {
public:
    // Shows one notice now; false with the reason when it could not.
    using Send = std::function<bool(const std::string& title, const std::string& body, std::string& failure)>;

    DesktopNotifications(engine::Engine& engine, Send send);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    std::optional<Id> schedule(const std::string& title, const std::string& body,
                               std::int64_t delay_ms) override;
    void cancel(Id id) override;

    void deliver_due();
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        Id id;
        std::string title, body;
        double due;
    };

    engine::Engine& engine_;
    Send send_;
    std::vector<Pending> pending_;
    Id next_id_ = 1;
    engine::Ref<engine::SceneObject> ticker_;
};

// The desktop's notification service through libnotify; none, with the reason, where no
// notification service runs.
std::optional<DesktopNotifications::Send> libnotify_sender(std::string& failure);

}  // namespace hg::app::desktop
