// The code mapping window of the head-office consolidation.
#include "exchange/windows/updatecode.h"

#include <cstdlib>
#include <span>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tableof.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/sums.h"
#include "exchange/windows/appconsole.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/updatecode.names.h"
#include "platform/dbf/files.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "trade/codesuggest.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/arrays.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDATECODE_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCACBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 4, 412, 150}, gui::WS_BORDER, "Accounts"},
    {101, "ODCTXBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 158, 412, 110}, gui::WS_BORDER, "Tax Codes"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {185, 274, 50, 14}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{"UpdateCode", {0, 0, 420, 294}, "Update Codes", {"MS Shell Dlg", 8}, kControls};
}  // namespace UPDATECODE_decl

// The lists' structures, {name, type, length, decimals}: the accounts in the
// order of their rows, then the tax codes.
namespace UPDATECODEACLIST_decl {
// UPDATEACCOUNT reads these fields by position: 1 to 3 identify the account, 5 and 6 hold the
// typed values. Moving a field means changing those numbers and the rows passed to the window.
constexpr core::ArrayFieldDecl kFields[] = {
    {"ACISNO", "C", 7, 0}, {"ACNAME", "C", 30, 0},   {"BRCODE", "C", 2, 0},
    {"SCISNO", "N", 3, 0}, {"NEWACISNO", "C", 7, 0}, {"NEWSCISNO", "N", 3, 0},
};
}  // namespace UPDATECODEACLIST_decl

namespace UPDATECODETXLIST_decl {
// UPDATETAX reads by position here too: 3 is the typed code and 4 the folder from which a missing
// one is derived.
constexpr core::ArrayFieldDecl kFields[] = {
    {"TXCD", "C", 7, 0}, {"BRCODE", "C", 2, 0}, {"NEWTXCD", "C", 7, 0}, {"DATADIR", "C", 80, 0}};
}  // namespace UPDATECODETXLIST_decl

