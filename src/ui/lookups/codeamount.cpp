// The review of a voucher's accounts and amounts before the posting writes
// it.
#include "ui/lookups/codeamount.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/arraydecl.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/codeamount.names.h"
#include "ui/lookups/names.tag.h"
#include "ui/lookups/names.upper.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/names.upper.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace EDITCODEAMTARRAY_decl {

// The code finds its controls by these names: grid() asks for ODCMPOSTINGBROWSER and SHOW for
// OCCPBOK, so a renamed control must be renamed there too. The buttons start at 86, where the
// grid's height ends, and the last one ends at 286 + 54 = 340, the grid's width.
constexpr ControlDecl kControls[] = {
    {100, "ODCMPOSTINGBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {0, 0, 340, 86}, 0, ""},
    {101,
     "OCCPBF10",
     &uic::TBPUSHBUTTON,
     gui::ControlKind::PushButton,
     "F10=>Change Posting Amt With Calculated Amt",
     {1, 86, 164, 13},
     0,
     "F10=>Change Posting Amt With Calculated Amt"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "&Ok", {229, 86, 53, 13}, 0, "&Ok"},
    {103, "OCCDESTROY", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "&Cancel", {286, 86, 54, 13}, 0, "&Cancel"},
};
constexpr WindowDecl kWindow{
    "EditCodeAmtArray", {0, 0, 344, 102}, "Edit Purchase Voucher", {"MS Shell Dlg", 8}, kControls};

// The rows of the accounts: {name, type, length, decimals}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"ACISNO", "C", 7, 0},   {"ACNAME", "C", 30, 0},  {"PAMOUNT", "N", 13, 2},
    {"PCDPRMPT", "C", 2, 0}, {"CAMOUNT", "N", 13, 2}, {"CCDPRMPT", "C", 2, 0},
};

// The accounts with the amount posted and the amount calculated.
constexpr ColumnDecl kColumns[] = {
    {"A/c Code", &names::ui::EDITCODEAMTARRAY::Fld::ACISNO, 10},          {"Account Name", &names::ui::EDITCODEAMTARRAY::Fld::ACNAME, 30},
    {"Posting Amount", &names::ui::EDITCODEAMTARRAY::Fld::PAMOUNT, 16},   {".", &names::ui::EDITCODEAMTARRAY::Fld::PCDPRMPT, 3},
    {"Calulated Amount", &names::ui::EDITCODEAMTARRAY::Fld::CAMOUNT, 16}, {".", &names::ui::EDITCODEAMTARRAY::Fld::CCDPRMPT, 3},
};

}  // namespace EDITCODEAMTARRAY_decl

namespace codeamount_detail {

// A ledger row whose item begins with these two bytes counts for the first code, whatever account
// it carries. The casts are needed because 128 and above do not fit a signed char and a braced
// list refuses to narrow them.
const char kFirstCodeItem[] = {static_cast<char>(128), static_cast<char>(129)};
// A ledger row whose item begins with this byte is added to the first amount, provided its account
// is not among the codes.
constexpr char kFirstRowItem = static_cast<char>(254);

using rt::round2;

// Gives the sign of an amount as a side: -150 is "Dr", 150 is "Cr", and zero counts as "Cr". The
// grid's rows hold the amount without its sign, so this text is the one place where the sign
// survives.
std::string side_of(double v) { return v < 0 ? "Dr" : "Cr"; }

// Anything that is not a number, such as an empty value, counts as 0.
double number_of(const rt::Value& v) { return v.is_number() ? v.number_value() : 0.0; }

std::string trimmed(const rt::Value& v) { return rt::alltrim(rt::string_or_text(v)); }

rt::Value field(const rt::Value& s, rt::Symbol f) { return rt::send(s, dbf::msg::FIELDGET(), {rt::Value(f)}); }

// The position of a code among the codes (first match), 0 when absent;
// codes compare as stored, apart from trailing blanks.
size_t find_code(const std::vector<rt::Value>& codes, const rt::Value& code) {
    // Answers a position from 1, so that 0 is free to mean absent; callers subtract 1 to index
    // their vectors. Leading blanks and case still count in the comparison.
    std::string c = rt::rtrim(rt::string_or_text(code));
    for (size_t i = 0; i < codes.size(); ++i)
        if (rt::rtrim(rt::string_or_text(codes[i])) == c) return i + 1;
    return 0;
}

}  // namespace codeamount_detail

