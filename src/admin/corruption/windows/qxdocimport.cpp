/*
 * Shows the proforma invoices and sales returns as lists and takes ticked documents from an import
 * into their tables. A command on the main window creates the list, shows it and sends it the
 * import message, which opens the import window over it. From then on control comes back through
 * the list: CHANGEPDCODE works out which products need linking and opens the product list for
 * them, and TBADD with IMPORTFLAG set writes the documents. Both steps read the header and line
 * arrays held in the list's own fields, so these have to be filled beforehand. Tables the list
 * opens stay in its fields until DESTROY closes them. STOCKDTARRAY is independent of this and
 * merely holds converted values.
 */
#include "admin/corruption/windows/qxdocimport.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "admin/corruption/windows/names.cls.h"
#include "admin/corruption/windows/names.upper.h"
#include "admin/corruption/windows/names.var.h"
#include "admin/corruption/windows/qxdocimport.names.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "exchange/docimport/docwrite.h"
#include "exchange/docimport/names.file.h"
#include "exchange/docimport/productmap.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "ui/core/names.value.h"
#include "ui/dialogs/selection.names.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/productlist.names.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace qxdocimport_cpp {

// The import window over the list, at the list's place; the list waits,
// disabled, until the window gives it back.
void open_import_window(rt::Object& list, const char* kind) {
    const Value owner = rt::access(list, gui::msg::OWNER());
    // When the import window's class is not registered, nothing happens at all: the list is
    // neither covered nor disabled, so it stays usable.
    if (!rt::is_class(names::admin_corruption_windows::upper::INVOICESELECTIONWINDOW())) return;
    Value w(rt::create(names::admin_corruption_windows::upper::INVOICESELECTIONWINDOW(),
                       {owner, Value(), Value(), Value(kind)}));
    rt::assign(w, gui::msg::ORIGIN(), rt::access(list, gui::msg::ORIGIN()));
    // The window gets a reference back to the list, so it must be set before SHOW, like the
    // position. Disabling comes last, once there is a window on screen to take over from the list.
    rt::assign(w, names::admin_corruption_windows::var::OINVHDRBROWSER(), Value(&list));
    rt::send(w, gui::msg::SHOW());
    rt::send(list, gui::msg::DISABLE());
}

// Reads the field from the server's current record, so the caller has to position the server
// first. A value that is not a string comes back as its text.
std::string field_text(const Value& server, const rt::Symbol& field) {
    return rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {Value(field.name())}));
}

bool has_field(const rt::Array& structure, const rt::Symbol& field) {
    // Each entry of the structure is itself an array whose element at get(1) holds the field name.
    // That name is trimmed and put in upper case before comparing, so " supcd " matches SUPCD; the
    // symbol passed in is not changed and must already be in upper case.
    for (const Value& f : structure)
        if (rt::upper(rt::alltrim(rt::string_or_text(f.array_value().get(1)))) == field.name()) return true;
    return false;
}

