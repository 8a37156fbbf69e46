/*
 * Gathers the products of imported supplier documents, pairs them with the branch's own products
 * and lets the user complete the pairs before the import goes on. CHANGEPDCODE and CHANGEPDCODECSV
 * fill MPDARRAY from the two kinds of import, using the tables POSTINIT opened, and USEARRAY then
 * puts a server and the grid over these rows, so it has to come after them. TBEXIT checks the
 * rows, stores the pairs as product links, starts the invoice list's own adding and, when asked,
 * has update_lot write the lot numbers. Rows are plain arrays read by position throughout, so
 * their layout is shared by nearly every function here.
 */
#include "ui/picklists/productlist.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/arraydecl.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/crdrarray.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "ui/classdef.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/names.file.h"
#include "ui/picklists/names.upper.h"
#include "ui/picklists/names.var.h"
#include "ui/picklists/productlist.names.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

// The list's own rows: the supplier's product beside the branch's, its
// supplier, price, batch and lot, and how the branch's was found (by name
// and packing "N", by code "C"); the batch number as wide as the settings
// make it.
namespace PRODUCTLISTBROWSER_decl {
// The sequence of these fields is the layout of a row: add_row fills it by position, and has_row,
// TBEXIT and update_lot read it by number. A field put in the middle would shift them all; 1 is
// the supplier's code, 4 the branch's, 7 the supplier, 9 the batch and 10 the lot.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCODE", "C", 20, 0},  {"PDNAME", "C", 40, 0}, {"PDPACKING", "C", 10, 0}, {"NEWPDCD", "C", 7, 0},
    {"NEWPDNAME", "C", 40, 0}, {"NEWPACKING", "C", 10, 0}, {"SUPCODE", "C", 7, 0}, {"MRP", "N", 10, 2},
    {"BHNO", "C", 10, 0},    {"LOTNO", "N", 15, 0},  {"CFLAG", "C", 1, 0},
};
}  // namespace PRODUCTLISTBROWSER_decl

namespace productlist {

// The fixed columns of the imported documents' header server.
namespace IMPORTDOC = names::ui_picklists::file::IMPORTDOC;

namespace LINEMAP = names::ui_picklists::file::IMPORTLINES;
namespace CSVHEADER = names::ui_picklists::file::CSVINVHEADER;
namespace CSVLINES = names::ui_picklists::file::CSVINVLINES;

// The supplier's products beside the branch's.
using F = names::ui::PRODUCTLISTBROWSER::Fld;
// Batch, lot and the found flag have no column. The rows carry them for update_lot and for the row
// colours.
constexpr ColumnDecl kColumns[] = {
    {"Supplier", &F::SUPCODE, 8},
    {"Prod Code", &F::PDCODE, 10},
    {"Prod Name", &F::PDNAME, 35},
    {"Packing", &F::PDPACKING, 10},
    {"Branch Prod Code", &F::NEWPDCD, 10},
    {"Branch Prod Name", &F::NEWPDNAME, 35},
    {"Branch Prod Packing", &F::NEWPACKING, 10},
    {"MRP", &F::MRP, 10},
};

std::string upper_trim(const rt::Value& v) { return rt::upper(rt::alltrim(rt::string_or_empty(v))); }

// The position of a value's name in a column map ({name, ...} rows); 0 when absent.
size_t map_pos(const rt::Value& map, const rt::Symbol& name) {
    // Positions count from 1, which leaves 0 free to mean absent: a name in the second row of the
    // map gives 2. A map that is not an array has no names at all.
    if (!map.is_array()) return 0;
    const rt::Array& m = map.array_value();
    for (size_t i = 1; i <= m.size(); ++i) {
        const rt::Value& e = m.get(i);
        // A map row may be an array that begins with the name or the bare name itself. Only this
        // side is trimmed and put in capitals, so the symbol asked for has to be in capitals
        // already.
        rt::Value first = e.is_array() ? e.array_value().get(1) : e;
        if (rt::upper(rt::alltrim(rt::string_or_text(first))) == name.name()) return i;
    }
    return 0;
}

// A table by class opened in an order (read-only when asked); null when it
// did not open.
rt::Ref<DBFSERVER> open_in(const rt::Symbol& cls, const core::Order& order, bool readonly = false) {
    return tables::open_table(cls, {rt::Value(), rt::Value(), rt::Value(readonly), rt::Value(), order.value()});
}

// A seek for the whole key made of the given fields: each value padded to
// its field's width, and the row found must carry each value exactly (a
// shorter code never finds the row of a longer one that begins with it,
// nor a code longer than its field the row of its first characters).
bool seek_whole(DBFSERVER& t, std::initializer_list<std::pair<rt::Symbol, std::string>> parts) {
    // The table has to be in an order whose key is made of these fields in this sequence. The
    // width is taken from the text the field gives now: with a field 7 wide, "P1" is sought as
    // "P1" and five blanks, and a code of 8 characters is refused before any seek.
    std::string key;
    for (const auto& [field, value] : parts) {
        const size_t width = rt::string_or_empty(t.get(field)).size();
        if (rt::rtrim(value).size() > width) return false;
        key += rt::padr(value, static_cast<int>(width));
    }
    if (!t.seek(rt::Value(key), false)) return false;
    // Trailing blanks are left out of this comparison, but capitals and small letters count as
    // different.
    for (const auto& [field, value] : parts)
        if (rt::rtrim(rt::string_or_empty(t.get(field))) != rt::rtrim(value)) return false;
    return true;
}

}  // namespace productlist