using namespace codeamount_detail;

// Null when the control is not a TBBROWSER, so the callers test it before use.
TBBROWSER* EDITCODEAMTARRAY::grid() {
    return as<TBBROWSER>(ui::control(*this, names::ui::EDITCODEAMTARRAY::Ctl::ODCMPOSTINGBROWSER()));
}

rt::Value EDITCODEAMTARRAY::INIT(rt::Args a) {
    begin(EDITCODEAMTARRAY_decl::kWindow, {a[0], a[1]});
    if (TBBROWSER* g = grid()) {
        g->auto_close = false;
        g->editable = true;
        // Enter stores the amount and moves to the next amount to type.
        g->auto_skip = true;
    }
    finish(EDITCODEAMTARRAY_decl::kWindow, {a[0], a[1]});
    return rt::Value();
}

// The base handles the key first and its answer is returned in any case. F10 acts when Alt, Ctrl
// and Shift are all up, so combinations with them do not overwrite the amounts.
rt::Value EDITCODEAMTARRAY::KEYDOWN(gui::KEYEVENT* e) {
    rt::Value r = TBDIALOGWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_F10 && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT))
        PBF10({});
    return r;
}

// Overwrites the posting side of all rows with the calculated one, including the first row, which
// CELLEDIT keeps from being typed in. Amounts already typed are lost.
rt::Value EDITCODEAMTARRAY::PBF10(rt::Args) {
    rt::Value s = CODEAMTSERVER;
    if (!s.is_object()) return rt::Value(true);
    for (rt::send(s, dbf::msg::GOTOP()); !truthy(prop(s, dbf::msg::EOF_()));
         rt::send(s, dbf::msg::SKIP(), {rt::Value(1)})) {
        // Amount and side must be copied together, as the amount has no sign. A row with 100.00 Cr
        // posted and 80.00 Dr calculated becomes 80.00 Dr; without the second line it would read
        // 80.00 Cr and enter the total with the wrong sign.
        rt::send(s, dbf::msg::FIELDPUT(), {rt::Value(Fld::PAMOUNT()), field(s, Fld::CAMOUNT())});
        rt::send(s, dbf::msg::FIELDPUT(), {rt::Value(Fld::PCDPRMPT()), field(s, Fld::CCDPRMPT())});
    }
    // The loop leaves the server past its last row. Row 2 and column 3 are the first cell that
    // CELLEDIT lets the user type in.
    rt::send(s, dbf::msg::GOTO(), {rt::Value(2)});
    if (TBBROWSER* g = grid()) {
        rt::send(*g, gui::msg::SETCURRENTCOLUMN(), {rt::Value(3)});
        rt::send(*g, names::gui::BBROWSER::Msg::SETCURRENTROW(), {rt::Value(2), rt::Value(2)});
        g->REFRESH({});
    }
    return rt::Value(true);
}

// Closes the window when the posted amounts balance. Cr amounts are added and Dr amounts
// subtracted: 100.00 Cr, 60.00 Dr and 40.00 Dr run through 100, 40 and 0. If LEDITABLE is off or
// there is no server, the sum stays 0 and the test passes.
bool EDITCODEAMTARRAY::TBOK() {
    rt::Value s = CODEAMTSERVER;
    double sum = 0;
    if (LEDITABLE && s.is_object()) {
        for (rt::send(s, dbf::msg::GOTOP()); !truthy(prop(s, dbf::msg::EOF_()));
             rt::send(s, dbf::msg::SKIP(), {rt::Value(1)})) {
            double amount = number_of(field(s, Fld::PAMOUNT()));
            // Rounding at each step keeps the small errors of binary fractions from adding up over
            // many rows.
            sum = round2(trimmed(field(s, Fld::PCDPRMPT())) == "Dr" ? sum - amount : sum + amount);
        }
        rt::send(s, dbf::msg::GOTOP());
    }
    // Compared with a tolerance, since a sum of doubles need not be exactly 0. On a difference the
    // message is shown and the window stays open with RTNVAL still false.
    if (std::fabs(sum) >= util::epsilon()) {
        std::string text =
            "Voucher Is unbalanced By " + rt::alltrim(rt::transform(rt::Value::number(sum, 2), "@CX ########.##"));
        rt::Ref<rt::Object> box = rt::create(names::platform_gui::cls::ERRORBOX(), {rt::Value(this), rt::Value(text)});
        rt::send(*box, gui::msg::SHOW());
        return false;
    }
    // Must be set before DESTROY: SHOW reads it once the window has gone, to tell Ok from any
    // other way of closing.
    RTNVAL = true;
    DESTROY({});
    return true;
}

