// The second edition's report base and its pick lists.
#include "reports/tbwinreportqx.h"

#include <functional>

#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/arrayfuncs.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.control.h"
#include "reports/paramkind.h"
#include "reports/tbwinreport.names.h"
#include "reports/tbwinreportqx.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/patient.names.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace tbwinreportqx_cpp {

// Reads from the record the table stands on, so the result depends on the last GOTOP, SEEK, SKIP
// or GOTO sent to that table.
Value fget(const Value& table, const rt::Symbol& field) {
    return rt::send(table, dbf::msg::FIELDGET(), {Value(field)});
}
// Gives "" for a field without text, so the code comparisons in the lists need no check for NIL.
std::string ftext(const Value& table, const rt::Symbol& field) { return rt::string_or_empty(fget(table, field)); }
bool at_end(const Value& table) { return rt::is_true(rt::send(table, dbf::msg::EOF_())); }
// Lets the window handle waiting events during a long loop. Events are pumped on the window thread
// alone; on another thread this does nothing.
void pump() {
    if (gui::model().on_window_thread()) gui::pump_events();
}

// The prompt of the system settings, trimmed, followed by " LIST".
Value prompt_caption(const rt::Symbol& setting) {
    return Value(rt::alltrim(rt::string_or_empty(util::setting_of(GOSYSCONST, setting, Value("")))) + " LIST");
}

// The push button methods pass list_origin(), which is a point already. The default is for callers
// of the plain functions that leave origin NIL.
Value origin_or_default(const Value& origin) { return origin.is_nil() ? gui::make_point({200, 15}) : origin; }

// Shows the selection window over the two arrays; its answer (FALSE when
// the program has no windows).
bool select_rows(const reports::PickList& p, const Value& caption, rt::Array& display, rt::Array& selection) {
    const Value w = util::selection_window(p.owner);
    if (!w.is_object()) return false;
    return rt::is_true(rt::send(w, gui::msg::SHOW(),
                                {Value(), Value(display), Value(selection), caption, origin_or_default(p.origin),
                                 Value(p.rows), Value(p.width)}));
}

// Elements count from 1, so in a row {code, mark} get(2) is the mark. A variable that is still
// NIL, and a row that is not an array, count as not marked, which lets COMPANYPRODUCTUPDATEPARAM
// call this before any list has run.
bool any_marked(const Value& rows) {
    if (!rows.is_array()) return false;
    for (const Value& r : rows.as_array())
        if (r.is_array() && rt::is_true(r.as_array().get(2))) return true;
    return false;
}

// The course the doctor, generic-name, supplier and customer lists share.
bool simple_list(const Value& table, const core::Order& order, const Value& filter,
                 const std::function<Value()>& display_row, const std::function<Value()>& selection_row,
                 rt::Array& display, rt::Array& selection, const reports::PickList& p, const Value& caption) {
    // The order in force is remembered here and put back after the loop, because the table belongs
    // to the caller. The record position is not kept: the walk leaves the table at its end, so a
    // caller that needs its record must save it first.
    const Value saved = rt::send(table, dbf::msg::INDEXORD());
    rt::send(table, dbf::msg::SETORDER(), {order.value()});
    // The filter is set before GOTOP so that the walk already starts on a record that passes it.
    if (!filter.is_nil()) rt::send(table, dbf::msg::SETFILTER(), {filter});
    rt::send(table, dbf::msg::GOTOP());
    while (!at_end(table)) {
        // Both arrays grow by one row per record, so row n of display describes row n of
        // selection. Both callbacks read the current record and must not move the table.
        display.add(display_row());
        selection.add(selection_row());
        rt::send(table, dbf::msg::SKIP(), {Value(1)});
    }
    rt::send(table, dbf::msg::SETORDER(), {saved});
    bool result = true;
    // With show FALSE the result stays TRUE and the rows keep the mark they were built with. Then
    // mark TRUE with reduce TRUE yields every row, while mark FALSE with reduce TRUE yields none
    // and brings up the "No Item Selected." box.
    if (p.show) result = select_rows(p, caption, display, selection);
    // Narrows selection alone; display keeps all its rows, so after this the two no longer match
    // by index. When the window was not confirmed, selection stays whole and the result FALSE
    // tells the caller not to use it.
    if (p.reduce && result) selection = reports::remove_unselected(selection);
    return result;
}

