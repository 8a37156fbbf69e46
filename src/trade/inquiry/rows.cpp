/*
 * Turns stored transaction lines of the ledger, its history, packing and notes into rows of an
 * in-memory array, or into fixed-layout text lines when no array is given. A two-letter kind code
 * (three for the second note table) selects the expected table class and the field names, so one
 * routine can read the differing tables. GETLASTSIPIDTL searches backwards for a product's last
 * sales or purchases and hands the lines it accepts to KNFILLSTARRSERVER. That routine builds a
 * positional argument list and sends UPDATEDATA to the array, which appends the row and commits
 * it. The SALESINBOX setting affects columns, quantities and prices alike.
 */
#include "trade/inquiry/rows.h"

#include <algorithm>
#include <string>

#include "core/arraydecl.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "trade/discounts.h"
#include "trade/inquiry/rows.names.h"
#include "trade/names.value.h"
#include "util/boxloose.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/linekind.h"
#include "util/words.h"

using rt::Value;

// The transaction rows' columns, {name, type, length, decimals}; the batch
// number's and the discount's widths are the settings' (INIT).
namespace STSERVER_decl {
// The zero lengths of STBHNO and STDISCOUNT are placeholders: INIT replaces them by name, so
// renaming either column here without changing INIT would leave it with no width.
constexpr core::ArrayFieldDecl kFields[] = {
    {"STTRNTYPE", "C", 20, 0},  {"STSERIES", "C", 1, 0},  {"STSEQNO", "N", 6, 0},   {"STDATE", "D", 8, 0},
    {"STBHNO", "C", 0, 0},      {"STMRP", "N", 13, 2},    {"STCQTYIN", "C", 13, 0}, {"STCFREEQTY", "C", 13, 0},
    {"STQTYIN", "N", 8, 1},     {"STFREEQTY", "N", 8, 1}, {"STRATE", "N", 13, 2},   {"STDISCOUNT", "N", 0, 0},
    {"STSDISCOUN", "N", 8, 2},  {"STLOTDISC", "N", 8, 2}, {"STAMT", "N", 13, 2},    {"STTXSEQNO", "C", 7, 0},
    {"STPDNAME", "C", 50, 0},   {"STNAME", "C", 15, 0},   {"STDISCTPR", "C", 8, 0}, {"STREPLQTY", "N", 7, 0},
    {"STCREPLQTY", "C", 13, 0}, {"STCODE", "C", 6, 0},    {"STSR", "C", 1, 0},      {"STDUEDATE", "D", 8, 0},
    {"STEXTRASEQ", "C", 40, 0}, {"STINVNO", "C", 20, 0},  {"STINVDATE", "D", 8, 0},
};
}  // namespace STSERVER_decl

namespace inquiry_rows_cpp {

// A column of a structure named by its server's field constant.
struct FieldColumn {
    // A function that yields the name, called when the structure is built; its address is a
    // compile-time constant, which lets the same kind of member stand in the constexpr tables
    // below.
    rt::NameConstant field;
    const char* type;
    int length, decimals;
};

// Gives the array of {name, type, length, decimals} entries that BARRAYSERVER::INIT takes as its
// structure; the columns keep the order of the list.
rt::Array structure(std::initializer_list<FieldColumn> cols) {
    rt::Array s;
    for (const FieldColumn& c : cols)
        s.add(Value(rt::Array{Value(c.field().name()), Value(c.type), Value(c.length), Value(c.decimals)}));
    return s;
}

// The same four parts for a column whose name is written out as text, for structures that have no
// field constants to refer to.
struct Column {
    const char* name;
    const char* type;
    int length, decimals;
};

// The type of the first member, text here and a name constant above, decides which overload a
// braced list selects.
rt::Array structure(std::initializer_list<Column> cols) {
    rt::Array s;
    for (const Column& c : cols)
        s.add(Value(rt::Array{Value(c.name), Value(c.type), Value(c.length), Value(c.decimals)}));
    return s;
}

// An argument the caller left out reads as an empty Value, so the routines here can take shorter
// lists without checking the count first.
Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }

// Read afresh at each call, with false as the default when the setting has no value.
bool sales_in_box() {
    return rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::SALESINBOX(), Value(false)));
}

// A discount text as the array stores it: exactly 8 characters, blanks on
// the left.
std::string disc_text(const Value& v) { return rt::padl(rt::string_or_text(v), 8); }

