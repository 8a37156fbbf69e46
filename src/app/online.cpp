/*
 * Runs jobs of the companion program: checks that the service may be used, writes the job as one
 * line to a hand-over file in the program folder, then starts the program with the same fields as
 * arguments. OMBRELMAIN leaves the program to run on its own, OMBRELMAIN_WAIT follows it behind a
 * progress box. Both go through start_companion, which holds one lock from the writing of the file
 * to the start. The main window's commands and the registration check reach it through
 * service_job.
 */
#include "app/online.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/mainwindow.h"
#include "app/names.command.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "exchange/online/companion.h"
#include "platform/os/config.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "transfer/names.msg.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

namespace {

// For settings: a blank text becomes "NIL" too, and any other text comes back untrimmed. So "  "
// gives "NIL", but " x" stays " x".
std::string or_nil(const Value& v) {
    std::string t = rt::string_or_empty(v);
    return rt::alltrim(t).empty() ? "NIL" : t;
}

// For job arguments: only a value not given becomes "NIL"; an empty string stays empty, unlike in
// or_nil.
std::string arg_or_nil(const Value& v) { return v.is_nil() ? "NIL" : rt::string_or_empty(v); }

bool global_flag(rt::Symbol s) { return rt::is_true(core::setting(GOGLOBALCONST, s)); }

// The companion in the program folder, by its Linux or its Windows name.
std::string companion(const std::string& folder) {
    // The Linux name is tried first. A file found without execute permission is passed over, so
    // the Windows name can still match; an empty result means no usable companion.
    for (const char* name : {"Ombrel", "Ombrel.exe"}) {
        std::string found = os::find_case_insensitive(folder, name);
        if (!found.empty() && ::access(found.c_str(), X_OK) == 0) return found;
    }
    return {};
}

// Written under a temporary name with the user's rights only, flushed,
// then put in place, so a reader never sees half a line nor another user
// the password. The reason it could not be written, or "".
std::string write_private(const std::string& path, const std::string& text) {
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the old file in one step. The process id keeps two running programs off each
    // other's temporary file.
    const std::string tmp = path + ".tmp" + std::to_string(os::process_id());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    // The mode given to open counts only for a file it creates, so fchmod also narrows one left
    // over from an earlier run. The sync comes before the rename, so that the final name does not
    // get to stand for text not yet on disk.
    if (::fchmod(fd, 0600) != 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0)
        why = std::strerror(errno);
    // An earlier reason is kept; a failing close is reported only when all went well before it.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && std::rename(tmp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
    if (!why.empty()) ::unlink(tmp.c_str());
    return why;
}

// Needed between threads: the temporary name differs by process only, so two threads writing at
// once would share one file.
std::mutex& handover_lock() {
    static std::mutex m;
    return m;
}

// Fills places 0 to 7 of OMBRELMAIN, with 5 and 6 left nil and force last. Place 8, the waiting
// time, is not given, so the job is started without waiting. Without a main window OMBRELMAIN is
// called directly.
Value service_job(const char* job, bool force) {
    std::vector<Value> args{
        core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()),
        core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
        Value(rt::is_true(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP())) ? "TRUE" : "FALSE"),
        Value(job),
        Value("TRUE"),
        Value(),
        Value(),
        Value(force)};
    if (GOMAINWINDOW.is_object())
        return rt::send(GOMAINWINDOW, names::transfer::msg::OMBRELMAIN(), rt::Args(args.data(), args.size()));
    return Value(OMBRELMAIN(rt::Args(args.data(), args.size())));
}

}  // namespace

// Returns thirteen fields whose order is the contract with the companion: the seven job values
// first, then code, password, folder, version, company number and connection. The file line and
// the arguments are both built here, so they cannot differ in order.
std::vector<std::string> ombrel_fields(rt::Args a, bool hide_password) {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    const std::string version_text = app.is_object() ? core::version_text(app) : "";
    // The first three characters of the version text are dropped; a text of three or fewer gives
    // an empty version.
    const std::string version = rt::alltrim(version_text.size() > 3 ? version_text.substr(3) : std::string());
    std::string password = or_nil(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXPASSWORD()));
    // For the argument list, which other users of the machine can read in the process table. "NIL"
    // is left, so a password not set can still be told from a hidden one.
    if (hide_password && password != "NIL") password = "*";
    return {rt::string_or_empty(a[0]),
            rt::string_or_empty(a[1]),
            rt::string_or_empty(a[2]),
            rt::string_or_empty(a[3]),
            arg_or_nil(a[4]),
            arg_or_nil(a[5]),
            arg_or_nil(a[6]),
            or_nil(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE())),
            password,
            folder,
            version,
            rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())),
            global_flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()) ? "TRUE" : "FALSE"};
}

// Fields are joined by single blanks without quoting, and an empty one keeps its place: "A", ""
// and "B" give "A", two blanks, "B".
std::string ombrel_line(rt::Args a) {
    std::vector<std::string> fields = ombrel_fields(a);
    std::string line = fields[0];
    for (size_t i = 1; i < fields.size(); ++i) line += " " + fields[i];
    return line;
}

