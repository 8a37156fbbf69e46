// The account and tax consolidation's window and its run: the parameter
// rows, the branches' list, the log window, and OK at a branch (each ticked
// branch's summary files written in its own folder) and at the head office
// (the branches' files gathered and mapped).
#include "core/appfolder.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/maintrun.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "exchange/consolidation/sums.h"
#include "exchange/windows/appconsole.h"
#include "exchange/windows/appconsole.names.h"
#include "exchange/windows/conslog.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.control.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.cls.h"
#include "reports/tbwinreport.names.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/kit/byname.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

namespace exchange_windows {

namespace appconsole_run {

constexpr const char* kRunParams = "WCONS.REP";

rt::Array run_list(const Value& v) { return v.is_array() ? v.array_value() : rt::Array(); }

// The branch code of a LOCDIR prefix: its last two characters.
std::string run_code(const Value& prefix) {
    const std::string p = rt::alltrim(rt::string_or_text(prefix));
    return p.size() > 2 ? p.substr(p.size() - 2) : p;
}

// The root of a folder: cut after the first backslash that follows its
// first three characters ("C:\A\B\" gives "C:\A\"); "" when there is none.
std::string run_root(const std::string& folder) {
    if (folder.size() <= 3) return "";
    const size_t at = folder.find('\\', 3);
    return at == std::string::npos ? std::string() : folder.substr(0, at + 1);
}

std::string run_joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\r\n" + l;
    return out;
}

DBFSERVER* run_table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

}  // namespace appconsole_run

namespace ar = appconsole_run;

