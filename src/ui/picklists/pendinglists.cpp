/*
 * Fills and runs the pick lists a lookup edit opens over pending credit and debit note lines,
 * challan lines, purchase orders, returns to adjust and suppliers. A list's set-up puts its table
 * in ODBFSERVER and its columns in ABROWSERCOL, and only then calls FILTERARRAYBROWSER::POSTINIT.
 * For note and challan lines an array server sits in between and works out column values by
 * looking up the product or note line of the current row. PendingArrayList adds an optional clear
 * key, as a toolbar button and a keystroke, whose command passes the current row's document key to
 * the edit's owner or method owner. The class registrations close the code.
 */
#include "ui/picklists/pendinglists.h"

#include <cmath>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/grid/browser.h"
#include "ui/picklists/batchlookup.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.control.h"
#include "ui/picklists/names.var.h"
#include "ui/picklists/pendinglists.names.h"
#include "ui/window/table.names.h"
#include "util/words.h"

namespace ui {

namespace pendinglists {

// One column as the grid takes it: caption, name and width, in that order. The name may be a table
// field or a method of the array server, so computed columns are listed the same way as stored
// ones.
rt::Value pcol(const std::string& caption, const rt::Symbol& field, int width) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
}

// The batch caption is a system setting, with "Batch No  " as the fallback; the blanks around
// either one are trimmed off for the heading.
std::string batch_caption() {
    return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch No  "));
}

// A document number padded with "0" to six digits, from a number or a text.
std::string six_of(const rt::Value& v) {
    // Numbers and texts take different paths so that both give the same key: the number 42 and the
    // text " 42 " both end as "000042". The text has to be trimmed first, or its blanks would
    // count towards the six places.
    if (v.is_number()) return tables::six_digits_of_number(v);
    return tables::six_digits(rt::Value(rt::alltrim(rt::string_or_text(v))));
}

// Opens a table through the factory and selects its order. A table that is not in use is still
// returned, without an order, so callers must not take a result for an open table; an object that
// is no DBFSERVER comes back as null.
rt::Ref<DBFSERVER> open_ordered(const rt::Symbol& cls, const core::Order& order, bool readonly = false) {
    rt::Ref<rt::Object> o = core::create_table(cls, {.readonly = readonly});
    auto t = rt::ref_cast<DBFSERVER>(o);
    if (t && t->used() && !order.natural()) t->SETORDER(order, rt::Value());
    return t;
}

// The lookup edit's MRETOPT from the options array (1 when missing).
int return_option(rt::Args a) {
    // The options array travels in the fourth argument, and its entry 3 is the object asked for
    // MRETOPT. Without an array the answer is 1, the same as the fallback for the value itself.
    if (!a[3].is_array()) return 1;
    return int_of(get_if(a[3].array_value().get(3), names::ui_picklists::var::MRETOPT(), rt::Value(1)), 1);
}

// The note lines the grid's colours read: the second edition's credit and
// debit note details and the first edition's.
constexpr TBBROWSER::NoteLineFields kSecondEditionNoteLines{
    &names::C_CNDTL::Fld::TYPE, &names::C_CNDTL::Fld::CNSERIES, &names::C_CNDTL::Fld::CDINVSSR,
    &names::C_CNDTL::Fld::CDINVNO, &names::C_CNDTL::Fld::CDRTTYPE};
// The entries are matched by position, so type, series, invoice series, invoice number and return
// type must stand in the same order as in the list above, or the colours would read the wrong
// field.
constexpr TBBROWSER::NoteLineFields kFirstEditionNoteLines{
    &names::CRDRDTL::Fld::CDTYPE, &names::CRDRDTL::Fld::CDSERIES, &names::CRDRDTL::Fld::CDSICMSR,
    &names::CRDRDTL::Fld::CDSICMNO, &names::CRDRDTL::Fld::CDRTTYPE};

}  // namespace pendinglists

using namespace pendinglists;

// ---- CFILTERCHLNDTLSERVER -------------------------------------------------------------------

rt::Value CFILTERCHLNDTLSERVER::INIT(rt::Args a) {
    // The caller hands over the product table. It is put in product code order here because PDNAME
    // and PACKING look products up by the row's PDCD. Only the first argument goes on to the base.
    PD1MSTTBL = a[1];
    if (PD1MSTTBL.is_object()) rt::send(PD1MSTTBL, dbf::msg::SETORDER(), {names::PRODUCT::Tag::PD_CD()});
    return FILTERARRAYSERVER::INIT({a[0]});
}

