// The bar-code label windows of both editions.
#include "trade/windows/labels/barcodeprint.h"

#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbgraph.names.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/product.names.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labeldevice.names.h"
#include "trade/labels/names.cls.h"
#include "trade/labels/pickers.h"
#include "trade/names.msg.h"
#include "trade/windows/labels/commands.h"
#include "trade/windows/labels/names.cls.h"
#include "trade/windows/labels/names.control.h"
#include "trade/windows/names.control.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/picklists/grouplist.h"
#include "ui/windecl.h"
#include "util/context.h"

using rt::Value;

namespace barcodeprint_cpp {

// Lets the user narrow a product master down to ticked products and hands their batches to a label
// device. POSTINIT opens the tables, the list button fills MGPCDARR for the current mode, the
// product button turns that into MPDCDARR, and START passes the records built from it to OBLD. One
// template body serves both editions, with kFirstEdition choosing classes, tags and fields at
// compile time. The table fields may be NIL, so the methods test them before use, and DESTROY
// closes them. define registers the methods by name for the runtime.
Value fget(const Value& table, const rt::Symbol& field) {
    return rt::send(table, dbf::msg::FIELDGET(), {Value(field)});
}
// Asks the table itself, so the answer follows the order and filter it has at that moment. The
// loops here test it before they read a field, since an empty table has no row to read.
bool at_end(const Value& table) { return rt::is_true(rt::send(table, dbf::msg::EOF_())); }

// A table by class name opened shared, in the order given, on its own file
// or the one named; NIL when it could not be opened.
Value open_shared(const rt::Symbol& cls, const core::Order& order, const char* file = nullptr) {
    // Opening with the order already set lets label_records SEEK by product at once and lets
    // list_master walk from the top without a SETORDER.
    rt::Ref<DBFSERVER> t =
        tables::open_table(cls, {file ? Value(file) : Value(), Value(true), Value(true), Value(), order.value()});
    // An empty reference becomes NIL, so callers test is_object() and carry on without the table:
    // with no batch table, label_records simply gives no rows.
    return t ? Value(t) : Value();
}

// Leaves NIL in the caller's variable, so a second close does nothing and later is_object() tests
// see the table as gone. Another Value copied from it earlier still refers to the closed table
// object.
void close(Value& table) {
    if (table.is_object()) rt::try_send(table, dbf::msg::CLOSE());
    table = Value();
}

// Tells an argument left out from one given as FALSE: NIL or another non-logical value takes the
// fallback, while a FALSE that was passed stays FALSE.
bool flag_or(const Value& v, bool fallback) { return v.is_logical() ? v.logical_value() : fallback; }

// The generic-name prompt of the system settings, trimmed.
std::string generic_prompt() {
    // The setting can come padded with blanks; "Salt" with trailing blanks has to give "Salt
    // List..." on the button.
    return rt::alltrim(
        rt::string_or_empty(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::GENERICPRMPT(), Value("Generic"))));
}

// Where the pick lists open: at the right edge of the parameter window.
Value list_origin(const Value& window) {
    // Without a window object the width stays 0 and the list opens at (0, 0). A window 400 wide
    // gives (400, 0).
    int width = 0;
    if (window.is_object()) width = gui::to_size(rt::access(window, gui::msg::SIZE())).width;
    return gui::make_point({width, 0});
}

// Every row of a master table read in one order: {text} and {code, tick, text}.
void list_master(const rt::Symbol& cls, const core::Order& order, const rt::Symbol& code, const rt::Symbol& name,
                 bool tick, rt::Array& display, rt::Array& selection) {
    // Uses a handle of its own for this one reading, unlike the tables kept in the window's
    // fields. When the open fails both arrays stay as they came, and PBCOMPLIST goes on with empty
    // lists.
    Value t = open_shared(cls, order);
    if (!t.is_object()) return;
    rt::try_send(t, dbf::msg::SUSPENDNOTIFICATION());
    // Both arrays grow in step, so row n of one describes the same record as row n of the other;
    // code that drops or moves a row has to do it in both. Category C1 TABLETS with tick TRUE adds
    // {TABLETS} and {C1, TRUE, TABLETS}.
    for (rt::send(t, dbf::msg::GOTOP()); !at_end(t); rt::send(t, dbf::msg::SKIP(), {Value(1)})) {
        display.add(Value(rt::Array{fget(t, name)}));
        selection.add(Value(rt::Array{fget(t, code), Value(tick), fget(t, name)}));
    }
    close(t);
}

}  // namespace barcodeprint_cpp