Value APPCONSOLE::SHOW(rt::Args a) {
    rt::Ref<APPCONSOLE> keep(this);
    using core::ParamKind;
    const Value self(this);
    LHOFLAG = rt::is_true(a[1]);
    core::add_param_rows(self, {{.row = 1,
                                 .col = 2,
                                 .caption = Value("Generate Account Details"),
                                 .caption_width = 20,
                                 .field = names::exchange_windows::APPCONSOLE::Msg::GENACCOUNT(),
                                 .field_width = 1,
                                 .value = Value(GENACCOUNT),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Generate Account Detail")},
                                {.row = 2,
                                 .col = 2,
                                 .caption = Value("Generate Tax Details"),
                                 .caption_width = 20,
                                 .field = names::exchange_windows::APPCONSOLE::Msg::GENTAX(),
                                 .field_width = 1,
                                 .value = Value(GENTAX),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Generate Tax Details")},
                                {.row = 3,
                                 .col = 5,
                                 .caption = Value("Location List..."),
                                 .caption_width = 12,
                                 .field = names::exchange_windows::APPCONSOLE::Msg::PBLOCATIONLIST(),
                                 .field_width = 0,
                                 .kind = ParamKind::PushButton,
                                 .help = Value("Report Parameters, Location List")},
                                {.row = 4,
                                 .col = 2,
                                 .caption = Value("Press Ok To Create Files For Consolidation"),
                                 .caption_width = 35,
                                 .field = names::exchange_windows::control::CONSOLIDATION(),
                                 .field_width = 0,
                                 .kind = ParamKind::Text,
                                 .help = Value("Report Parameters")}});
    DRAWPARAM({Value("Create Files ")});
    return ui::PARAMETERDATAWINDOW::SHOW(a);
}

bool APPCONSOLE::PBLOCATIONLIST() {
    rt::Ref<APPCONSOLE> keep(this);
    rt::Array texts = ar::run_list(LOCARRAY), rows = ar::run_list(LOCRNGARRAY);
    if (texts.size() == 0 || rows.size() == 0 || texts.size() != rows.size()) {
        texts = rt::Array();
        rows = rt::Array();
        if (core::TableOf<LOCDIR>* loc = ar::run_table(OLOCDIR); loc && loc->used()) {
            for (loc->go_top(); !loc->eof(); loc->skip(1)) {
                const std::string code = ar::run_code(loc->get(names::LOCDIR::Fld::PREFIX()));
                const Value branch = loc->get(names::LOCDIR::Fld::BRANCH());
                texts.add(Value(rt::Array{Value(code + " " + rt::string_or_text(branch))}));
                rows.add(Value(rt::Array{Value(code), Value(true), branch}));
            }
        }
        LOCARRAY = Value(texts);
        LOCRNGARRAY = Value(rows);
    }
    util::ui().select_rows_at(Value(this), texts, rows, " Location ", gui::make_point({0, 0}), 12, 30);
    return true;
}

bool APPCONSOLE::PBTIMESTATUS() {
    Value log(rt::create(names::exchange_windows::cls::CONSLOGWIN(), {GOMAINWINDOW, Value(), Value(), OCONSARRSERVER}));
    rt::send(log, gui::msg::SHOW());
    return true;
}

bool APPCONSOLE::SHOWUPDATEWINDOW() {
    Value w(rt::create(
        names::exchange_windows::cls::UPDATECODE(),
        {GOMAINWINDOW, Value(), Value(), Value(rt::Array{ACARRAY, TXARRAY, Value(GENACCOUNT), Value(GENTAX)})}));
    rt::send(w, gui::msg::SHOW());
    return true;
}

std::string APPCONSOLE::UPDATETABLES() {
    std::string out;
    if (GENACCOUNT) out += consolidation::UPDATEACSUM(run_log_);
    if (GENTAX) {
        const std::string t = consolidation::UPDATETXSUM(run_log_);
        out += (out.empty() || t.empty() ? "" : "\r\n") + t;
    }
    return out;
}

Value APPCONSOLE::PUSHOKBUTTON(rt::Args) {
    rt::Ref<APPCONSOLE> keep(this);
    auto ticked_box = [this](const rt::Symbol& field) {
        const Value c = control_named(Value(field));
        return c.is_object() && rt::is_true(rt::access(c, gui::msg::VALUE()));
    };
    GENACCOUNT = ticked_box(names::exchange_windows::APPCONSOLE::Msg::GENACCOUNT());
    GENTAX = ticked_box(names::exchange_windows::APPCONSOLE::Msg::GENTAX());
    if (LHOFLAG)
        run_head_office();
    else
        run_branches();
    SAVEPARAMSUSER(Value(ar::kRunParams), {Value(GENACCOUNT), Value(GENTAX)});
    if (alive()) DESTROY({});
    return Value(true);
}

void APPCONSOLE::run_head_office() try {
    if (!GENACCOUNT && !GENTAX) {
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "Neither the account nor the tax details were ticked: nothing was consolidated.");
        return;
    }
    // The whole gathering, and the rewrite to the head office's codes when
    // nothing is left unmapped, is one unit under the company's maintenance
    // lock: a second station is refused while it runs, and a stop anywhere
    // (a kill, a full disk) leaves the earlier consolidation as it was.
    core::MaintenanceRun run("Consolidation");
    if (!run.ready("The consolidation did not run")) return;
    run_log_ = &run.log();
    struct Done {
        core::UndoLog*& log;
        ~Done() { log = nullptr; }
    } done{run_log_};
    const std::string kept = "\r\nNothing was changed: ACSUM and TXSUM hold the earlier consolidation.";
    std::vector<std::string> problems;
    bool broken = false;
    if (GENACCOUNT && !EXPORTHOACCOUNT()) {
        problems.push_back(problem());
        broken = this->broken();
    }
    if (!broken && GENTAX && !EXPORTHOVATDTL()) {
        problems.push_back(problem());
        broken = this->broken();
    }
    if (broken) {
        util::ui().error_box(GOMAINWINDOW, "The consolidation did not go through:" + ar::run_joined(problems) + kept);
        return;
    }
    if (!problems.empty()) {
        // The branches whose files are missing added nothing; the others
        // are gathered with their own codes.
        run.log().commit();
        run_log_ = nullptr;
        pack_sums();
        util::ui().error_box(GOMAINWINDOW, "The consolidation did not go through:" + ar::run_joined(problems));
        return;
    }
    if (ar::run_list(ACARRAY).size() == 0 && ar::run_list(TXARRAY).size() == 0) {
        if (const std::string p = UPDATETABLES(); !p.empty()) {
            util::ui().error_box(GOMAINWINDOW, "The consolidation did not go through:\r\n" + p + kept);
            return;
        }
        // Every row written, the unit not yet marked whole.
        rt::fault_step("consolidated");
        run.log().commit();
        run_log_ = nullptr;
        pack_sums();
        util::ui().info_box(GOMAINWINDOW, "Information", "Consolidation Completed");
        return;
    }
    run.log().commit();
    run_log_ = nullptr;
    pack_sums();
    // Codes still unmapped: the mapping and the last update are done there.
    SHOWUPDATEWINDOW();
} catch (const core::LogRefused&) {
    util::ui().error_box(GOMAINWINDOW,
                         "The consolidation did not go through: a write failed (the disk may be full)."
                         "\r\nNothing was changed: ACSUM and TXSUM hold the earlier consolidation.");
}

void APPCONSOLE::run_branches() {
    if (!util::ui().yes_no_box(GOMAINWINDOW, "Information",
                               "Please Run Balance Validation in All Companies,Before Use This Option\r\nDo You Want "
                               "To Continue ",
                               true))
        return;
    if (!GENACCOUNT && !GENTAX) {
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "Neither the account nor the tax details were ticked: nothing was written.");
        return;
    }
    PBMONTHLIST();
    PBTIMESTATUS();
    auto* log = OCONSARRSERVER.is_object() ? dynamic_cast<CONSSERVER*>(OCONSARRSERVER.object_value()) : nullptr;
    core::TableOf<LOCDIR>* loc = ar::run_table(OLOCDIR);
    const std::string home = rt::settings().default_dir;
    const std::string root = ar::run_root(home);
    // The company's folder is the default again whatever a branch's step did.
    struct Home {
        std::string folder;
        ~Home() { rt::settings().default_dir = folder; }
    } back_home{home};
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::vector<std::string> failed;
    int ticked_branches = 0;
    if (loc && loc->used() && log) {
        for (loc->go_top(); !loc->eof(); loc->skip(1)) {
            const Value prefix = loc->get(names::LOCDIR::Fld::PREFIX());
            const std::string code = ar::run_code(prefix);
            if (!ticked(code)) continue;
            ++ticked_branches;
            const std::string datadir = rt::alltrim(rt::string_or_text(loc->get(names::LOCDIR::Fld::DATADIR())));
            std::string folder = rt::alltrim(root + datadir);
            if (app.is_object()) folder = core::add_exec_path(app, folder);
            if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
            if (folder.empty() || !os::is_dir(folder)) {
                failed.push_back("Branch " + code + ": its data folder " + folder + " is not there");
                continue;
            }
            rt::settings().default_dir = folder;
            const Value args[] = {prefix, Value(root + datadir), Value(code)};
            if (GENACCOUNT) {
                LoggedStep step(*log, "Account Consolidation of Branch: " + code);
                const bool ok = EXPORTACCOUNT(rt::Args(args, 3));
                step.done();
                if (!ok) failed.push_back("Branch " + code + ": " + problem());
            }
            if (GENTAX) {
                bool built = true;
                {
                    LoggedStep step(*log, "Generating Vat Tables of Branch: " + code);
                    util::ui().status_text("Consolidating Tax Types For Branch: " + code + " Please Wait......");
                    for (const Value& m : ar::run_list(MNTHRNGARRAY)) {
                        const rt::Array month = m.array_value();
                        if (!rt::is_true(month.get(2))) continue;
                        Value report(rt::create(names::reports::cls::TBWINFMTREPORT(), {GOMAINWINDOW}));
                        built = rt::is_true(rt::send(report, names::TBWINREPORT::Msg::TRNDATATOVATHDR(),
                                                     {month.get(3), month.get(4), Value(true), Value(true), Value(true),
                                                      Value(true), Value(true), Value(true)})) &&
                                built;
                    }
                    step.done();
                }
                if (!built) {
                    failed.push_back("Branch " + code + ": its VAT work data could not be built");
                } else {
                    LoggedStep step(*log, "Appending Tax Tables of Branch: " + code);
                    const bool ok = EXPORTVATDTL(rt::Args(args, 3));
                    step.done();
                    if (!ok) failed.push_back("Branch " + code + ": " + problem());
                }
            }
            rt::settings().default_dir = home;
            gui::pump_events();
        }
    }
    if (loc) tables::close_table(rt::Ref<DBFSERVER>(loc));
    OLOCDIR = Value();
    rt::settings().default_dir = home;
    if (!failed.empty())
        util::ui().error_box(GOMAINWINDOW, "Not every branch's summary files were written:" + ar::run_joined(failed));
    else if (ticked_branches == 0)
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "No branch is ticked in the Location List: nothing was written.");
    else
        util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
}

}  // namespace exchange_windows