// The product table was passed in from outside, yet this server closes it, so the caller must not
// go on using it after the list has closed.
rt::Value CFILTERCHLNDTLSERVER::CLOSE() {
    send_if(PD1MSTTBL, dbf::msg::CLOSE());
    return FILTERARRAYSERVER::CLOSE();
}

rt::Value CFILTERCHLNDTLSERVER::PDNAME() {
    // The row is read by position, so the position of PDCD is found first; its value is the key
    // into the product table.
    return tables::attached_field(PD1MSTTBL, field(field_index(names::ui::EBATCHARRPXSLE::Msg::PDCD())),
                                  names::PRODUCT::Fld::PDNAME());
}

// Same lookup as PDNAME, with another field of the product record.
rt::Value CFILTERCHLNDTLSERVER::PACKING() {
    return tables::attached_field(PD1MSTTBL, field(field_index(names::ui::EBATCHARRPXSLE::Msg::PDCD())),
                                  names::PRODUCT::Fld::PDPACKING());
}

// ---- CFILTERCRDRDTLSERVER -------------------------------------------------------------------

rt::Value CFILTERCRDRDTLSERVER::INIT(rt::Args a) {
    // Unlike the challan server, this one opens both of its lookup tables itself. The orders
    // matter: product() seeks by product code, and note_line() seeks with a key built for the
    // CD_NO order.
    PD1MSTTBL = rt::Value(open_ordered(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()));
    CDTBL = rt::Value(open_ordered(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO()));
    return FILTERARRAYSERVER::INIT({a[0]});
}

// Both tables were opened in INIT and belong to this server, so they are closed here before the
// base closes.
rt::Value CFILTERCRDRDTLSERVER::CLOSE() {
    send_if(PD1MSTTBL, dbf::msg::CLOSE());
    send_if(CDTBL, dbf::msg::CLOSE());
    return FILTERARRAYSERVER::CLOSE();
}

// Reads a field of the current row by name. A position of 0 means that the row has no such field,
// and the result is then nil instead of a read at position 0.
rt::Value CFILTERCRDRDTLSERVER::row(const rt::Symbol& name) {
    int i = field_index(name);
    return i ? field(i) : rt::Value();
}

// The document number as shown in the "Seq No." column: series, sub-series and six digits, so "A",
// "B" and 42 give "AB000042". note_line() builds its seek key from the same text, so a change to
// the look of the column would also break that lookup.
std::string CFILTERCRDRDTLSERVER::CDPRNSEQNO() {
    return rt::string_or_text(row(names::C_STOCK::Fld::STSR())) +
           rt::string_or_text(row(names::C_STOCK::Fld::STSEQSR())) + six_of(row(names::C_STOCK::Fld::STSEQNO()));
}

// Moves the note table to the line that belongs to the current row and tells whether there is one.
// The callers read fields straight afterwards and depend on that position; a true result also
// tells them that the table is there.
bool CFILTERCRDRDTLSERVER::note_line() {
    DBFSERVER* notes = tables::table_of(CDTBL);
    if (!notes) return false;
    // The key is the document number followed by the line number: "AB000042" and line "3" give
    // "AB0000423".
    return notes->seek(rt::Value(CDPRNSEQNO() + rt::string_or_text(row(names::C_STOCK::Fld::STISEQNO()))), false);
}

// Positions the product table on the row's product. As with note_line(), a true result means the
// table exists and stands on the right record.
bool CFILTERCRDRDTLSERVER::product() {
    DBFSERVER* p = tables::table_of(PD1MSTTBL);
    return p && p->seek(row(names::C_STOCK::Fld::PDCD()), false);
}

// Only a return type of "M" is shown as to be replaced; any other type, and a row without a note
// line, counts as to be adjusted. The blank at the end of "ToAdj " makes both texts six characters
// long.
std::string CFILTERCRDRDTLSERVER::CDPRMPT() {
    core::TableOf<C_CNDTL>* notes = tables::table_of(CDTBL);
    // note_line() must stay on the left of the test: it moves the table to the right record, and
    // it is false when there is no table, so notes is not touched then.
    if (note_line() && rt::string_or_empty(notes->get(names::C_CNDTL::Fld::CDRTTYPE())) == "M") return "ToRepl";
    return "ToAdj ";
}

// Reads a field of the row's note line for the grid's colours, which ask for the field names of
// both editions.
rt::Value CFILTERCRDRDTLSERVER::note_field(const rt::Symbol& field) {
    if (!note_line()) return rt::Value("");
    // A field the note lines do not have (the other edition's) reads as empty.
    if (rt::send(CDTBL, dbf::msg::FIELDPOS(), {rt::Value(field)}).as_int() <= 0) return rt::Value("");
    // The table needs no test here, since note_line() has already succeeded.
    return tables::table_of(CDTBL)->get(field);
}

