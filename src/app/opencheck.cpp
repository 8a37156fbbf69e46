// The checks that run each time a company of either edition is opened: the
// data brought up to what the running program expects before the user
// works in it. Steps that belong to other areas (data checks, default
// data, conversions, mail, the online service) are reached by name and
// skipped while the program has no such routine.
#include "app/opencheck.h"

#include <optional>
#include <string>
#include <vector>

#include "admin/closing/yearclosing.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/names.fn.h"
#include "admin/corruption/names.msg.h"
#include "admin/names.cls.h"
#include "admin/names.fn.h"
#include "admin/pcompany.names.h"
#include "admin/windows/names.msg.h"
#include "app/mainwindow.names.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "app/names.fn.h"
#include "app/names.msg.h"
#include "app/notify.h"
#include "app/tempclass.h"
#include "app/verinfo.h"
#include "app/verinfo.names.h"
#include "core/appinfo.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "core/walk.h"
#include "exchange/windows/names.msg.h"
#include "mail/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "seed/names.fn.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/names.fn.h"
#include "settings/pages/names.fn.h"
#include "settings/pages/names.msg.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "settings/version.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/names.fn.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/windows/hestrel.names.h"
#include "ui/picklists/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.setting.h"
#include "util/ui.h"

using rt::Value;

namespace opencheck_parts {

// A file of the company folder (the default folder).
// A file of the company folder named at run time (the constants' file the
// settings name).
bool named_in_company(const std::string& name) { return os::exists(DEFAULTDIR(Value(name), Value(), Value(""))); }

// Takes the file's name as it stands, so a table kept per principal has to be passed with its
// prefix already on it.
bool in_company(const core::CompanyFile& file) { return named_in_company(file.name()); }

// The old tables whose presence calls a conversion at company open.
const std::vector<core::CompanyFile>& old_tables() {
    // Decides whether check_qx_data takes the conversion lock at all. A table that a conversion
    // step there looks for has to stand in this list too: if it were the only old table in the
    // folder and not listed, its step would be passed over.
    static const std::vector<core::CompanyFile> files = {
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GROUP()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_BATCH()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GENMST()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_TAXMST()),
        core::CompanyFiles::C_PerDtl_DBF,
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CUMST()),
        core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_COUNTER()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_SUPMST()),
        core::CompanyFiles::C_PDTYPE_DBF,
        core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDHDR()),
        core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDDTL()),
        core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKHDR()),
        core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKDTL()),
        core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_INVHDR()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_DICMST()),
        core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CSCHMS()),
        core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_RETHDR()),
    };
    return files;
}

// Runs a routine by name. An empty optional means there is no such routine, which a caller can
// tell apart from a routine that ran and answered NIL. The arguments are held by value here, so
// they stay alive for the whole call.
std::optional<Value> call(const rt::Symbol& name, std::vector<Value> args = {}) {
    if (!rt::is_function(name)) return std::nullopt;
    return rt::call_function(name, rt::Args(args.data(), args.size()));
}

// The same for a method of the main window: without a main window object nothing is sent and the
// answer is empty, so the checks can run before or without one.
std::optional<Value> to_main(const rt::Symbol& method, std::vector<Value> args = {}) {
    if (!GOMAINWINDOW.is_object()) return std::nullopt;
    return rt::try_send(GOMAINWINDOW, method, rt::Args(args.data(), args.size()));
}

// A step that could not run counts as not true. That matters for the corruption check, where true
// leads to TBQUIT: a missing routine lets the company open go on.
bool answered_true(const std::optional<Value>& v) { return v && rt::is_true(*v); }

bool multi() { return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()); }

// The application object of the global settings, NIL when there is none.
Value app_object() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID()); }

// The release texts and dates UPDATEVERINFO takes first, NIL without an
// application object.
struct Release {
    // A default Release holds NIL in its four values, which is what the function below returns
    // without an application object.
    Value info, version, released, installed;
};
Release release_of_the_run() {
    const Value app = app_object();
    if (!app.is_object()) return {};
    return {core::release_info(app), core::version(app), core::release_date(app), core::install_date(app)};
}

// The first six digits of a version id as a number.
long long six(const std::string& id) {
    // Short ids are filled with zeros on the right to nine characters before the cut, so the first
    // six line up: "1200" becomes "120000000" and gives 120000. Characters after the sixth do not
    // count, so "120010090" and "120010091" both give 120010 and neither is older than the other.
    // An empty id gives 0.
    std::string t = rt::alltrim(id);
    while (t.size() < 9) t += '0';
    return std::atoll(t.substr(0, 6).c_str());
}

// The newest row of the version table for an edition: its id, or nothing.
std::optional<std::string> last_version(const char* package) {
    // Walks backwards from the bottom row, so the first row whose package flag matches is the
    // latest one in the table's order. Nothing comes back when the table cannot be used or holds
    // no row for the package, and the callers then treat the company as due for a check.
    Value t(core::create_table(::names::app::cls::VERINFO(), {.open = core::Opening::Checked}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    if (!s || !s->used()) return std::nullopt;
    std::optional<std::string> id;
    rt::send(t, dbf::msg::GOBOTTOM());
    // BOF ends the walk when no row matches, and EOF covers an empty table, where going to the
    // bottom finds no row.
    while (!rt::is_true(rt::send(t, dbf::msg::BOF())) && !rt::is_true(rt::send(t, dbf::msg::EOF_()))) {
        if (rt::string_or_empty(s->get(names::VERINFO::Fld::VERPKFLAG())) == package) {
            id = rt::string_or_empty(s->get(names::VERINFO::Fld::VERID()));
            break;
        }
        if (!s->skip(-1)) break;  // a row that cannot be read ends the search (its error was shown)
    }
    s->CLOSE();
    return id;
}

// The id of the running program in upper case, made from its version text, or from an empty text
// when there is no application object. It is compared with the id that last_version finds, after
// both go through six.
std::string running_id() {
    const Value app = app_object();
    return rt::upper(CVERSION2CVERID(app.is_object() ? core::version_text(app) : std::string()));
}

// Sends one job of the online service to the main window, with the key naming the job and last
// marking the final one of a series. The arguments are positional and the flags among them go as
// the texts "TRUE" and "FALSE", except for last, which is a logical.
void omb(const char* key, bool last) {
    to_main(::names::app::command::OMBRELMAIN(),
            {core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()),
             core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()), Value(multi() ? "TRUE" : "FALSE"), Value(key),
             Value("TRUE"), Value(), Value(), Value(last)});
}