// Only the suppliers and customers that are not inactive.
Value active_filter(const Value& table) {
    // The block captures the table and tests its current record at the time it is evaluated. A
    // status of exactly "I" is rejected; a blank or absent status counts as active.
    return Value(rt::make_block([table](rt::Args) {
        return Value(rt::string_or_empty(rt::access(table, names::SUPPLIER::Msg::AISTATUS())) != "I");
    }));
}

}  // namespace tbwinreportqx_cpp

using namespace tbwinreportqx_cpp;

namespace reports {

// Builds a new array and leaves the given one as it was. From {A, TRUE}, {B, FALSE}, {C, TRUE} it
// keeps A and C in that order. The message box also appears when the input was empty, even if no
// list was shown to the user.
rt::Array remove_unselected(const rt::Array& rows) {
    rt::Array kept;
    for (const Value& r : rows)
        if (r.is_array() && rt::is_true(r.as_array().get(2))) kept.add(r);
    if (kept.empty()) util::ui().info_box(GOMAINWINDOW, "Message", "No Item Selected.");
    return kept;
}

// Doctors in name order: the window shows the name, and the selection row is {code, mark}. NIL as
// the filter means simple_list leaves the table's filter alone.
bool GETDTLIST(const Value& table, rt::Array& display, rt::Array& selection, const PickList& p) {
    return simple_list(
        table, names::C_DOCTOR::Tag::DT_NM(), Value(),
        [&] { return Value(rt::Array{fget(table, names::C_DOCTOR::Fld::DTNAME())}); },
        [&] {
            return Value(rt::Array{fget(table, names::C_DOCTOR::Fld::DTCD()), Value(p.mark)});
        },
        display, selection, p, p.caption.is_nil() ? prompt_caption(names::SYSCONSTCLASS::Msg::DTPRMPT()) : p.caption);
}

// Works like GETDTLIST, on generic names. The codes it returns in element 1 are what
// GETGENPRODLIST looks for in the product table.
bool CGETGENLIST(const Value& table, rt::Array& display, rt::Array& selection, const PickList& p) {
    return simple_list(
        table, names::GENMAST::Tag::GEN_NM(), Value(),
        [&] { return Value(rt::Array{fget(table, names::GENMAST::Fld::GENNAME())}); },
        [&] {
            return Value(rt::Array{fget(table, names::GENMAST::Fld::GENCODE()), Value(p.mark)});
        },
        display, selection, p,
        p.caption.is_nil() ? prompt_caption(names::SYSCONSTCLASS::Msg::GENERICPRMPT()) : p.caption);
}

// Takes the active suppliers in name order. The row maker lets a caller put more into a selection
// row than the code and the mark.
bool GETSUPLIST(const Value& table, rt::Array& display, rt::Array& selection, const Value& row_maker,
                const PickList& p) {
    return simple_list(
        table, names::SUPPLIER::Tag::SU_NM(), active_filter(table),
        [&] { return Value(rt::Array{fget(table, names::SUPPLIER::Fld::SUNAME())}); },
        [&] {
            // The row maker is a block called with the table and the initial mark. Its row must
            // hold the mark as element 2, since remove_unselected and any_marked look there; later
            // elements are free for the caller.
            return row_maker.is_block() ? rt::eval(row_maker, {table, Value(p.mark)})
                                        : Value(rt::Array{fget(table, names::SUPPLIER::Fld::SUCODE()), Value(p.mark)});
        },
        display, selection, p, p.caption.is_nil() ? Value("SUPPLIER LIST") : p.caption);
}

// The same course as GETSUPLIST over the customer table, with the same active test and the same
// demand on the row maker.
bool GETCULIST(const Value& table, rt::Array& display, rt::Array& selection, const Value& row_maker,
               const PickList& p) {
    return simple_list(
        table, names::C_CUMST::Tag::CU_NM(), active_filter(table),
        [&] { return Value(rt::Array{fget(table, names::C_CUMST::Fld::CUNAME())}); },
        [&] {
            return row_maker.is_block() ? rt::eval(row_maker, {table, Value(p.mark)})
                                        : Value(rt::Array{fget(table, names::C_CUMST::Fld::CUCD()), Value(p.mark)});
        },
        display, selection, p, p.caption.is_nil() ? Value("CUSTOMER LIST") : p.caption);
}

// Has its own loop instead of simple_list because it can append to arrays that already hold rows,
// tests the account record by record, and empties display when it reduces.
bool GETPTLIST(const Value& table, rt::Array& display, rt::Array& selection, const Value& account,
               const Value& text_maker, const Value& code_maker, bool afresh, const PickList& p) {
    // With afresh FALSE the rows already present stay in front. PBPATIENTLIST relies on this for
    // its counter sales row.
    if (afresh) {
        display = rt::Array();
        selection = rt::Array();
    }
    const std::string acc = rt::string_or_empty(account);
    const Value saved = rt::send(table, dbf::msg::INDEXORD());
    rt::send(table, dbf::msg::SETORDER(), {names::C_PATMST::Tag::PT_NM()});
    rt::send(table, dbf::msg::GOTOP());
    while (!at_end(table)) {
        // A blank account offers every patient; any other is compared exactly.
        if (rt::alltrim(acc).empty() || ftext(table, names::C_PATMST::Fld::ACISNO()) == acc) {
            // A text maker is evaluated with the table and replaces the whole text. Without one,
            // name ABC with registration number 12 reads "ABC (12)".
            display.add(Value(rt::Array{text_maker.is_block()
                                            ? rt::eval(text_maker, {table})
                                            : Value(rt::alltrim(ftext(table, names::C_PATMST::Fld::PTNAME())) + " (" +
                                                    rt::alltrim(ftext(table, names::C_PATMST::Fld::REGNO())) + ")")}));
            // The default code is padded to 40 characters, so code that compares it with the PTCD
            // field must allow for the trailing blanks.
            selection.add(
                Value(rt::Array{code_maker.is_block() ? rt::eval(code_maker, {table})
                                                      : Value(rt::padr(ftext(table, names::C_PATMST::Fld::PTCD()), 40)),
                                Value(p.mark)}));
        }
        rt::send(table, dbf::msg::SKIP(), {Value(1)});
    }
    bool result = true;
    if (p.show)
        result = select_rows(p, p.caption.is_nil() ? prompt_caption(names::SYSCONSTCLASS::Msg::PTPRMPT()) : p.caption,
                             display, selection);
    rt::send(table, dbf::msg::SETORDER(), {saved});
    // Unlike simple_list, this does not look at the result, so the reduction also runs after a
    // window that was not confirmed. Display is emptied because its rows would no longer match the
    // reduced selection.
    if (p.reduce) {
        selection = remove_unselected(selection);
        display = rt::Array();
    }
    return result;
}

// Builds one list that serves as both display and selection, with rows {name and packing, mark,
// product code, company code}. The text is element 1 and the mark element 2, as the selection
// window and remove_unselected expect. The companies are rows {code, mark, ...}, and those without
// the mark are skipped.
bool GETPRODLIST(const Value& table, rt::Array& list, const rt::Array& companies, const PickList& p, bool sort,
                 bool discontinued) {
    list = rt::Array();
    // Both the record and the order are saved, because the seeks below move the table away from
    // where the caller left it.
    const Value record = rt::send(table, dbf::msg::RECNO());
    const Value order = rt::send(table, dbf::msg::INDEXORD());
    rt::send(table, dbf::msg::SETORDER(), {names::PRODUCT::Tag::PD_GP()});
    // The loop pumps events, so a click in the parameter window could otherwise start another list
    // on the same table halfway through this one. ENABLE below must be reached on every path that
    // passes here.
    if (p.owner.is_object()) rt::try_send(p.owner, gui::msg::DISABLE());
    const int32_t period_start =
        rt::date_or_zero(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value()));
    bool marked = false;
    for (const Value& c : companies) {
        if (!c.is_array() || !rt::is_true(c.as_array().get(2))) continue;
        const Value code = c.as_array().get(1);
        // The order by company code keeps a company's products together, so one SEEK and a walk
        // until the code changes finds them all. A company without products fails the comparison
        // at once and adds nothing.
        rt::send(table, dbf::msg::SEEK(), {code});
        while (!at_end(table) && ftext(table, names::PRODUCT::Fld::PDGPCODE()) == rt::string_or_empty(code)) {
            const int32_t dropped = rt::date_or_zero(fget(table, names::PRODUCT::Fld::PDDISDT()));
            // A product is listed if it has no discontinued date or one later than the start of
            // the period. With a start of 1 April, one dropped on 31 March or on 1 April is left
            // out and one dropped on 2 April is kept. Passing discontinued TRUE lists them all.
            if (discontinued || dropped == 0 || dropped > period_start)
                list.add(Value(rt::Array{Value(ftext(table, names::PRODUCT::Fld::PDNAME()) + " " +
                                               ftext(table, names::PRODUCT::Fld::PDPACKING())),
                                         Value(p.mark), fget(table, names::PRODUCT::Fld::PDCODE()),
                                         fget(table, names::PRODUCT::Fld::PDGPCODE())}));
            rt::send(table, dbf::msg::SKIP(), {Value(1)});
            util::ui().status_text("Please Wait Adding " + ftext(table, names::PRODUCT::Fld::PDCODE()));
            pump();
        }
        // Records that a company was ticked, not that a product was found. A ticked company
        // without products therefore still opens the window, with an empty list, instead of the
        // "First Select Company(s)" message.
        marked = true;
    }
    // The order goes back before the record, and both before the selection window opens.
    rt::send(table, dbf::msg::SETORDER(), {order});
    rt::send(table, dbf::msg::GOTO(), {record});
    if (sort) {
        util::ui().status_text("Please Wait..Sorting........");
        // Rows arrive company by company; this merges them into one sequence by name and packing.
        // Text, mark and codes share a row, so sorting cannot separate them. The block must use a
        // strict comparison, answering FALSE for equal texts.
        rt::asort(list, 1, -1,
                  Value(rt::make_block([](rt::Args a) {
                      return Value(rt::string_or_empty(a[0].as_array().get(1)) <
                                   rt::string_or_empty(a[1].as_array().get(1)));
                  })));
        util::ui().status_text("");
    }
    if (p.owner.is_object()) rt::try_send(p.owner, gui::msg::ENABLE());
    bool result = true;
    if (p.show) {
        // The check for a ticked company belongs to the interactive case. With show FALSE and no
        // company ticked, the result is TRUE with an empty list.
        if (!marked) {
            util::ui().info_box(p.owner, "Product Selection", "First Select Company(s)\r\n To Select Products");
            result = false;
        } else {
            // The same array is handed over as display and as selection, which the row layout
            // allows.
            result = select_rows(p, p.caption.is_nil() ? Value("PRODUCT LIST") : p.caption, list, list);
            if (p.reduce && result) {
                util::ui().status_text("Please Wait..........");
                list = remove_unselected(list);
            }
        }
    }
    util::ui().status_text("");
    return result;
}