namespace updatecode_cpp {

using am = names::ACCMAST::Fld;
using txm = names::TAXMAST::Fld;
using tt = names::TAXTYPE::Fld;
namespace xcls = ::names::tables_exchange::cls;

// The head office's schedule when none is given or the one given is not a
// head-office schedule.
constexpr int kDefaultSchedule = 599;

// A grid's column over a list's field: its caption, width and whether the
// head-office value is typed there.
struct Column {
    const char* caption;
    rt::NameConstant field;
    int width;
    bool editable;
};
using acl = ::names::UPDATECODEACLIST::Fld;
using txl = ::names::UPDATECODETXLIST::Fld;
constexpr Column kAccountColumns[] = {
    {"Acisno", &acl::ACISNO, 7, false},        {"AcName", &acl::ACNAME, 35, false},
    {"BrCode", &acl::BRCODE, 10, false},       {"Scisno", &acl::SCISNO, 7, false},
    {"New Acisno", &acl::NEWACISNO, 14, true}, {"New Scisno", &acl::NEWSCISNO, 14, true},
};
// The last column has no caption and no width: the branch's data folder belongs to the row but is
// not for the user to see or edit.
constexpr Column kTaxColumns[] = {
    {"TaxCode", &txl::TXCD, 10, false},
    {"BrCode", &txl::BRCODE, 8, false},
    {"New Tax Code", &txl::NEWTXCD, 14, true},
    {"", &txl::DATADIR, 0, false},
};

// A list server of the class over the rows, in the order of the field given.
Value list_server(rt::Symbol cls, std::span<const core::ArrayFieldDecl> fields, const Value& rows,
                  const rt::Symbol& order) {
    // Anything but an array gives an empty list, so the window opens with an empty grid instead of
    // failing.
    Value s(rt::create(cls, {Value(core::array_structure(fields)), rows.is_array() ? rows : Value(rt::Array())}));
    if (auto* a = dynamic_cast<gui::BARRAYSERVER*>(s.object_value())) {
        // The order is set before go_top, which then lands on the first row by that field and not
        // on the first row of the array.
        a->set_order(a->create_order(Value(order.name()), false, order.name()));
        a->go_top();
    }
    return s;
}

// Shows a list server in the named grid. The column table serves twice: first as caption, field
// and width for USEWITHFS, then, once the columns exist, to look up by field which of them may be
// edited. A control that is missing or is no grid is left alone.
template <size_t N>
void bind(rt::Object& window, rt::Symbol member, const Value& server, const Column (&columns)[N]) {
    const Value g = ui::control(window, member);
    auto* grid = g.is_object() ? dynamic_cast<gui::BBROWSER*>(g.object_value()) : nullptr;
    if (!grid) return;
    rt::Array rows;
    for (const Column& c : columns) rows.add(Value(rt::Array{Value(c.caption), Value(c.field()), Value(c.width)}));
    rt::send(*grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {server, Value(), Value(), Value(), Value(rows)});
    rt::assign(*grid, ::names::gui::BBROWSER::Msg::EDITABLE(), Value(true));
    for (gui::BDATACOLUMN* column : grid->open_columns())
        for (const Column& c : columns)
            if (column->field == c.field()) column->editable = c.editable;
    rt::send(*grid, gui::msg::REFRESH());
}

// Null for an empty value or an object of another class; the update loops test for it and then
// handle no rows.
gui::BARRAYSERVER* list(const Value& v) {
    return v.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(v.object_value()) : nullptr;
}

std::string text(gui::BARRAYSERVER& s, int pos) { return rt::string_or_text(s.field(pos)); }
double number(gui::BARRAYSERVER& s, int pos) { return tables::num(s.field(pos)); }

// Gives null both when the table is not there and when it did not open, so callers need to test
// only the pointer.
rt::Ref<DBFSERVER> map_table(rt::Symbol cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = tables::open_checked(cls, order);
    return t && t->used() ? t : nullptr;
}

// The head-office code suggested for a branch tax code from the branch's
// tax type of that code (the first whose code begins with the same five
// characters); empty with `why` set when the branch's tax types cannot be
// read or hold no such type.
std::string derived_tax_code(const std::string& code, const std::string& datadir, std::string& why) {
    const std::string folder = exchange_windows::branch_data_folder(datadir);
    const std::string file = folder + "TAXTYPE.DBF";
    if (!dbf::file_exists(dbf::resolve_path(file))) {
        why = "the branch's tax types " + file + " are not there";
        return {};
    }
    rt::Ref<DBFSERVER> types =
        tables::open_table(::names::core::cls::DBFSERVER(), {Value(file), Value(true), Value(true)});
    // Holds the address of the reference and closes the table on each way out below, the return
    // from inside the loop included.
    tables::ClosedAtEnd closed{&types};
    if (!types || !types->used()) {
        why = "the branch's tax types " + file + " cannot be opened";
        return {};
    }
    // Read in record order, the first match is the one a search by the
    // code's first five characters would find; the branch's index is left
    // as it is.
    const std::string wanted = rt::padr(rt::substr(code, 1, 5), 5);
    core::TableOf<TAXTYPE>& branch_types = *types;
    for (branch_types.go_top(); !branch_types.eof(); branch_types.skip(1)) {
        const std::string seq = rt::string_or_text(branch_types.get(tt::TXSEQNO()));
        if (rt::padr(rt::substr(seq, 1, 5), 5) != wanted) continue;
        const std::string flag = rt::string_or_text(branch_types.get(tt::TXFLAG()));
        const double rate = tables::num(branch_types.get(names::TAXTYPE::Fld::TXRSTRATE()));
        std::string head;
        if (rt::is_true(branch_types.get(tt::TXCSTFLAG()))) {
            const std::string form = rt::alltrim(rt::string_or_text(branch_types.get(tt::TXFORM())));
            // A form other than "C" is used as it stands; for "C" the middle part is made from the
            // rate instead.
            const std::string middle = form != "C" ? form : trade::CGETTAXRATE(rate, true);
            // The flag "S" becomes "I" and every other flag becomes "C"; the third character of
            // the branch's code is passed on as the last part.
            head = trade::CGETTAXCODE(Value(flag == "S" ? "I" : "C"), Value(middle), Value(rt::substr(seq, 3, 1)));
        } else {
            head =
                trade::CGETTAXCODE(Value(flag), Value(trade::CGETTAXTYPE(Value(seq))), Value(trade::CGETTAXRATE(rate)));
        }
        // The branch's code from its fourth character on is kept as the ending: "ABCDE01" adds
        // "DE01" to the head.
        return rt::alltrim(head + rt::substr(seq, 4));
    }
    // Reached only when the loop ran to the end of the table without a match.
    why = "the branch's tax types hold no type " + rt::alltrim(code);
    return {};
}

}  // namespace updatecode_cpp

