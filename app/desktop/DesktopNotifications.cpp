/*
 * Keeps scheduled notices in a list and passes those that have fallen due to a sender function
 * given at construction. A small component on an object kept across scenes calls deliver_due from
 * its update, so notices go out only while the engine runs frames. The sender for a real desktop
 * comes from libnotify_sender, which first checks that the library starts and a server answers.
 */
#include "app/desktop/DesktopNotifications.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <libnotify/notify.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::app::desktop {

namespace {

constexpr const char* application_name = "Hollow Gate";

class NoticeTicker : public engine::Component {
public:
    // The service's destructor clears this, so a later update finds nothing to call.
    DesktopNotifications* notices = nullptr;

    void update() override {
        if (notices) notices->deliver_due();
    }
};

// The library is set up once per process; a notice is sent as one object each.
bool show_with_libnotify(const std::string& title, const std::string& body, std::string& failure) {
    std::unique_ptr<NotifyNotification, void (*)(NotifyNotification*)> notice{
        notify_notification_new(title.c_str(), body.c_str(), nullptr),
        [](NotifyNotification* shown) { g_object_unref(shown); }};
    GError* error = nullptr;
    if (notify_notification_show(notice.get(), &error)) return true;
    // The error can be left unset, hence the fallback text.
    failure = error ? error->message : "the notification service refused the notice";
    if (error) g_error_free(error);
    return false;
}

}  // namespace

DesktopNotifications::DesktopNotifications(engine::Engine& engine, Send send)
    : engine_(engine), send_(std::move(send)) {
    auto& holder = engine_.create_object("(notifications)");
    holder.keep_across_scenes();
    holder.add_component<NoticeTicker>().notices = this;
    ticker_.reset(&holder);
}

DesktopNotifications::~DesktopNotifications() {
    if (auto* holder = ticker_.get()) {
        holder->get_component<NoticeTicker>()->notices = nullptr;
        engine_.destroy(*holder);
    }
}

std::optional<DesktopNotifications::Id> DesktopNotifications::schedule(const std::string& title,
                                                                       const std::string& body,
                                                                       std::int64_t delay_ms) {
    // A negative delay counts as 0. At clock 10.0 a delay of 2500 ms falls due at 12.5.
    const double due =
        engine_.clock().seconds() + static_cast<double>(std::max<std::int64_t>(delay_ms, 0)) / 1000.0;
    pending_.push_back({next_id_, title, body, due});
    engine::log::info("notice \"{}\" scheduled in {} s", title, delay_ms / 1000);
    return next_id_++;
}

void DesktopNotifications::cancel(Id id) {
    // An id that is unknown or already delivered matches nothing, which is no error.
    std::erase_if(pending_, [id](const Pending& notice) { return notice.id == id; });
}

void DesktopNotifications::deliver_due() {
    const double now = engine_.clock().seconds();
    // Notices still waiting move to the front and both groups keep their order. At 5.0, dues of 3,
    // 9 and 5 leave 9 waiting and send 3, then 5.
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& notice) { return notice.due > now; });
    // Due notices leave the list before any is sent, so a sender that schedules or cancels cannot
    // upset the loop. A failed notice is logged and not tried again.
    std::vector<Pending> shown(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
    pending_.erase(due, pending_.end());
    for (const auto& notice : shown) {
        std::string failure;
        if (send_(notice.title, notice.body, failure))
            engine::log::info("notice \"{}\" shown", notice.title);
        else
            engine::log::warn("notice \"{}\" could not be shown: {}", notice.title, failure);
    }
}

std::optional<DesktopNotifications::Send> libnotify_sender(std::string& failure) {
    if (!notify_is_initted() && !notify_init(application_name)) {
        failure = "the notification library cannot start";
        return std::nullopt;
    }
    char* name = nullptr;
    // Asking for the server's name serves as the test that one is running.
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
        failure = "no notification service runs on this desktop";
        return std::nullopt;
    }
    g_free(name);
    return DesktopNotifications::Send{show_with_libnotify};
}

}  // namespace hg::app::desktop