using namespace productlist;

// The window symbol and the style are set before the base method so that they hold while it runs.
// The two tables are opened in the orders the seeks rely on: links by supplier and supplier's
// code, products by code. Products are only looked up here, so they are opened for reading.
rt::Value PRODUCTLISTBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = rt::Value(names::ui_picklists::upper::CHANGEPDCODEWINDOW());
    DBLIBSTYLE = true;
    rt::Value r = TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(), rt::Value(300), rt::Value(), rt::Value(),
                                     rt::Value(), rt::Value(false), rt::Value(true), rt::Value(false)});
    PDLINKTBL = rt::Value(open_in(names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP()));
    PD1MSTTBL = rt::Value(open_in(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    return r;
}

rt::Value PRODUCTLISTBROWSER::ADDTOOLBAR(rt::Args a) {
    // A second call finds the buttons already there and leaves them, so the Exit button is not
    // added twice.
    if (NTBBUTTONS > 0) return rt::Value(true);
    TBTABLE::ADDTOOLBAR(a);
    // The base class's exit button becomes the Ok button, because TBEXIT here stores the links and
    // goes on with the import. Leaving without that gets a button of its own, which sends
    // CLOSEWIN. A slot of 0 means that the toolbar has no such button.
    if (int slot = toolbar_slot(names::ui::PRODUCTLISTBROWSER::Msg::TBEXIT()))
        rt::assign(ATBBUTTONS.get(static_cast<size_t>(slot)), gui::msg::CAPTION(), rt::Value("&Ok"));
    TBTOOLBARADD({rt::Value("Exit"), rt::Value(names::ui::PRODUCTLISTBROWSER::Msg::CLOSEWIN()), rt::Value("Exit"),
                  rt::Value(), rt::Value(true), rt::Value(false)});
    TBTOOLBARSHOW({});
    return rt::Value(true);
}

rt::Value PRODUCTLISTBROWSER::USEARRAY(rt::Args) {
    // The declared width of 10 for the batch number is replaced by the one from the settings
    // before the server is made.
    const rt::Array structure =
        core::array_structure(PRODUCTLISTBROWSER_decl::kFields, {{Fld::BHNO(), tables::bhno_width()}});
    rt::Value s(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {rt::Value(structure), rt::Value(MPDARRAY)}));
    TBBROWSER* g = grid();
    if (!g) return rt::Value(false);
    use_columns(rt::Value(g), s, productlist::kColumns);
    auto brush = [](int r, int gr, int b) {
        return rt::Value(rt::create(names::platform_gui::cls::BRUSH(), {core::make_colour(r, gr, b)}));
    };
    // Rows found by name and packing show light green, by code light red.
    for (auto [flag, r, gr, b] : {std::tuple{"N", 215, 255, 174}, std::tuple{"C", 255, 185, 170}}) {
        // The letter is copied into a string that the block keeps, since the block is run long
        // after this loop has ended.
        const std::string letter = flag;
        // The block is given the server and tests the row it stands on. Rows flagged "L", found
        // through a stored link, and rows with a blank flag match neither condition and keep the
        // grid's usual colours.
        rt::Value test(rt::make_block(
            [letter](rt::Args x) {
                return rt::Value(rt::string_or_empty(rt::send(x[0], dbf::msg::FIELDGET(),
                                                              {rt::Value(Fld::CFLAG())})) ==
                                 letter);
            },
            "Server:FIELDGET('CFLAG') == '" + letter + "'", 1));
        g->color_conditions->items.add(rt::Value(
            rt::create(names::platform_gui::cls::BCOLORCONDITION(), {test, s, rt::Value(), brush(r, gr, b)})));
    }
    return rt::Value(true);
}