// A year closing cut short in or after its commit is settled before
// anything else reads the year: given back, or finished.
void settle_year_closing() {
    // An empty answer means there is nothing to tell the user, so the box appears only after a
    // closing was really settled.
    const std::string said = closing::settle_cut_short_closing();
    if (!said.empty()) util::ui().info_box(GOMAINWINDOW, "Year Closing", said);
}

}  // namespace opencheck_parts

using namespace opencheck_parts;

namespace app {

// Compared with the company's station after trimming and upper-casing, so it has to stay in
// capitals.
const char* const kHomeTown = "PUNE";

const std::vector<std::string>& built_in_localities() {
    // 76 names; "KOTHRUD" stands twice.
    static const std::vector<std::string> names{
        "AUNDH",         "BANER",          "BAVDHAN",      "BHOSARI",       "BIBWEWADI",
        "BOPODI",        "BUDHWAR PETH",   "CAMP",         "CHAKAN",        "CHINCHWAD",
        "DAPODI",        "DECCAN",         "DHANKAWADI",   "DHAYARI",       "ERANDWANE",
        "FATIMA NAGAR",  "GHORPADI",       "GULTEKDI",     "HADAPSAR",      "HINJEWADI",
        "KALYANI NAGAR", "KARVE NAGAR",    "KATRAJ",       "KHADAKI",       "KHARADI",
        "KONDHWA",       "KOREGAON PARK",  "KOTHRUD",      "LOHEGAON",      "MAGARPATTA",
        "MANJARI",       "MARKET YARD",    "MODEL COLONY", "MUNDHWA",       "NANA PETH",
        "NARHE",         "NIGDI",          "PASHAN",       "PARVATI",       "PIMPLE SAUDAGAR",
        "PIMPRI",        "PRABHAT ROAD",   "RASTA PETH",   "RAVIWAR PETH",  "SADASHIV PETH",
        "SAHAKAR NAGAR", "SALISBURY PARK", "SANGVI",       "SHANIWAR PETH", "SHIVAJI NAGAR",
        "SINHGAD ROAD",  "SOMWAR PETH",    "SUS",          "SWARGATE",      "TALEGAON",
        "THERGAON",      "TINGRE NAGAR",   "UNDRI",        "VADGAON",       "VIMAN NAGAR",
        "VISHRANTWADI",  "WAGHOLI",        "WAKAD",        "WANOWRIE",      "WARJE",
        "YERAWADA",      "AKURDI",         "ALANDI",       "AMBEGAON",      "BALEWADI",
        "BHUGAON",       "DEHU ROAD",      "KOTHRUD",      "LONAVALA",      "MOSHI",
        "RAVET"};
    return names;
}

// Brings the width settings for batch numbers into line with the BHNO column of the BATCH table.
// With a global width of 10, a system width of 10 and a column of 15, both settings become 15.
// With both settings at 15 and a column of 10, the settings stay and just the two messages at the
// end go out. When the column equals the global width nothing is changed. The answer is true in
// all cases, so it says nothing about the outcome.
bool CHECKBHWIDTH() {
    Value t(rt::create(::names::tables_common::cls::BATCH()));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return true;
    Value st = rt::send(t, dbf::msg::DBSTRUCT());
    // Some answers to DBSTRUCT are not an array; the server's own GETDBSTRUCT is asked then. If
    // that gives no array either, no width is found and the routine ends as if the widths agreed.
    if (!st.is_array()) st = rt::send(t, names::DBFSERVER::Msg::GETDBSTRUCT());
    const double global =
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(0)).number_value();
    // Stays empty unless the column differs from the global width, so an empty value stands both
    // for equal widths and for a table without that column.
    std::optional<int32_t> width;
    if (st.is_array())
        for (const Value& row : st.array_value()) {
            if (!row.is_array()) continue;
            const rt::Array& r = row.array_value();
            // In a structure row element 1 is the field's name and element 3 its length. The name
            // is trimmed and upper-cased, so its spelling in the table does not matter.
            if (rt::upper(rt::alltrim(rt::string_or_name(r.get(1)))) == "BHNO" && r.get(3).number_value() != global) {
                width = static_cast<int32_t>(r.get(3).number_value());
                break;
            }
        }
    if (!width) {
        rt::send(t, dbf::msg::CLOSE());
        return true;
    }
    // The settings are only ever widened here. Narrowing them to a smaller column is left alone,
    // though the column still differs and the messages below are sent.
    if (core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHNOWIDTH(), Value(0)).number_value() < *width) {
        // The new width is assigned between RESKNCONST and SAVEKNCONST, and the global one
        // likewise between RESFASTCONST and SAVEFASTCONST. Keep each assignment inside its pair:
        // set before the first call it could be overwritten, set after the second it would miss
        // the save.
        RESKNCONST();
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHNOWIDTH(), Value(*width));
        SAVEKNCONST();
        to_main(gui::msg::STATUSMESSAGE(), {Value("Updating Batch Width Please Wait.....")});
        call(::names::app::fn::RESFASTCONST());
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(*width));
        call(::names::app::fn::SAVEFASTCONST());
    }
    // The table is closed before the main window is asked to check the tables and make the
    // indexes, so this routine does not hold BATCH open while they work.
    rt::send(t, dbf::msg::CLOSE());
    to_main(names::MAINWINDOW::Msg::CHECKDBFFORVARIFY());
    to_main(names::MAINWINDOW::Msg::CREATENTX(), {Value(true), Value(false)});
    return true;
}