namespace uc = updatecode_cpp;

namespace exchange_windows {

// Finds the first head-office number from the candidate upwards that the account map does not
// hold, as seven digits with leading zeros. With "0000001" and "0000002" taken, the candidate
// "0000001" gives "0000003"; a candidate without leading digits counts from 0. It opens the map
// itself, apart from the caller's reference, so a number just given out has to be committed before
// the next call can see it as taken.
std::string GENNEWACISNO(const Value& candidate) {
    rt::Ref<DBFSERVER> map = uc::map_table(uc::xcls::ACCMAST(), names::ACCMAST::Tag::HA_NE());
    tables::ClosedAtEnd closed{&map};
    long n = std::strtol(rt::alltrim(rt::string_or_text(candidate)).c_str(), nullptr, 10);
    while (map && map->seek(Value(rt::padl(std::to_string(n), 7, '0')), false)) ++n;
    return rt::padl(std::to_string(n), 7, '0');
}

}  // namespace exchange_windows

Value UPDATECODE::INIT(rt::Args a) {
    // begin comes before the font is set, because the OK button has to exist by then; finish
    // completes the window afterwards.
    begin(UPDATECODE_decl::kWindow, a);
    rt::assign(ui::control(*this, names::UPDATECODE::Ctl::OCCPBOK()), gui::msg::FONT(),
               ui::bold_font(8, "Microsoft Sans Serif"));
    finish(UPDATECODE_decl::kWindow, a);
    return Value();
}