// The counterpart of GETPRODLIST for generic names. Element 4 of a row is the generic code instead
// of the company code, the rows are not sorted, and discontinued products are included.
bool GETGENPRODLIST(const Value& table, rt::Array& list, const rt::Array& generics, const PickList& p) {
    list = rt::Array();
    const Value record = rt::send(table, dbf::msg::RECNO());
    const Value order = rt::send(table, dbf::msg::INDEXORD());
    bool marked = false;
    for (const Value& g : generics) {
        if (!g.is_array() || !rt::is_true(g.as_array().get(2))) continue;
        const std::string code = rt::string_or_empty(g.as_array().get(1));
        // Reads the whole product table once for each ticked generic name, as no order by generic
        // code is used: 3 names over 5000 products make 15000 steps. Rows come out grouped by
        // generic name, and within a group in the table's current order.
        for (rt::send(table, dbf::msg::GOTOP()); !at_end(table); rt::send(table, dbf::msg::SKIP(), {Value(1)}))
            if (ftext(table, names::PRODUCT::Fld::PDGENCODE()) == code)
                list.add(Value(rt::Array{fget(table, names::PRODUCT::Fld::PDNAME()), Value(p.mark),
                                         fget(table, names::PRODUCT::Fld::PDCODE()),
                                         fget(table, names::PRODUCT::Fld::PDGENCODE())}));
        marked = true;
    }
    rt::send(table, dbf::msg::SETORDER(), {order});
    rt::send(table, dbf::msg::GOTO(), {record});
    bool result = true;
    if (p.show) {
        if (!marked) {
            util::ui().info_box(p.owner, "Product Selection", "First Select Genric Name\r\n To Select Products");
            result = false;
        } else {
            result = select_rows(p, p.caption.is_nil() ? Value("PRODUCT LIST") : p.caption, list, list);
            if (p.reduce && result) list = remove_unselected(list);
        }
    }
    return result;
}

