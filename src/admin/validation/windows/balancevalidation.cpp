/*
 * Puts up the option window for balance validation, turns the answers into a
 * validation::BalanceOptions for run_balance_validation, and shows the batches that run reports as
 * missing. Control goes from SHOW, which builds the window, through UPDATEPARAM, which copies the
 * controls into the object's fields, to BALVALIDATION, which starts the run. Missing batches
 * travel as two arrays built in the same order: display rows for the grid and fuller batch rows
 * that CORRECTBALANCES turns back into MissingBatch records. The layouts of both arrays are agreed
 * by position alone, so the code that fills them and the code that reads them must change
 * together.
 */
#include "admin/validation/windows/balancevalidation.h"

#include <mutex>

#include "admin/validation/batchcheck.h"
#include "admin/validation/register.h"
#include "admin/validation/windows/balancevalidation.names.h"
#include "admin/validation/windows/names.cls.h"
#include "admin/validation/windows/names.msg.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "declared_classes/admin_validation_windows.h"
#include "platform/gui/control.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/listedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace BALANCEVALIDWINDOW_decl {

using gui::ControlKind;

// Rectangles are left, top, width, height in the window's own units. The grid ends at 1 + 239 =
// 240 and the button runs from 243 to 243 + 12 = 255, just inside the window's height of 257, so a
// taller grid means moving the button and enlarging the window too.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCBALVALIDBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {2, 1, 400, 239}, 0, "BalValid Browser"},
    {101, "OCCCORRECTBALANCES", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {186, 243, 32, 12}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{
    "BalanceValidWindow", {0, 0, 405, 257}, "Balance Validation", {"MS Shell Dlg", 8}, kControls};

// The missing batches' rows: {name, type, length, decimals, spelling stored}.
// BHNO is as long as the settings' batch numbers are (set as the list is made).
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCD", "C", 12, 0},
    {"PDNAME", "C", 40, 0},
    {"BHNO", "C", 10, 0},
    {"RECORD", "N", 5, 0, "Record"},
    {"CURQTY", "C", 11, 0, "CurQty"},
    {"CALQTY", "C", 11, 0, "CalQty"},
};
static_assert(core::spelt_as_named(kFields));

}  // namespace BALANCEVALIDWINDOW_decl

namespace validation_windows {

namespace balancevalidation_cpp {

// The settings' own word for a batch, trimmed so that it can be set inside the option captions
// without doubled spaces.
std::string batch_word() {
    return rt::alltrim(rt::string_or_empty(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHPRMPT())));
}

Value row_of(std::initializer_list<Value> v) { return Value(rt::Array(v)); }

// Width of the batch column, taken from the settings. An absent settings object, a value that is
// not a number, or one of zero or less falls back to 10, the length kFields gives BHNO.
int bhno_width() {
    const Value w =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()) : Value();
    return w.is_number() && w.as_int() > 0 ? static_cast<int>(w.as_int()) : 10;
}

// Row positions count from 1 here, unlike the rt::Args of the methods, which count from 0.
std::string text(const rt::Array& row, size_t i) { return rt::string_or_empty(row.get(i)); }
// A cell that holds no number counts as 0, so a nil rate does not stop the row from being rebuilt.
double number(const rt::Array& row, size_t i) { return row.get(i).is_number() ? row.get(i).number_value() : 0; }

}  // namespace balancevalidation_cpp
using namespace balancevalidation_cpp;

// ---------------------------------------------------------------- the run

bool BALANCEVALIDATION::INITALIZEVALUES() {
    // Twelve blanks match the length of PDCD and stand for no start code, which the option window
    // describes as starting from the beginning.
    MSTARTPDCD = std::string(12, ' ');
    MCHECKBAL = MCHECKBHNO = MCHECKDBHNO = false;
    return true;
}