namespace {

// How a start went: nothing asked (the service off or not connected), the
// hand-over not written (the companion would read an earlier job's), no
// companion or one that did not start, or started.
struct Start {
    // The process is set only when how is Started; look at how before using it.
    enum { NotAsked, NotHandedOver, NotFound, Started } how = NotAsked;
    os::Process process;
};

// The box of a job whose hand-over could not be written.
void say_not_handed_over(rt::Args a, const std::string& file, const std::string& why) {
    util::ui().error_box(GOMAINWINDOW, "The Ombrel job " + rt::alltrim(rt::string_or_empty(a[3])) +
                                           " was not started: its hand-over file " + file + " could not be written (" +
                                           why + ").");
}

// Starts the companion for the job, once its hand-over file is written;
// a hand-over that could not be written is said in a box when `say`.
Start start_companion(rt::Args a, bool say) {
    Start out;
    const bool force = rt::is_true(a[7]);
    // Both flags must be on unless place 7 forces the job. Returning here leaves the hand-over
    // file untouched.
    if (!(global_flag(names::GLOBALCONSTCLASS::Msg::OMBRELFLAG()) &&
          global_flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION())) &&
        !force)
        return out;
    const std::string folder = os::resolve(os::program_dir());
    const std::string program = companion(folder);
    std::lock_guard<std::mutex> hold(handover_lock());
    const std::string file = folder + "/Test.txt";
    // Written even when no companion was found above, so a failed hand-over is reported ahead of a
    // missing program.
    if (const std::string why = write_private(file, ombrel_line(a)); !why.empty()) {
        if (say) say_not_handed_over(a, file, why);
        out.how = Start::NotHandedOver;
        return out;
    }
    out.how = Start::NotFound;
    if (program.empty()) return out;
    os::Result<os::Process> p = os::start(program, ombrel_fields(a, true));
    // A program that is there but fails to start is reported as NotFound as well.
    if (!p.ok()) return out;
    out.process = std::move(p.value);
    out.how = Start::Started;
    return out;
}

}  // namespace

// FALSE means only that the hand-over file could not be written. A job not asked for, or a
// companion not found, still gives TRUE.
bool OMBRELMAIN(rt::Args a) {
    Start s = start_companion(a, true);
    if (s.how == Start::Started) s.process.detach();
    return s.how != Start::NotHandedOver;
}

exchange_online::CompanionWait OMBRELMAIN_WAIT(rt::Args a, long wait_ms) {
    using exchange_online::CompanionWait;
    // The caller says how the wait ended, this too.
    Start s = start_companion(a, false);
    if (s.how == Start::NotAsked) return CompanionWait::NotAsked;
    if (s.how == Start::NotHandedOver) return CompanionWait::NotHandedOver;
    if (s.how == Start::NotFound) return CompanionWait::NotFound;
    os::Process* p = &s.process;
    CompanionWait how = CompanionWait::TimedOut;
    const auto start = std::chrono::steady_clock::now();
    util::ui().run_progress(GOMAINWINDOW, "Ombrel", true, [&](util::Progress& progress) {
        for (;;) {
            // Asked before the time is checked, so a companion that ended just at the limit counts
            // as Finished or Failed, not as timed out.
            if (std::optional<int> status = p->try_wait()) {
                how = *status == 0 ? CompanionWait::Finished : CompanionWait::Failed;
                return;
            }
            const long waited = static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                    .count());
            // Leaves how at TimedOut. The limit is met in steps of about 50 ms: with wait_ms 120
            // the checks fall near 0, 50, 100 and 150, and the last one ends the wait.
            if (waited >= wait_ms) return;
            progress.update(waited, wait_ms, "Waiting for the Ombrel download ...", false);
            if (!progress.ok()) {
                how = CompanionWait::Stopped;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // A companion still at work is left to finish on its own.
    if (how != CompanionWait::Finished && how != CompanionWait::Failed) p->detach();
    return how;
}

// Asks for a registration only while the service is on, connected and without a code yet; the
// answer is TRUE whether or not a job was sent.
bool REGISTEREDXHUB() {
    const Value code = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OBRIXCODE());
    if (global_flag(names::GLOBALCONSTCLASS::Msg::OMBRELFLAG()) &&
        global_flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()) &&
        rt::alltrim(rt::string_or_empty(code)).empty())
        service_job("MRWLREGISTRATION", false);
    return true;
}

void add_ombrel_commands() {
    rt::register_function("REGISTEREDXHUB", [](rt::Args) { return Value(REGISTEREDXHUB()); });
    auto& main_window = const_cast<rt::Class&>(MAINWINDOW::static_class());
    main_window.add_method(names::transfer::msg::OMBRELMAIN(), [](rt::Object&, rt::Args a) {
        // The result's type depends on place 8: a positive number waits that many milliseconds and
        // gives the CompanionWait value as a number, anything else gives a logical at once.
        if (a[8].is_number() && a[8].number_value() > 0)
            return Value(static_cast<int>(OMBRELMAIN_WAIT(a, static_cast<long>(a[8].number_value()))));
        return Value(OMBRELMAIN(a));
    });
    struct Command {
        rt::NameConstant name;  // the main window's command
        const char* job;
        bool force;
    };
    // Command and job names may differ: UPLOADISTOCK runs the job OBRIXREGISTRATION.
    // DOWNLOADVRQINVOICE alone is not forced, so it needs both flags on.
    static const Command commands[] = {{&names::app::command::OMBRELREGISTRATION, "OMBRELREGISTRATION", true},
                                       {&names::app::command::DOWNLOADVRQINVOICE, "DOWNLOADVRQINVOICE", false},
                                       {&names::app::command::VRQTRANSFERFILES, "VRQTRANSFERFILES", true},
                                       {&names::app::command::VRQPARAMETERS, "VRQPARAMETERS", true},
                                       {&names::app::command::UPLOADRURALISTOCK, "OBRIXREGISTRATIONRURAL", true},
                                       {&names::app::command::UPLOADISTOCK, "OBRIXREGISTRATION", true}};
    for (const Command& c : commands)
        main_window.add_method(c.name(), [c](rt::Object&, rt::Args) {
            // The job's result is dropped; the command answers TRUE even when nothing was started.
            service_job(c.job, c.force);
            return Value(true);
        });
}

}  // namespace app