bool GETGPARR(const Value& table, rt::Array& display, rt::Array& selection, const std::string& supplier,
                  const PickList& p) {
    const Value record = rt::send(table, dbf::msg::RECNO());
    const Value order = rt::send(table, dbf::msg::INDEXORD());
    // Adds the company the table stands on, so both branches below must position the table before
    // calling it.
    auto add_current = [&] {
        display.add(Value(rt::Array{fget(table, names::GROUP::Fld::GPNAME())}));
        selection.add(Value(rt::Array{fget(table, names::GROUP::Fld::GPCODE()), Value(p.mark)}));
    };
    if (rt::alltrim(supplier).empty()) {
        rt::send(table, dbf::msg::SETORDER(), {names::GROUP::Tag::GP_NM()});
        for (rt::send(table, dbf::msg::GOTOP()); !at_end(table); rt::send(table, dbf::msg::SKIP(), {Value(1)}))
            add_current();
    } else if (rt::Ref<rt::Object> links = rt::try_create(names::tables_qx_masters::cls::C_DISMST())) {
        // The supplier's companies, each once, from the supplier-discount rows.
        Value dis(links);
        rt::send(dis, dbf::msg::SETORDER(), {names::C_DISMST::Tag::DS_CD()});
        rt::send(table, dbf::msg::SETORDER(), {names::GROUP::Tag::GP_CD()});
        rt::Array seen;
        // The supplier code is compared without trimming, so it must have the same padding as the
        // value PARTYCD answers. A supplier without discount rows leaves the list empty.
        rt::send(dis, dbf::msg::SEEK(), {Value(supplier)});
        // The row's party is the table's accessor over its supplier code: the
        // table has no field of that name.
        while (!at_end(dis) && rt::string_or_empty(rt::access(dis, names::C_DISMST::Msg::PARTYCD())) == supplier) {
            const Value code = fget(dis, names::C_DISMST::Fld::GPCD());
            // ascan answers 0 for a code not met yet. The SEEK both checks that the company exists
            // and moves the table to it for add_current. Discount rows with codes G1, G2, G1 give
            // G1 and G2 once each, and a code unknown to the company table is left out.
            if (rt::ascan(seen, code) == 0 && rt::is_true(rt::send(table, dbf::msg::SEEK(), {code}))) {
                seen.add(code);
                add_current();
            }
            rt::send(dis, dbf::msg::SKIP(), {Value(1)});
        }
        rt::try_send(dis, dbf::msg::CLOSE());
    }
    bool result = true;
    // With nothing to offer, the message replaces the window and the result is FALSE, even when
    // show is FALSE.
    if (display.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Selection",
                            rt::alltrim(supplier).empty()
                                ? "No Company Exist"
                                : "No Company Exist for the Supplier\r\nAdd Company Info From Supplier Master");
        result = false;
    } else {
        if (p.show) result = select_rows(p, p.caption.is_nil() ? Value("COMPANY LIST") : p.caption, display, selection);
        if (p.reduce) selection = remove_unselected(selection);
    }
    rt::send(table, dbf::msg::SETORDER(), {order});
    rt::send(table, dbf::msg::GOTO(), {record});
    return result;
}

}  // namespace reports