std::string CFILTERCRDRDTLSERVER::CDDATEYY() { return DTOC2(row(names::C_STOCK::Fld::STDATE())); }

// The line's serial comes before the name, as in "3: " plus the product name. A product that is
// not found leaves just the serial and the colon.
std::string CFILTERCRDRDTLSERVER::PDNAME() {
    std::string name;
    if (product()) name = rt::string_or_empty(tables::table_of(PD1MSTTBL)->get(names::PRODUCT::Fld::PDNAME()));
    return rt::string_or_text(row(names::C_STOCK::Fld::STISEQSR())) + ": " + name;
}

rt::Value CFILTERCRDRDTLSERVER::PACKING() {
    if (!product()) return rt::Value("");
    return tables::table_of(PD1MSTTBL)->get(names::PRODUCT::Fld::PDPACKING());
}

// Both quantities are formatted to a fixed width so that they line up down the column: 10 and 2
// give "    10+   2". That makes 6 + 1 + 4 = 11 characters, the width BROWSERCOLS gives to "Qty",
// so a wider picture needs a wider column.
std::string CFILTERCRDRDTLSERVER::STRIPTABQTY() {
    return rt::transform(row(names::C_STOCK::Fld::TOTQTY1()), "999999") + "+" +
           rt::transform(row(names::C_STOCK::Fld::TOTQTY2()), "9999");
}

// The amount is shown without its sign, so -125.50 and 125.50 look alike. A row without a note
// line, or an amount that is not a number, shows 0.
double CFILTERCRDRDTLSERVER::CDABSAMOUNT() {
    if (!note_line()) return 0;
    rt::Value v = tables::table_of(CDTBL)->get(names::C_CNDTL::Fld::AMOUNT());
    return v.is_number() ? std::fabs(v.number_value()) : 0;
}

// Base and free quantity joined by a dash. Only the free part is trimmed, so 10 and 1 give "
// 10.00-1.00": the left side keeps its width, and the right side follows the dash directly.
std::string CFILTERCRDRDTLSERVER::CDSCHEME() {
    return rt::transform(row(names::C_STOCK::Fld::SCHBASEQTY()), "9999.99") + "-" +
           rt::alltrim(rt::transform(row(names::C_STOCK::Fld::SCHFREEQTY()), "9999.99"));
}

// ---- the lists' shared keys -----------------------------------------------------------------

rt::Value PendingArrayList::edit_owner() { return get_if(FOREIGNSLE, gui::msg::OWNER()); }

// The object that carries out the clear commands of the note and order lists. It is read from the
// edit's METHODOWNER and can differ from the window that owns the edit.
rt::Value PendingArrayList::method_owner() { return get_if(FOREIGNSLE, names::ui_picklists::var::METHODOWNER()); }

// Reads the current row through the list's own server by message, so the lists can use it whatever
// class that server has.
rt::Value PendingArrayList::row(const rt::Symbol& name) {
    return rt::send(server(), dbf::msg::FIELDGET(), {rt::Value(name)});
}

// Builds the toolbar once: with buttons already there, a second call changes nothing, so the clear
// button cannot be added twice. A list whose clear key is 0 gets the plain toolbar of the base.
rt::Value PendingArrayList::ADDTOOLBAR(rt::Args a) {
    if (NTBBUTTONS > 0) return rt::Value(true);
    const ClearKey k = clear_key();
    if (!k.key) return FILTERARRAYBROWSER::ADDTOOLBAR(a);
    // The width has to be set before the base creates its buttons. A width of 0 means that the
    // list has no wish of its own, and TBTBWIDTH stays as it is.
    if (k.button_width) TBTBWIDTH = k.button_width;
    FILTERARRAYBROWSER::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({rt::Value(k.caption), rt::Value(k.command()), rt::Value(k.tip), rt::Value(), rt::Value(!popup()),
                  rt::Value(false)});
    TBTOOLBARSHOW({});
    return rt::Value(true);
}

// The base handles the key first and may end the list while doing so. The reference in keep holds
// the object in memory until the method returns, and alive() then stops the clear command from
// running on a destroyed window.
rt::Value PendingArrayList::KEYDOWN(gui::KEYEVENT* e) {
    rt::Ref<PendingArrayList> keep(this);
    rt::Value r = FILTERARRAYBROWSER::KEYDOWN(e);
    const ClearKey k = clear_key();
    gui::Model& m = gui::model();
    // The clear key counts only when pressed alone, so combinations with Alt (VK_MENU), Ctrl or
    // Shift do not clear anything. A key of 0 turns the shortcut off.
    if (e && k.key && alive() && e->KEYCODE() == k.key && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT))
        clear_all();
    return r;
}