// A column the array does not have gives index 0 and is skipped. LASTTRNARRSERVER depends on this:
// it has no STSERIES and holds either the text or the numeric quantity columns, yet UPDATEDATA
// puts to both.
void put(gui::BARRAYSERVER& s, const rt::Symbol& column, const Value& v) {
    if (int i = s.field_index(column)) s.set_field(i, v);
}

Value field(DBFSERVER& t, const rt::Symbol& name) { return t.get(name); }

// The field names of a kind's source lines.
struct Names {
    // A null entry means the kind has no such field. Calling one would crash, so free and repl
    // must be read only after is_note has ruled out a note.
    rt::NameConstant sr, seqno, date, bhno, qty, free, repl, rate, disc, netdisc, box, tax, mrp, sdisc, lot, series;
};
// Serves the stock history as well: names_of returns it for any kind that is neither packing nor a
// note.
constexpr Names kStock{&names::STOCK::Fld::STSR,       &names::STOCK::Fld::STSEQNO,    &names::STOCK::Fld::STDATE,
                       &names::STOCK::Fld::STBHNO,     &names::STOCK::Fld::STQTYIN,    &names::STOCK::Fld::STFREEQTY,
                       &names::STOCK::Fld::STREPLQTY,  &names::STOCK::Fld::STRATE,     &names::STOCK::Fld::STDISCTPR,
                       &names::STOCK::Fld::STDISCOUNT, &names::STOCK::Fld::STBOXSIZE,  &names::STOCK::Fld::STTXSEQNO,
                       &names::STOCK::Fld::STMRP,      &names::STOCK::Fld::STSDISCOUN, &names::STOCK::Fld::STLOTDISC,
                       &names::STOCK::Fld::STSERIES};
// No letter field: a packing line gets the fixed letter K wherever a letter is needed.
constexpr Names kPacking{nullptr,
                         &names::PACKING::Fld::PKSEQNO,
                         &names::PACKING::Fld::PKDATE,
                         &names::PACKING::Fld::PKBHNO,
                         &names::PACKING::Fld::PKQTY,
                         &names::PACKING::Fld::PKFREEQTY,
                         &names::PACKING::Fld::PKREPLQTY,
                         &names::PACKING::Fld::PKRATE,
                         &names::PACKING::Fld::PKDISCTPR,
                         &names::PACKING::Fld::PKDISCOUNT,
                         &names::PACKING::Fld::PKBOXSIZE,
                         &names::PACKING::Fld::PKTXSEQNO,
                         &names::PACKING::Fld::PKMRP,
                         &names::PACKING::Fld::PKSDISCOUN,
                         &names::PACKING::Fld::PKLOTDISC,
                         &names::PACKING::Fld::PKSERIES};
// Notes have one discount field, so disc and netdisc both name CDDISCOUNT. The series comes from
// CDSSR, because CDSERIES is used together with CDTYPE to find the kind text and the ledger
// letter.
constexpr Names kNote{nullptr,
                      &names::CRDRDTL::Fld::CDSEQNO,
                      &names::CRDRDTL::Fld::CDDATE,
                      &names::CRDRDTL::Fld::CDBHNO,
                      &names::CRDRDTL::Fld::CDQTY,
                      nullptr,
                      nullptr,
                      &names::CRDRDTL::Fld::CDPRICE,
                      &names::CRDRDTL::Fld::CDDISCOUNT,
                      &names::CRDRDTL::Fld::CDDISCOUNT,
                      &names::CRDRDTL::Fld::CDBOXSIZE,
                      &names::CRDRDTL::Fld::CDTXSEQNO,
                      &names::CRDRDTL::Fld::CDMRP,
                      &names::CRDRDTL::Fld::CDSDISCOUN,
                      &names::CRDRDTL::Fld::CDLOTDISC,
                      &names::CRDRDTL::Fld::CDSSR};

// Note and Note2 share their field names and differ only in the table class source_of demands,
// CRDRDTL or CR2DTL.
enum class Kind { None, Stock, History, Packing, Note, Note2 };

// Trailing blanks are ignored but case is not: "ST " is Stock, while "st", an empty text or an
// unknown code gives None.
Kind kind_of(const Value& v) {
    const std::string k = rt::rtrim(rt::string_or_empty(v));
    if (k == "ST") return Kind::Stock;
    if (k == "HI") return Kind::History;
    if (k == "PK") return Kind::Packing;
    if (k == "CD") return Kind::Note;
    if (k == "CD2") return Kind::Note2;
    return Kind::None;
}