// ---- TBWINREPORTQX -----------------------------------------------------------

namespace tbwinreportqx_cpp {

// Only a real logical counts; NIL or a number gives the fallback. This is how arguments left NIL
// get their defaults.
bool flag_or(const Value& v, bool fallback) { return v.is_logical() ? v.logical_value() : fallback; }

}  // namespace tbwinreportqx_cpp

// Puts a list at the top, as far right as the parameter window is wide: a window 480 wide gives
// (480, 0). Without a parameter window the point is (0, 0).
Value TBWINREPORTQX::list_origin() {
    const Value w = PARAMWINDOW();
    int width = 0;
    if (w.is_object()) width = gui::to_size(rt::access(w, gui::msg::SIZE())).width;
    return gui::make_point({width, 0});
}

// Places the tick box at the given position and the two buttons on the next row, 20 columns apart.
// With the defaults the box is at 1,2, the company button at 2,2 and the product button at 2,22.
Value TBWINREPORTQX::COMPANYPRODUCTADDPARAM(rt::Args a) {
    const double row = a[0].is_number() ? a[0].number_value() : 1;
    const double col = a[1].is_number() ? a[1].number_value() : 2;
    auto add = [&](double r, double c, const char* caption, const rt::Symbol& field, int width, const Value& value,
                   const Value& spec, core::ParamKind kind, const char* help) {
        // ADDPARAM takes its arguments by position, so the unused places must be filled with NIL
        // to keep the help text in place 14.
        Value args[14] = {Value(r),  Value(c),     Value(caption),
                          Value(12), Value(field), Value(width),
                          value,     spec,         reports::param_kind(kind),
                          Value(),   Value(),      Value(),
                          Value(),   Value(help)};
        ADDPARAM(rt::Args(args, 14));
    };
    add(row, col, "Selected Product", names::reports::control::SELECTEDPD(), 1, SELECTEDPD,
        Value(rt::try_create(names::core::cls::LOGICALFS())), core::ParamKind::CheckBox,
        "Report Parameters, Selected Products");
    // For a push button the field is the name of the method to run, so this symbol must stay the
    // same as the method's name.
    add(row + 1, col, "Compa&ny List", ::names::TBWINREPORTQX::Msg::PBCOMPLIST(), 0, Value(), Value(),
        core::ParamKind::PushButton, "Report Parameters, Company List");
    add(row + 1, col + 20, "P&roduct List", ::names::TBWINREPORTQX::Msg::PBPRODLIST(), 0, Value(), Value(),
        core::ParamKind::PushButton, "Report Parameters, Product List");
    return Value();
}