// TRUE says that the button was handled, not that the voucher balanced.
rt::Value EDITCODEAMTARRAY::PBOK(rt::Args) {
    TBOK();
    return rt::Value(true);
}

rt::Value EDITCODEAMTARRAY::CELLEDIT(rt::Args a) {
    // An edit about to start, by F2 or Enter (2) or by a typed character
    // (1), is asked for; the other steps are left to the grid.
    auto* ev = as<gui::CELLEDITEVENT>(a[0]);
    if (!ev || (ev->EDITMODE != 2 && ev->EDITMODE != 1)) return rt::Value(this);
    TBBROWSER* g = grid();
    auto* cell = as<gui::BCELL>(ev->EDITCELL);
    if (!g || !cell) return rt::Value(false);
    // The column is recognised by its field and not by its position, so the test holds if the
    // columns are put in another order.
    auto* col =
        as<gui::BDATACOLUMN>(rt::send(*g, names::gui::BBROWSER::Msg::GETOPENCOLUMN(), {rt::Value(cell->COLUMN)}));
    // Row 1 refuses typing, as do the code, name, side and calculated columns.
    return rt::Value(col && col->field == Fld::PAMOUNT() && cell->ROW > 1);
}

// Takes the series in a[1], the number in a[2], the codes and their calculated amounts in a[4] and
// a[5], and in a[6] whether to read what the ledger holds. It builds the rows, runs the window,
// and refills the two arrays with signed amounts.
rt::Value EDITCODEAMTARRAY::SHOW(rt::Args a, const LedgerFields& f) {
    // Holds a reference for the whole call, because TBOK destroys the window while RTNVAL and
    // CODEAMTSERVER are still to be read below.
    rt::Ref<EDITCODEAMTARRAY> keep(this);
    RTNVAL = false;
    LEDITABLE = true;
    std::string series = rt::string_or_text(a[1]);
    std::string number = trimmed(a[2]);
    // Left-fills the number with zeros to six places: "123" becomes "000123", and a longer number
    // stays as it is.
    if (number.size() < 6) number = std::string(6 - number.size(), '0') + number;
    rt::Array codes_in = a[4].is_array() ? a[4].array_value() : rt::Array();
    rt::Array amounts_in = a[5].is_array() ? a[5].array_value() : rt::Array();
    // K (codes), C (calculated) and P (posted) run in parallel and must keep the same length. They
    // are copies, because the two arrays are emptied and refilled at the end.
    std::vector<rt::Value> K(codes_in.begin(), codes_in.end());
    std::vector<double> C;
    for (size_t i = 1; i <= K.size(); ++i) C.push_back(number_of(amounts_in.get(i)));
    std::vector<double> P(K.size(), 0.0);

    rt::Value accounts(rt::create(names::util::upper::ACCOUNT()));
    struct Closer {
        rt::Value t;
        ~Closer() {
            // A destructor that lets an exception out ends the program, so a failing CLOSE is
            // swallowed. The struct closes its table on each way out, exceptions included.
            try {
                send_if(t, dbf::msg::CLOSE());
            } catch (...) {
            }
        }
    } close_accounts{accounts};
    rt::send(accounts, dbf::msg::SETORDER(), {names::ui_lookups::tag::AC_SR()});

    bool posted = false;
    if (truthy(a[6])) {
        rt::Value gl(rt::create(names::ui_lookups::upper::GRLEDGER()));
        Closer close_gl{gl};
        rt::send(gl, dbf::msg::SETORDER(), {names::ui_lookups::tag::GL_SR()});
        rt::send(gl, dbf::msg::SEEK(), {rt::Value(series + number), rt::Value(true)});
        auto same = [](const rt::Value& v, const std::string& s) {
            return rt::rtrim(rt::string_or_text(v)) == rt::rtrim(s);
        };
        // Walks the voucher's rows from where the seek landed and stops at the first row of
        // another series or number. If the seek landed on another voucher, the body does not run
        // and posted stays false.
        for (; !truthy(prop(gl, dbf::msg::EOF_())) && same(field(gl, f.series()), series) &&
               same(field(gl, f.number()), number);
             rt::send(gl, dbf::msg::SKIP(), {rt::Value(1)})) {
            posted = true;
            std::string item = rt::string_or_text(field(gl, f.item()));
            double amount = number_of(field(gl, f.amount()));
            rt::Value account =
                item.size() >= 2 && item[0] == kFirstCodeItem[0] && item[1] == kFirstCodeItem[1] && !K.empty()
                    ? K[0]
                    : field(gl, f.account());
            if (size_t at = find_code(K, account)) {
                P[at - 1] = amount;
            } else if (!item.empty() && item[0] == kFirstRowItem && !P.empty()) {
                P[0] += amount;
            } else {
                // An account that is not among the codes gets a line of its own with a calculated
                // amount of 0. All three vectors grow together.
                K.push_back(account);
                C.push_back(0.0);
                P.push_back(amount);
            }
        }
    }
    // With nothing read from the ledger, the posting column starts out equal to the calculated
    // one.
    if (!posted) P = C;

    rt::Array rows;
    for (size_t i = 0; i < K.size(); ++i) {
        bool found = truthy(rt::send(accounts, dbf::msg::SEEK(), {K[i], rt::Value(false)}));
        std::string name = found ? rt::string_or_text(field(accounts, f.account_name())) : std::string();
        if (name.size() > 30) name.resize(30);
        // The values must follow the order of kFields. A posted -1250.5 goes in as 1250.50 with
        // "Dr". A code without an account gets an empty name.
        rows.add(
            rt::Value(rt::Array{K[i], rt::Value(name), rt::Value::number(std::fabs(P[i]), 2), rt::Value(side_of(P[i])),
                                rt::Value::number(std::fabs(C[i]), 2), rt::Value(side_of(C[i]))}));
    }
    CODEAMTSERVER =
        rt::Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                             {rt::Value(core::array_structure(EDITCODEAMTARRAY_decl::kFields)), rt::Value(rows)}));
    if (TBBROWSER* g = grid()) {
        use_columns(rt::Value(g), CODEAMTSERVER, EDITCODEAMTARRAY_decl::kColumns);
        rt::send(*g, names::ui::TBBROWSER::Msg::SETCOLUMNWIDTHTOFIT(), {rt::Value(true)});
        g->auto_close = false;
        g->editable = true;
    }
    send_if(ui::control(*this, names::ui::EDITCODEAMTARRAY::Ctl::OCCPBOK()), gui::msg::SETFOCUS());
    TBDIALOGWINDOW::SHOW({rt::Value(3)});

    // After Ok the sign is put back from the side, so 1250.50 "Dr" returns as -1250.50. Accounts
    // added from the ledger are returned too.
    if (RTNVAL) {
        codes_in.clear();
        amounts_in.clear();
        rt::Value s = CODEAMTSERVER;
        for (rt::send(s, dbf::msg::GOTOP()); !truthy(prop(s, dbf::msg::EOF_()));
             rt::send(s, dbf::msg::SKIP(), {rt::Value(1)})) {
            double amount = number_of(field(s, Fld::PAMOUNT()));
            if (trimmed(field(s, Fld::PCDPRMPT())) == "Dr") amount = -amount;
            codes_in.add(field(s, Fld::ACISNO()));
            amounts_in.add(rt::Value::number(round2(amount), 2));
        }
    } else {
        // Without Ok the typed changes are dropped: the arrays get the amounts the window opened
        // with, taken from P and not from the server.
        codes_in.clear();
        amounts_in.clear();
        for (size_t i = 0; i < K.size(); ++i) {
            codes_in.add(K[i]);
            amounts_in.add(rt::Value::number(P[i], 2));
        }
    }
    return rt::Value(RTNVAL);
}

const rt::Class& EDITCODEAMTARRAY::static_class() {
    using T = EDITCODEAMTARRAY;
    // Built on the first call and kept, so later calls answer the same class object.
    static const rt::Class& c =
        window_class<T>("EDITCODEAMTARRAY", TBDIALOGWINDOW::static_class(), EDITCODEAMTARRAY_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace ui
