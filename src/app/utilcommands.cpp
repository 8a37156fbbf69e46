/*
 * Registers commands with the main window, each a lambda given the window object and the
 * arguments, and supplies the letter texts and field tables that some of them use. Control enters
 * through add_util_commands; the work happens later, when a command is run. The commands meet in
 * shared state: the global settings objects, the template files in the company folder, and the
 * main window's CALLCLASS, where keep leaves an object a command has created. Several commands
 * first ask whether a class, function or method is registered, and do without it when it is not.
 */
#include "app/utilcommands.h"

#include <string_view>

#include "accounts/names.cls.h"
#include "accounts/receipts.names.h"
#include "accounts/windows/bank/bankreconcile.names.h"
#include "admin/curpcompany.h"
#include "admin/names.fn.h"
#include "admin/windows/names.msg.h"
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/mainwindow.names.h"
#include "app/names.absent.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "app/names.msg.h"
#include "app/names.value.h"
#include "app/outside.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "designer/names.msg.h"
#include "formats/names.var.h"
#include "platform/gui/menu.h"
#include "platform/gui/menu.names.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.var.h"
#include "settings/knconst.names.h"
#include "settings/pages/names.msg.h"
#include "settings/sysconst.names.h"
#include "tables/qx-masters/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/mainmenu.names.h"
#include "ui/picklists/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace app {

namespace {

const std::string kCrLf = "\r\n";

// The last line gets its CR LF too, so three lines hold three pairs, and an empty list gives an
// empty string.
std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const std::string& l : ls) out += l + kCrLf;
    return out;
}

// The text after that many blanks.
std::string indented(size_t blanks, std::string_view text) {
    std::string out(blanks, ' ');
    out.append(text);
    return out;
}

// The & marks are written out literally; nothing here fills them in. The two kinds differ in the
// first line alone: Bank is indented by 11 with one blank after &_EXP, the other starts at the
// margin with six blanks there.
std::string header(bool bank) {
    // The round brackets matter: with braces, {79, '_'} would be taken as a list of two characters
    // instead of 79 underscores.
    const std::string rule(79, '_'), dashes(78, '-');
    std::string reference = "REF. :BL /&_BLNO";
    reference.append(10, '\t').append("DATE :&_LTDATE");
    return lines({bank ? indented(11, "&_EXP &MNAME &_cEXP_OFF") : "&_EXP      &MNAME &_cEXP_OFF",
                  indented(11, "&MADDRESS1"),
                  indented(13, "PHONE : &MPHONE1, FAX : &MTELEX"),
                  rule,
                  " ",
                  reference,
                  " ",
                  " ",
                  "TO,",
                  "    The Branch Manager",
                  "    &_BANKNAME",
                  "    &_BANKADDRESS",
                  "    &_STATION",
                  " ",
                  " ",
                  "Dear Sir,",
                  "  \t\t Please find enclosed herewith the following documents :",
                  " ",
                  dashes,
                  "Invoice No.   Date     Amount       Transporter's Name         LR No.     Date",
                  dashes});
}

// One text serves both kinds of letter. Its & marks stay literal here, as in the header.
std::string footer() {
    return lines({std::string(79, '_'),
                  "Drawee Address :",
                  "&_CUNAME",
                  "&_CUADD1",
                  "&_CUADD2",
                  "&_STATION",
                  " ",
                  "Terms & Conditions :-",
                  " ",
                  "1. Please deliver the lorry receipt to the drawee against payment of the",
                  "above bill and remit the proceeds to us by Draft payable at",
                  "&mSTATION .",
                  "Your charges in this connection should be debited to the drawee's A/c.",
                  " ",
                  "2. Interest to be collected @&_INTRATE p.a. from &_NEXTDUEDATE .",
                  " ",
                  "3. If the party fails to retire the documents within 45 days from the Date of L.R.",
                  "   kindly return,",
                  " ",
                  "Thanking You,",
                  " ",
                  "Yours faithfully,",
                  indented(49, "FOR &MNAME"),
                  " ",
                  " ",
                  indented(49, "&MSIGNAUTH"),
                  " ",
                  "C.C.  : &_CUNAME, &_STATION",
                  " ",
                  "Encl  : Invoice & L.R.  "});
}