Value TBWINREPORTQX::COMPANYPRODUCTUPDATEPARAM(rt::Args) {
    SELECTEDPD = GETPARAMVALUE({Value(names::reports::control::SELECTEDPD())});
    // Companies come first because PBPRODLIST builds its list from MGPCDARR. A list that was not
    // confirmed leaves its variable empty, so the next update asks again.
    if (!any_marked(MGPCDARR)) PBCOMPLIST({Value(), Value(true), Value(false)});
    if (rt::is_true(SELECTEDPD) && !any_marked(MPDCDARR)) PBPRODLIST({Value(), Value(true), Value(false)});
    return Value();
}

namespace tbwinreportqx_cpp {

// Turns loose method arguments into a PickList: show and reduce default to TRUE, mark to FALSE.
// Caption, rows and width keep the defaults of the struct.
reports::PickList pick(const Value& owner, const Value& origin, const Value& show, const Value& mark,
                       const Value& reduce = {}) {
    reports::PickList p;
    p.owner = owner;
    p.origin = origin;
    p.show = flag_or(show, true);
    p.mark = flag_or(mark, false);
    p.reduce = flag_or(reduce, true);
    return p;
}

// A variable that was not filled yet is NIL; as an empty array it leads to the "First Select"
// message of the product lists.
rt::Array array_or_empty(const Value& v) { return v.is_array() ? v.as_array() : rt::Array(); }

}  // namespace tbwinreportqx_cpp