// ---- CPENDCRDRDTLARRAYBROWSER ---------------------------------------------------------------

int CPENDCRDRDTLARRAYBROWSER::gui_f5() { return gui::VK_F5; }

// The values go by position: key, button caption, tip, button width and the message of the button.
// The key is F5, although the message has F6 in its name.
PendingArrayList::ClearKey CPENDCRDRDTLARRAYBROWSER::clear_key() const {
    return {gui_f5(), "F5", "F5 => Clear All Returns of Current Number", 42,
            &names::ui::CPENDCRDRDTLARRAYBROWSER::Msg::KEYF6CLEARALLCRDRDTL};
}

// Except for the batch number, which is a stock field, the names are methods of
// CFILTERCRDRDTLSERVER, worked out for the row being read.
rt::Array CPENDCRDRDTLARRAYBROWSER::BROWSERCOLS() {
    return rt::Array{pcol("Type", names::ui::CFILTERCRDRDTLSERVER::Msg::CDPRMPT(), 8),
                     pcol("Seq No.", names::ui::CFILTERCRDRDTLSERVER::Msg::CDPRNSEQNO(), 9),
                     pcol("Date", names::ui::CFILTERCRDRDTLSERVER::Msg::CDDATEYY(), 9),
                     pcol("Product Name", names::ui::CFILTERCRDRDTLSERVER::Msg::PDNAME(), 22),
                     pcol("Packing", names::ui::CFILTERCRDRDTLSERVER::Msg::PACKING(), 8),
                     pcol(batch_caption(), names::C_STOCK::Fld::BHNO(), tables::bhno_width()),
                     pcol("Qty", names::ui::CFILTERCRDRDTLSERVER::Msg::STRIPTABQTY(), 11),
                     pcol("Amount", names::ui::CFILTERCRDRDTLSERVER::Msg::CDABSAMOUNT(), 9),
                     pcol("Scheme", names::ui::CFILTERCRDRDTLSERVER::Msg::CDSCHEME(), 9)};
}

// PURCHASEFLAG decides which header table is opened, C_CNHDR for purchases and C_RETHDR otherwise,
// so the derived classes must set it before they call this. The headers are opened read-only,
// since the list only takes amounts from them.
rt::Value CPENDCRDRDTLARRAYBROWSER::POSTINIT(rt::Args a) {
    CHTBL = PURCHASEFLAG ? rt::Value(open_ordered(names::tables_second_edition_sales::cls::C_CNHDR(),
                                                  names::C_CNHDR::Tag::CN_NO(), true))
                         : rt::Value(open_ordered(names::tables_second_edition_sales::cls::C_RETHDR(),
                                                  names::C_RETHDR::Tag::RET_NO(), true));
    rt::Value lines(rt::create(names::tables_common::cls::STOCKDETAILSERVER()));
    // The stock line server gets a note table of its own. It is a separate opening from the one
    // the array server makes in its INIT, so a seek in one does not move the other.
    rt::assign(
        lines, names::ui::CFILTERCRDRDTLSERVER::Msg::CDTBL(),
        rt::Value(open_ordered(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO())));
    ODBFSERVER = lines;
    OARRAYSERVER = rt::Value(rt::create(names::ui_picklists::cls::CFILTERCRDRDTLSERVER(), {ODBFSERVER}));
    ABROWSERCOL = rt::Value(BROWSERCOLS());
    rt::Value r = FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(640)});
    // The colours apply only when the list was opened from a CEPENDCRDRDTLSLE edit. They are added
    // after the base POSTINIT, and only if there is a grid to take them.
    if (is_a(FOREIGNSLE, names::ui_picklists::cls::CEPENDCRDRDTLSLE()))
        if (TBBROWSER* g = grid())
            g->ADDCRDRDTLBROWSERCOLORS({get_if(get_if(FOREIGNSLE, names::ui_picklists::var::METHODOWNER()),
                                               names::ui_picklists::var::MRETSR()),
                                        rt::Value(names::ui::CFILTERCRDRDTLSERVER::Msg::STRIPTABQTY())},
                                       kSecondEditionNoteLines, kFirstEditionNoteLines,
                                       // The rows are stock lines: each reads its note line.
                                       [](const rt::Value& s, const rt::Symbol& field) {
                                           // A server of another class has no note lines to offer,
                                           // so the colours get an empty text from it.
                                           auto* rows = as<CFILTERCRDRDTLSERVER>(s);
                                           return rows ? rows->note_field(field) : rt::Value("");
                                       });
    ADDCONTROLS({});
    return r;
}