// The source line of its kind's table class, else the runtime's type error.
DBFSERVER& source_of(Kind k, rt::Args a) {
    // The line is the fourth argument, and the table's current record is what gets read. A raw
    // pointer is enough, since the caller's argument list still holds the object.
    rt::Object* o = arg(a, 3).is_object() ? arg(a, 3).object_value() : nullptr;
    DBFSERVER* t = nullptr;
    // The cast checks the object against the kind, so a kind code paired with another kind's table
    // ends in the error below instead of reading fields that are not there.
    switch (k) {
        case Kind::Stock:
            t = dynamic_cast<STOCK*>(o);
            break;
        case Kind::History:
            t = dynamic_cast<STHIST*>(o);
            break;
        case Kind::Packing:
            t = dynamic_cast<PACKING*>(o);
            break;
        case Kind::Note:
            t = dynamic_cast<CRDRDTL*>(o);
            break;
        case Kind::Note2:
            t = dynamic_cast<CR2DTL*>(o);
            break;
        case Kind::None:
            break;
    }
    // Reached for no object, an object of the wrong class and Kind::None alike. The error must not
    // return, because the pointer is dereferenced next.
    if (!t) rt::lib::arg_error("_FILLSTARRSERVER", a, 4, "a line of the kind's table is expected");
    return *t;
}

// Anything not packing or a note falls through to the ledger names, so a new kind with its own
// fields needs a branch here.
const Names& names_of(Kind k) {
    if (k == Kind::Packing) return kPacking;
    if (k == Kind::Note || k == Kind::Note2) return kNote;
    return kStock;
}

// Guards the two entries that kNote leaves null and picks the note's own way of finding its letter
// and text.
bool is_note(Kind k) { return k == Kind::Note || k == Kind::Note2; }

// The kind as words from GETSR: packing passes a fixed K, a ledger or history line its STSR, and a
// note its type and series together. The result fills STTRNTYPE and also opens the text line.
std::string kind_text(Kind k, DBFSERVER& t) {
    if (k == Kind::Packing) return GETSR(Value("K"));
    if (is_note(k)) {
        core::TableOf<CRDRDTLSERVER>& note = t;
        return GETSR(field(note, names::CRDRDTLSERVER::Fld::CDTYPE()), Value(true),
                     field(note, names::CRDRDTLSERVER::Fld::CDSERIES()));
    }
    return GETSR(field(t, names::STOCK::Fld::STSR()));
}

// The sign that follows the discount figure. History and note lines are taken as percentages
// without asking; for ledger and packing lines GETDISCTYPE decides from the current record.
std::string disc_type(Kind k, DBFSERVER& t) {
    if (k == Kind::History || is_note(k)) return "%";
    return trade::GETDISCTYPE(Value(&t));
}

// The stock-ledger letter of a note line, through the ledger table the
// caller passed; empty for a note series the ledger has no letter for.
std::string note_letter(const Value& stock, core::TableOf<CRDRDTLSERVER>& line) {
    // An argument that is not a STOCK object also gives an empty letter, and the row is then
    // filled without one.
    auto* s = stock.is_object() ? dynamic_cast<STOCK*>(stock.object_value()) : nullptr;
    if (!s) return std::string();
    return s->STSROFCDTYPE(field(line, names::CRDRDTLSERVER::Fld::CDSERIES()),
                           field(line, names::CRDRDTLSERVER::Fld::CDTYPE()));
}

// Formats a value with a picture; the fixed pictures are what keep the columns of the text line
// aligned.
std::string pic(const Value& v, const char* picture) { return rt::transform(v, picture); }

}  // namespace inquiry_rows_cpp