using namespace barcodeprint_cpp;

namespace trade_windows {

// Finds the method by symbol in the base class's table and runs it on this object; TRUE is the
// answer when the base has none. The search has to start at Base::static_class(), because starting
// at the object's own class would find the calling override again and recurse without end.
template <class Base>
Value BarcodePrintWindow<Base>::base(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = Base::static_class().find_method(method);
    return m ? (*m)(*this, a) : Value(true);
}

template <class Base>
Value BarcodePrintWindow<Base>::control(const rt::Symbol& name) {
    return this->GETCONTROL({Value(name)});
}

// The callers add the ending: from the setting "Salt", VALIDPRINTORD makes "Salt List..." for the
// button and PBCOMPLIST makes "Salt LIST" for the selection window. The first edition does not
// read the setting at all.
template <class Base>
std::string BarcodePrintWindow<Base>::generic_caption() {
    if constexpr (kFirstEdition)
        return "Genric";
    else
        return generic_prompt();
}

// Reads the live value of the combo box and not PRINTBY, which UPDATEPARAM takes at OK; the list
// buttons run before that. Without the control the answer is empty and matches none of the four
// codes.
template <class Base>
std::string BarcodePrintWindow<Base>::mode() {
    const Value c = control(::names::trade_windows::control::PRINTBY());
    if (!c.is_object()) return {};
    return rt::alltrim(rt::string_or_empty(rt::access(c, gui::msg::VALUE())));
}

template <class Base>
Value BarcodePrintWindow<Base>::EXPOSE(rt::Args) {
    // The device is made before the base EXPOSE, so that methods which message OBLD find it if
    // they run during that call.
    this->OBLD = Value(rt::create(
        kFirstEdition ? ::names::trade_labels::cls::BARLABELDEVICE() : ::names::trade_labels::cls::CBARLABELDEVICE(),
        {Value(this)}));
    this->PRINTOPT = 2;
    return Base::EXPOSE({Value("Bar Code Labels"), Value(), Value(), Value(), Value(), Value(true)});
}

// Adds the window's own controls before the base draws. The field symbols tie them to the rest:
// mode() looks PRINTBY up, and the buttons carry the names of the methods PBCOMPLIST, PBPRODLIST
// and PBBARCODESETUP.
template <class Base>
Value BarcodePrintWindow<Base>::DRAWWINDOW(rt::Args a) {
    // ADDPARAM takes its arguments by position. This helper fixes the places left NIL, the
    // eleventh to the thirteenth, and puts the help text last; a null help pointer becomes NIL
    // too, as for the set-up button.
    auto add = [&](int row, int col, const char* caption, int caption_width, const rt::Symbol& field, int width,
                   const Value& value, const Value& spec, const rt::Symbol& kind, const Value& choices,
                   const char* help) {
        Value args[14] = {Value(row),     Value(col),
                          Value(caption), Value(caption_width),
                          Value(field),   Value(width),
                          value,          spec,
                          Value(kind),    choices,
                          Value(),        Value(),
                          Value(),        help ? Value(help) : Value()};
        this->ADDPARAM(rt::Args(args, 14));
    };
    // Pairs the text the user sees with the code mode() returns. VALIDPRINTORD and PBCOMPLIST
    // compare these codes literally, so a new mode needs a branch in both; without one the list
    // button is disabled.
    rt::Array modes;
    for (auto [text, code] : {std::pair{"Group Wise", "G"}, std::pair{"Shelf Wise", "S"},
                              std::pair{"Gen.Name Wise", "E"}, std::pair{"Category Wise", "Z"}})
        modes.add(Value(rt::Array{Value(text), Value(code)}));
    add(1, 2, "Printing By", 15, ::names::trade_windows::control::PRINTBY(), 18, Value(PRINTBY),
        Value(rt::try_create(::names::core::cls::CHARACTER1())), names::ui_controls::cls::TBCOMBOBOX(), Value(modes),
        "Report Parameters, Printing By Products");
    add(2, 2, "Compa&ny List...", 16, ::names::trade_windows_labels::control::PBCOMPLIST(), 0, Value(), Value(),
        names::ui_controls::cls::TBPUSHBUTTON(), Value(), "Report Parameters, Company List");
    add(2, 20, "P&roduct List...", 13, ::names::trade_windows_labels::control::PBPRODLIST(), 0, Value(), Value(),
        names::ui_controls::cls::TBPUSHBUTTON(), Value(), "Report Parameters, Product List");
    add(3, 2, "BarCode Set&Up", 15, ::names::trade_windows_labels::control::PBBARCODESETUP(), 0, Value(), Value(),
        names::ui_controls::cls::TBPUSHBUTTON(), Value(), nullptr);
    return Base::DRAWWINDOW(a);
}

// The tables and the starting mode are in place before the base POSTINIT runs, and the focus is
// set after it, so nothing the base does there can move it away again.
template <class Base>
Value BarcodePrintWindow<Base>::POSTINIT(rt::Args a) {
    if constexpr (kFirstEdition) {
        PD1MSTTBL = open_shared(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        // The order groups the batches by product, which label_records relies on to read a
        // product's batches as one run after a single SEEK.
        BATCHTBL = open_shared(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    } else {
        // The second edition's names over the company's product and batch files.
        PD1MSTTBL = open_shared(names::tables_qx_masters::cls::C_PD1MST(), names::C_PD1MST::Tag::PD_CD(), "PRODUCT");
        BATCHTBL = open_shared(names::tables_qx_masters::cls::C_BATCH(), names::C_BATCH::Tag::BH_PB(), "Batch");
    }
    GROUPTBL = open_shared(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    const Value combo = control(::names::trade_windows::control::PRINTBY());
    // Group mode is what the button's caption from DRAWWINDOW already shows, so VALIDPRINTORD is
    // not called here and TMPPRINTORD is still empty.
    if (combo.is_object()) rt::assign(combo, gui::msg::VALUE(), Value("G"));
    const Value r = base(gui::msg::POSTINIT(), a);
    if (combo.is_object()) rt::send(combo, gui::msg::SETFOCUS());
    return r;
}

template <class Base>
Value BarcodePrintWindow<Base>::SETDEFAULTVALUES(rt::Args a) {
    if (this->OBLD.is_object()) rt::send(this->OBLD, names::CBARLABELDEVICE::Msg::RESETPRINTINGDEVICE());
    return Base::SETDEFAULTVALUES(a);
}

// Other controls of the window may report here too, so the one in a[1] is asked for its name and
// only PRINTBY leads on to VALIDPRINTORD.
template <class Base>
Value BarcodePrintWindow<Base>::LISTBOXSELECT(rt::Args a) {
    const Value c = a[1];
    // The order of the tests matters: NAMESYM is read only once a[1] is known to be an object that
    // has it.
    if (c.is_object() && rt::is_access(*c.object_value(), ::names::gui::Element::Msg::NAMESYM()) &&
        rt::string_or_text(rt::access(c, ::names::gui::Element::Msg::NAMESYM())) == "PRINTBY")
        VALIDPRINTORD();
    return Value(true);
}

// Adjusts the window to the mode and refuses none, as both paths return TRUE.
template <class Base>
bool BarcodePrintWindow<Base>::VALIDPRINTORD() {
    const std::string code = mode();
    // Ticks belong to the mode they were made in, since a shelf is no use as a category code.
    // Going from "G" to "S" empties MGPCDARR, while MPDCDARR keeps the products picked before and
    // OK still prints those.
    if (code != TMPPRINTORD) MGPCDARR = rt::Array();
    const Value button = control(::names::trade_windows_labels::control::PBCOMPLIST());
    std::string caption;
    if (code == "G")
        caption = "Company List...";
    else if (code == "S")
        caption = "Shelf List...";
    else if (code == "E")
        caption = generic_caption() + " List...";
    else if (code == "Z")
        caption = "Category List...";
    // An empty or unknown code has no list behind it. TMPPRINTORD then keeps the last mode that
    // had one.
    if (caption.empty()) {
        if (button.is_object()) rt::send(button, gui::msg::DISABLE());
        return true;
    }
    if (button.is_object()) {
        rt::assign(button, gui::msg::CAPTION(), Value(caption));
        // Undoes the DISABLE above when a known mode follows an unknown one.
        rt::send(button, gui::msg::ENABLE());
    }
    TMPPRINTORD = code;
    return true;
}

// Builds the pick list of the current mode afresh. Groups go through a pick routine that works on
// local arrays; shelves, generic names and categories are gathered straight into the fields and
// then shown in a selection window. PBPRODLIST takes the ticks from MGPCDARR afterwards.
template <class Base>
Value BarcodePrintWindow<Base>::PBCOMPLIST(rt::Args a) {
    // Emptied before anything is read, so a group pick that fails leaves no ticks of an earlier
    // one behind.
    MGPNMARR = rt::Array();
    MGPCDARR = rt::Array();
    const bool show = flag_or(a[1], true);
    const Value window = this->PARAMWINDOW();
    const Value origin = list_origin(window);
    const std::string code = mode();
    if (code == "G" && kFirstEdition) {
        // The product groups by name, none ticked, as {code, tick, name}.
        rt::Array display, selection;
        // Wrapping display and selection in a Value shares the arrays with the callee, which is
        // why their rows can be taken over after the call.
        Value args[10] = {GROUPTBL,    Value(display), Value(selection), Value(), Value(1),
                          Value(show), origin,         Value(),          Value(), window};
        if (GROUPTBL.is_object() && ui::GETMGLIST(rt::Args(args, 10))) {
            MGPNMARR = display;
            MGPCDARR = selection;
        }
        return Value(true);
    }
    // Only the second edition gets here, the first having returned above. Rows start unticked,
    // unlike in the other three modes, so the user ticks the companies wanted.
    if (code == "G") {
        labels::CompanyPick p;
        p.mark = flag_or(a[2], false);
        p.show = show;
        p.origin = origin;
        p.owner = window;
        rt::Array display, selection;
        if (GROUPTBL.is_object() && labels::GETGPARR(GROUPTBL, display, selection, p)) {
            MGPNMARR = display;
            MGPCDARR = selection;
        }
        return Value(true);
    }
    if (code != "S" && code != "E" && code != "Z") return Value(true);
    // Rows start ticked unless a[2] says otherwise, so accepting the list unchanged takes in every
    // shelf, name or category on it.
    const bool tick = flag_or(a[2], true);
    Value caption;
    if (code == "S") {
        caption = Value("SHELF LIST");
        if (PD1MSTTBL.is_object()) {
            // The first edition reads the shelves in shelf order, the second in code order. The
            // shelf and the code are read by the names the first edition's PRODUCT declares too.
            rt::send(PD1MSTTBL, dbf::msg::SETORDER(),
                     {kFirstEdition ? names::PRODUCT::Tag::PD_SH() : names::C_PD1MST::Tag::PD_CD()});
            // The block keeps its own Value of the table and does not capture the window.
            const Value products = PD1MSTTBL;
            rt::send(
                PD1MSTTBL, dbf::msg::SETFILTER(), {Value(rt::make_block([products](rt::Args) {
                    return Value(
                        !rt::alltrim(rt::string_or_empty(fget(products, names::C_PD1MST::Fld::PDSHELFID()))).empty());
                }))});
            // GOTOP comes after SETFILTER, so the walk starts on the first product that has a
            // shelf.
            for (rt::send(PD1MSTTBL, dbf::msg::GOTOP()); !at_end(PD1MSTTBL);
                 rt::send(PD1MSTTBL, dbf::msg::SKIP(), {Value(1)})) {
                // Upper case makes "r 4" and "R 4" one entry. In code order P10 gives "R 4", P6
                // gives "A1" and the "r 4" of P7 is already listed, so the rows are R 4, A1.
                const std::string shelf =
                    rt::upper(rt::string_or_empty(fget(PD1MSTTBL, names::C_PD1MST::Fld::PDSHELFID())));
                bool listed = false;
                // The whole list is searched and not just its last row, because in code order two
                // products of one shelf need not be neighbours.
                for (const Value& r : MGPCDARR)
                    if (rt::rtrim(rt::string_or_empty(r.as_array().get(1))) == rt::rtrim(shelf)) listed = true;
                if (listed) continue;
                MGPNMARR.add(Value(rt::Array{Value(shelf)}));
                // The first two places keep the {code, tick} form of the other modes; the rest is
                // the first product met on that shelf.
                MGPCDARR.add(Value(rt::Array{Value(shelf), Value(tick), fget(PD1MSTTBL, names::C_PD1MST::Fld::PDNAME()),
                                             fget(PD1MSTTBL, names::C_PD1MST::Fld::PDCODE())}));
            }
            // PBPRODLIST and the device use the same table, and a filter left on would hide the
            // products without a shelf from them.
            rt::send(PD1MSTTBL, dbf::msg::CLEARFILTER());
        }
    } else if (code == "E") {
        caption = Value(generic_caption() + " LIST");
        list_master(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_NM(), names::GENMAST::Fld::GENCODE(),
                    names::GENMAST::Fld::GENNAME(), tick, MGPNMARR, MGPCDARR);
    } else {
        caption = Value("CATEGORY LIST");
        list_master(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD(), names::CATMST::Fld::PDCATCD(),
                    names::CATMST::Fld::PDCATNAME(), tick, MGPNMARR, MGPCDARR);
    }
    if (!MGPCDARR.empty()) labels::remove_unselected(MGPNMARR, MGPCDARR);
    if (show) {
        // The window works on the field arrays themselves, so ticks changed in it arrive in
        // MGPCDARR without a result being read back. If it cannot be created, the list stands as
        // built.
        if (rt::Ref<rt::Object> w = rt::try_create(::names::ui_dialogs::cls::SELECTIONWINDOW(), {window}))
            rt::send(*w, gui::msg::SHOW(),
                     {Value(), Value(MGPNMARR), Value(MGPCDARR), caption, origin, Value(10), Value(30)});
    }
    return Value(true);
}

// Offers the products that belong to the ticked rows of MGPCDARR. The former list is dropped
// first, so a missing table or a failed pick leaves nothing ticked for OK to print.
template <class Base>
Value BarcodePrintWindow<Base>::PBPRODLIST(rt::Args a) {
    MPDCDARR = rt::Array();
    if (!PD1MSTTBL.is_object()) return Value(true);
    labels::ProductPick p;
    p.mark = flag_or(a[2], false);
    p.show = flag_or(a[1], true);
    p.owner = this->PARAMWINDOW();
    p.origin = list_origin(p.owner);
    // Has to be the mode MGPCDARR was built for, as it says what kind of code those rows hold.
    p.by = mode();
    rt::Array list;
    if (labels::GETALLPRODLIST(PD1MSTTBL, list, MGPCDARR, p)) MPDCDARR = list;
    return Value(true);
}

template <class Base>
Value BarcodePrintWindow<Base>::PBBARCODESETUP(rt::Args) {
    if (this->OBLD.is_object()) rt::send(this->OBLD, names::gui::PRINTINGDEVICE::Msg::SETUP());
    return Value(true);
}

template <class Base>
Value BarcodePrintWindow<Base>::UPDATEPARAM(rt::Args a) {
    // Trimmed as in mode(), so both give the same one-letter code.
    PRINTBY =
        rt::alltrim(rt::string_or_empty(this->GETPARAMVALUE({Value(::names::trade_windows::control::PRINTBY())})));
    if (this->OBLD.is_object()) rt::send(this->OBLD, names::TBWINREPORT::Msg::SETPRINTINGDEVICE());
    return Base::UPDATEPARAM(a[0]);
}

template <class Base>
Value BarcodePrintWindow<Base>::START(rt::Args) {
    BARCODELABELS();
    return Value(true);
}

// Joins the ticked products to their batches, products in pick-list order and batches in index
// order: P3 with 9, 10, B0 and P7 with B1 give four rows in that order. A batch without stock gets
// a row too, with quantity 0. The batch table's cursor moves, but no data changes, so a second
// call gives the same rows.
template <class Base>
rt::Array BarcodePrintWindow<Base>::label_records() {
    rt::Array records;
    if (!BATCHTBL.is_object()) return records;
    // The batch's product and current quantity, as each edition's batch table names them.
    const rt::Symbol product_of = kFirstEdition ? names::BATCH::Fld::BHPDCODE() : names::C_BATCH::Fld::PDCD();
    const rt::Symbol quantity_of = kFirstEdition ? names::BATCH::Fld::BHCURQTY() : names::C_BATCH::Fld::CURQTY1();
    for (const Value& row : MPDCDARR) {
        if (!row.is_array() || !rt::is_true(row.as_array().get(2))) continue;
        const Value code = row.as_array().get(3);
        // Both sides are trimmed because fields may come padded, and then compared whole: the run
        // of P1 must end where P12 begins, which a comparison of leading characters would miss.
        const std::string product = rt::rtrim(rt::string_or_empty(code));
        rt::send(BATCHTBL, dbf::msg::SEEK(), {code});
        // The end is tested before the field is read. The comparison stops the run at the next
        // product and also covers a SEEK that landed on another one.
        while (!at_end(BATCHTBL) &&
               rt::rtrim(rt::string_or_empty(fget(BATCHTBL, product_of))) == product) {
            // Number and stock date are read by the second edition's symbols for both editions, so
            // the first edition's batch table has to know these names too.
            records.add(Value(rt::Array{code, fget(BATCHTBL, names::C_BATCH::Fld::BHNO()), Value(""),
                                        fget(BATCHTBL, names::C_BATCH::Fld::BHSTOCKDT()),
                                        fget(BATCHTBL, quantity_of)}));
            rt::send(BATCHTBL, dbf::msg::SKIP(), {Value(1)});
        }
    }
    return records;
}

// The records have to be complete before PRINTOFF, since the window closes with the run and its
// tables go with it.
template <class Base>
bool BarcodePrintWindow<Base>::BARCODELABELS() {
    if (this->OBLD.is_object()) rt::send(this->OBLD, names::CBARLABELDEVICE::Msg::SETREPORTPARAM());
    const rt::Array records = label_records();
    if (this->OBLD.is_object())
        rt::send(this->OBLD, names::CBARLABELDEVICE::Msg::ADDLABEL(), {PD1MSTTBL, BATCHTBL, Value(records)});
    // The cast serves both editions' devices. It gives null when there is no device, and the check
    // for an empty run is then left out.
    if (auto* device = dynamic_cast<CBARLABELDEVICE*>(this->OBLD.is_object() ? this->OBLD.object_value() : nullptr))
        labels::end_if_no_labels(*device);
    this->PRINTOFF({Value(false), Value(false), Value(false)});
    return true;
}

template <class Base>
Value BarcodePrintWindow<Base>::BUTTONCLICK(rt::Args a) {
    return base(names::TBWINREPORT::Msg::BUTTONCLICK(), a);
}

// The device was handed the product and batch tables, so it is let go before they close, and the
// base's DESTROY comes last.
template <class Base>
Value BarcodePrintWindow<Base>::DESTROY(rt::Args a) {
    this->OBLD = Value();
    close(PD1MSTTBL);
    close(BATCHTBL);
    close(GROUPTBL);
    return base(gui::msg::DESTROY(), a);
}

// Builds the runtime class for T with the base window's class as its parent. The casts turn
// pointers to members of the template into pointers to members of T, the form ClassDef<T> is
// given. A member left out here, such as label_records, can be called from C++ but not found by
// name at run time.
template <class Base>
template <class T>
const rt::Class& BarcodePrintWindow<Base>::define(const char* name) {
    return rt::ClassDef<T>(name, Base::static_class())
        .creatable()
        .ivar("PD1MSTTBL", static_cast<Value T::*>(&T::PD1MSTTBL))
        .ivar("BATCHTBL", static_cast<Value T::*>(&T::BATCHTBL))
        .ivar("GROUPTBL", static_cast<Value T::*>(&T::GROUPTBL))
        .ivar("MPDCDARR", static_cast<rt::Array T::*>(&T::MPDCDARR))
        .ivar("MGPCDARR", static_cast<rt::Array T::*>(&T::MGPCDARR))
        .ivar("MGPNMARR", static_cast<rt::Array T::*>(&T::MGPNMARR))
        .ivar("PRINTBY", static_cast<std::string T::*>(&T::PRINTBY))
        .ivar("TMPPRINTORD", static_cast<std::string T::*>(&T::TMPPRINTORD))
        .method("EXPOSE", static_cast<Value (T::*)(rt::Args)>(&T::EXPOSE))
        .method("DRAWWINDOW", static_cast<Value (T::*)(rt::Args)>(&T::DRAWWINDOW))
        .method("POSTINIT", static_cast<Value (T::*)(rt::Args)>(&T::POSTINIT))
        .method("SETDEFAULTVALUES", static_cast<Value (T::*)(rt::Args)>(&T::SETDEFAULTVALUES))
        .method("LISTBOXSELECT", static_cast<Value (T::*)(rt::Args)>(&T::LISTBOXSELECT))
        .method("VALIDPRINTORD", static_cast<bool (T::*)()>(&T::VALIDPRINTORD))
        .method("PBCOMPLIST", static_cast<Value (T::*)(rt::Args)>(&T::PBCOMPLIST))
        .method("PBPRODLIST", static_cast<Value (T::*)(rt::Args)>(&T::PBPRODLIST))
        .method("PBBARCODESETUP", static_cast<Value (T::*)(rt::Args)>(&T::PBBARCODESETUP))
        .method("UPDATEPARAM", static_cast<Value (T::*)(rt::Args)>(&T::UPDATEPARAM))
        .method("START", static_cast<Value (T::*)(rt::Args)>(&T::START))
        .method("BARCODELABELS", static_cast<bool (T::*)()>(&T::BARCODELABELS))
        .method("BUTTONCLICK", static_cast<Value (T::*)(rt::Args)>(&T::BUTTONCLICK))
        .method("DESTROY", static_cast<Value (T::*)(rt::Args)>(&T::DESTROY))
        .build();
}

// The bodies live here and the header declares both instantiations extern, so they have to be made
// here; a further base class needs a line in both places.
template class BarcodePrintWindow<FMTREPORTWINDOWQX>;
template class BarcodePrintWindow<FMTREPORTWINDOWKN>;

}  // namespace trade_windows

// The local static builds the class at the first call, and later calls return the same object.
const rt::Class& CBARCODEPRINT::static_class() {
    static const rt::Class& c = define<CBARCODEPRINT>("CBARCODEPRINT");
    return c;
}

const rt::Class& BARCODEPRINT::static_class() {
    static const rt::Class& c = define<BARCODEPRINT>("BARCODEPRINT");
    return c;
}

namespace trade_windows {

// Gives the main window's class one method per label window, named after the window's class, so
// that sending that name opens it. A method already there is kept, so a second call changes
// nothing.
void add_label_commands(const rt::Class& main_window) {
    // Classes are handed out as const, while adding a method changes the class itself and so
    // counts for its existing objects too.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    for (rt::NameConstant name :
         {&names::trade_windows_labels::cls::BARCODEPRINT, &names::trade_windows_labels::cls::CBARCODEPRINT}) {
        const rt::Symbol command = name();
        if (main.find_method(command)) continue;
        // The symbol is captured by value because the command runs long after the loop variable is
        // gone.
        main.add_method(command, [command](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> w = rt::try_create(command, {Value(&m), Value(false), Value(false)});
            if (!w) return Value(true);
            // Set before EXPOSE, so the main window already refers to the label window while it is
            // being shown. A main window without this access still opens it.
            if (rt::is_access(m, ::names::trade::msg::CALLCLASS()))
                rt::assign(m, ::names::trade::msg::CALLCLASS(), Value(w));
            rt::send(*w, gui::msg::EXPOSE());
            return Value(true);
        });
    }
}

}  // namespace trade_windows