// Creates the two amount labels. Both carry the id 6001 and the name TXTAMT, so neither can tell
// them apart; TBSHOW reaches them through the two stored references instead.
rt::Value CPENDCRDRDTLARRAYBROWSER::ADDCONTROLS(rt::Args) {
    const rt::Value font = ui::bold_font(8, "Microsoft sans sarif");
    auto text = [&](int y, const char* caption, const char* shown) {
        rt::Value t(rt::create(names::ui_controls::cls::TBFIXEDTEXT(),
                               {rt::Value(this), rt::Value(6001), gui::make_point({5, y}),
                                gui::make_dimension({160, 12}), rt::Value(shown)}));
        rt::assign(t, gui::msg::HYPERLABEL(), gui::make_hyperlabel(names::ui_picklists::control::TXTAMT(), caption));
        rt::assign(t, gui::msg::FONT(), font);
        rt::send(t, gui::msg::SHOW());
        return t;
    };
    ODCTXTCRDRAMT = text(12, "CrDrAmt", "Cr/Dr Amt =       0.00");
    ODCTXTREPLAMT = text(0, "ReplBal", "Repl.Bal. =       0.00");
    return rt::Value(true);
}

// Refreshes the two amounts for the current row before the row is displayed. The labels are made
// only at the end of POSTINIT, and the header table may not be there, hence the tests; the display
// itself goes ahead in every case.
rt::Value CPENDCRDRDTLARRAYBROWSER::TBSHOW(rt::Args a) {
    core::TableOf<C_CNHDR, C_RETHDR>* headers = tables::table_of(CHTBL);
    if (ODCTXTCRDRAMT.is_object() && ODCTXTREPLAMT.is_object() && headers && server().is_object()) {
        // The header key has the form of CDPRNSEQNO, without the line number, since there is one
        // header for the whole document.
        headers->seek(rt::Value(rt::string_or_text(row(names::C_STOCK::Fld::STSR())) +
                                rt::string_or_text(row(names::C_STOCK::Fld::STSEQSR())) +
                                six_of(row(names::C_STOCK::Fld::STSEQNO()))),
                      false);
        // The C_CNHDR names are used for whichever header table is open, so NETAMT and REPLBALAMT
        // must be called the same in C_RETHDR.
        rt::assign(ODCTXTCRDRAMT, gui::msg::CAPTION(),
                   rt::Value("Cr/Dr Amt =" + rt::transform(headers->get(names::C_CNHDR::Fld::NETAMT()), "9999999.99")));
        rt::assign(
            ODCTXTREPLAMT, gui::msg::CAPTION(),
            rt::Value("Repl.Bal. =" + rt::transform(headers->get(names::C_CNHDR::Fld::REPLBALAMT()), "9999999.99")));
    }
    return TBDISPLAY(a);
}

// Asks the method owner to clear the returns of the current row's document, then presses the exit
// button of the edit's window. The edit and its owner are fetched beforehand, and keep holds the
// list, because the command may close the list and its links could be gone afterwards.
rt::Value CPENDCRDRDTLARRAYBROWSER::KEYF6CLEARALLCRDRDTL(rt::Args) {
    rt::Ref<CPENDCRDRDTLARRAYBROWSER> keep(this);
    rt::Value edit = FOREIGNSLE, owner = edit_owner();
    send_if(method_owner(), names::ui::CPENDCRDRDTLARRAYBROWSER::Msg::KEYF6CLEARALLCRDRDTL(),
            {row(names::C_STOCK::Fld::STSR()), row(names::C_STOCK::Fld::STSEQSR()), row(names::C_STOCK::Fld::STSEQNO()),
             edit});
    send_if(owner, names::ui::PARAMETERDATAWINDOW::Msg::PUSHEXITBUTTON());
    return rt::Value(true);
}

// The header table was opened by this class, so it is closed here, before the base takes the
// window down.
rt::Value CPENDCRDRDTLARRAYBROWSER::DESTROY(rt::Args a) {
    send_if(CHTBL, dbf::msg::CLOSE());
    return FILTERARRAYBROWSER::DESTROY(a);
}

rt::Value CPRETPENDCRDRDTLARRAYBROWSER::POSTINIT(rt::Args a) {
    // Must come before the call below, which picks C_CNHDR by this flag.
    PURCHASEFLAG = true;
    return CPENDCRDRDTLARRAYBROWSER::POSTINIT(a);
}