// Fills the locality table with the built-in names, and just when it has no rows at all: a list
// the user has started is not topped up. The table is opened in the LOC_NM order because the SEEK
// below needs an index on the name.
bool ADDLOCALITYINMASTER() {
    Value t(core::create_table(::names::tables_accounts::cls::LOCALITY(), {.order = names::LOCALITY::Tag::LOC_NM()}));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return true;
    if (rt::send(t, dbf::msg::RECCOUNT()).number_value() == 0) {
        for (const std::string& name : built_in_localities()) {
            // The names are written one by one, so the seek also sees those added by this loop.
            // The second "KOTHRUD" finds the first and is passed over, which gives 75 rows from 76
            // names when every append succeeds.
            if (rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(rt::upper(name))}))) continue;
            // A row that cannot be appended costs that one name; the loop goes on with the next.
            // Each row is committed and unlocked before the next append.
            if (!rt::is_true(rt::send(t, dbf::msg::APPEND()))) continue;
            rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::LOCALITY::Fld::LOCNAME()), Value(rt::upper(name))});
            rt::send(t, names::DBFSERVER::Msg::COMMITANDUNLOCK());
        }
    }
    rt::send(t, dbf::msg::CLOSE());
    return true;
}

bool INSERTWISHESINTOMRWLMAIL() { return true; }

std::string history_message() {
    static const char* const lines[] = {"For number of days",
                                        "",
                                        "Please Enter Number Of Days to update data in history ,",
                                        "When you Select Daily Posting, your data will be update ",
                                        "from (The Posting Date - Number Of Days) in history. ",
                                        "Like Posting Date is 10/07/2008 and No. Of Days is 3 ,",
                                        "it will Update till  07/07/2008 in history ",
                                        "Remember Daily Posting,Sales,Sales Return ",
                                        "are lock upto dated 07/07/2008 and you will also  ",
                                        "not Change No. of Days After Selection.",
                                        "",
                                        "______________________________",
                                        "For Company Selection",
                                        "",
                                        "Select Company Information Year Wise Sequentially to Update History"};
    std::string out;
    // The last sentence is added after the loop, so the text shown in the box does not end with a
    // line break.
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out + "Like First Year 2005-2006 ,Second Year 2006-2007 Etc.";
}