Value BALANCEVALIDATION::SHOW(rt::Args a) {
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    // Must come before the rows are built, because they take their starting values from these
    // fields.
    INITALIZEVALUES();
    const Value logical = DBFSERVER::spec(names::core::cls::LOGICALFS());
    const std::string word = batch_word();
    // Builds one tick-box row; the four options differ in their position, caption, caption width,
    // field and starting value.
    auto box = [&](double row, const std::string& caption, int width, const rt::Symbol& field, bool value) {
        return core::ParamRow{.row = row,
                              .caption = Value(caption),
                              .caption_width = width,
                              .field = field,
                              .field_width = 1,
                              .value = Value(value),
                              .spec = logical,
                              .kind = core::ParamKind::CheckBox};
    };
    // The field symbols are the keys by which POSTINIT, BUTTONCLICK and UPDATEPARAM find the
    // controls again, so a row's symbol and those lookups must stay the same. Row positions may be
    // fractions: the hint at 1.6 sits just under the edit at 1, clear of the first box at 3.
    const core::ParamRow rows[] = {
        {.row = 1,
         .caption = Value("Validation Start From Product Code:"),
         .caption_width = 28,
         .field = names::validation_windows::BALANCEVALIDATION::Msg::MSTARTPDCD(),
         .field_width = 25,
         .value = Value(MSTARTPDCD),
         .spec = DBFSERVER::spec(names::core::cls::CHARACTER40()),
         .kind = core::ParamKind::Edit,
         .actual = names::ui_lookups::cls::EPRODUCTNAMESLE()},
        {.row = 1.6, .caption = Value(" Empty from Start (All)  "), .caption_width = 20, .kind = core::ParamKind::Text},
        box(3, "Do you want to Check " + word + " in Master?  ", 35,
            names::validation_windows::BALANCEVALIDATION::Msg::MCHECKBHNO(), MCHECKBHNO),
        box(4, "Do you want to Correct Duplicate " + word + "?", 35,
            names::validation_windows::BALANCEVALIDATION::Msg::MCHECKDBHNO(), MCHECKDBHNO),
        box(5, "Do you want to Validate Product Balances?", 35,
            names::validation_windows::BALANCEVALIDATION::Msg::MCHECKBAL(), MCHECKBAL),
        box(6, "Don't want to Update Current Balances(Update Adjustment Qty.)?", 50,
            names::validation_windows::BALANCEVALIDATION::Msg::MUPDATEADJQTY(), MUPDATEADJQTY),
    };
    core::add_param_rows(OPARAMWIN, rows);
    // Passes this object along with the title, after the rows have been added and before the
    // window is shown.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Balance Validation "), Value(rt::Array{Value(0), Value(0)}), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

// Prepares the product lookup: its table is created first, then its value is set to twelve blanks,
// so the edit starts out meaning all products.
Value BALANCEVALIDATION::POSTINIT(rt::Args) {
    const Value edit = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                {Value(names::validation_windows::BALANCEVALIDATION::Msg::MSTARTPDCD())});
    if (edit.is_object()) {
        rt::try_send(edit, names::ui::TBLISTSLE::Msg::CREATETABLE());
        rt::assign(edit, gui::msg::VALUE(), Value(std::string(12, ' ')));
    }
    return Value(true);
}

Value BALANCEVALIDATION::BUTTONCLICK(rt::Args a) {
    const Value c = a[1];
    // Without a clicked control or an option window there is nothing to compare, so the click is
    // ignored.
    if (!c.is_object() || !OPARAMWIN.is_object()) return Value();
    auto box = [&](const rt::Symbol& name) {
        return rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(name)});
    };
    using P = names::validation_windows::BALANCEVALIDATION::Msg;
    const Value bal = box(P::MCHECKBAL()), adj = box(P::MUPDATEADJQTY());
    // Ticking one box clears and disables the other; unticking it enables the other again but does
    // not tick it. For example, ticking the balances box leaves the adjustment box empty and grey,
    // and unticking it afterwards leaves both boxes empty and usable.
    auto toggle = [&](const Value& clicked, const Value& other) {
        const bool ticked = rt::is_true(rt::access(clicked, ::names::gui::CHECKBOX::Msg::CHECKED()));
        if (ticked) {
            rt::assign(other, ::names::gui::CHECKBOX::Msg::CHECKED(), Value(false));
            rt::send(other, gui::msg::DISABLE());
        } else {
            rt::send(other, gui::msg::ENABLE());
        }
    };
    // Controls are matched by object identity, not by name. Clicks on the two batch boxes match
    // neither branch and change nothing, and a pair with one box missing is left alone.
    if (bal.is_object() && c.object_value() == bal.object_value() && adj.is_object()) toggle(bal, adj);
    else if (adj.is_object() && c.object_value() == adj.object_value() && bal.is_object()) toggle(adj, bal);
    return Value();
}