// Tries three ways in turn and returns code, name, packing and a letter for the way that worked:
// the stored link "L", the same code "C", then name and packing "N". Four blanks mean that nothing
// was found. It expects the product table in code order and leaves it so, and it moves both
// tables.
rt::Array PRODUCTLISTBROWSER::branch_product(const std::string& supplier, const std::string& code,
                                             const std::string& name, const std::string& packing) {
    core::TableOf<PDLINK>* links = tables::table_of(PDLINKTBL);
    core::TableOf<PRODUCT>* products = tables::table_of(PD1MSTTBL);
    // Reads the product the table stands on, so it has to be called before the table is moved or
    // its order changed.
    auto found = [&](const char* how) {
        return rt::Array{products->get(names::PRODUCT::Fld::PDCODE()), products->get(names::PRODUCT::Fld::PDNAME()),
                         products->get(names::PRODUCT::Fld::PDPACKING()), rt::Value(how)};
    };
    const rt::Array none{rt::Value(""), rt::Value(""), rt::Value(""), rt::Value("")};
    if (!products) return none;
    if (links &&
        seek_whole(*links, {{names::PDLINK::Fld::PDLSUPCODE(), supplier}, {names::PDLINK::Fld::PDLSPDCODE(), code}})) {
        const std::string linked = rt::string_or_empty(links->get(names::PDLINK::Fld::PDLMPDCODE()));
        if (!rt::alltrim(linked).empty() && seek_whole(*products, {{names::CRDRARRAY::Msg::PDCODE(), linked}}))
            return found("L");
        // A link whose product is blank or gone still ends the search. The row comes back without
        // a branch product but flagged "L", and the code and the name are not tried, so the user
        // has to fill it in.
        return rt::Array{rt::Value(""), rt::Value(""), rt::Value(""), rt::Value("L")};
    }
    // A blank code is passed over, and so goes straight on to the name.
    if (!rt::alltrim(code).empty() && seek_whole(*products, {{names::CRDRARRAY::Msg::PDCODE(), code}}))
        return found("C");
    rt::Array out = none;
    const std::string want_name = rt::upper(rt::alltrim(name)), want_packing = rt::upper(packing);
    products->SETORDER(names::PRODUCT::Tag::PD_NM(), rt::Value());
    if (!want_name.empty()) {
        products->seek(rt::Value(rt::upper(name)), true);
        // Several products may share a name and differ in packing, so the walk goes on while the
        // name stays the same. With DOLO in "10 TAB" and "15 TAB", a supplier's "15 tab" passes
        // the first and stops at the second; trailing blanks and case do not matter.
        while (!products->eof() && upper_trim(products->get(names::PRODUCT::Fld::PDNAME())) == want_name) {
            if (rt::upper(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDPACKING()))) == want_packing ||
                rt::upper(rt::rtrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDPACKING())))) ==
                    rt::rtrim(want_packing)) {
                out = found("N");
                break;
            }
            products->skip(1);
        }
    }
    // The next call seeks by code again, so the code order is put back whether or not a product
    // was found. The result was copied out before, so losing the position does no harm.
    products->SETORDER(names::PRODUCT::Tag::PD_CD(), rt::Value());
    return out;
}

// A product gets one row for each supplier, compared exactly as written. Its first line therefore
// settles the price, batch and lot of the row, and later lines of the same product add nothing.
bool PRODUCTLISTBROWSER::has_row(const std::string& code, const std::string& supplier) const {
    for (const rt::Value& r : MPDARRAY)
        if (r.is_array() && rt::string_or_empty(r.array_value().get(1)) == code &&
            rt::string_or_empty(r.array_value().get(7)) == supplier)
            return true;
    return false;
}

