#include "app/syncjobs.h"

#include <utility>

#include "core/context.h"
#include "platform/gui/app.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/thread.h"
#include "util/context.h"

using rt::Value;

namespace app {

const std::vector<SyncJob>& sync_jobs() {
    static const std::vector<SyncJob> jobs{{"CREATESTOCKTHREAD", {"OMBRELSTOCK"}},
                                           {"CREATEPRICETHREAD", {"OMBRELPRICELIST"}},
                                           {"CREATESCHEMETHREAD", {"OMBRELSCHEME"}},
                                           {"CREATECATEGORYTHREAD", {"OMBRELUSERCATMAP", "OMBRELDOWNLOADCUSTOMER"}},
                                           {"CREATEPURCHASECSVDOWNLOADTHREAD", {"OMBRELPURCHASECSVDOWNLOAD"}},
                                           {"CREATEDOWNLOADUPCTHREAD", {"UPCMAPPING", "OMBRELUPCDOWNLOAD"}},
                                           {"CREATEORDERTHREADQX", {"OMBRELUPLOADBRASKORDER"}},
                                           {"CREATEORDERTHREADKN", {"OMBRELDOWNLOADORDER"}},
                                           {"CREATEINVOICETHREADKN",
                                            {"OMBRELDOWNLOADINPURCHASEINVOICE", "OMBRELDOWNLOADINPURCHASERETURN",
                                             "OMBRELUPLOADSALESINVOICE", "RELOADSALEINV"}},
                                           {"CREATEINVOICETHREADQX", {"OMBRELDOWNLOADINPURCHASEINVOICEQX"}}};
    return jobs;
}

namespace {

// The arguments a job command is sent with.
std::vector<Value> job_arguments(const std::string& command) {
    if (command == "OMBRELUPLOADBRASKORDER") return {Value(false), Value("")};
    if (command == "OMBRELDOWNLOADORDER") return {Value(false)};
    return {};
}

bool start_job(const SyncJob& job) {
    Value main = GOMAINWINDOW;
    if (!main.is_object()) return true;
    std::vector<std::string> commands = job.commands;
    // The commands open tables, write files and show messages: each runs on
    // the window thread, the job's thread waiting for it before it sends the
    // next, so that no window and no work area is touched from the job's
    // thread and the commands keep their order.
    rt::start_thread([main, commands] {
        for (const std::string& c : commands) {
            try {
                gui::call_on_window_thread([&main, &c] {
                    std::vector<Value> args = job_arguments(c);
                    rt::try_send(main, rt::Symbol(c), rt::Args(args.data(), args.size()));
                });
            } catch (...) {
                // A command that failed ends the job; the next run tries again.
                return;
            }
        }
    });
    return true;
}

template <size_t I>
Value starter(rt::Args) {
    return Value(start_job(sync_jobs()[I]));
}

template <size_t... I>
void register_starters(std::index_sequence<I...>) {
    (rt::register_function(sync_jobs()[I].starter, &starter<I>), ...);
}

}  // namespace

void register_sync_jobs() { register_starters(std::make_index_sequence<10>()); }

}  // namespace app