Value TBWINREPORTQX::PBCOMPLIST(rt::Args a) {
    // Cleared before the list opens, so that an unconfirmed window leaves no earlier choice
    // behind. The other list methods do the same with their variables.
    MGPNMARR = Value(rt::Array());
    MGPCDARR = Value(rt::Array());
    rt::Array display, selection;
    const bool ok = reports::GETGPARR(GROUPTBL, display, selection, rt::string_or_empty(a[3]),
                                      pick(PARAMWINDOW(), list_origin(), a[1], a[2]));
    if (ok) {
        MGPNMARR = Value(display);
        MGPCDARR = Value(selection);
    }
    // Answers whether the list was confirmed, while the other list methods answer TRUE in either
    // case.
    return Value(ok);
}

Value TBWINREPORTQX::PBPRODLIST(rt::Args a) {
    MPDCDARR = Value(rt::Array());
    rt::Array list;
    // Reduce is FALSE, so MPDCDARR keeps the unticked products too. Code that reads it must test
    // element 2 of each row, as any_marked does.
    reports::PickList p = pick(PARAMWINDOW(), list_origin(), a[1], a[2], Value(false));
    if (reports::GETPRODLIST(PD1MSTTBL, list, array_or_empty(MGPCDARR), p)) MPDCDARR = Value(list);
    return Value(true);
}

Value TBWINREPORTQX::PBGENPRODLIST(rt::Args a) {
    MPDCDARR = Value(rt::Array());
    rt::Array list;
    reports::PickList p = pick(PARAMWINDOW(), list_origin(), a[1], a[2], Value(false));
    // Uses the generic names last chosen in PBGENLIST, and fills the same MPDCDARR as PBPRODLIST,
    // so whichever of the two ran last decides the products.
    if (reports::GETGENPRODLIST(PD1MSTTBL, list, array_or_empty(MGENCDARR), p)) MPDCDARR = Value(list);
    return Value(true);
}

Value TBWINREPORTQX::PBGENLIST(rt::Args a) {
    MGENNMARR = Value(rt::Array());
    MGENCDARR = Value(rt::Array());
    rt::Array display, selection;
    if (reports::CGETGENLIST(GENMSTTBL, display, selection, pick(PARAMWINDOW(), list_origin(), a[1], a[2]))) {
        MGENNMARR = Value(display);
        MGENCDARR = Value(selection);
    }
    return Value(true);
}

Value TBWINREPORTQX::PBDOCTORLIST(rt::Args a) {
    MDTCDARR = Value(rt::Array());
    rt::Array display, selection;
    if (reports::GETDTLIST(DOCTORTBL, display, selection, pick(PARAMWINDOW(), list_origin(), a[1], a[2], a[3])))
        MDTCDARR = Value(selection);
    return Value(true);
}