void PRODUCTLISTBROWSER::add_row(const std::string& code, const rt::Value& name, const rt::Value& packing,
                                 const std::string& supplier, const rt::Value& mrp, const rt::Value& batch,
                                 const rt::Value& lot) {
    // The branch's values 1 to 3 go into places 4 to 6 of the row, and the letter for how they
    // were found goes to the end, at 11.
    rt::Array b = branch_product(supplier, code, rt::string_or_empty(name), rt::string_or_empty(packing));
    MPDARRAY.add(rt::Value(rt::Array{rt::Value(code), name, packing, b.get(1), b.get(2), b.get(3), rt::Value(supplier),
                                     mrp, batch, lot, b.get(4)}));
}

// Takes the document headers' server, the array of lines, the map of the lines' columns and the
// code of the import. The rows start afresh on each call, and without a headers' server they stay
// empty.
rt::Value PRODUCTLISTBROWSER::CHANGEPDCODE(rt::Args a) {
    MPDARRAY = rt::Array();
    const rt::Value headers = a[0], map = a[2];
    const std::string import_code = rt::string_or_text(a[3]);
    const rt::Array lines = a[1].is_array() ? a[1].array_value() : rt::Array();
    const size_t p_code = map_pos(map, LINEMAP::PDCD()), p_name = map_pos(map, LINEMAP::PDNAME()),
                 p_pack = map_pos(map, LINEMAP::PACKING()), p_mrp = map_pos(map, LINEMAP::MRP()),
                 p_batch = map_pos(map, LINEMAP::BHNO()), p_lot = map_pos(map, LINEMAP::LOTNO());
    if (!headers.is_object()) return rt::Value(this);
    rt::send(headers, dbf::msg::GOTOP());
    while (!truthy(rt::access(headers, dbf::msg::EOF_()))) {
        auto field = [&](const rt::Symbol& f) {
            return rt::send(headers, dbf::msg::FIELDGET(), {rt::Value(f.name())});
        };
        // Documents the user did not select, or that came with another import, are passed over.
        if (truthy(field(IMPORTDOC::SELECTED())) &&
            rt::string_or_text(field(IMPORTDOC::IMPCODE())) == import_code) {
            const std::string series = rt::string_or_text(field(IMPORTDOC::RECSR())),
                              number = rt::string_or_text(field(IMPORTDOC::RECSEQNO()));
            const std::string supplier = rt::string_or_text(field(IMPORTDOC::PARTYCD()));
            bool started = false;
            for (const rt::Value& lv : lines) {
                if (!lv.is_array()) continue;
                const rt::Array& line = lv.array_value();
                // A line belongs to the document when its second and third values are the
                // document's series and number.
                const bool ours =
                    rt::string_or_text(line.get(2)) == series && rt::string_or_text(line.get(3)) == number;
                if (!ours) {
                    if (started) break;
                    continue;
                }
                started = true;
                // When the map has no product code column the code is blank, and the next test
                // then skips the line.
                const std::string code = p_code ? rt::string_or_empty(line.get(p_code)) : std::string();
                if (rt::alltrim(code).empty() || has_row(code, supplier)) continue;
                // Batch and lot columns are optional in the map: without them the row gets an
                // empty batch and a lot of 0.
                add_row(code, line.get(p_name), line.get(p_pack), supplier, line.get(p_mrp),
                        p_batch ? line.get(p_batch) : rt::Value(""), p_lot ? line.get(p_lot) : rt::Value(0));
            }
        }
        rt::send(headers, dbf::msg::SKIP(), {rt::Value(1)});
    }
    return rt::Value(this);
}

bool PRODUCTLISTBROWSER::CHANGEPDCODECSV() {
    MPDARRAY = rt::Array();
    // Both servers are fetched from the invoice list. If either is not there the method still
    // answers true, with no rows gathered.
    rt::Value headers = get_if(OINVHDRBROWSER, names::ui_picklists::var::ODATASERVER());
    rt::Value lines = get_if(OINVHDRBROWSER, names::ui_picklists::var::ODTLDATASERVER());
    if (!headers.is_object() || !lines.is_object()) return true;
    auto field = [](const rt::Value& s, const rt::Symbol& f) {
        return rt::send(s, dbf::msg::FIELDGET(), {rt::Value(f.name())});
    };
    rt::send(headers, dbf::msg::GOTOP());
    while (!truthy(rt::access(headers, dbf::msg::EOF_()))) {
        const std::string supplier = rt::string_or_text(field(headers, CSVHEADER::SUPCD()));
        // The inner loop leaves the lines at their end, so they are put back to the top for each
        // header. Without this the second header would find no lines.
        rt::send(lines, dbf::msg::GOTOP());
        while (!truthy(rt::access(lines, dbf::msg::EOF_()))) {
            const std::string code = rt::string_or_empty(field(lines, CSVLINES::PDCODE()));
            if (!rt::alltrim(code).empty() && !has_row(code, supplier))
                add_row(code, field(lines, CSVLINES::PDNAME()), field(lines, CSVLINES::PDPACKING()), supplier,
                        field(lines, CSVLINES::MRP()), field(lines, CSVLINES::BHNO()), rt::Value(0));
            rt::send(lines, dbf::msg::SKIP(), {rt::Value(1)});
        }
        rt::send(headers, dbf::msg::SKIP(), {rt::Value(1)});
    }
    return true;
}