// The chosen documents' products to the product-link list (CHANGEPDCODE
// of both lists): the link table and the product master opened once for
// the list; nothing is opened when no chosen line has a product code.
template <class List>
void map_products(List& list) {
    list.MPDARRAY = rt::Array();
    // Only opened when no table is held yet, so calling this again for the same list reuses both
    // tables instead of opening them twice.
    if (!tables::table_of(list.PDLINKTBL))
        list.PDLINKTBL =
            Value(tables::open_checked(names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP(), true));
    if (!tables::table_of(list.PD1MSTTBL))
        list.PD1MSTTBL =
            Value(tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    std::vector<docimport::ChosenDocument> chosen;
    // Without a header server the chosen list stays empty and is still passed on below.
    if (list.ODATASERVER.is_object()) {
        // The sending party: the header's supplier code where the documents
        // carry one (the field map copies it from the purchase header's
        // layout), else the party they were given.
        const rt::Symbol party = has_field(list.AHEADFIELD, names::C_PIHDR::Fld::SUPCD())
                                     ? names::C_PIHDR::Fld::SUPCD()
                                     : names::exchange_docimport::file::IMPORTDOC::PARTYCD();
        const Value& h = list.ODATASERVER;
        // Walks every header from the top, moving the server's own record pointer, which is left
        // at the end of the file afterwards. The skip stands outside the test for the tick: inside
        // it, the first unticked header would be read for ever.
        rt::send(h, dbf::msg::GOTOP());
        while (!rt::is_true(rt::access(h, dbf::msg::EOF_()))) {
            // A ticked header gives three texts: its series, its sequence number and the party.
            // Only the party loses its trailing blanks, so a code stored as "S01   " is passed on
            // as "S01".
            if (rt::is_true(rt::send(h, dbf::msg::FIELDGET(),
                                     {Value(names::exchange_docimport::file::IMPORTDOC::SELECTED().name())})))
                chosen.push_back({field_text(h, names::exchange_docimport::file::IMPORTDOC::RECSR()),
                                  field_text(h, names::exchange_docimport::file::IMPORTDOC::RECSEQNO()),
                                  rt::rtrim(field_text(h, party))});
            rt::send(h, dbf::msg::SKIP(), {Value(1)});
        }
    }
    list.MPDARRAY = docimport::products_to_map(chosen, list.ADTLDATA, list.ADTLFIELD,
                                               tables::table_of(list.PDLINKTBL), tables::table_of(list.PD1MSTTBL));
    // With nothing to link, or without the product list's class, the function ends here and the
    // list is left enabled.
    if (list.MPDARRAY.size() == 0 || !rt::is_class(names::ui_picklists::cls::PRODUCTLISTBROWSER()))
        return;
    Value products(rt::create(names::ui_picklists::cls::PRODUCTLISTBROWSER(),
                              {rt::access(list, gui::msg::OWNER())}));
    rt::assign(products, names::ui::PRODUCTLISTBROWSER::Msg::OINVHDRBROWSER(), Value(&list));
    // The symbol is taken from another class's scope, but only its name counts: it sets the member
    // called MPDARRAY on the product list. The array and the reference to this list are handed
    // over before USEARRAY and SHOW are sent.
    rt::assign(products, names::corruption_windows::SALESINVOICEBROWSER::Msg::MPDARRAY(), Value(list.MPDARRAY));
    rt::send(products, names::ui::CHOICEBROWSER::Msg::USEARRAY());
    rt::send(products, gui::msg::SHOW());
    rt::send(list, gui::msg::DISABLE());
}

// A master the list's name columns read, opened read-only in its code order.
Value name_master(const rt::Symbol& cls, const core::Order& order) {
    return Value(tables::open_checked(cls, order, true));
}

// The list's server, a view over the documents' headers in number order,
// with the masters its name columns read; bound to the grid with the
// columns. FALSE when the headers could not be opened.
bool bind_documents(ui::TBTABLE& list, const rt::Symbol& view, const core::Order& order,
                    std::initializer_list<std::pair<const rt::Symbol*, Value*>> masters,
                    std::span<const ui::ColumnDecl> columns) {
    rt::Ref<DBFSERVER> s = tables::open_checked(view, order);
    if (!s || !s->used()) return false;
    // The masters are put into the view before the columns are attached, because the name columns
    // read through them and the grid may ask for a value as soon as it has its server.
    for (const auto& [member, master] : masters) rt::assign(Value(s), *member, *master);
    // A list may have no grid yet; the server is then opened and positioned but not attached to
    // anything here.
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), Value(s), columns);
    s->go_top();
    return true;
}