// The fourth argument carries {account rows, tax rows, map accounts, map tax codes}. If it is no
// array, the members keep the values they have. The servers are built from the rows before the
// grids are bound to them, and the base class runs last, on filled grids.
Value UPDATECODE::POSTINIT(rt::Args a) {
    if (a[3].is_array()) {
        const rt::Array p = a[3].array_value();
        // An element that is no array leaves the member as it was, while the two flags below are
        // taken over in any case.
        if (p.get(1).is_array()) AACARRAY = p.get(1);
        if (p.get(2).is_array()) ATXARRAY = p.get(2);
        LACFLAG = rt::is_true(p.get(3));
        LTXFLAG = rt::is_true(p.get(4));
    }
    OACARRSERVER = uc::list_server(names::exchange_windows::cls::UPDATECODEACLIST(), UPDATECODEACLIST_decl::kFields,
                                   AACARRAY, uc::acl::ACNAME());
    OTXARRSERVER = uc::list_server(names::exchange_windows::cls::UPDATECODETXLIST(), UPDATECODETXLIST_decl::kFields,
                                   ATXARRAY, uc::txl::TXCD());
    uc::bind(*this, names::UPDATECODE::Ctl::ODCACBROWSER(), OACARRSERVER, uc::kAccountColumns);
    uc::bind(*this, names::UPDATECODE::Ctl::ODCTXBROWSER(), OTXARRSERVER, uc::kTaxColumns);
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value UPDATECODE::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Maps what the two flags ask for and reports all problems in one box at the end, so one bad row
// does not interrupt the others. The window closes whether or not there were problems.
bool UPDATECODE::PBOK() {
    // Holds the window while this method runs, since DESTROY below could otherwise release the
    // last reference to it.
    rt::Ref<UPDATECODE> keep(this);
    problems_.clear();
    if (LACFLAG) UPDATEACCOUNT();
    if (LTXFLAG) UPDATETAX();
    if (!problems_.empty()) {
        std::string text;
        for (const std::string& p : problems_) text += p + "\r\n";
        util::ui().info_box(GOMAINWINDOW, "Update Codes", text);
    }
    if (alive()) DESTROY({});
    return true;
}

// Closes without mapping: values typed into the grids are not written to the tables.
bool UPDATECODE::PBEXIT() {
    if (alive()) DESTROY({});
    return true;
}

// Gives each listed branch account its head-office number, schedule and name in the account map,
// then has the account summaries updated. The rows come in the order of the account name, so new
// numbers are given out in that order. It returns true even on failure; what went wrong is in
// problems_.
bool UPDATECODE::UPDATEACCOUNT() {
    gui::BARRAYSERVER* rows = uc::list(OACARRSERVER);
    rt::Ref<DBFSERVER> map = uc::map_table(uc::xcls::ACCMAST(), names::ACCMAST::Tag::HA_BR());
    // The schedules are opened only if the map was, so the one test of schedules below covers both
    // tables.
    rt::Ref<DBFSERVER> schedules = map ? uc::map_table(uc::xcls::SCHMAST(), names::SCHMAST::Tag::HS_NE()) : nullptr;
    {
        // The block ends before UPDATEACSUM is called, so both tables are closed by then.
        tables::ClosedAtEnd closed{&map, &schedules};
        if (!schedules) {
            problems_.push_back(
                "The account map ACCMAST or the schedules SCHMAST cannot be opened: no account was mapped");
            return true;
        }
        std::string candidate = "0000001";
        if (rows) rows->go_top();
        for (; rows && !rows->eof(); rows->skip(1)) {
            consolidation::show_status("Appending Data in AccMast ,Please Wait..... ");
            const std::string acisno = uc::text(*rows, 1), acname = uc::text(*rows, 2), brcode = uc::text(*rows, 3);
            double schedule = uc::number(*rows, 6);
            // A typed schedule that SCHMAST does not hold counts as none and ends up as 599 below,
            // unless the account joins one that has a schedule.
            if (schedule != 0 && !schedules->seek(Value(schedule), false)) schedule = 0;
            std::string number = rt::alltrim(uc::text(*rows, 5)), name = acname;
            if (!number.empty()) {
                // A typed number another account uses already: this branch
                // account joins it, with its schedule and name.
                map->lib_setorder(names::ACCMAST::Tag::HA_NE());
                // The number is sought as typed: "12" is padded with blanks to seven characters,
                // which differs from the generated form "0000012".
                if (map->seek(Value(rt::padr(number, 7)), false)) {
                    schedule = tables::num(map->get(uc::am::SCNEWISNO()));
                    name = rt::string_or_text(map->get(uc::am::ACNEWNAME()));
                }
            }
            // Stands after the join, so it also fills in for a joined account whose own schedule
            // is 0.
            if (schedule == 0) schedule = uc::kDefaultSchedule;
            if (number.empty()) {
                number = exchange_windows::GENNEWACISNO(Value(candidate));
                // The next search starts here instead of at 1. If this row is then skipped without
                // being written, the number is still free and goes to the next row that needs one.
                candidate = number;
            }
            // Looking up a typed number left the map in the order of the new numbers, so the
            // branch order is set again for each row. Its key is the account padded to seven
            // characters followed by the branch code, such as "0000012" and "01".
            map->lib_setorder(names::ACCMAST::Tag::HA_BR());
            if (!map->seek(Value(rt::padr(acisno, 7) + brcode), false)) continue;
            // A record locked elsewhere costs only this row: it is noted and the loop goes on.
            if (!map->RECLOCK(Value())) {
                problems_.push_back("The account " + rt::alltrim(acisno) + " of branch " + brcode +
                                    " is held by another station and was not mapped");
                continue;
            }
            map->put(uc::am::ACNEWISNO(), Value(number));
            map->put(uc::am::SCNEWISNO(), Value(schedule));
            map->put(uc::am::ACNEWNAME(), Value(name));
            // Committing inside the loop lets GENNEWACISNO and the search for typed numbers find
            // this row's number when the next row is handled.
            map->COMMITANDUNLOCK();
        }
    }
    // Text returned here is a problem to report; an empty text means there is none.
    const std::string left = consolidation::UPDATEACSUM();
    if (!left.empty()) problems_.push_back(left);
    consolidation::show_status("");
    return true;
}

// Writes a head-office code for each listed branch tax code, typed or derived, and then has the
// tax summaries updated. As with the accounts, failures go to problems_ and the result is true.
bool UPDATECODE::UPDATETAX() {
    gui::BARRAYSERVER* rows = uc::list(OTXARRSERVER);
    rt::Ref<DBFSERVER> map = uc::map_table(uc::xcls::TAXMAST(), names::TAXMAST::Tag::TX_CD());
    {
        tables::ClosedAtEnd closed{&map};
        if (!map) {
            problems_.push_back("The tax-code map TAXMAST cannot be opened: no tax code was mapped");
            return true;
        }
        if (rows) rows->go_top();
        for (; rows && !rows->eof(); rows->skip(1)) {
            consolidation::show_status("Appending Data in TaxMast ,Please Wait..... ");
            const std::string code = uc::text(*rows, 1), brcode = uc::text(*rows, 2);
            // A typed code wins; only an empty one is derived from the branch's own tax types.
            std::string mapped = rt::alltrim(uc::text(*rows, 3));
            if (mapped.empty()) {
                // A code built from a tax type the branch does not have would
                // map the branch's code to nothing the head office knows: the
                // code stays unmapped and is listed again by the next run.
                std::string why;
                mapped = uc::derived_tax_code(code, uc::text(*rows, 4), why);
                if (mapped.empty()) {
                    problems_.push_back("The tax code " + rt::alltrim(code) + " of branch " + brcode +
                                        " was not mapped: " + why);
                    continue;
                }
            }
            // The key is the code padded to seven characters plus the branch code; a row the map
            // does not hold is passed over without a message.
            if (!map->seek(Value(rt::padr(code, 7) + brcode), false)) continue;
            if (!map->RECLOCK(Value())) {
                problems_.push_back("The tax code " + rt::alltrim(code) + " of branch " + brcode +
                                    " is held by another station and was not mapped");
                continue;
            }
            map->put(uc::txm::NEWTXCD(), Value(mapped));
            map->COMMITANDUNLOCK();
        }
    }
    // Called after the block above has closed the map.
    const std::string left = consolidation::UPDATETXSUM();
    if (!left.empty()) problems_.push_back(left);
    consolidation::show_status("");
    return true;
}

// Adds only a class name to the array server; the fields come from the structure that list_server
// passes in. The same holds for the tax list's class below.
const rt::Class& UPDATECODEACLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<UPDATECODEACLIST>("UPDATECODEACLIST", ui::MRWLBARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& UPDATECODETXLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<UPDATECODETXLIST>("UPDATECODETXLIST", ui::MRWLBARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& UPDATECODE::static_class() {
    // Ties the class to its window declaration, the same kWindow that INIT passes to begin and
    // finish.
    static const rt::Class& c =
        ui::window_class<UPDATECODE>("UPDATECODE", ui::TBDATAWINDOW::static_class(), UPDATECODE_decl::kWindow)
            .declared()
            .build();
    return c;
}