// The six lines form a single code block in the template's own language, from {|| to the closing
// brace. The first five end in a comma and a semicolon, which carry the expression on to the next
// line; a line added or removed has to keep that chain whole. The fields follow the order of the
// column headings in header.
std::string detail() {
    return lines({"{|| oTBR:QoutRow(CV(CPCompany,#ALIAS)+'/'+_INVNO+Space(2)),;", "    oTBR:QQoutRow(_INVDATE),;",
                  "    oTBR:QQoutRow(Tran(FV(SALEHTBL,#sinetamt),'99999999.99')),;",
                  "    oTBR:QQoutRow(PadR(_TRANSPORT,27)+' '),;", "    oTBR:QQoutRow(PadR(_LRNO,10)+' '),;",
                  "    oTBR:QQoutRow(_LRDATE)}"});
}

// The template file of a kind and part in the company folder.
std::string template_file(const std::string& kind, const std::string& part) {
    // Kind "Bank" and part "HDR" give WBankHDR.DBF. Despite its extension the file is filled with
    // plain text. The define and edit commands both take the path from here, so they always mean
    // the same file.
    return DEFAULTDIR(Value("W" + kind + part + ".DBF"));
}

// The same pair picks both the file and its text. There is no test for an existing file here; the
// edit commands make that test before they ask for a write.
void write_template(const std::string& kind, const std::string& part) {
    os::write_file(template_file(kind, part), letter_template(kind, part));
}

Value setting_of(const Value& global, const rt::Symbol& name) { return core::setting(global, name); }
// The blanks are taken off because callers build on the result: one hands it to GETPCODE, another
// sets it inside a question.
std::string trimmed_setting(const Value& global, const rt::Symbol& name) {
    return rt::alltrim(rt::string_or_empty(setting_of(global, name)));
}

// Stores the new object in the main window's CALLCLASS and hands it back, so creating, keeping and
// sending fit in one expression. The cast gives null when main is of another class; then nothing
// is stored and the returned Value is the caller's only hold from here.
Value keep(rt::Object& main, const Value& o) {
    if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = o;
    return o;
}

}  // namespace

// Only the header looks at the kind, and any kind but "Bank" gets its second form. The footer is
// the fallback: "FTR" and every other unmatched part end there, with no error.
std::string letter_template(const std::string& kind, const std::string& part) {
    if (part == "HDR") return header(kind == "Bank");
    if (part == "DTL") return detail();
    return footer();
}

// The twelve rows stand in the same order as the captions of PACLDTLFIELDPROMPT, which numbers
// them from 1: LMNO is row 1, as "Letter No" is there. A field added or moved here needs the same
// change in that list.
Value PACLDTLFIELDNAME() {
    struct F {
        const char* name;
        const char* type;
        int width;
    };
    static const F fields[] = {{"LMNO", "N", 5},      {"LMDATE", "D", 8},   {"LMREMARK", "C", 40},
                               {"LMREFNO", "C", 10},  {"CSCD", "C", 5},     {"CSPNAME", "C", 40},
                               {"CSADDR1", "C", 35},  {"CSADDR2", "C", 35}, {"CSADDR3", "C", 35},
                               {"CSPLNAME", "C", 20}, {"CSPIN", "C", 10},   {"CSPHONE1", "C", 20}};
    rt::Array out;
    for (const F& f : fields) {
        std::string name = f.name;
        // Pads the name to ten characters, so LMNO becomes LMNO______. resize would also cut a
        // longer name without notice; the longest here have eight.
        name.resize(10, '_');
        out.add(Value(rt::Array({Value(name), Value(f.type), Value(f.width), Value(0)})));
    }
    return Value(std::move(out));
}