rt::Value CSRETPENDCRDRDTLARRAYBROWSER::POSTINIT(rt::Args a) {
    // The sales side: with the flag off, the call below opens C_RETHDR.
    PURCHASEFLAG = false;
    return CPENDCRDRDTLARRAYBROWSER::POSTINIT(a);
}

// ---- the challan lists ----------------------------------------------------------------------

PendingArrayList::ClearKey ChallanList::clear_key() const {
    // Purchase and sales challan lists share this one message, so a single CLEARALLCHLN serves
    // both.
    return {gui::VK_F5, "F5", "Clear All Challan", 40, &names::ui::PINVPENDCHLNARRAYBROWSER::Msg::CLEARALLCHLN};
}

// Sets up a challan list for either side. The side is kept in purchase_ because CLEARALLCHLN needs
// it later to choose between the LD and PK field names.
rt::Value ChallanList::build(rt::Args a, bool purchase) {
    purchase_ = purchase;
    ODBFSERVER = rt::Value(open_ordered(purchase ? names::tables_second_edition_stock::cls::C_PKDTL()
                                                 : names::tables_second_edition_stock::cls::C_SPKDTL(),
                                        purchase ? names::C_PKDTL::Tag::LD_SUP() : names::C_SPKDTL::Tag::PK_CU()));
    // The product table is created without an order and handed over: CFILTERCHLNDTLSERVER sets the
    // order in its INIT and closes the table in its CLOSE.
    OARRAYSERVER = rt::Value(rt::create(names::ui_picklists::cls::CFILTERCHLNDTLSERVER(),
                                        {ODBFSERVER, rt::Value(rt::create(names::tables_common::cls::PRODUCT()))}));
    // The purchase challans' lines name their fields LD..., the sales challans' PK....
    const rt::Symbol& date = purchase ? names::C_PKDTL::Fld::LDDATE() : names::C_SPKDTL::Fld::PKDATE();
    const rt::Symbol& sr = purchase ? names::C_PKDTL::Fld::LDSSR() : names::C_SPKDTL::Fld::PKSSR();
    const rt::Symbol& no = purchase ? names::C_PKDTL::Fld::LDSEQNO() : names::C_SPKDTL::Fld::PKSEQNO();
    const rt::Symbol& line = purchase ? names::C_PKDTL::Fld::LDISEQNO() : names::C_SPKDTL::Fld::PKISEQNO();
    const rt::Symbol& challan = purchase ? names::C_PKDTL::Fld::CHALANNO() : names::C_SPKDTL::Fld::CHALANNO();
    const rt::Symbol& total1 = purchase ? names::C_PKDTL::Fld::TOTQTY1() : names::C_SPKDTL::Fld::TOTQTY1();
    const rt::Symbol& total2 = purchase ? names::C_PKDTL::Fld::TOTQTY2() : names::C_SPKDTL::Fld::TOTQTY2();
    const rt::Symbol& due1 = purchase ? names::C_PKDTL::Fld::PENDQTY1() : names::C_SPKDTL::Fld::PENDQTY1();
    const rt::Symbol& due2 = purchase ? names::C_PKDTL::Fld::PENDQTY2() : names::C_SPKDTL::Fld::PENDQTY2();
    const rt::Symbol& batch = purchase ? names::C_PKDTL::Fld::BHNO() : names::C_SPKDTL::Fld::BHNO();
    // Product name and packing come from methods of the array server; the other columns are fields
    // of the challan line, chosen above for the side in use.
    ABROWSERCOL = rt::Value(rt::Array{pcol("Chln No.", challan, 10), pcol("Date", date, 11),
                                      pcol("Product Name", names::ui::CFILTERCHLNDTLSERVER::Msg::PDNAME(), 25),
                                      pcol("Packing", names::ui::CFILTERCHLNDTLSERVER::Msg::PACKING(), 8),
                                      pcol(batch_caption(), batch, tables::bhno_width()),
                                      pcol("Tot.Qty1", total1, 10), pcol("Tot.Qty2", total2, 10),
                                      pcol("Due Qty1", due1, 10), pcol("Due Qty2", due2, 10), pcol("Sr.", sr, 5),
                                      pcol("Entry No.", no, 8), pcol("S.No.", line, 6)});
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(580)});
}