Value TBWINREPORTQX::PBPATIENTLIST(rt::Args a) {
    MPTCDARR = Value(rt::Array());
    rt::Array display, selection;
    // The extra row goes in first and is already marked, so it survives the reduction unless the
    // user unticks it. It is added to both arrays to keep them in step.
    if (rt::is_true(a[3])) {
        display.add(Value(rt::Array{Value("Counter Sales")}));
        selection.add(Value(rt::Array{Value("ZZZZZ"), Value(true)}));
    }
    // FALSE for afresh keeps the counter sales row. MACISNO limits the patients to one account,
    // and a blank one offers them all.
    if (reports::GETPTLIST(PATTBL, display, selection, MACISNO, Value(), Value(), false,
                           pick(PARAMWINDOW(), list_origin(), a[1], a[2])))
        MPTCDARR = Value(selection);
    return Value(true);
}

Value TBWINREPORTQX::PBSUPLIST(rt::Args a) {
    MSUPNMARR = Value(rt::Array());
    MSUPCDARR = Value(rt::Array());
    rt::Array display, selection;
    // The row maker in a[4] shapes the rows that end up in MSUPCDARR; PBCULIST passes NIL and so
    // gets plain {code, mark} rows.
    if (reports::GETSUPLIST(SUPMSTTBL, display, selection, a[4],
                            pick(PARAMWINDOW(), list_origin(), a[1], a[2], a[3]))) {
        MSUPNMARR = Value(display);
        MSUPCDARR = Value(selection);
    }
    return Value(true);
}

Value TBWINREPORTQX::PBCULIST(rt::Args a) {
    MCUNMARR = Value(rt::Array());
    MCUCDARR = Value(rt::Array());
    rt::Array display, selection;
    if (reports::GETCULIST(CUMSTTBL, display, selection, Value(),
                           pick(PARAMWINDOW(), list_origin(), a[1], a[2], a[3]))) {
        MCUNMARR = Value(display);
        MCUCDARR = Value(selection);
    }
    return Value(true);
}

Value TBWINREPORTQX::PBPDTYPELIST(rt::Args a) {
    const bool mark = flag_or(a[1], false), show = flag_or(a[2], true), reduce = flag_or(a[3], true);
    rt::Array display, selection;
    const Value& table = PDTYPETBL;
    // Walks the table in whatever order is in force and leaves it at its end; neither the order
    // nor the record is saved.
    for (rt::send(table, dbf::msg::GOTOP()); !at_end(table); rt::send(table, dbf::msg::SKIP(), {Value(1)})) {
        display.add(Value(rt::Array{fget(table, names::CATMST::Fld::PDCATNAME())}));
        // The name is repeated as element 3, so a reduced row still carries it when display no
        // longer matches by index.
        selection.add(Value(rt::Array{fget(table, names::CATMST::Fld::PDCATCD()), Value(mark),
                                      fget(table, names::CATMST::Fld::PDCATNAME())}));
    }
    bool ok = true;
    if (show) {
        // select_rows reads just the owner, origin, rows and width, so show, mark and reduce are
        // handled here from the arguments and not through the PickList.
        reports::PickList p;
        p.owner = OOWNER;
        p.origin = list_origin();
        p.rows = 10;
        p.width = 30;
        ok = select_rows(p, Value("Product Type"), display, selection);
    }
    if (ok) {
        if (reduce) selection = reports::remove_unselected(selection);
        MPDTNMARR = Value(display);
        MPDTCDARR = Value(selection);
    }
    return Value(true);
}

const rt::Class& TBWINREPORTQX::static_class() {
    using T = TBWINREPORTQX;
    // The class description is built on the first call and shared afterwards. Taking the parent's
    // static_class() here makes sure the parent is described first.
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<T> d("TBWINREPORTQX", TBWINREPORT::static_class());
        d.creatable();
// Registers each name of TBWINREPORTQX_FIELDS as an instance variable. The header declares the
// members from the same list, so a name added there is both declared and registered.
#define TBWINREPORTQX_IVAR(N) d.ivar(#N, &T::N);
        TBWINREPORTQX_FIELDS(TBWINREPORTQX_IVAR)
#undef TBWINREPORTQX_IVAR
        d.declared();
        return d.build();
    }();
    return c;
}
