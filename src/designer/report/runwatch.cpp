/*
 * Lets a long run of stored texts be interrupted from the screen. The constructor hands
 * keep_going() to the watch scope as its callback; each call may open the wait window, lets events
 * in and then asks whether to go on. A false answer also sets stopped_, which the runner reads
 * afterwards to decide on tell_stopped().
 */
#include "designer/report/runwatch.h"

#include "platform/dbf/classes.names.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

namespace designer {

namespace {
constexpr std::chrono::milliseconds kOwnWindowAfter{300};
}

RunWatch::RunWatch(std::function<bool()> going, rt::Value owner, bool own_window)
    : going_(std::move(going)),
      owner_(std::move(owner)),
      own_window_(own_window),
      started_(std::chrono::steady_clock::now()),
      scope_([this] { return keep_going(); }) {}

RunWatch::~RunWatch() {
    if (!window_.is_object()) return;
    try {
        rt::send(window_, gui::msg::DESTROY());
    } catch (...) {
        // The window went with its owner.
    }
}

bool RunWatch::keep_going() {
    // If no window comes back, window_ stays empty and the next call tries again.
    if (own_window_ && !window_.is_object() && std::chrono::steady_clock::now() - started_ >= kOwnWindowAfter) {
        const rt::Value w = util::wait_window(owner_.is_object() ? owner_ : GOMAINWINDOW);
        if (w.is_object()) {
            window_ = w;
            rt::assign(window_, gui::msg::CAPTION(), rt::Value("Generating Report"));
            rt::send(window_, gui::msg::SHOW());
        }
    }
    // Events go in before CONTINUE is read, so a Quit waiting in the queue counts in this same
    // call.
    if (gui::model().on_window_thread()) gui::pump_events();
    if (window_.is_object() && !rt::is_true(rt::access(window_, names::DBSERVER::Msg::CONTINUE()))) {
        stopped_ = true;
        return false;
    }
    if (going_ && !going_()) {
        stopped_ = true;
        return false;
    }
    return true;
}

void tell_stopped() {
    // Without a running text there is no origin, and the message says "the definition".
    rt::StoredOrigin* origin = rt::stored_text_running();
    util::ui().info_box(GOMAINWINDOW, "Information",
                        "The run was stopped: " + (origin ? origin->what() : std::string("the definition")));
}

}  // namespace designer