// Runs the first edition's checks at company open. The order carries the meaning: a cut-short
// closing is settled, settings are copied to the global object, the stored version is compared,
// missing tables are made, the shared tables are reopened, and then the steps that read or fill
// tables follow. The large middle part runs only when the company's constants file exists; the
// expiry-lock period, the panel and the online jobs come after it in either case. The answer is
// true throughout.
bool check_kn_data(const Value& mail_queued) {
    settle_year_closing();
    // The global flag is only switched on here. When the company's own flag is off, a value set
    // earlier stays.
    if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::REPORTSONLY()))
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::REPORTSONLY(), Value(true));
    // Ten settings have the same name in both objects, so one symbol serves to read and to write.
    // The batch width is not among them, because CHECKBHWIDTH compares the two objects' values.
    for (rt::Symbol s : {::names::util::setting::SALESINBOX(), ::names::util::setting::PURCHINBOX(),
                         names::GLOBALCONSTCLASS::Msg::STQTYWIDTH(), names::GLOBALCONSTCLASS::Msg::PDBOXWIDTH(),
                         names::GLOBALCONSTCLASS::Msg::DISCWIDTH(), names::GLOBALCONSTCLASS::Msg::DISCTYPE(),
                         names::GLOBALCONSTCLASS::Msg::EDTDISCTYPE(), names::GLOBALCONSTCLASS::Msg::INVREMWIDTH(),
                         names::GLOBALCONSTCLASS::Msg::CARGOWIDTH(), names::GLOBALCONSTCLASS::Msg::STRATEWIDTH()})
        rt::assign(GOGLOBALCONST, s, core::setting(GOSYSCONST, s));
    const bool transfer = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER());
    const bool cnf = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG());
    // With several principals this is the current one's code; a single-principal company uses "1",
    // the same value its series are appended under further down.
    const Value principal = multi() ? core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : Value("1");
    // Anything but a logical counts as false, so a caller may leave the argument NIL.
    Value queued = mail_queued.is_logical() ? mail_queued : Value(false);
    std::string constants =
        rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())));
    // The name comes from the settings and can be empty, which is tested first so that the folder
    // is not asked for a file without a name.
    if (!constants.empty() && named_in_company(constants)) {
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ISKNRUNNING(), Value(true));
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::LOCKINVOICE(), Value(true));
        if (cnf) {
            to_main(::names::app::command::DEFINECNFCONST());
            rt::try_send(rt::access(GOMAINWINDOW, gui::msg::MENU()),
                         ::names::transfer::HESTRELMAINMENU::Msg::SYSTEMCONTROL());
        }
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURPRINCIPLE(), principal);
        // Tables kept per principal carry this prefix in their file name. PRODUCT, HISTORY and
        // LOCKDTL are looked for with it below; ACCOUNT and BATCH are shared and are looked for
        // without it.
        const std::string prefix = GETPCODE(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
        // The series lists of every principal.
        if (multi()) {
            if (in_company(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY()))) {
                Value t(core::create_table(::names::admin::cls::PCOMPANY(),
                                           {.readonly = true, .order = names::PCOMPANY::Tag::PC_CD()}));
                // The result of each move is kept, since a move that fails need not bring EOF:
                // testing EOF alone could then loop for ever on the same row.
                bool moved = rt::is_true(rt::send(t, dbf::msg::GOTOP()));
                while (moved && !rt::is_true(rt::send(t, dbf::msg::EOF_()))) {
                    append_series(rt::string_or_empty(
                        rt::send(t, dbf::msg::FIELDGET(), {Value(::names::PCOMPANY::Fld::PCCODE())})));
                    moved = rt::is_true(rt::send(t, dbf::msg::SKIP(), {Value(1)}));
                }
                rt::send(t, dbf::msg::CLOSE());
            }
        } else {
            append_series("1");
        }
        // After an upgrade the data are checked before anything else.
        const bool has_data =
            in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())) ||
            in_company(core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT()).prefixed(prefix));
        // One of the two tables is enough to count as data, while the creation step below runs
        // when one of them is missing. A company with ACCOUNT but without PRODUCT therefore goes
        // through both.
        if (has_data) {
            std::optional<std::string> last = last_version("KN");
            // Due when the version table has no row for this edition, or when the row's first six
            // digits are lower than the running program's. A stored 120010 against a running
            // 130020 is due; equal numbers are not.
            const bool due = !last || six(*last) < six(running_id());
            // The transfer flag is tested before the message is sent, so with it on the check does
            // not run at all. A true answer from the check sends TBQUIT to the main window.
            if (due && !transfer &&
                answered_true(to_main(::names::admin_corruption::msg::CHECKCORRUPTION(), {Value(prefix)})))
                rt::send(GOMAINWINDOW, ::names::core::msg::TBQUIT());
        }
        if (!in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())) ||
            !in_company(core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT()).prefixed(prefix))) {
            to_main(::names::app::msg::CREATEDBF());
            to_main(::names::app::command::CREATEACDATA());
            to_main(::names::app::command::CREATEKNDATA(), {Value(false)});
        }
        // The shared tables are closed and opened again after the step that may just have created
        // them, and before CHECKBHWIDTH and the later steps work with the company's files.
        GLOBALCLOSE();
        GLOBALOPEN();
        if (in_company(core::CompanyFile::dbf(::names::tables_common::cls::BATCH()))) CHECKBHWIDTH();
        if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::HISTORY())) {
            // The history table is looked for on its own, because a company can have ACCOUNT and
            // PRODUCT and still lack it, for instance when the history setting was turned on
            // later. The same three creation messages are sent as above.
            if (!in_company(core::CompanyFile(core::CompanyFiles::HISTORY_dbf).prefixed(prefix))) {
                to_main(::names::app::msg::CREATEDBF());
                to_main(::names::app::command::CREATEACDATA());
                to_main(::names::app::command::CREATEKNDATA(), {Value(false)});
            }
            Value h(rt::create(::names::tables_kn_masters::cls::HISTORY()));
            // Stays 0 when the table cannot be used, so such a table is treated like an empty one:
            // with LYHISTORY on, the user gets the explanation and then the history window.
            double count = 0;
            if (rt::is_true(rt::send(h, dbf::msg::USED()))) {
                count = rt::send(h, dbf::msg::RECCOUNT()).number_value();
                rt::send(h, dbf::msg::CLOSE());
            }
            if (count == 0 && core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::LYHISTORY())) {
                util::ui().info_box(GOMAINWINDOW, "Information", history_message());
                to_main(::names::app::command::HISTORYWINDOW());
            }
        }
        // Stays false when the transfer flag is on, since UPDATEVERINFO is not sent then. The two
        // steps for a new version below are left out with it.
        bool new_version = false;
        if (!transfer) {
            // The log check is left out for a company with CNFFLAG on and YOMFLAG off; the other
            // three combinations get it.
            if (!cnf || core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG()))
                to_main(::names::admin_windows::msg::CHECKLOGTBL(), {Value(1500), Value("SYSTEM->FACILITY->VIEWLOG")});
            const Release r = release_of_the_run();
            const core::CompanyFile products = core::CompanyFile(core::CompanyFiles::Product_DBF).prefixed(prefix);
            // Sent after last_version was read above, so that comparison works on the version
            // table as it was before this message. The answer tells the next two steps whether
            // this is the first open under a new version.
            new_version = answered_true(
                to_main(names::MAINWINDOW::Msg::UPDATEVERINFO(),
                        {r.info, r.version, r.released, Value(), Value(DEFAULTDIR(products, Value(), Value("DBF"))),
                         principal, Value("KN"), r.installed}));
        }
        // The localities belong to one town, so they are offered just to a company whose station
        // is that town, and ADDLOCALITYINMASTER itself still requires an empty table.
        if (new_version && rt::upper(rt::alltrim(rt::string_or_empty(
                               core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::STATION())))) == kHomeTown)
            ADDLOCALITYINMASTER();
        if (new_version && core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::ZUDFLAG()))
            to_main(::names::app::command::CONVZUDFROMDOSTOWIN());
        const bool mail = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENABLEMAIL());
        if (in_company(core::CompanyFile::dbf(::names::mail::cls::MRWLMAIL())) && mail &&
            in_company(core::CompanyFile::cdx(::names::mail::cls::MAILSCH())))
            INSERTWISHESINTOMRWLMAIL();
        // The steps from here on ask for the index file along with the table: a table without its
        // index is passed over instead of being opened.
        if (in_company(core::CompanyFile::dbf(::names::mail::cls::MAILSCH())) && mail &&
            in_company(core::CompanyFile::cdx(::names::mail::cls::MAILSCH()))) {
            // The flag goes in as the caller gave it and is replaced by the routine's answer; it
            // keeps its value when there is no such routine.
            if (auto r = call(::names::app::fn::INSERTREPORTSINTOMRWLMAIL(), {queued})) queued = Value(rt::is_true(*r));
        }
        if (in_company(core::CompanyFile::dbf(::names::tables_kn_masters::cls::LOCKDTL()).prefixed(prefix)) &&
            in_company(core::CompanyFile::cdx(::names::tables_kn_masters::cls::LOCKDTL()).prefixed(prefix)) &&
            in_company(core::CompanyFile::dbf(::names::tables_common::cls::CATMST())) &&
            in_company(core::CompanyFile::cdx(::names::tables_common::cls::CATMST())))
            call(::names::admin_company_setup::fn::CREATEPDCATAGORY());
        if (in_company(core::CompanyFile::dbf(::names::tables_common::cls::IMCSVHDR())) &&
            in_company(core::CompanyFile::cdx(::names::tables_common::cls::IMCSVHDR())))
            call(::names::admin_company_setup::fn::CREATEMRWLFORMAT());
        call(::names::seed::fn::UPDATESERIESLOCATION());
        call(::names::settings_pages::fn::UPDATEQUERYDATA());
        call(::names::settings::fn::RESKNREPCONST());
    }
    // The expiry-lock period: up to 12 is months, kept as days from now on.
    Value months = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LOCKEXMONTH());
    // A period of 3 becomes 90. At the next open 90 is above 12 and is left alone, so the
    // conversion cannot be applied twice: even 1 month gives 30. A period of 0 stays 0 and is
    // simply saved again. The limit of 12 is what tells months from days, so a lock of 12 days or
    // fewer cannot be stored as days.
    if (months.is_number() && months.number_value() <= 12) {
        RESKNCONST();
        // Read again after RESKNCONST, so the product is built on the value as it stands after
        // that call and not on the one tested above.
        Value m = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::LOCKEXMONTH());
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::LOCKEXMONTH(),
                   Value(static_cast<int32_t>(m.number_value() * 30)));
        SAVEKNCONST();
    }
    // From here on the steps do not depend on the constants file.
    to_main(::names::app::msg::CREATEWHATSNEW());
    if (in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::GLLINK())) &&
        in_company(core::CompanyFile::cdx(::names::tables_accounts::cls::GLLINK())))
        call(::names::app::fn::GLLINKUPD(), {Value(true)});
    // The panel is not shown to a company with CNFFLAG on or with the menu window hidden. The
    // class is asked for by name first, because creating it without that test would fail where it
    // does not exist.
    if (!cnf && !core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::HIDEMENUWINDOW()) &&
        rt::is_class(::names::ui_picklists::cls::MAINOPTIONWINDOW())) {
        rt::Ref<rt::Object> panel = rt::create(::names::ui_picklists::cls::MAINOPTIONWINDOW(), {GOMAINWINDOW});
        rt::send(*panel, gui::msg::SHOW());
    }
    // Called with an empty list, so no rows are handed over here; check_qx_data passes rows in the
    // same layout after its invoice conversion.
    UPDATEKNSYSPARAMETERS(rt::Array());
    call(::names::settings::fn::UPDATEREPPARAMETERS(), {Value(rt::Array())});
    // The three flags must all be on, so ordinary users are not shown the window.
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SHOWOPBALDIFF()))
        to_main(::names::app::command::OPBALDIFFWIN());
    DELURENTRIES();
    call(::names::app::fn::SETOBRIXEMAILPARAMETERS(), {Value(false), Value("KN")});
    GETNEAREXP(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXPLIMIT()), Value(false));
    // These three jobs need an active connection and go out in this order with last off.
    // GENSALESSTOCK depends on a flag of its own and follows them with last on, so it has to stay
    // behind the loop.
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        for (const char* key : {"AUTODOWNLOADVRQ", "UPLOADVRQDATA", "AUTOUPLOADOBRIX"}) omb(key, false);
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OMBRELFLAG())) omb("GENSALESSTOCK", true);
    return true;
}