// This goes to the owner of the edit, not to its method owner, and no exit button is pressed
// afterwards. The entry number is sent as six digits, so entry 57 arrives as "000057".
rt::Value ChallanList::CLEARALLCHLN(rt::Args) {
    const rt::Symbol& sr = purchase_ ? names::C_PKDTL::Fld::LDSSR() : names::C_SPKDTL::Fld::PKSSR();
    const rt::Symbol& no = purchase_ ? names::C_PKDTL::Fld::LDSEQNO() : names::C_SPKDTL::Fld::PKSEQNO();
    send_if(edit_owner(), names::ui::PINVPENDCHLNARRAYBROWSER::Msg::CLEARALLCHLN(),
            {row(sr), rt::Value(six_of(row(no)))});
    return rt::Value(true);
}

// ---- the other lists ------------------------------------------------------------------------

PendingArrayList::ClearKey PURCHORDERARRAYBROWSER::clear_key() const {
    // The button width of 0 leaves the toolbar's own width in place, as ADDTOOLBAR sets only a
    // width other than 0.
    return {gui::VK_F12, "F12", "Clear all Pending Order", 0,
            &names::ui::PURCHORDERARRAYBROWSER::Msg::KEYF12CLEARALLPORDER};
}

rt::Value PURCHORDERARRAYBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Purchase Order");
    rt::Value lines(rt::create(names::tables_common::cls::C_FDDTL()));
    // The order lines get a product table in product code order before they are asked for their
    // columns and shown.
    rt::assign(lines, names::ui::CFILTERCHLNDTLSERVER::Msg::PD1MSTTBL(),
               rt::Value(open_ordered(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD())));
    ODBFSERVER = lines;
    ABROWSERCOL = rt::send(lines, names::C_FDDTL::Msg::PURCHORDERBROWSERCOLS());
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

// Works like KEYF6CLEARALLCRDRDTL, with edit and owner fetched before the command runs, but the
// document is named by two values only: the series and the number as six digits.
rt::Value PURCHORDERARRAYBROWSER::KEYF12CLEARALLPORDER(rt::Args) {
    rt::Ref<PURCHORDERARRAYBROWSER> keep(this);
    rt::Value edit = FOREIGNSLE, owner = edit_owner();
    send_if(method_owner(), names::ui::PURCHORDERARRAYBROWSER::Msg::KEYF12CLEARALLPORDER(),
            {row(names::C_FDDTL::Fld::FDSSR()), rt::Value(six_of(row(names::C_FDDTL::Fld::FDSEQNO()))), edit});
    send_if(owner, names::ui::PARAMETERDATAWINDOW::Msg::PUSHEXITBUTTON());
    return rt::Value(true);
}