Value BALANCEVALIDATION::UPDATEPARAM(rt::Args) {
    if (OPARAMWIN.is_object()) {
        const Value edit = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                    {Value(names::validation_windows::BALANCEVALIDATION::Msg::MSTARTPDCD())});
        if (edit.is_object()) {
            // The start code is read from the lookup's RETURNVALUE, while the tick boxes go
            // through GETPARAMVALUE. A result that is not a string becomes twelve blanks, so the
            // run then has no start code.
            const Value code = rt::access(edit, names::ui::TBTABLEBARRAYSLE::Msg::RETURNVALUE());
            MSTARTPDCD = code.is_string() ? std::string(code.string_value()) : std::string(12, ' ');
        }
        // Overwrites the field when the window gives a logical; otherwise the field keeps the
        // value it had.
        auto flag = [&](const rt::Symbol& name, bool& into) {
            const Value v = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
            if (v.is_logical()) into = v.logical_value();
        };
        using P = names::validation_windows::BALANCEVALIDATION::Msg;
        flag(P::MCHECKBHNO(), MCHECKBHNO);
        flag(P::MCHECKDBHNO(), MCHECKDBHNO);
        flag(P::MCHECKBAL(), MCHECKBAL);
        flag(P::MUPDATEADJQTY(), MUPDATEADJQTY);
    }
    // Tested after the controls are read, so it judges the answers as they stand now. Returning
    // here leaves the run unstarted.
    if (!MCHECKBHNO && !MCHECKDBHNO && !MCHECKBAL && !MUPDATEADJQTY) {
        util::ui().error_box(GOMAINWINDOW, "Please Select Atleast One");
        return Value(false);
    }
    // The result of the run is dropped: TRUE from this method means that a run was asked for, not
    // that it went through.
    BALVALIDATION();
    return Value(true);
}

// Copies the fields into the options and starts the run. Returns nil when run_balance_validation
// reports true and FALSE when it reports false.
Value BALANCEVALIDATION::BALVALIDATION() {
    validation::BalanceOptions o;
    o.start = MSTARTPDCD;
    o.check_batches = MCHECKBHNO;
    o.duplicates = MCHECKDBHNO;
    o.balances = MCHECKBAL;
    o.adjustment = MUPDATEADJQTY;
    // Receives the missing batches and builds both arrays in one pass, so row n of one describes
    // the same batch as row n of the other.
    const bool ran = validation::run_balance_validation(o, [this](const std::vector<validation::MissingBatch>& rows) {
        rt::Array display, batches;
        for (const validation::MissingBatch& m : rows) {
            // Six cells in the order of kFields: code, name, batch, record, then the two
            // quantities, left empty because a missing batch is listed without them.
            display.add(row_of({Value(m.code), Value(m.name), Value(m.batch), Value(m.record), Value(""), Value("")}));
            // Eleven cells whose order CORRECTBALANCES relies on: code 1, batch 2, the three rates
            // 3 to 5, expiry 6, lt 7, ltrt 8, netrt 9, tpr 10, lotno 11. Name and record are not
            // carried, so a rebuilt MissingBatch has neither.
            batches.add(row_of({Value(m.code), Value(m.batch), Value(m.sale_rate), Value(m.purchase_rate),
                                Value(m.i_rate), m.expiry, m.lt, m.ltrt, m.netrt, m.tpr, m.lotno}));
        }
        // The letter "N" is what lets the window's button re-create the batches; with another
        // letter the button just closes the window.
        SHOWDIFFERENCES({Value(display), Value(batches), Value(), Value("Not Exist in Batch Master"), Value("N")});
    });
    return ran ? Value() : Value(false);
}

// The namespace qualifier is needed: the bare name would find this method itself and recurse
// without end.
bool BALANCEVALIDATION::REMOVELEDINGSPACE() { return validation::REMOVELEDINGSPACE(); }

bool BALANCEVALIDATION::SHOWDIFFERENCES(rt::Args a) {
    // No display rows means no window, and that still counts as success.
    if (!a[0].is_array() || a[0].array_value().empty()) return true;
    rt::Ref<rt::Object> w = rt::create(names::admin_validation_windows::cls::BALANCEVALIDWINDOW(), {GOMAINWINDOW});
    // The rows and the mode letter go in before SHOW, so the window has its data when it appears.
    rt::send(*w, names::validation_windows::BALANCEVALIDWINDOW::Msg::USESERVER(), {a[0], a[1], a[2], a[3], a[4]});
    rt::send(*w, gui::msg::SHOW());
    return true;
}

// ---------------------------------------------------------------- the missing batches

Value BALANCEVALIDWINDOW::INIT(rt::Args a) {
    begin(BALANCEVALIDWINDOW_decl::kWindow, a);
    rt::assign(ui::control(*this, names::validation_windows::BALANCEVALIDWINDOW::Ctl::OCCCORRECTBALANCES()),
               gui::msg::FONT(), ui::bold_font(8, "Microsoft Sans Serif"));
    finish(BALANCEVALIDWINDOW_decl::kWindow, a);
    return Value();
}