// Runs the second edition's checks at company open. Version test, table creation and version
// record come first and need a constants file; the menu, the one-time link update and the
// conversion of old tables follow. The local flags carry decisions forward: before_1219 and
// before_1327 from the stored version, tested to the corruption check near the end, loaded to the
// choice of file for UPDATEVERINFO, converted to CONVERTFORMAT. The answer is true throughout.
bool check_qx_data() {
    settle_year_closing();
    // A list of series in which each entry ends with a backslash. UPDATELINKSR searches it for a
    // series followed by that backslash, so the last entry needs its own as well. The list is set
    // here, ahead of that call.
    static const char* const kSeries = "rS\\rR\\rP\\rT\\rI\\ro\\rM\\";
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANSERIES(), Value(kSeries));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STRATEWIDTH(),
               core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::STRATEWIDTH()));
    const bool vat = core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT());
    // The two version flags stay false when the version is not looked up, so the steps that hang
    // on them are then not run on account of age.
    bool before_1219 = false, before_1327 = false, tested = false, loaded = false, converted = false;
    std::string constants =
        rt::alltrim(rt::string_or_empty(core::setting(GOQXCONST, names::QXCONSTCLASS::Msg::CONSTDBF())));
    // The data-transfer edition restores a company's constants into the
    // first edition's file for either package, so a company it makes for
    // the second edition never gets the second edition's file: that one
    // stands in for it, and the company gets its tables at its first open
    // as a first-edition company does.
    if ((constants.empty() || !named_in_company(constants)) &&
        core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER()))
        constants = rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())));
    if (!constants.empty() && named_in_company(constants)) {
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ISQXRUNNING(), Value(true));
        // With this flag on, SYSADMIN is turned off and BRASKASQZ on at each open, whatever was
        // stored; BRASKVATPARAMS follows once the menu is in place.
        if (vat) {
            rt::assign(GOQXCONST, names::QXCONSTCLASS::Msg::SYSADMIN(), Value(false));
            rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BRASKASQZ(), Value(true));
        }
        // The early check is for companies that have data but no old product table. While that
        // table is still there, tested stays false and the corruption check waits until the
        // conversions are over.
        if (!in_company(core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST())) &&
            (in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())) ||
             in_company(core::CompanyFiles::Product_DBF))) {
            std::optional<std::string> last = last_version("QX");
            // Without a row for this edition the version counts as 0, which makes both flags true.
            // A stored 12001009 gives false for the first and true for the second; 13002007 gives
            // false for both.
            const long long stored = last ? version_value(*last) : 0;
            before_1219 = stored < 12001009;
            before_1327 = stored < 13002007;
            if ((!last || six(*last) < six(running_id())) &&
                answered_true(to_main(::names::admin_corruption::msg::CHECKCORRUPTION(), {Value("")})))
                rt::send(GOMAINWINDOW, ::names::core::msg::TBQUIT());
            tested = true;
        }
        // The old product table counts as having products, because the conversion further down
        // carries them over. Tables are therefore made when ACCOUNT is missing, or when neither
        // the new nor the old product table is there.
        if (!in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::ACCOUNT())) ||
            (!in_company(core::CompanyFiles::Product_DBF) &&
             !in_company(core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST())))) {
            to_main(::names::app::msg::CREATEDBF());
            to_main(::names::app::command::CREATEACDATA());
            to_main(::names::app::command::CREATEQXDATANEW());
            // The offer is made only to a company whose tables were made a moment ago. The indexes
            // are rebuilt after the unpacking, since the data have come in from outside the
            // program's own writes.
            if (util::ui().yes_no_box(GOMAINWINDOW, "New Company",
                                      "Do You Want To Load 'MASTER DATA' In This Company?")) {
                to_main(::names::app::command::UNZIPMASTERDATA());
                util::ui().info_box(GOMAINWINDOW, "New Company", "It will Run Indexing,It will take time");
                WAITSECONDS(Value(5));
                to_main(names::MAINWINDOW::Msg::CREATENTX(), {Value(true), Value(false)});
                loaded = true;
            }
        }
        if (in_company(core::CompanyFile::dbf(::names::tables_common::cls::BATCH()))) CHECKBHWIDTH();
        GLOBALCLOSE();
        GLOBALOPEN();
        DELURENTRIES();
        const core::CompanyFile pd1 = core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST());
        // Picks the file whose name UPDATEVERINFO receives: C_STOCK after master data were loaded,
        // else the old product table while it is there, else the new one. It is chosen before the
        // conversions, so the old table can still be found.
        const core::CompanyFile fresh =
            loaded            ? core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_STOCK())
            : in_company(pd1) ? pd1
                              : core::CompanyFile(core::CompanyFiles::Product_DBF);
        const Release r = release_of_the_run();
        to_main(names::MAINWINDOW::Msg::UPDATEVERINFO(),
                {r.info, r.version, r.released, Value(), Value(fresh.name()), Value("1"), Value("QX"), r.installed});
        to_main(::names::admin_windows::msg::CHECKLOGTBL(), {Value(2500), Value("Facility->View Log")});
        if (in_company(core::CompanyFile::dbf(::names::tables_common::cls::IMCSVHDR())) &&
            in_company(core::CompanyFile::cdx(::names::tables_common::cls::IMCSVHDR())))
            call(::names::admin_company_setup::fn::CREATEMRWLFORMAT());
        call(::names::seed::fn::UPDATESERIESLOCATION());
        call(::names::settings_pages::fn::UPDATEQUERYDATA());
    }
    Value menu = GETMAINMENU();
    // Both objects are tested, so a run without a menu or without a main window goes on with what
    // it has.
    if (menu.is_object() && GOMAINWINDOW.is_object()) rt::assign(GOMAINWINDOW, gui::msg::MENU(), menu);
    if (vat) to_main(::names::app::command::BRASKVATPARAMS());
    to_main(::names::app::msg::CCREATEWHATSNEW());
    // A one-time update: the flag is cleared and saved after the link and counter steps, so later
    // opens pass over them.
    if (in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::LINK())) &&
        core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::UPDFIRSTTIME())) {
        // Order 0 walks the rows in record order. UPDATELINKSR rewrites LINKEDGLSR, and under an
        // index on that field a changed row could move and be met twice or missed.
        Value link(core::create_table(::names::tables_accounts::cls::LINK(), {.order = Value(0)}));
        if (rt::is_true(rt::send(link, dbf::msg::USED()))) {
            UPDATELINKSR(link);
            rt::send(link, dbf::msg::CLOSE());
        }
        // Asked for on its own, because LINK can exist in a company that has no C_STOCK.
        if (in_company(core::CompanyFiles::C_Stock_Dbf)) UPDATECOUNTERDATE();
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::UPDFIRSTTIME(), Value(false));
        call(::names::app::fn::SAVEQXPARAM());
    }
    if (in_company(core::CompanyFile::dbf(::names::tables_accounts::cls::GLLINK())))
        call(::names::app::fn::GLLINKUPD(), {Value(true)});
    // A user with the code "ACCNT" does not get the panel, even when the menu window is not
    // hidden.
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::HIDEMENUWINDOW()) &&
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()))) !=
            "ACCNT" &&
        rt::is_class(::names::ui_picklists::cls::CMAINOPTIONWINDOW())) {
        rt::Ref<rt::Object> panel = rt::create(::names::ui_picklists::cls::CMAINOPTIONWINDOW(), {GOMAINWINDOW});
        rt::send(*panel, gui::msg::SHOW());
    }
    // The conversions of tables left by older releases, under the company's
    // maintenance lock: a second station opening the company meanwhile
    // waits for this one (or the user stops waiting: the tables are
    // converted at the next open), then finds them converted. Each old
    // table is looked for once the lock is held, and a journal a dead run
    // left is finished or put back first.
    std::optional<company_setup::ConversionLock> conversion_lock;
    // A journal alone is enough to take the lock: a run that died may have left it after its old
    // table was already gone, and it still has to be recovered.
    bool convert = in_company(core::CompanyFiles::CONVJRNL);
    for (const core::CompanyFile& old : old_tables()) convert = convert || in_company(old);
    if (convert) {
        // Recovery runs only while the lock is held, so it cannot undo or finish work that another
        // station is doing at that moment. It comes before the steps below look for their tables,
        // since it may change which ones are there.
        conversion_lock.emplace();
        if (conversion_lock->held()) {
            company_setup::recover_conversions();
        } else {
            // Turning this off passes over the whole conversion part below, while the rest of the
            // company open goes on as usual.
            convert = false;
            util::ui().info_box(GOMAINWINDOW, "Data Conversion",
                                conversion_lock->refusal() +
                                    "\r\nThe tables of the older release stay and are converted at the next open.");
        }
    }
    // One step of the conversion. A table of nullopt marks a step that has no old table of its
    // own, and pause is the wait in seconds used if this step is the first to run.
    struct Conversion {
        std::optional<core::CompanyFile> table;
        rt::Symbol routine;
        int pause;
    };
    // The order is kept by the loop and matters at two places: the step without a table follows
    // the tax conversion, whose run makes it needless, and C_PDTYPE comes last because its run
    // ends with the table check and the new indexes.
    static const Conversion masters[] = {
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GROUP()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWGROUP(), 15},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWPRODUCT(), 15},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_BATCH()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWBATCH(), 15},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GENMST()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWGENMAST(), 0},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_TAXMST()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWTAX(), 15},
        {std::nullopt, ::names::app::fn::UPDATETAXBEFOREDISCOUNT(), 0},
        {core::CompanyFiles::C_PerDtl_DBF, ::names::admin_company_setup::fn::UPDATEDATAINNEWPERFORMA(), 15},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CUMST()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWCUSTOMER(), 10},
        {core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_COUNTER()),
         ::names::admin_company_setup::fn::ADDDATATOCOUNTER(), 10},
        {core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_SUPMST()),
         ::names::admin_company_setup::fn::UPDATEDATAINNEWSUPPLIER(), 10},
        {core::CompanyFiles::C_PDTYPE_DBF, ::names::admin_company_setup::fn::UPDATEDATAINPDCAT(), 10}};
    bool paused = false;
    for (const Conversion& c : masters) {
        if (!convert) break;
        // Reached with before_1219 still on only when the tax conversion just above did not run.
        // Rows brought in by that conversion are left as it wrote them; tax rows that were already
        // in the new table get their flag here.
        if (!c.table) {
            if (before_1219) UPDATETAXBEFOREDISCOUNT();
            continue;
        }
        // A step needs both its table and its routine. With one of them missing it does not count
        // as converted and does not use up the pause.
        if (!in_company(*c.table) || !rt::is_function(c.routine)) continue;
        // The wait happens at most once, before the first step that runs, and takes that step's
        // length: 15 seconds for C_GROUP, none if C_GENMST is the first. In the latter case later
        // steps do not wait either, since the mark is set all the same.
        if (!paused) {
            if (c.pause > 0) WAITSECONDS(Value(c.pause));
            paused = true;
        }
        call(c.routine);
        // Set for having run the step, whatever it answered. The sales and stock conversions below
        // do not set it.
        converted = true;
        if (c.routine == ::names::admin_company_setup::fn::UPDATEDATAINNEWTAX()) before_1219 = false;
        if (c.routine == ::names::admin_company_setup::fn::UPDATEDATAINPDCAT()) {
            to_main(names::MAINWINDOW::Msg::CHECKDBFFORVARIFY());
            to_main(names::MAINWINDOW::Msg::CREATENTX(), {Value(true), Value(false)});
        }
    }
    // Header or detail alone is enough, so a pair of which one table is already gone is still
    // taken up. The packing step below does the same.
    if (convert && (in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDHDR())) ||
                    in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDDTL())))) {
        call(::names::seed::fn::UPDATESERIESLOCATION());
        call(::names::admin_company_setup::fn::UPDATEDATAINKNSALEORDER());
    }
    if (convert && (in_company(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKHDR())) ||
                    in_company(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKDTL()))))
        call(::names::admin_company_setup::fn::UPDATEDATAINKNPACKING());
    if (convert && in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_INVHDR())) &&
        rt::is_function(::names::admin_company_setup::fn::UPDATEDATAINKNINVOICE())) {
        // The price and multi settings change only when the invoice conversion answers true. The
        // four routines after this block run whatever it answered.
        if (answered_true(call(::names::admin_company_setup::fn::UPDATEDATAINKNINVOICE()))) {
            rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::OTHPRICE(), Value("Wh.Sale"));
            rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIGODOWN(), Value(true));
            rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES(), Value(true));
            const Value pc = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()),
                        file = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF());
            // A row is name, value three times, type, principal and constants file. MULTIGODOWN
            // becomes {"MULTIGODOWN", true, true, true, "L", pc, file}; "S" marks the text value
            // and "L" the logical ones. The settings were assigned just above, and the rows hand
            // the same three values to UPDATEKNSYSPARAMETERS.
            auto row = [&](const char* name, const Value& v, const char* type) {
                return Value(rt::Array{Value(name), v, v, v, Value(type), pc, file});
            };
            UPDATEKNSYSPARAMETERS(rt::Array{row("OTHPRICE", Value("Wh.Sale"), "S"),
                                            row("MULTIGODOWN", Value(true), "L"), row("MULTISERIES", Value(true), "L")},
                                  true);
        }
        for (const rt::Symbol& r :
             {::names::admin_company_setup::fn::UPDATEBATCHTABLE(), ::names::tables_kn_stock::fn::STKLOCBALVALID(),
              ::names::admin_company_setup::fn::UPDATECUSTOMER(), ::names::admin_company_setup::fn::UPDATEGROUP()})
            call(r);
    }
    if (convert && in_company(core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_DICMST())))
        call(::names::admin_company_setup::fn::UPDATEDATAINKNDISCOUNT());
    if (convert && in_company(core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CSCHMS())))
        call(::names::admin_company_setup::fn::UPDATEDATAINKNSCHEME());
    // The presence of C_RETHDR alone starts the four routines, in this order; the answer of one
    // does not hold back the next.
    if (convert && in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_RETHDR())))
        for (const rt::Symbol& r : {::names::admin_company_setup::fn::UPDATEDATAINKNSRETURN(),
                                    ::names::admin_company_setup::fn::UPDATEDATAINKNRECEIPT(),
                                    ::names::admin_company_setup::fn::DELETEFROMGRLEDGER(),
                                    ::names::admin_company_setup::fn::UPDATEPARTYDATA()})
            call(r);
    // Runs after a conversion from the list of masters, and also for a company with a stored
    // version below 13002007 that had nothing to convert.
    if (converted || before_1327) call(::names::admin_company_setup::fn::CONVERTFORMAT());
    // The lock is given up here, after the last step that may work on converted tables, so a
    // waiting station can go on while this one finishes its checks. Without a lock this does
    // nothing.
    conversion_lock.reset();
    // The check that was put off above. It runs now on the converted tables, and its answer is not
    // used, unlike in the early check.
    if (!tested) to_main(::names::admin_corruption::msg::CHECKCORRUPTION(), {Value("")});
    UPDATEQXSYSPARAMETERS(rt::Array());
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSUPER()) &&
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SHOWOPBALDIFF()))
        to_main(::names::app::command::OPBALDIFFWIN());
    call(::names::app::fn::SETOBRIXEMAILPARAMETERS(), {Value(false), Value("QX")});
    GETNEAREXP(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXPLIMIT()), Value(false));
    return true;
}