// TBADD with IMPORTFLAG: the ticked documents written into the list's
// tables, said, and the list on the first of them.
Value import_documents(ui::TBTABLE& list, char kind, const rt::Array& heads, const rt::Array& head_fields,
                       const rt::Array& lines, const rt::Array& line_fields, const rt::Array& products) {
    // Only 'R' stands for sales returns; any other kind is worded as a proforma invoice.
    const char* caption = kind == 'R' ? "Import Sales Return" : "Import Proforma Invoice";
    const char* what = kind == 'R' ? "Sales Return" : "Performa Invoice";
    const docimport::WrittenDocuments w =
        docimport::write_documents(kind, heads, head_fields, lines, line_fields, products);
    // The refusal text doubles as the flag: empty means accepted, otherwise it is put into the
    // message as the reason. It is tested before the document count so that a refused import is
    // not reported as one with nothing ticked.
    if (!w.refused.empty()) {
        util::ui().error_box(GOMAINWINDOW, std::string("No ") + what + " was imported: " + w.refused + ".");
        return Value(false);
    }
    if (!w.documents) {
        util::ui().info_box(GOMAINWINDOW, caption, std::string("No ") + what + " was ticked: nothing was imported.");
        return Value(false);
    }
    // One document gives "No. 12", several give "Nos. 12 to 14", as first and last number are
    // equal only in the first case.
    const std::string numbers = w.first_number == w.last_number
                                    ? "No. " + std::to_string(w.first_number)
                                    : "Nos. " + std::to_string(w.first_number) + " to " +
                                          std::to_string(w.last_number);
    Value s = list.server();
    if (auto* t = tables::table_of(s)) {
        // The documents were written without going through this server, so it is refreshed before
        // the search for them.
        t->refresh();
        // Builds the key of the first new document: the series, then the number filled up with
        // zeros to six digits, with an R in front for returns. Series A and number 12 give A000012
        // for a proforma and RA000012 for a return. This has to agree with the order in which the
        // view was opened.
        t->seek(Value((kind == 'R' ? std::string("R") : std::string()) + w.series +
                      rt::padl(std::to_string(w.first_number), 6, '0')),
                true);
    }
    // Keeps the row just found as the current one while the grid redraws.
    if (ui::TBBROWSER* g = list.grid()) g->REFRESH({Value(names::ui_core::value::RETAINCURRENTROW())});
    // Two returns with five lines read "2 Sales Returns imported (5 lines): series A, Nos. 12 to
    // 13."; the s is left off for a single document.
    util::ui().info_box(GOMAINWINDOW, caption,
                        std::to_string(w.documents) + " " + what + (w.documents == 1 ? "" : "s") + " imported (" +
                            std::to_string(w.lines) + " lines): series " + w.series + ", " + numbers + ".");
    return Value(true);
}

// The lists show documents and take them in from an import only.
Value list_postinit(ui::TBTABLE& list, rt::Args a, const char* caption) {
    rt::assign(Value(&list), gui::msg::CAPTION(), Value(caption));
    list.TBWINDOWSYM = Value(names::ui_core::value::USELESS());
    // The base's name in the call is essential: it switches off virtual dispatch. A plain
    // list.POSTINIT would run the list's own override, which calls this function again without
    // end. The first four arguments are passed through, the next five are left empty and the last
    // four are false.
    return list.ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], Value(), Value(), Value(), Value(), Value(),
                                        Value(false), Value(false), Value(false), Value(false)});
}

}  // namespace qxdocimport_cpp

namespace PERFORMAHDRBROWSER_decl {

// Holds accessor functions, not symbols, since the table is constexpr and the symbols are only
// obtained when the functions are called. Patient and Doctor are members of the view, which is why
// both masters must be given to it; the remaining columns are fields of the header.
constexpr ui::ColumnDecl kColumns[] = {
    {"Series", &names::C_PERHDR::Fld::SHSSR, 6},
    {"Invoice No.", &names::C_PERHDR::Fld::SHINVNO, 10},
    {"Date", &names::C_PERHDR::Fld::SHDATE, 12},
    {"Patient", &names::PERFORMAHDR_PATIENT::Msg::PATIENTNAME, 30},
    {"Doctor", &names::PERFORMAHDR_PATIENT::Msg::SDOCTORNAME, 25},
    {"Net Amount", &names::C_PERHDR::Fld::NETAMT, 12},
};

}  // namespace PERFORMAHDRBROWSER_decl

namespace SALESRETURNBROWSER_decl {

// Here only Patient is a member of the view. The doctor's name is stored in the return's header
// itself, so this list needs no doctor master.
constexpr ui::ColumnDecl kColumns[] = {
    {"Series", &names::C_SRHDR::Fld::SRSSR, 6},     {"Entry No.", &names::C_SRHDR::Fld::SRNO, 10},
    {"Date", &names::C_SRHDR::Fld::SRDATE, 12},     {"Patient", &names::SRHDR_PAT::Msg::PTNAME, 30},
    {"Doctor", &names::C_SRHDR::Fld::DTNAME, 25},   {"Net Amount", &names::C_SRHDR::Fld::NETAMT, 12},
    {"Posting", &names::C_SRHDR::Fld::POSTFLAG, 8},
};

}  // namespace SALESRETURNBROWSER_decl

