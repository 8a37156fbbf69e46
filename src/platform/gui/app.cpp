#include "platform/gui/app.h"

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"

namespace gui {

rt::Value APP::EXEC(rt::Args a) {
    int mode = a[0].is_number() ? static_cast<int>(a[0].as_long("EXEC")) : kExecNormal;
    if (mode == kExecWhileEvent) return rt::Value(pump_events());
    model().backend().run_main_loop();
    model().rethrow_pending();
    return rt::Value();
}

rt::Value APP::QUIT(rt::Args) {
    model().backend().quit_main_loop();
    return rt::Value();
}

const rt::Class& APP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<APP>("APP")
            .creatable()
            .declared()
            .access("DIALOGWINDOW", reg::Getter<APP>([](APP& a) { return a.dialog_window; }))
            .method("SETDIALOGWINDOW", reg::Method<APP>([](APP& a, rt::Args args) {
                a.dialog_window = args[0];
                return rt::Value();
            }))
            .build();
    return c;
}

bool pump_events() {
    Model& m = model();
    m.backend().on_pump();
    m.backend().process_pending_input();
    bool any = m.pump();
    m.rethrow_pending();
    return any;
}

void post_to_window_thread(std::function<void()> job) {
    Model& m = model();
    if (m.on_window_thread()) job();
    else m.post_job(std::move(job));
}

void call_on_window_thread(std::function<void()> job) { model().call(std::move(job)); }

}  // namespace gui