namespace trade {

using namespace inquiry_rows_cpp;

// Builds the structure from kFields, taking the batch width and the discount's size from the
// running settings, and starts with no rows.
Value STSERVER::INIT(rt::Args) {
    int disc_len = 8, disc_dec = 2;
    // The field picture is held while it is read: it may be made for this call only.
    const Value disc_spec = DBFSERVER::spec(names::core::cls::STDISCOUNTFS());
    // Without a usable field picture the discount keeps 8 digits with 2 decimals.
    if (auto* fs = disc_spec.is_object() ? dynamic_cast<FIELDSPEC*>(disc_spec.object_value()) : nullptr) {
        disc_len = fs->length();
        disc_dec = fs->decimals();
    }
    rt::Array s;
    for (const core::ArrayFieldDecl& f : STSERVER_decl::kFields) {
        const std::string_view name(f.name);
        const int length = name == Fld::STBHNO().view()       ? tables::bhno_width()
                           : name == Fld::STDISCOUNT().view() ? disc_len
                                                              : f.length;
        const int decimals = name == Fld::STDISCOUNT().view() ? disc_dec : f.decimals;
        s.add(Value(rt::Array{Value(f.name), Value(f.type), Value(length), Value(decimals)}));
    }
    return gui::BARRAYSERVER::INIT({Value(s), Value(rt::Array())});
}

// Assigning the discount text by name pads it to its 8 characters here. UPDATEDATA writes by
// column index through put instead, so it has to call disc_text itself.
Value STSERVER::NOIVARPUT(rt::Symbol name, const Value& v) {
    if (name == names::STOCK::Fld::STDISCTPR()) return gui::BARRAYSERVER::NOIVARPUT(name, Value(disc_text(v)));
    return gui::BARRAYSERVER::NOIVARPUT(name, v);
}

// Fills one row from a positional list: argument 0 true appends a row first, otherwise the current
// row is overwritten. If the append fails nothing is written, which keeps the row that was current
// from being replaced. KNFILLSTARRSERVER builds this list, so a change to the positions must be
// made in both places.
Value STSERVER::UPDATEDATA(rt::Args a) {
    if (rt::is_true(arg(a, 0)) && !append_row()) return Value();
    const double free = tables::num(arg(a, 9));
    const double frac = tables::num(DECPART(Value(free)));
    double qty = tables::num(arg(a, 8));
    // A fraction in the free quantity is taken off the charged quantity, while the free quantity
    // itself is stored unchanged. With a quantity of 10 and a free quantity of 1.05 whose decimal
    // part is 0.05, the row shows 9.95; a quantity of zero or less becomes 0 rather than going
    // further down.
    if (frac > 0) qty = qty > 0 ? qty - frac : 0;
    const Value quantity(qty);

    put(*this, names::STOCK::Fld::STSR(), arg(a, 1));
    put(*this, names::STOCK::Fld::STSEQNO(), arg(a, 2));
    put(*this, names::STOCK::Fld::STDATE(), arg(a, 3));
    put(*this, names::trade::STSERVER::Fld::STTRNTYPE(), arg(a, 4));
    put(*this, names::trade::STSERVER::Fld::STPDNAME(), arg(a, 6));
    put(*this, names::STOCK::Fld::STBHNO(), arg(a, 7));
    put(*this, names::STOCK::Fld::STSERIES(), arg(a, 23));
    // In box mode the three text columns get the quantity written in boxes and loose units, worked
    // out from the box size; the 13 passed along equals the width of those columns.
    if (sales_in_box()) {
        const Value box = arg(a, 18);
        put(*this, names::trade::STSERVER::Fld::STCQTYIN(), Value(GETBOXLOOSEQTY(quantity, box, Value(0), Value(13))));
        put(*this, names::trade::STSERVER::Fld::STCFREEQTY(),
            Value(GETBOXLOOSEQTY(Value(free), box, Value(0), Value(13))));
        put(*this, names::trade::STSERVER::Fld::STCREPLQTY(),
            Value(GETBOXLOOSEQTY(Value(tables::num(arg(a, 10))), box, Value(0), Value(13))));
    } else {
        put(*this, names::trade::STSERVER::Fld::STCQTYIN(), quantity);
        put(*this, names::trade::STSERVER::Fld::STCFREEQTY(), arg(a, 9));
        put(*this, names::trade::STSERVER::Fld::STCREPLQTY(), arg(a, 10));
    }
    // The numeric quantities are put in both modes. Where the array has no such column, as in
    // LASTTRNARRSERVER in box mode, put leaves them out.
    put(*this, names::STOCK::Fld::STQTYIN(), quantity);
    put(*this, names::STOCK::Fld::STFREEQTY(), arg(a, 9));
    put(*this, names::STOCK::Fld::STREPLQTY(), arg(a, 10));
    put(*this, names::STOCK::Fld::STRATE(), arg(a, 11));
    put(*this, names::trade::STSERVER::Fld::STCODE(), arg(a, 16));
    put(*this, names::trade::STSERVER::Fld::STNAME(), arg(a, 17));
    put(*this, names::STOCK::Fld::STMRP(), arg(a, 20));
    put(*this, names::trade::STSERVER::Fld::STAMT(), arg(a, 12));
    const std::string letter = rt::string_or_empty(arg(a, 1));
    const bool purchase_line = letter == "P" || letter == "I";
    put(*this, names::STOCK::Fld::STDISCTPR(), Value(disc_text(purchase_line ? arg(a, 14) : arg(a, 13))));
    put(*this, names::STOCK::Fld::STDISCOUNT(), arg(a, 14));
    put(*this, names::trade::STSERVER::Fld::STEXTRASEQ(), Value(rt::string_or_text(arg(a, 15))));
    put(*this, names::STOCK::Fld::STTXSEQNO(), arg(a, 19));
    put(*this, names::STOCK::Fld::STSDISCOUN(), arg(a, 21));
    put(*this, names::STOCK::Fld::STLOTDISC(), arg(a, 22));
    put(*this, names::trade::STSERVER::Fld::STINVNO(), arg(a, 24));
    put(*this, names::trade::STSERVER::Fld::STINVDATE(), arg(a, 25));
    commit();
    return Value();
}

// A variant of the STSERVER columns with a shorter kind text, no series, and one pair of quantity
// columns instead of two. The pair is chosen when the array is made: text in box mode, numbers
// otherwise. Rows are still filled by the inherited UPDATEDATA, which finds its columns by name,
// so their order here is free to differ. The discount's length follows the settings but its
// decimals stay at 2.
Value LASTTRNARRSERVER::INIT(rt::Args) {
    const bool boxes = sales_in_box();
    int disc_len = 8;
    const Value disc_spec = DBFSERVER::spec(names::core::cls::STDISCOUNTFS());
    if (auto* fs = disc_spec.is_object() ? dynamic_cast<FIELDSPEC*>(disc_spec.object_value()) : nullptr)
        disc_len = fs->length();
    using F = names::trade::STSERVER::Fld;
    const rt::Array s = ::inquiry_rows_cpp::structure(
        {{&F::STTRNTYPE, "C", 5, 0},
         {&F::STSEQNO, "N", 6, 0},
         {&F::STDATE, "D", 8, 0},
         {&F::STNAME, "C", 15, 0},
         {&F::STBHNO, "C", tables::bhno_width(), 0},
         {&F::STMRP, "N", 13, 2},
         boxes ? FieldColumn{&F::STCQTYIN, "C", 13, 0} : FieldColumn{&F::STQTYIN, "N", 8, 1},
         boxes ? FieldColumn{&F::STCFREEQTY, "C", 13, 0} : FieldColumn{&F::STFREEQTY, "N", 8, 1},
         {&F::STRATE, "N", 13, 2},
         {&F::STDISCOUNT, "N", disc_len, 2},
         {&F::STAMT, "N", 13, 2},
         {&F::STTXSEQNO, "C", 7, 0},
         {&F::STPDNAME, "C", 50, 0},
         {&F::STDISCTPR, "C", 8, 0},
         {&F::STREPLQTY, "N", 7, 0},
         {&F::STCREPLQTY, "C", 13, 0},
         {&F::STCODE, "C", 6, 0},
         {&F::STSR, "C", 1, 0},
         {&F::STDUEDATE, "D", 8, 0},
         {&F::STEXTRASEQ, "C", 40, 0},
         {&F::STSDISCOUN, "N", 8, 2},
         {&F::STLOTDISC, "N", 8, 2},
         {&F::STINVNO, "C", 20, 0},
         {&F::STINVDATE, "D", 8, 0}});
    return gui::BARRAYSERVER::INIT({Value(s), Value(rt::Array())});
}

// A ledger table of the company when its file is there (no empty file is
// made for a company that never had a stock history).
static rt::Ref<DBFSERVER> open_if_there(const rt::Symbol& cls, const Value& order) {
    // The table object is made closed so that it can be asked for its file path, and OPEN comes
    // only after the file is known to exist. A missing file and a failed open both give an empty
    // reference, which the caller must test.
    auto t = core::make_table(cls, {.shared = true, .readonly = true, .order = order, .open = core::Opening::Closed});
    if (!t || !core::file_exists(t->pcomp_file(t->DBFPATH() + rt::string_or_name(t->CNAME)))) return {};
    t->OPEN({order});
    if (!t->used()) return {};
    t->SUSPENDNOTIFICATION({});
    return t;
}

// Collects the last lines of a product, for one party or for any. Argument 0 is the party, 1 the
// product code, 3 the array to fill and 4 the direction, given as a symbol or as text; anything
// but SALES means purchases. With an array server as target the rows go there and the result is
// empty; without a target the text lines are returned.
rt::Array GETLASTSIPIDTL(rt::Args a) {
    const bool sales = arg(a, 4).is_symbol() ? arg(a, 4).as_symbol() == ::names::trade::value::SALES()
                                             : rt::string_or_text(arg(a, 4)) == "SALES";
    const Value target = arg(a, 3);
    auto* rows = target.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(target.object_value()) : nullptr;
    rt::Array texts;
    auto customers = tables::open_checked(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD(), true);
    auto suppliers = tables::open_checked(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD(), true);
    auto product = tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
    // When the setting for the chosen direction is on, the party is left out of the search and
    // lines of the product with any customer or supplier count.
    const bool any_party = rt::is_true(util::setting_of(
        GOSYSCONST, sales ? names::SYSCONSTCLASS::Msg::ANYCUST() : names::SYSCONSTCLASS::Msg::ANYSUP(), Value(false)));
    // Makes a key just past the product's own: the code is padded to 12 characters and the last
    // one raised by one. "P1" becomes "P1", nine blanks and "!", which sorts after every key that
    // starts with the padded code and before those of a longer code such as "P10".
    const std::string code = rt::padr(rt::string_or_text(arg(a, 1)), 12);
    std::string tail = code.substr(0, 11);
    tail += static_cast<char>(static_cast<unsigned char>(code[11]) + 1);
    const std::string party = rt::string_or_text(arg(a, 0));
    // The letters accepted for each direction. The comparison is case-sensitive, so P and p are
    // listed separately.
    const char* kinds = sales ? "CSAOK" : "PpI";
    // Counts what the target holds in total, so rows already in the array before the call use up
    // part of the limit.
    auto count = [&] { return rows ? rows->last_rec() : static_cast<int>(texts.size()); };

    // Walks one table back from the end of the product's keys.
    auto walk = [&](const rt::Symbol& cls, const core::Order& order, const char* source, bool by_party) {
        auto t = open_if_there(cls, order);
        if (!t) return;
        // The party part of the key is at least 7 characters wide; without the blanks a short code
        // would run straight into the product code and the seek would land elsewhere.
        const std::string party_key = rt::padr(party, std::max<size_t>(7, party.size()));
        // The soft seek stops at the first key after the product's, or at the end of the table, so
        // the first step back lands on the product's last line if it has one.
        t->seek(Value(by_party ? party_key + tail : tail), true);
        for (t->skip(-1); !t->bof(); t->skip(-1)) {
            // Going backwards leaves the product's keys without warning, so both party and product
            // are compared on every record. This also ends the walk at once when the product has
            // no lines at all.
            if (by_party && rt::rtrim(tables::field_text(*t, names::EXSTOCK::Fld::STSTOCKIST())) != rt::rtrim(party))
                break;
            if (rt::alltrim(tables::field_text(*t, names::STOCK::Fld::STPDCODE())) != rt::alltrim(code)) break;
            // Rates are per box, so the amount is charged quantity times rate divided by box size:
            // 20 at 50 with boxes of 10 gives 100. A box size below 1 counts as 1, which avoids a
            // division by zero.
            const double box = std::max(tables::num(t->get(names::EXSTOCK::Fld::STBOXSIZE())), 1.0);
            const double amount = tables::num(rt::access(Value(t.get()), ::names::STOCK::Msg::STCHARGEDQTY())) *
                                  tables::num(t->get(names::STOCK::Fld::STRATE())) / box;
            std::string pd_code, pd_name, pack;
            // The names stay empty if the product table could not be opened; the line is still
            // added.
            if (product) {
                product->seek(t->get(names::STOCK::Fld::STPDCODE()), false);
                pd_code = tables::field_text(*product, names::PRODUCT::Fld::PDCODE());
                pd_name = tables::field_text(*product, names::PRODUCT::Fld::PDNAME());
                pack = rt::string_or_text(
                    rt::send(Value(product.get()), names::PRODUCT::Msg::GETPACKSIZE(), {Value(), Value(box), Value()}));
            }
            std::string party_name;
            if (auto& p = sales ? customers : suppliers) {
                p->seek(t->get(names::EXSTOCK::Fld::STSTOCKIST()), false);
                party_name =
                    tables::field_text(*p, sales ? names::CUSTOMER::Fld::CUNAME() : names::SUPPLIER::Fld::SUNAME());
            }
            const std::string sr = tables::field_text(*t, names::EXSTOCK::Fld::STSR());
            // Lines with other letters are passed over without counting. The length test matters
            // because an empty text would be found at position 0 of any string. The table is
            // passed twice, as the source line and as the ledger used for note letters.
            if (sr.size() == 1 && std::string(kinds).find(sr) != std::string::npos)
                trade::KNFILLSTARRSERVER({Value(source), target, Value(texts), Value(t.get()), Value(pd_code),
                                          Value(pd_name), Value(pack), Value(amount), Value(""), Value(t.get()),
                                          t->get(names::EXSTOCK::Fld::STSTOCKIST()), Value(party_name)});
            // Stops once the fourth line is in, checked after each record.
            if (count() > 3) break;
        }
        t->CLOSE();
    };
    // The history is read only when the ledger gave fewer than three lines. Starting from an empty
    // target, three ledger lines are left as they are, while two are topped up from the history to
    // at most four. The order chosen must match the key: party then product, or product first when
    // any party counts.
    if (!any_party) {
        walk(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_St(), "ST", true);
        if (count() < 3) walk(::names::tables_kn_stock::cls::STHIST(), names::STHIST::Tag::StL_St(), "HI", true);
    } else {
        walk(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_dt(), "ST", false);
        if (count() < 3) walk(::names::tables_kn_stock::cls::STHIST(), names::STHIST::Tag::StL_DT(), "HI", false);
    }
    for (auto* t : {&product, &customers, &suppliers}) tables::close_table(*t);
    // The caller's array already has the rows, so an empty list is returned for it.
    return rows ? rt::Array() : texts;
}

Value PDLINKARRAYSERVER::INIT(rt::Args) {
    const rt::Array s = inquiry_rows_cpp::structure({{"SUPPDCD", "C", 20, 0},
                                                     {"SUPPDNM", "C", 40, 0},
                                                     {"SUPPDPK", "C", 10, 0},
                                                     {"MSTPDCD", "C", 12, 0},
                                                     {"MSTPDNM", "C", 40, 0},
                                                     {"MSTPDPK", "C", 10, 0},
                                                     {"SUPCD", "C", 7, 0}});
    return gui::BARRAYSERVER::INIT({Value(s), Value(rt::Array())});
}

// Accepts any order and changes nothing, so the rows stay in the order they were added.
bool PDLINKARRAYSERVER::SETORDER(rt::Args) { return true; }

// Builds one display line padded or cut to 79 characters, followed by the date as eight digits and
// then the kind letter or note series. The tail therefore starts at a fixed position whatever the
// visible part holds. Kind::None is not filtered here and ends in the type error of source_of.
std::string transaction_text(rt::Args a) {
    const Kind k = kind_of(arg(a, 0));
    DBFSERVER& t = source_of(k, a);
    const Names& n = names_of(k);
    std::string line = kind_text(k, t);
    line += pic(field(t, n.seqno()), "999999") + " ";
    line += DTWORDS(field(t, n.date())).substr(0, 7);
    // The product name is inserted only when no product code was given, which shifts the later
    // columns right by 21 characters.
    if (rt::alltrim(rt::string_or_text(arg(a, 4))).empty()) line += " " + rt::padr(rt::string_or_text(arg(a, 5)), 20);
    line += " ";
    line += rt::padr(rt::string_or_text(field(t, n.bhno())), std::max(tables::bhno_width() - 1, 0));
    // A note has no free or replacement field to call. Its five digits and five blanks take the
    // place of the two widths of 5 that the other kinds pass.
    if (is_note(k))
        line += pic(field(t, n.qty()), "99999") + std::string(5, ' ');
    else
        line += GETPRNQTYREP(field(t, n.qty()), field(t, n.free()), field(t, n.repl()), Value(5), Value(5), Value(0),
                             Value(""));
    line += pic(field(t, n.rate()), "999999.99");
    line += pic(Value(tables::num(arg(a, 7))), "9999999.99");
    line += pic(field(t, n.disc()), "999.99");
    line += disc_type(k, t);
    // Left out for notes, whose net discount is the same field as the discount just printed.
    if (!is_note(k)) line += pic(field(t, n.netdisc()), "999.9999");
    line = rt::padr(line, 79);
    const int32_t day = rt::date_or_zero(field(t, n.date()));
    // An empty date is written as eight blanks so that the letter after it keeps its position.
    line += day ? rt::dtos(day) : std::string(8, ' ');
    if (k == Kind::Packing) {
        line += "K";
    } else if (is_note(k)) {
        core::TableOf<CRDRDTLSERVER>& note = t;
        line += rt::string_or_empty(field(note, names::CRDRDTLSERVER::Fld::CDSERIES()));
    } else {
        line += rt::string_or_empty(field(t, names::STOCK::Fld::STSR()));
    }
    return line;
}

// Adds the current record of one source table to the target. Without an object in argument 1 it
// builds a text line and adds it to the array in argument 2, if there is one; otherwise it sends
// the row to the object. An unknown kind adds nothing and still gives true, so the result does not
// tell whether a row was added.
bool KNFILLSTARRSERVER(rt::Args a) {
    const Kind k = kind_of(arg(a, 0));
    if (k == Kind::None) return true;
    if (!arg(a, 1).is_object()) {
        const std::string text = transaction_text(a);
        if (arg(a, 2).is_array()) arg(a, 2).array_value().add(Value(text));
        return true;
    }
    DBFSERVER& t = source_of(k, a);
    const Names& n = names_of(k);
    const double box = tables::num(field(t, n.box()));
    const bool as_stored = sales_in_box();
    // Rate and MRP are kept per box in box mode and otherwise shown per unit: 50 with a box of 10
    // becomes 5, and with a box size of 0 it stays 50.
    auto per_box = [&](rt::NameConstant name) {
        const double v = tables::num(field(t, name()));
        return Value(as_stored ? v : v / std::max(box, 1.0));
    };
    // UPDATEDATA uses this letter both for the STSR column and to recognise purchases. For a note
    // it is looked up through the ledger table in argument 9.
    std::string letter;
    if (k == Kind::Packing)
        letter = "K";
    else if (is_note(k))
        letter = note_letter(arg(a, 9), t);
    else
        letter = rt::string_or_empty(field(t, names::STOCK::Fld::STSR()));
    const Value disc = field(t, n.disc());
    const std::string disc_txt = pic(disc, "999.99") + disc_type(k, t);
    const Value zero(0);
    // Sent as a message, so the target can be any object that answers UPDATEDATA. The leading true
    // appends a row, notes pass zero for the quantities they lack, and the line's own number and
    // date are repeated at the end for the invoice columns.
    rt::send(arg(a, 1), names::trade::STSERVER::Msg::UPDATEDATA(),
             {Value(true),
              Value(letter),
              field(t, n.seqno()),
              field(t, n.date()),
              Value(kind_text(k, t)),
              arg(a, 4),
              Value(rt::string_or_text(arg(a, 5)) + "  " + rt::string_or_text(arg(a, 6))),
              field(t, n.bhno()),
              field(t, n.qty()),
              is_note(k) ? zero : field(t, n.free()),
              is_note(k) ? zero : field(t, n.repl()),
              per_box(n.rate),
              arg(a, 7),
              Value(disc_txt),
              field(t, n.netdisc()),
              arg(a, 8),
              arg(a, 10),
              arg(a, 11),
              field(t, n.box()),
              field(t, n.tax()),
              per_box(n.mrp),
              field(t, n.sdisc()),
              field(t, n.lot()),
              field(t, n.series()),
              field(t, n.seqno()),
              field(t, n.date())});
    return true;
}

// The class description is built at the first call and shared afterwards.
const rt::Class& STSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<STSERVER>("STSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Deriving from STSERVER is what gives this array UPDATEDATA; asking for the parent's description
// here also makes sure it is built first.
const rt::Class& LASTTRNARRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<LASTTRNARRSERVER>("LASTTRNARRSERVER", STSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Derives directly from BARRAYSERVER, so it does not take part in the transaction row filling
// above.
const rt::Class& PDLINKARRAYSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<PDLINKARRAYSERVER>("PDLINKARRAYSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace trade