namespace corruption_windows {

using namespace qxdocimport_cpp;

// Closes the two tables map_products opened, before the base takes the window down.
// PERFORMAHDRBROWSER reaches this through its own DESTROY.
Value SALESINVOICEBROWSER::DESTROY(rt::Args a) {
    tables::close_held(PDLINKTBL);
    tables::close_held(PD1MSTTBL);
    return ui::TBTABLE::DESTROY(a);
}


Value PERFORMAHDRBROWSER::POSTINIT(rt::Args a) {
    // The masters must be open before bind_documents, which passes them to the view, and the view
    // is bound before the base's POSTINIT runs at the end. DESTROY closes both masters again.
    PATMSTTBL = name_master(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    ODOCTORTBL = name_master(names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_CD());
    bind_documents(*this, names::tables_second_edition_sales::cls::PERFORMAHDR_PATIENT(), names::C_PERHDR::Tag::SH_NO(),
                   {{&names::PERFORMAHDR_PATIENT::Msg::PATMSTTBL(), &PATMSTTBL},
                    {&names::PERFORMAHDR_PATIENT::Msg::ODOCTOR(), &ODOCTORTBL}},
                   PERFORMAHDRBROWSER_decl::kColumns);
    return list_postinit(*this, a, "Performa Invoice List");
}

bool PERFORMAHDRBROWSER::IMPORTPERFORMAINVOICE() {
    // The letter tells the import window which kind of document to offer; TBADD below uses the
    // same letter when writing. The result is true even if no window could be opened.
    open_import_window(*this, "O");
    return true;
}

bool PERFORMAHDRBROWSER::CHANGEPDCODE() {
    map_products(*this);
    return true;
}

Value PERFORMAHDRBROWSER::TBADD(rt::Args a) {
    // The flag decides what adding means: set, the ticked documents are written with the product
    // links from CHANGEPDCODE; clear, the table window's usual add runs.
    if (IMPORTFLAG) return import_documents(*this, 'O', AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD, MPDARRAY);
    return ui::TBTABLE::TBADD(a);
}

Value PERFORMAHDRBROWSER::DESTROY(rt::Args a) {
    tables::close_held(PATMSTTBL);
    tables::close_held(ODOCTORTBL);
    // Goes to SALESINVOICEBROWSER and not straight to TBTABLE, as the product tables are closed
    // there.
    return SALESINVOICEBROWSER::DESTROY(a);
}

Value SALESRETURNBROWSER::POSTINIT(rt::Args a) {
    PATMSTTBL = name_master(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    // Same sequence as for the proforma list, but with a single master, since only the patient's
    // name comes from another table.
    bind_documents(*this, names::tables_second_edition_sales::cls::SRHDR_PAT(), names::C_SRHDR::Tag::SR_NO(),
                   {{&names::SRHDR_PAT::Msg::PTMSTTBL(), &PATMSTTBL}}, SALESRETURNBROWSER_decl::kColumns);
    return list_postinit(*this, a, "Sales Return List");
}

bool SALESRETURNBROWSER::IMPORTSALESRETURN() {
    open_import_window(*this, "R");
    return true;
}

bool SALESRETURNBROWSER::CHANGEPDCODE() {
    map_products(*this);
    return true;
}

Value SALESRETURNBROWSER::TBADD(rt::Args a) {
    if (IMPORTFLAG) return import_documents(*this, 'R', AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD, MPDARRAY);
    return ui::TBTABLE::TBADD(a);
}

Value SALESRETURNBROWSER::DESTROY(rt::Args a) {
    // This class does not descend from SALESINVOICEBROWSER, so it has to close the product tables
    // itself along with its patient master.
    tables::close_held(PDLINKTBL);
    tables::close_held(PD1MSTTBL);
    tables::close_held(PATMSTTBL);
    return ui::TBTABLE::DESTROY(a);
}

Value STOCKDTARRAY::INIT(rt::Args a) {
    auto text = [&](size_t i) { return rt::string_or_text(a[i]); };
    // Accepts a number as it is and a string by its numeric value, so "12.50" becomes 12.5;
    // anything else, NIL included, counts as zero.
    auto number = [&](size_t i) {
        if (a[i].is_number()) return a[i].number_value();
        if (a[i].is_string()) return rt::val(a[i].string_value()).number_value();
        return 0.0;
    };
    STSR = text(0);
    STSEQSR = text(1);
    // The cast drops decimals instead of rounding: 7.9 becomes 7.
    STSEQNO = static_cast<int32_t>(number(2));
    // A date is taken over unchanged, a string is trimmed and converted, and any other value gives
    // the empty date, so STDATE holds a date after INIT whatever was passed.
    STDATE = a[3].is_date() ? a[3]
             : a[3].is_string() ? Value::date(rt::ctod(rt::alltrim(a[3].string_value())))
                                : Value::empty_date();
    // From here on the argument positions follow the order in which the fields are declared.
    // Inserting a field means moving every later index as well as the callers' arguments.
    QTYASONDATE = number(4);
    FRQTYASONDATE = number(5);
    NETAMT = number(6);
    RATE = number(7);
    DDISCRT = number(8);
    TAXCD = text(9);
    PURCHAMT = number(10);
    DISCAMT = number(11);
    TAXAMT = number(12);
    QTYPURCHASED = number(13);
    FRQTYPURCHASED = number(14);
    return Value();
}

const rt::Class& SALESINVOICEBROWSER::static_class() {
    // Built on the first call and kept for the rest of the run. Asking for the base's static_class
    // inside the expression makes sure the base exists first, whatever order the classes are
    // registered in.
    static const rt::Class& c =
        rt::ClassDef<SALESINVOICEBROWSER>("SALESINVOICEBROWSER", ui::TBTABLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& PERFORMAHDRBROWSER::static_class() {
    // Based on the invoice list, which brings the import fields and the closing of the product
    // tables.
    static const rt::Class& c =
        rt::ClassDef<PERFORMAHDRBROWSER>("PERFORMAHDRBROWSER", SALESINVOICEBROWSER::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

const rt::Class& SALESRETURNBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<SALESRETURNBROWSER>("SALESRETURNBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STOCKDTARRAY::static_class() {
    // No base is named, so the class sits directly under the runtime's root.
    static const rt::Class& c = rt::ClassDef<STOCKDTARRAY>("STOCKDTARRAY").creatable().declared().build();
    return c;
}

void add_document_import_commands(const rt::Class& main_window) {
    // Adding a method changes the class, although the caller passes it as const; the object behind
    // the reference must therefore not be a truly constant one.
    auto& main = const_cast<rt::Class&>(main_window);
    struct Command {
        rt::Symbol name, list;
    };
    // A command is added only if the main window has no method of that name, so an existing one
    // wins and a second call adds nothing. The lambda copies its Command, because the loop's
    // temporary list is gone by the time a user picks the command.
    for (const Command& c : {Command{names::corruption_windows::PERFORMAHDRBROWSER::Msg::IMPORTPERFORMAINVOICE(),
                                     names::admin_corruption_windows::cls::PERFORMAHDRBROWSER()},
                             Command{names::corruption_windows::SALESRETURNBROWSER::Msg::IMPORTSALESRETURN(),
                                     names::admin_corruption_windows::cls::SALESRETURNBROWSER()}})
        if (!main.find_method(c.name))
            main.add_method(c.name, [c](rt::Object& m, rt::Args) {
                // Without the list's class the command counts as handled and does nothing.
                if (!rt::is_class(c.list)) return Value(true);
                Value list(rt::create(c.list, {Value(&m)}));
                rt::assign(list, names::ui::TBTABLE::Msg::TBDIRECTADDFLAG(), Value(false));
                rt::send(list, gui::msg::SHOW());
                // The command and the list's method share one name, so the same symbol is sent on.
                // This follows SHOW because the import window takes its position from the list and
                // then disables it.
                rt::send(list, c.name);
                return Value(true);
            });
}

}  // namespace corruption_windows