Value PACLDTLFIELDPROMPT() {
    static const char* const captions[] = {"Letter No",       "Letter Date",   "Letter Remark",   "Letter Ref.No",
                                           "Party Code",      "Party Name",    "Party Address 1", "Party Address 2",
                                           "Party Address 3", "Party Station", "Party PinCode",   "Party Phone (O)"};
    rt::Array out;
    int row = 0;
    for (const char* c : captions) {
        std::string caption = c;
        // The longest captions, such as "Party Address 1", have 15 characters, so at 16 none is
        // cut and each ends in at least one blank.
        caption.resize(16, ' ');
        // The increment comes before the use, so the first caption is row 1 and the last row 12.
        out.add(Value(rt::Array({Value(caption), Value(++row)})));
    }
    return Value(std::move(out));
}

// The lambdas read the global settings objects when a command runs, not when it is registered, so
// those objects may be set or replaced after this call.
void add_util_commands() {
    // A user report's printing sees the settings objects under short names
    // in the variables its caller declared.
    add_main_command(::names::designer::msg::INITFORREPUTILITYPRINTING(), [](rt::Object&, rt::Args) {
        rt::dyn::set(::names::reports::var::SCONST(), GOSYSCONST);
        // SCONST is set for both editions. "QX" then gets CCONST alone, and any other package gets
        // UCONST together with CPCOMPANY.
        if (rt::string_or_empty(setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX") {
            rt::dyn::set(::names::app::value::CCONST(), GOQXCONST);
        } else {
            rt::dyn::set(::names::formats::var::UCONST(), GOKNCONST);
            rt::dyn::set(::names::formats::var::CPCOMPANY(), GOCURPCOMPANY);
        }
        return Value(true);
    });
    // One analysis report of the analysis component: the text after its
    // first character names it.
    add_main_command(::names::app::msg::ONEMISUTLPRINT(), [](rt::Object& main, rt::Args a) {
        const Value text = a[0];
        // Empty text has to be turned away here, because substr(1) below throws on an empty
        // string. One character passes and leaves an empty report name; "XSALES" would be sent on
        // as "SALES".
        if (!text.is_string() || rt::string_or_empty(text).empty()) {
            util::ui().error_box(Value(&main), "Invalid Argument");
            return Value(&main);
        }
        const std::string principal = GETPCODE(Value(trimmed_setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
        const std::string folder = data_folder();
        const Value component = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::OANALYSIS());
        // The component is a Windows one this program does not carry.
        if (!component.is_object() ||
            !rt::is_method(*component.object_value(), ::names::app::msg::SHOWANALYSISREPORT())) {
            util::ui().info_box(GOMAINWINDOW, "Message",
                                "The analysis component (Analysis.ShowReport) is not installed in this program: "
                                "the report was not shown.");
            return Value(&main);
        }
        rt::send(component, ::names::app::msg::SHOWANALYSISREPORT(),
                 {Value(principal), Value(rt::string_or_empty(text).substr(1)), Value(folder), Value(false)});
        return Value(&main);
    });
    add_main_command(::names::admin::fn::CREATTXTYPES(), [](rt::Object&, rt::Args) {
        // The command and the function share one symbol, but the call goes to the registered
        // function, not back to this command. Without such a function the command still answers
        // true.
        if (rt::is_function(::names::admin::fn::CREATTXTYPES()))
            rt::call_function(::names::admin::fn::CREATTXTYPES(), {Value(true)});
        return Value(true);
    });

    // The letter templates: written with their defaults, or opened in the
    // text editor (written first only when missing).
    struct Template {
        // The table holds functions that return the symbols, which is why the loop calls
        // t.define() and t.edit().
        rt::NameConstant define;
        rt::NameConstant edit;
        const char* kind;
        const char* part;
    };
    static const Template templates[] = {
        {&names::app::command::DEFINEBANKHDR, &names::app::command::EDITBANKLETHDR, "Bank", "HDR"},
        {&names::app::command::DEFINEBANKDTL, &names::app::command::EDITBANKLETDTL, "Bank", "DTL"},
        {&names::app::command::DEFINEBANKFTR, &names::app::command::EDITBANKLETFTR, "Bank", "FTR"},
        {&names::app::command::DEFINECOVHDR, &names::app::command::EDITCOVLETHDR, "Cov", "HDR"},
        {&names::app::command::DEFINECOVDTL, &names::app::command::EDITCOVLETDTL, "Cov", "DTL"},
        {&names::app::command::DEFINECOVFTR, &names::app::command::EDITCOVLETFTR, "Cov", "FTR"}};
    for (const Template& t : templates) {
        // The row is copied into the lambda, so a command run long after the loop does not depend
        // on the loop's variable. The copied kind and part point to string literals, which last as
        // long as the program.
        add_main_command(t.define(), [t](rt::Object&, rt::Args) {
            write_template(t.kind, t.part);
            return Value(true);
        });
        add_main_command(t.edit(), [t](rt::Object& main, rt::Args) {
            // The default is written by sending the define command to the main window, so both
            // ways of creating the file share one path. A file already there is left alone, which
            // keeps the user's edits.
            if (!os::is_file(template_file(t.kind, t.part))) rt::send(main, t.define());
            NOTEPADDISPLAY(Value(template_file(t.kind, t.part)));
            return Value(true);
        });
    }

    // The mailing list's letter fields.
    add_main_command(::names::app::msg::PACLDTLFIELDNAME(), [](rt::Object&, rt::Args) { return PACLDTLFIELDNAME(); });
    add_main_command(::names::app::msg::PACLDTLFIELDPROMPT(),
                     [](rt::Object&, rt::Args) { return PACLDTLFIELDPROMPT(); });

    // The company list left without a choice: the edition's quick-launch
    // panel again, unless the settings keep it away.
    add_main_command(::names::admin_windows::msg::CHANGECOMPANYCANCLED(), [](rt::Object& main, rt::Args) {
        const bool qx = rt::string_or_empty(setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
        const bool hidden = rt::is_true(setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::HIDEMENUWINDOW()));
        // Stays null unless one of the two tests below names a panel. They begin with opposite
        // values of qx, so at most one can succeed. HIDEMENUWINDOW rules out both; a true CNFFLAG
        // holds back the first, and the user code "ACCNT" the second.
        rt::Symbol panel;
        if (!qx && !hidden && !rt::is_true(setting_of(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG())))
            panel = ::names::ui_picklists::cls::MAINOPTIONWINDOW();
        if (qx && !hidden &&
            rt::string_or_empty(setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())) != "ACCNT")
            panel = ::names::ui_picklists::cls::CMAINOPTIONWINDOW();
        // An edition whose panel class is not registered simply gets no panel; the command answers
        // true either way.
        if (!panel.is_null() && rt::is_class(panel)) {
            const Value w = keep(main, Value(rt::create(panel, {Value(&main)})));
            rt::send(w, gui::msg::SHOW());
        }
        return Value(true);
    });
    add_main_command(::names::app::msg::SWITCHTODATAENTRYMODE(), [](rt::Object& main, rt::Args) {
        const Value menu = rt::access(main, gui::msg::MENU());
        if (menu.is_object()) {
            // The menu is asked whether it has this access before it is read. If not, the empty
            // Value fails the array test below and the loop is skipped.
            const Value items =
                rt::is_access(*menu.object_value(), names::ui::TBMAINMENU::Msg::DEFAULTMENUITEMSFORUSER())
                    ? rt::access(menu, names::ui::TBMAINMENU::Msg::DEFAULTMENUITEMSFORUSER())
                    : Value();
            if (items.is_array())
                for (size_t i = 1; i <= items.array_value().size(); ++i)
                    rt::try_send(menu, names::gui::MENU::Msg::DISABLEITEM(), {items.array_value().get(i)});
            // Sent for every menu object, whether or not it supplied a list of its own.
            rt::try_send(menu, names::gui::MENU::Msg::DISABLEITEM(), {Value(3821)});
        }
        // Stands outside the menu test, so the flag is cleared and the message shown even when
        // there is no menu to change.
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERPWD(), Value(false));
        util::ui().info_box(Value(&main), "Entry Mode", "You are now in Data Entry Mode");
        return Value(true);
    });
    add_main_command(::names::app::msg::EXITFUNCTION(), [](rt::Object& main, rt::Args) {
        rt::send(main, gui::msg::ENDWINDOW());
        return Value(&main);
    });

    // The pick lists into invoices: eleven arguments handed on, the seventh
    // by reference, so that what the window writes there reaches the caller.
    add_main_command(::names::app::msg::PKTOSALESINV(), [](rt::Object& main, rt::Args a) {
        const Value w = keep(main, Value(rt::create(::names::app::cls::PKTOSI(), {Value(&main)})));
        std::vector<Value> slots;
        // The arguments are copied into slots first, so that the by-reference call works on
        // storage this command owns.
        for (size_t i = 0; i < 11; ++i) slots.push_back(a[i]);
        {
            // Index 6 is the seventh argument, counted from 0. The inner block ends the ByRefCall
            // before slots[6] is read, so that anything it might write back on leaving is already
            // in place.
            rt::ByRefCall call(slots, {6});
            rt::send(w, gui::msg::SHOW(), call.args());
        }
        // The second half of the way back: the window's value has reached the local slot, and this
        // passes it on to the caller's own argument.
        rt::store(a, 6, slots[6]);
        return Value(true);
    });
    add_main_command(::names::app::msg::RESTARTSERVICE(), [](rt::Object&, rt::Args) { return Value(true); });

    // The second edition's log, reminders, balances and closing.
    add_main_command(::names::app::msg::VIEWLOGQX(), [](rt::Object& main, rt::Args) {
        // Both steps are messages to the same main window: the first fetches the description
        // table, the second hands it to VIEWLOG along with the log series.
        const Value table = rt::send(main, ::names::settings_pages::msg::QXLOGFILEDESCARR());
        return rt::send(main, ::names::admin_windows::msg::VIEWLOG(),
                        {table, setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::TRNLOGSERIES())});
    });
    add_main_command(::names::app::msg::CTODAYREMAINDER(), [](rt::Object&, rt::Args) {
        // No reminder file, or no browser class to show it, means there is nothing to do; that
        // counts as success, not as an error.
        if (!os::is_file(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PATREM()))) ||
            !rt::is_class(::names::app::absent::CREMAINDERBROWSER()))
            return Value(true);
        const Value date = setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        // A CURRENTDATE that is not a date is replaced by day number 0, so the conversion has a
        // number to work on in either case.
        const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
        rt::Ref<rt::Object> list = rt::create(::names::app::absent::CREMAINDERBROWSER(), {GOMAINWINDOW});
        // The browser is shown before its scope is set to the day, month and year worked out
        // above; list holds the object through both calls.
        rt::send(*list, gui::msg::SHOW(), {Value(0)});
        rt::send(*list, names::BANKRECONCILEBROWSER::Msg::SETSCOPE(),
                 {Value(d.day), Value(d.month), Value(d.year), Value(false)});
        return Value(true);
    });
    add_main_command(::names::app::msg::POSTPTCURBALANCE(), [](rt::Object& main, rt::Args) {
        // Anything but consent returns an empty Value before an object is created. The question
        // names the balances by the PTPRMPT setting, trimmed so that the sentence keeps single
        // blanks.
        if (!question_answer(::names::ui_dialogs::cls::TBOKCANCELBOX(), "Re-Calculate Balances",
                             "Re-calculation of " + trimmed_setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PTPRMPT()) +
                                 " Current Balances ?"))
            return Value();
        if (rt::is_class(::names::accounts::cls::POSTPTCURBAL()))
            rt::send(keep(main, Value(rt::create(::names::accounts::cls::POSTPTCURBAL()))),
                     names::POSTPTCURBAL::Msg::POSTPTCURBAL());
        return Value();
    });
    add_main_command(::names::app::msg::CLOSEALLWINDOWANDEXIT(), [](rt::Object& main, rt::Args) {
        // The other windows are closed while the main window still exists to do it. The answer to
        // this message is not looked at; what the command returns is the answer to ENDWINDOW.
        rt::send(main, names::MAINWINDOW::Msg::CLOSEALLWINDOW());
        return rt::send(main, gui::msg::ENDWINDOW());
    });
}

}  // namespace app