rt::Value PRODUCTLISTBROWSER::TBEXIT(rt::Args a) {
    // Starting the invoice list's adding may destroy this window. The reference keeps the object
    // in memory until the method returns, so that alive() can still be asked.
    rt::Ref<PRODUCTLISTBROWSER> keep(this);
    rt::Value s = server();
    // The server's data is preferred because the grid works on it, and MPDARRAY serves when there
    // is no server. The rows are handed to the invoice list before they are checked, so it
    // receives them even when the check below fails.
    const rt::Array rows =
        s.is_object() ? rt::access(s, names::gui::BARRAYSERVER::Msg::DATA()).array_value() : MPDARRAY;
    set_if(OINVHDRBROWSER, names::ui::PRODUCTLISTBROWSER::Msg::MPDARRAY(), rt::Value(rows));
    // The rows are gone through completely before the first link is written, so one missing branch
    // code stores nothing. The answer false leaves the window open for the user to fill it in.
    for (const rt::Value& r : rows)
        if (r.is_array() && rt::alltrim(rt::string_or_empty(r.array_value().get(4))).empty()) {
            core::ui().error_box(GOMAINWINDOW, "Specify Branch Product Code for All Products");
            return rt::Value(false);
        }
    if (core::TableOf<PDLINK>* links = tables::table_of(PDLINKTBL)) {
        for (const rt::Value& rv : rows) {
            if (!rv.is_array()) continue;
            const rt::Array& r = rv.array_value();
            // A known pair of supplier and supplier's code is updated and a new one is appended
            // with these two as its key. The branch code then goes in for both, and on the next
            // import branch_product finds it as "L". A record that cannot be appended or locked is
            // passed over and the rest go on.
            if (!seek_whole(*links, {{names::PDLINK::Fld::PDLSUPCODE(), rt::string_or_empty(r.get(7))},
                                     {names::PDLINK::Fld::PDLSPDCODE(), rt::string_or_empty(r.get(1))}})) {
                if (!links->APPEND(rt::Value())) continue;
                links->put(names::PDLINK::Fld::PDLSUPCODE(), r.get(7));
                links->put(names::PDLINK::Fld::PDLSPDCODE(), r.get(1));
            }
            if (links->RECLOCK(rt::Value())) {
                links->put(names::PDLINK::Fld::SUPPDNAME(), r.get(2));
                links->put(names::PDLINK::Fld::PDLMPDCODE(), r.get(4));
                links->COMMITANDUNLOCK();
            }
        }
    }
    if (OINVHDRBROWSER.is_object()) {
        rt::Value inv = OINVHDRBROWSER;
        // The flag is up only while the invoice list's TBADD runs, which tells that method that it
        // is called for an import. It is taken down straight after, so that a later TBADD by the
        // user is an ordinary one.
        rt::assign(inv, names::ui_picklists::var::IMPORTFLAG(), rt::Value(true));
        rt::send(inv, gui::msg::ENABLE());
        rt::send(inv, names::ui::TBTABLE::Msg::TBADD());
        rt::assign(inv, names::ui_picklists::var::IMPORTFLAG(), rt::Value(false));
        // The invoice list stays open on what its import brought in (or
        // said it could not): leaving it is the user's.
        if (UPDATELOT) update_lot(MPDARRAY);
    }
    // The window may be gone by now, and the base method is sent only to a living one.
    if (alive()) TBTABLE::TBEXIT(a);
    return rt::Value(true);
}