// Appends a letter to the series of linked entries in two passes. A voucher number "A125" with
// series "rS" gives "rSA" in the first pass; "125" with "rS" gives "rSA" in the second, where the
// letter is fixed. The caller opens the table and closes it afterwards. The answer is true even
// when the walk broke off.
bool UPDATELINKSR(const Value& link) {
    to_main(gui::msg::STATUSMESSAGE(), {Value("Updateing Link,Please wait...")});
    const std::string list =
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANSERIES()));
    // True for a series that is in the list. A blank one is turned away first, since the bare
    // backslash would be found in the list. Once a letter is appended, "rSA" is no longer a
    // member, so a row is not extended again.
    auto member = [&list](const Value& sr) {
        std::string s = rt::alltrim(rt::string_or_empty(sr));
        return !s.empty() && list.find(s + "\\") != std::string::npos;
    };
    // A move that fails ends the update (its error was shown).
    bool moved = true;
    // A failed move in the first pass also keeps the second from starting.
    for (int pass = 0; moved && pass < 2; ++pass) {
        moved = rt::is_true(rt::send(link, dbf::msg::GOTOP()));
        while (moved && !rt::is_true(rt::send(link, dbf::msg::EOF_()))) {
            Value sr = rt::send(link, dbf::msg::FIELDGET(), {Value(::names::LINK::Fld::LINKEDGLSR())});
            std::string vn =
                rt::string_or_empty(rt::send(link, dbf::msg::FIELDGET(), {Value(::names::LINK::Fld::LINKEDGLVN())}));
            // Capital letters A to Z only: a number that starts with a small letter, a digit or
            // nothing belongs to the second pass.
            const bool letter = !vn.empty() && vn[0] >= 'A' && vn[0] <= 'Z';
            // The lock is asked for last, so rows that need no change are not locked. A row whose
            // lock is refused keeps its old series and the walk goes on.
            if (member(sr) && letter == (pass == 0) && rt::is_true(rt::send(link, names::DBFSERVER::Msg::RECLOCK()))) {
                std::string suffix = pass == 0 ? vn.substr(0, 1) : "A";
                rt::send(
                    link, dbf::msg::FIELDPUT(),
                    {Value(::names::LINK::Fld::LINKEDGLSR()), Value(rt::alltrim(rt::string_or_empty(sr)) + suffix)});
                rt::send(link, names::DBFSERVER::Msg::COMMITANDUNLOCK());
            }
            moved = rt::is_true(rt::send(link, dbf::msg::SKIP(), {Value(1)}));
        }
    }
    to_main(gui::msg::STATUSMESSAGE(), {Value("")});
    return true;
}