// The option from the edit decides both the caption and the columns: 1, also the fallback, lists
// return entries, and any other value lists replacement notes.
rt::Value PURRETURNARRAYBROWSER::POSTINIT(rt::Args a) {
    const int option = return_option(a);
    set_list_caption(option == 1 ? "Purchase Return Entry No. to Adjust" : "Replacement Note to Adjust");
    ODBFSERVER = rt::Value(rt::create(names::tables_second_edition_sales::cls::C_CNHDR()));
    ABROWSERCOL = rt::send(ODBFSERVER, names::RETURNHDRSERVER::Msg::GETBROWSERCOLS(),
                           {rt::Value(option), rt::Value(true), rt::Value(false)});
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

// The sales counterpart of PURRETURNARRAYBROWSER: it takes C_RETHDR instead of C_CNHDR and passes
// false as the second column argument where the purchase list passes true.
rt::Value WINVRETURNARRAYBROWSER::POSTINIT(rt::Args a) {
    const int option = return_option(a);
    set_list_caption(option == 1 ? "Sales Return Entry No. to Adjust" : "Replacement Note to Adjust");
    ODBFSERVER = rt::Value(rt::create(names::tables_second_edition_sales::cls::C_RETHDR()));
    ABROWSERCOL = rt::send(ODBFSERVER, names::RETURNHDRSERVER::Msg::GETBROWSERCOLS(),
                           {rt::Value(option), rt::Value(false), rt::Value(false)});
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

// This list has no option to read, so its caption is fixed and C_SRHDR is asked for its columns
// without arguments.
rt::Value SRETARRAYBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Sale Return Entry No. to Adjust");
    ODBFSERVER = rt::Value(rt::create(names::tables_second_edition_sales::cls::C_SRHDR()));
    ABROWSERCOL = rt::send(ODBFSERVER, names::C_SRHDR::Msg::SRETBROWSERCOLS());
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

rt::Value SUPPLIERARRAYBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Supplier List");
    ODBFSERVER = rt::Value(rt::create(names::tables_common::cls::SUPPLIER()));
    ABROWSERCOL = rt::send(ODBFSERVER, names::SUPPLIER::Msg::PARTYBROWSERCOLS(), {rt::Value(true)});
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& CFILTERCHLNDTLSERVER::static_class() {
    using S = CFILTERCHLNDTLSERVER;
    // The class is built on the first call and kept in a static reference, so later calls return
    // the same one. Asking for the base's static_class() here means that the base is built before
    // the derived class.
    static const rt::Class& c = rt::ClassDef<S>("CFILTERCHLNDTLSERVER", FILTERARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CFILTERCRDRDTLSERVER::static_class() {
    using S = CFILTERCRDRDTLSERVER;
    static const rt::Class& c = rt::ClassDef<S>("CFILTERCRDRDTLSERVER", FILTERARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace pendinglists {

// The class of a pending list with its shared methods.
template <class W>
rt::ClassDef<W> list_class(const char* name, const rt::Class& base) {
    // Adds what all the pending lists register alike and returns the unfinished definition, so
    // each caller must still call build(). The cast names the exact signature of KEYDOWN, and W
    // must derive from PendingArrayList for the handler to fit.
    rt::ClassDef<W> def(name, base);
    def.creatable()
        .declared()
        .method("KEYDOWN",
                on_event(static_cast<rt::Value (PendingArrayList::*)(gui::KEYEVENT*)>(&PendingArrayList::KEYDOWN)));
    return def;
}

}  // namespace pendinglists

const rt::Class& CPENDCRDRDTLARRAYBROWSER::static_class() {
    using W = CPENDCRDRDTLARRAYBROWSER;
    // The parent named here is FILTERARRAYBROWSER, not PendingArrayList; the shared key handling
    // reaches the class through list_class.
    static const rt::Class& c = list_class<W>("CPENDCRDRDTLARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& CPRETPENDCRDRDTLARRAYBROWSER::static_class() {
    // Registered below CPENDCRDRDTLARRAYBROWSER, as is the sales variant, so both count as that
    // class in a class test.
    static const rt::Class& c = list_class<CPRETPENDCRDRDTLARRAYBROWSER>("CPRETPENDCRDRDTLARRAYBROWSER",
                                                                         CPENDCRDRDTLARRAYBROWSER::static_class())
                                    .build();
    return c;
}

const rt::Class& CSRETPENDCRDRDTLARRAYBROWSER::static_class() {
    static const rt::Class& c = list_class<CSRETPENDCRDRDTLARRAYBROWSER>("CSRETPENDCRDRDTLARRAYBROWSER",
                                                                         CPENDCRDRDTLARRAYBROWSER::static_class())
                                    .build();
    return c;
}

const rt::Class& PINVPENDCHLNARRAYBROWSER::static_class() {
    using W = PINVPENDCHLNARRAYBROWSER;
    static const rt::Class& c = list_class<W>("PINVPENDCHLNARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& PURCHPENDCHLNARRAYBROWSER::static_class() {
    // The parent is PINVPENDCHLNARRAYBROWSER, whereas WPENDCHLNARRAYBROWSER stands directly below
    // FILTERARRAYBROWSER.
    static const rt::Class& c =
        list_class<PURCHPENDCHLNARRAYBROWSER>("PURCHPENDCHLNARRAYBROWSER", PINVPENDCHLNARRAYBROWSER::static_class())
            .build();
    return c;
}

const rt::Class& WPENDCHLNARRAYBROWSER::static_class() {
    using W = WPENDCHLNARRAYBROWSER;
    static const rt::Class& c = list_class<W>("WPENDCHLNARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& PURCHORDERARRAYBROWSER::static_class() {
    using W = PURCHORDERARRAYBROWSER;
    static const rt::Class& c = list_class<W>("PURCHORDERARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& PURRETURNARRAYBROWSER::static_class() {
    static const rt::Class& c =
        list_class<PURRETURNARRAYBROWSER>("PURRETURNARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& WINVRETURNARRAYBROWSER::static_class() {
    static const rt::Class& c =
        list_class<WINVRETURNARRAYBROWSER>("WINVRETURNARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& SRETARRAYBROWSER::static_class() {
    static const rt::Class& c =
        list_class<SRETARRAYBROWSER>("SRETARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

const rt::Class& SUPPLIERARRAYBROWSER::static_class() {
    static const rt::Class& c =
        list_class<SUPPLIERARRAYBROWSER>("SUPPLIERARRAYBROWSER", FILTERARRAYBROWSER::static_class()).build();
    return c;
}

}  // namespace ui