// Calls the base class's exit directly and so goes round this class's TBEXIT: no check is made, no
// link is stored and the import is not started. Answering No keeps the window open.
bool PRODUCTLISTBROWSER::CLOSEWIN() {
    rt::Ref<PRODUCTLISTBROWSER> keep(this);
    if (!core::ui().yes_no_box(GOMAINWINDOW, "Information", "Are You Sure To Quit ?")) return false;
    TBTABLE::TBEXIT({});
    return true;
}

rt::Value PRODUCTLISTBROWSER::DESTROY(rt::Args a) {
    // The two tables were opened by this window in POSTINIT, so it closes them before the base
    // class takes the window down.
    send_if(PD1MSTTBL, dbf::msg::CLOSE());
    send_if(PDLINKTBL, dbf::msg::CLOSE());
    return TBTABLE::DESTROY(a);
}

// Writes the rows' lot numbers into existing batches and their stock records, and creates neither.
// It opens its own tables, so it can be called without the list window. A row that cannot be done
// is skipped and the others go on, and the answer is true either way.
bool update_lot(const rt::Array& rows) {
    rt::Ref<DBFSERVER> batches = open_in(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    rt::Ref<DBFSERVER> stock =
        open_in(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_pb());
    if (!batches) {
        tables::close_table(stock);
        return true;
    }
    // Lot numbers already on another product's batch are refused.
    rt::Ref<DBFSERVER> lots = open_in(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_LN());
    for (const rt::Value& rv : rows) {
        if (!rv.is_array()) continue;
        const rt::Array& r = rv.array_value();
        const std::string product = rt::string_or_empty(r.get(4));
        const rt::Value batch = r.get(9), lot = r.get(10);
        if (lots) {
            // The batch table is opened a second time in lot order, so this walk does not move the
            // copy that is written to. Several batches may carry the lot, and one of another
            // product is enough to refuse it: lot 5001 on a batch of P002 cannot go to P001, while
            // on another batch of P001 it can.
            bool taken = false;
            lots->seek(lot, true);
            while (!lots->eof() && lots->get(names::BATCH::Fld::LOTNO()).number_value() == lot.number_value()) {
                if (rt::rtrim(rt::string_or_empty(lots->get(names::BATCH::Fld::BHPDCODE()))) != rt::rtrim(product)) {
                    taken = true;
                    break;
                }
                lots->skip(1);
            }
            if (taken) {
                core::ui().error_box(GOMAINWINDOW, "Bar Code Already Exist");
                continue;
            }
        }
        if (!batches->seek(rt::Value(tables::batch_key(rt::padr(product, 12), batch)), false)) continue;
        // A batch that already has this lot is left alone, and its stock records are not visited
        // either.
        if (batches->get(names::BATCH::Fld::LOTNO()).number_value() == lot.number_value()) continue;
        if (batches->RECLOCK(rt::Value())) {
            batches->put(names::BATCH::Fld::LOTNO(), lot);
            batches->COMMITANDUNLOCK();
        }
        if (!stock) continue;
        const std::string p12 = rt::padr(product, 12), b = rt::string_or_empty(batch);
        // The product is padded to 12 characters for the key and compared in that width, while the
        // batch is compared without trailing blanks. A batch can have several stock records, so
        // the walk writes the lot into each one it can lock, until product or batch changes.
        stock->seek(rt::Value(p12 + b), true);
        while (!stock->eof() && rt::string_or_empty(stock->get(names::C_STOCK::Fld::PDCD())) == p12 &&
               rt::rtrim(rt::string_or_empty(stock->get(names::C_STOCK::Fld::BHNO()))) == rt::rtrim(b)) {
            if (stock->RECLOCK(rt::Value())) {
                stock->put(names::C_STOCK::Fld::LOTNO(), lot);
                stock->COMMITANDUNLOCK();
            }
            stock->skip(1);
        }
    }
    tables::close_table(lots);
    tables::close_table(batches);
    tables::close_table(stock);
    return true;
}

const rt::Class& PRODUCTLISTBROWSER::static_class() {
    using W = PRODUCTLISTBROWSER;
    static const rt::Class& c = rt::ClassDef<W>("PRODUCTLISTBROWSER", TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

void register_product_list() {
    // Makes update_lot callable by name with one argument. Anything but an array counts as no
    // rows, so the tables are opened and closed and nothing is written.
    rt::register_function(
        "UPDATELOT",
        [](rt::Args a) { return rt::Value(update_lot(a[0].is_array() ? a[0].array_value() : rt::Array())); }, 1, 1);
}

}  // namespace ui