// Keeps the batch rows for the button and fills the grid from the display rows. A missing batch or
// other array becomes an empty one, and a nil caption becomes an empty title.
bool BALANCEVALIDWINDOW::USESERVER(rt::Args a) {
    BHDATAARRAY = a[1].is_array() ? a[1] : Value(rt::Array());
    EXDATAARRAY = a[2].is_array() ? a[2] : Value(rt::Array());
    CFLAG = rt::string_or_empty(a[4]);
    set_caption(a[3].is_nil() ? std::string() : std::string(a[3].as_string("CAPTION")));
    rt::Array structure;
    for (const core::ArrayFieldDecl& f : BALANCEVALIDWINDOW_decl::kFields) {
        // BHNO takes its length from the settings at run time, since kFields is fixed when
        // compiled; the other fields keep their declared lengths.
        const int length =
            f.name == names::validation_windows::BALANCEVALIDWINDOW::Fld::BHNO().name() ? bhno_width() : f.length;
        // The stored spelling wins where one is given, so the column is named "CurQty" rather than
        // "CURQTY"; PDCD has none and keeps its name.
        structure.add(
            Value(rt::Array{Value(f.stored ? f.stored : f.name), Value(f.type), Value(length), Value(f.decimals)}));
    }
    struct Column {
        const char* caption;
        rt::NameConstant field;
        int width;
    };
    using F = names::validation_windows::BALANCEVALIDWINDOW::Fld;
    // Display widths are separate from field lengths: PDCD holds 12 characters but gets a column
    // of 10. Record is in the structure yet has no column here. The field entries are functions,
    // called when the column list is built below.
    static constexpr Column kColumns[] = {{"Product", &F::PDNAME, 40},
                                          {"Code", &F::PDCD, 10},
                                          {"Batch", &F::BHNO, 12},
                                          {"Current Qty", &F::CURQTY, 12},
                                          {"Calc.Qty", &F::CALQTY, 12}};
    rt::Array columns;
    for (const Column& c : kColumns) columns.add(Value(rt::Array{Value(c.caption), Value(c.field()), Value(c.width)}));
    const Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), a[0]}));
    const Value grid = ui::control(*this, names::validation_windows::BALANCEVALIDWINDOW::Ctl::ODCBALVALIDBROWSER());
    if (grid.is_object())
        rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {server, Value(), Value(), Value(), Value(columns)});
    return true;
}

bool BALANCEVALIDWINDOW::CORRECTBALANCES() {
    // Holds a reference to the window for the whole method, so that the object outlives its own
    // closing and the alive() test below still has something to ask.
    rt::Ref<BALANCEVALIDWINDOW> keep(this);
    if (CFLAG == "N" && BHDATAARRAY.is_array()) {
        std::vector<validation::MissingBatch> rows;
        for (const Value& v : BHDATAARRAY.array_value()) {
            // An entry that is not an array is passed over, and the remaining rows are still
            // re-created.
            if (!v.is_array()) continue;
            const rt::Array r = v.array_value();
            validation::MissingBatch m;
            m.code = text(r, 1);
            m.batch = text(r, 2);
            m.sale_rate = number(r, 3);
            m.purchase_rate = number(r, 4);
            m.i_rate = number(r, 5);
            m.expiry = r.get(6);
            m.lt = r.get(7);
            m.ltrt = r.get(8);
            m.netrt = r.get(9);
            m.tpr = r.get(10);
            m.lotno = r.get(11);
            rows.push_back(std::move(m));
        }
        validation::recreate_batches(rows);
    }
    // The window may already have been closed by the time the batches are done, so it is destroyed
    // only if it still lives.
    if (alive()) DESTROY({});
    return true;
}

void add_balance_commands(const rt::Class& main_window) {
    register_classes();
    auto& main = const_cast<rt::Class&>(main_window);
    // The check makes a second call harmless: a main window class that already has the command is
    // left as it is.
    if (!main.find_method(names::admin_validation_windows::cls::BALANCEVALIDATION()))
        main.add_method(names::admin_validation_windows::cls::BALANCEVALIDATION(), [](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(names::admin_validation_windows::cls::BALANCEVALIDATION());
            if (!o) return Value(true);
            // A main window without CALLCLASS still runs the command; the local reference then
            // keeps the object while SHOW is being sent.
            if (rt::is_access(m, names::admin_validation_windows::msg::CALLCLASS()))
                rt::assign(m, names::admin_validation_windows::msg::CALLCLASS(), Value(o));
            rt::send(*o, gui::msg::SHOW(), {Value(&m)});
            return Value(true);
        });
}

// May be called repeatedly and from several threads: call_once lets one caller do the registration
// while the others wait. The general window classes go in ahead of the ones declared here.
void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        validation::register_validation();
        declared_classes::register_admin_validation_windows();
    });
}

const rt::Class& BALANCEVALIDATION::static_class() {
    using B = BALANCEVALIDATION;
    // Built on first use and kept for the life of the process, so later calls return the same
    // class object.
    static const rt::Class& c = rt::ClassDef<B>("BALANCEVALIDATION")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BALANCEVALIDWINDOW::static_class() {
    using W = BALANCEVALIDWINDOW;
    static const rt::Class& c = ui::window_class<W>("BALANCEVALIDWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                    BALANCEVALIDWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace validation_windows