// Gives counter entries of the series C and Q a sequence number made from their date. Rows are
// walked in record order, so writing the number cannot move a row within the walk. A table that
// cannot be used is passed over with the answer true.
bool UPDATECOUNTERDATE() {
    Value t(core::create_table(::names::tables_second_edition_stock::cls::C_STOCK(), {.order = Value(0)}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    if (!s || !s->used()) return true;
    // A move that fails ends the update, the table named by its server.
    for (core::Walk w(*s, core::server_tells); w.on(); w.next()) {
        const std::string sr = rt::alltrim(rt::string_or_empty(s->get(names::C_STOCK::Fld::STSR())));
        Value no = s->get(names::C_STOCK::Fld::STSEQNO());
        // The number may be stored as a number or as text; both end up as trimmed digits, the
        // numeric one without its decimals.
        std::string digits = rt::alltrim(no.is_number() ? std::to_string(static_cast<long long>(no.number_value()))
                                                        : rt::string_or_empty(no));
        Value date = s->get(names::C_STOCK::Fld::STDATE());
        // More than five digits are taken as a number already built from a date. A missing date or
        // a refused lock leaves the row as it is.
        if ((sr == "C" || sr == "Q") && digits.size() <= 5 && date.is_date() && s->RECLOCK(Value())) {
            std::string d = rt::dtos(date.date_value());
            // The last six characters of the date are year, month and day: 5 March 2014 is
            // "20140305" and gives 140305. A leading zero is lost in the number, so 5 March 2008
            // gives 80305; with five digits such a row passes the test again on another run, but
            // gets the same value.
            s->put(names::C_STOCK::Fld::STSEQNO(),
                   Value(static_cast<double>(std::atoll(d.substr(d.size() - 6).c_str()))));
            s->COMMITANDUNLOCK();
        }
    }
    s->CLOSE();
    return true;
}

// Sets TXBEFOREDS on the tax rows that have TXVATINCL on and leaves the others alone. Running it
// again writes the same value. As in the counter update, rows are walked in record order and a
// refused lock leaves that row unchanged.
bool UPDATETAXBEFOREDISCOUNT() {
    Value t(core::create_table(::names::tables_common::cls::TAXTYPE(), {.order = Value(0)}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    if (!s || !s->used()) return true;
    for (core::Walk w(*s, core::server_tells); w.on(); w.next()) {
        if (rt::is_true(s->get(names::TAXTYPE::Fld::TXVATINCL())) && s->RECLOCK(Value())) {
            s->put(names::TAXTYPE::Fld::TXBEFOREDS(), Value(true));
            s->COMMITANDUNLOCK();
        }
    }
    s->CLOSE();
    return true;
}

}  // namespace app

// The first argument tells whether mail is already queued; a value that is not a logical is taken
// as false there.
bool TEMPCLASS::CHECKKNDATASECURITY(rt::Args a) { return app::check_kn_data(a[0]); }

bool TEMPCLASS::CHECKQXDATASECURITY(rt::Args) { return app::check_qx_data(); }
