#include "app/syncjobs.h"

#include <utility>

#include "app/names.command.h"
#include "app/names.fn.h"
#include "core/context.h"
#include "platform/gui/app.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/thread.h"
#include "util/context.h"

using rt::Value;

namespace app {

const std::vector<SyncJob>& sync_jobs() {
    namespace cmd = names::app::command;
    namespace fn = names::app::fn;
    static const std::vector<SyncJob> jobs{
        {fn::CREATESTOCKTHREAD(), {cmd::OMBRELSTOCK()}},
        {fn::CREATEPRICETHREAD(), {cmd::OMBRELPRICELIST()}},
        {fn::CREATESCHEMETHREAD(), {cmd::OMBRELSCHEME()}},
        {fn::CREATECATEGORYTHREAD(), {cmd::OMBRELUSERCATMAP(), cmd::OMBRELDOWNLOADCUSTOMER()}},
        {fn::CREATEPURCHASECSVDOWNLOADTHREAD(), {cmd::OMBRELPURCHASECSVDOWNLOAD()}},
        {fn::CREATEDOWNLOADUPCTHREAD(), {cmd::UPCMAPPING(), cmd::OMBRELUPCDOWNLOAD()}},
        {fn::CREATEORDERTHREADQX(), {cmd::OMBRELUPLOADBRASKORDER()}},
        {fn::CREATEORDERTHREADKN(), {cmd::OMBRELDOWNLOADORDER()}},
        {fn::CREATEINVOICETHREADKN(),
         {cmd::OMBRELDOWNLOADINPURCHASEINVOICE(), cmd::OMBRELDOWNLOADINPURCHASERETURN(),
          cmd::OMBRELUPLOADSALESINVOICE(), cmd::RELOADSALEINV()}},
        {fn::CREATEINVOICETHREADQX(), {cmd::OMBRELDOWNLOADINPURCHASEINVOICEQX()}}};
    return jobs;
}

namespace {

// The arguments a job command is sent with.
std::vector<Value> job_arguments(rt::Symbol command) {
    if (command == names::app::command::OMBRELUPLOADBRASKORDER()) return {Value(false), Value("")};
    if (command == names::app::command::OMBRELDOWNLOADORDER()) return {Value(false)};
    return {};
}

bool start_job(const SyncJob& job) {
    Value main = GOMAINWINDOW;
    if (!main.is_object()) return true;
    std::vector<rt::Symbol> commands = job.commands;
    // The commands open tables, write files and show messages: each runs on
    // the window thread, the job's thread waiting for it before it sends the
    // next, so that no window and no work area is touched from the job's
    // thread and the commands keep their order.
    rt::start_thread([main, commands] {
        for (const rt::Symbol& c : commands) {
            try {
                gui::call_on_window_thread([&main, &c] {
                    std::vector<Value> args = job_arguments(c);
                    rt::try_send(main, c, rt::Args(args.data(), args.size()));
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
    (rt::register_function(sync_jobs()[I].starter.view(), &starter<I>), ...);
}

}  // namespace

void register_sync_jobs() { register_starters(std::make_index_sequence<10>()); }

}  // namespace app
