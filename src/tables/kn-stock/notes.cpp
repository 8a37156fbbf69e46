/*
 * Declares the customer and supplier credit/debit-note tables with their export copies, and
 * answers questions about note amounts, invoices and expired stock. The supplier tables are
 * derived from the customer declarations, and their INIT, OPEN and SETORDER translate the customer
 * order names, so shared base code can use one set. POSTCHANGE fills columns that an older layout
 * lacked. The amount and invoice queries seek a padded document key in the active order and walk
 * while the columns match, so callers set the fitting order first. The registrations at the end
 * also pass second results back through by-reference arguments.
 */
#include "tables/kn-stock/notes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exports.h"
#include "tables/exchange/exports.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/events.h"
#include "tables/kit/keysonce.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

// ---- Note headers -------------------------------------------------------------------------

namespace CRDRHDR_decl {

// The tax type follows the printed flag (the remark in the supplier notes).
constexpr core::FieldDecl kFields[] = {
    {"CHSERIES", &fsc::CHARACTER1, "Series"},
    {"CHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"CHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CHREFNO", &fsc::CHARACTER20, "Reference No."},
    {"CHPOSTING", &fsc::LOGICALFS, "Posting in A/c"},
    {"CHADJ", &fsc::LOGICALFS, "Adjustment in Invoice"},
    {"CHREFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"CHREPLDATE", &dbfsc::DATEFS, "Replacement Date"},
    {"CHSTOCKIST", &fsc::CHARACTER7, "Customer Code"},
    {"CHSICMSR", &fsc::CHARACTER1, "Adjusted Invoice Series"},
    {"CHSICMNO", &fsc::NUMERIC6, "Adjusted Invoice No."},
    {"CHNETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"CHREPLBAL", &fsc::NUMERIC10_2, "Repl.Diff.Amt."},
    {"CHPHSEQNO", &fsc::NUMERIC6, "Challan Entry No."},
    {"CHRTTYPE", &fsc::CHARACTER1, "Use Rate"},
    {"CHGRNO", &fsc::CHARACTER20, "Gr. No"},
    {"CHGRDATE", &dbfsc::DATEFS, "Gr. Date"},
    {"CHTRANS", &fsc::CHARACTER30, "Transport"},
    {"CHPMNAME", &fsc::CHARACTER10, "Purchase Method "},
    {"CHURCODE", &fsc::CHARACTER5, "User CODE"},
    {"CHTIME", &fsc::CHARACTER5, "Time"},
    {"CHPRINTED", &fsc::LOGICALFS, "Printed"},
    {"CHTXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"CHLOCCODE", &fsc::CHARACTER2, "Location"},
    {"CHSSR", &fsc::CHARACTER1, "Series"},
    {"CHCASES", &fsc::NUMERIC5, "Cases"},
    {"CHLOOSECS", &fsc::NUMERIC3, "Loose Cases"},
    {"CHREMARK", &fsc::CHARACTER255, "Remark"},
    {"CHSICMSERI", &fsc::CHARACTER1, "Adjusted Invoice S.Series"},
    {"CHPHSSR", &fsc::CHARACTER1, "Challan Ent. Series"},
    {"CHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"CHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// The number is padded to six digits so that keys sort as numbers do: series "s", sub-series "A"
// and 12 give "sA000012". CH_DT pads with blanks through STR instead, so a seek key built for one
// tag does not fit the other.
constexpr core::TagDecl kTags[] = {
    {"CH_NO", "CHSERIES+CHSSR+PADL(CHSEQNO,6,\"0\")", "", core::kKeyBlock},
    {"CH_ST", "CHSTOCKIST+DTOS(CHDATE)", "", core::kKeyBlock},
    {"CH_DT", "DTOS(CHDATE)+CHSERIES+CHSSR+STR(CHSEQNO,6)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CRDRHDR.CDX", kTags}};
// Joins the columns and the index file into the declaration that CRDRHDR is registered with.
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CRDRHDR_decl

namespace CR2HDR_decl {

// The supplier notes' headers: the customer notes' columns with the tax
// type after the remark, and their tags under names of their own.
constexpr auto kFields = core::fields_moved(CRDRHDR_decl::kFields, {{"CHTXSEQNO", "CHSICMSERI"}});
// The new names are matched to the customer tags by position. Adding or reordering a tag in
// CRDRHDR_decl needs the same change here, or a name would land on another key.
constexpr auto kTags = core::tags_renamed(CRDRHDR_decl::kTags, {"Ch2_no", "Ch2_st", "Ch2_dt"});
constexpr core::IndexDecl kIndexes[] = {{"CR2HDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// Lets callers ask a supplier table for "CH_NO" and get CH2_NO. Each tag of the table needs its
// pair here.
Value order(const Value& o) {
    return tables::translated_order(o, {{"CH_NO", "CH2_NO"}, {"CH_ST", "CH2_ST"}, {"CH_DT", "CH2_DT"}});
}

}  // namespace CR2HDR_decl

// The export copies of the note headers (CHEXPORT, CH2EXPORT): the same
// columns and tags, in index files of their own.
namespace CHEXPORT_decl {

// The export shares the tag definitions but has a separate index file, so building it leaves
// CRDRHDR.CDX alone.
constexpr core::IndexDecl kIndexes[] = {{"CRDRHDREX.CDX", CRDRHDR_decl::kTags}};
constexpr core::TableDecl kTable{CRDRHDR_decl::kFields, kIndexes};

}  // namespace CHEXPORT_decl

namespace CH2EXPORT_decl {

// Built from the supplier declarations, so it has their column order and the Ch2 tag names.
constexpr core::IndexDecl kIndexes[] = {{"CR2HDREX.CDX", CR2HDR_decl::kTags}};
constexpr core::TableDecl kTable{CR2HDR_decl::kFields, kIndexes};

}  // namespace CH2EXPORT_decl

namespace notes_cpp {

// Sets the field to the value in every record whose series letter is the one given.
void by_series(DBFSERVER& s, rt::Symbol series_field, const char* series, rt::Symbol field, const Value& value) {
    // The first callback supplies the value and the second picks the records. The comparison is
    // exact, so "s" does not match "S".
    tables::replace_all(
        s, field, [&] { return value; }, [&] { return tables::field_text(s, series_field) == series; });
}

// Copies the arguments and translates the one at the given place: 4 for INIT, 0 for OPEN. A
// shorter call is passed on unchanged, so an order the caller left out stays left out.
std::vector<Value> with_order(rt::Args a, size_t at, Value (*translate)(const Value&)) {
    std::vector<Value> args(a.begin(), a.end());
    if (args.size() > at) args[at] = translate(args[at]);
    return args;
}

}  // namespace notes_cpp

// The location, the sub-series letters and the modify stamps that an older
// layout lacked.
Value CRDRHDRSERVER::POSTCHANGE(rt::Args a) {
    // The old layout decides which steps run. Each step is tied to a column which that layout did
    // not have, so a later change of structure does not overwrite values entered since.
    const Value& old = a[0];
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    if (!tables::had_field(old, ::names::CR2HDR::Fld::CHLOCCODE())) {
        const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
        tables::upgrade_step(*this, "Updating Cr/Dr Note Please Wait..", 4, [&] {
            // Only blank locations are filled, with the default location or "01" when none is set.
            tables::replace_all(
                *this, ::names::CRDRHDRSERVER::Fld::CHLOCCODE(), [&] { return Value(location); },
                [this] { return tables::trimmed(*this, ::names::CRDRHDRSERVER::Fld::CHLOCCODE()).empty(); });
        });
    }
    // The lack of this one column stands for the whole group: the note's own sub-series, the
    // adjusted invoice's and the challan's are filled together.
    if (!tables::had_field(old, ::names::CR2HDR::Fld::CHPHSSR())) {
        tables::upgrade_step(*this, "Updating Cr/Dr Note Please Wait..", 4, [&] {
            // These series have a fixed sub-series letter, mostly the capital of their own; "u" is
            // the exception and gets "O".
            for (auto [series, ssr] : {std::pair{"c", "C"}, std::pair{"s", "S"}, std::pair{"a", "A"},
                                       std::pair{"u", "O"}, std::pair{"p", "P"}, std::pair{"i", "I"}})
                notes_cpp::by_series(*this, ::names::CRDRHDRSERVER::Fld::CHSERIES(), series,
                                     ::names::CR2HDR::Fld::CHSSR(), Value(ssr));
            // The remaining series "o", "m" and "t" have no letter of their own and get the
            // default, and only where the column is still blank.
            tables::replace_all(
                *this, ::names::CRDRHDRSERVER::Fld::CHSSR(), [&] { return Value(sub_series); },
                [this] {
                    const std::string s = tables::field_text(*this, ::names::CRDRHDRSERVER::Fld::CHSERIES());
                    return (s == "o" || s == "m" || s == "t") &&
                           tables::trimmed(*this, ::names::CRDRHDRSERVER::Fld::CHSSR()).empty();
                });
            // The old layout knew just the invoice series, so its letter is used for the
            // sub-series too. Notes without an invoice number stay blank.
            tables::replace_all(
                *this, ::names::CRDRHDRSERVER::Fld::CHSICMSERI(),
                [this] { return get(::names::CRDRHDRSERVER::Fld::CHSICMSR()); },
                [this] { return tables::num(get(::names::CRDRHDRSERVER::Fld::CHSICMNO())) != 0; });
            // A challan number without a sub-series gets "P"; zero means that there is no challan.
            tables::replace_all(
                *this, ::names::CRDRHDRSERVER::Fld::CHPHSSR(), [] { return Value("P"); },
                [this] { return tables::num(get(::names::CRDRHDRSERVER::Fld::CHPHSEQNO())) != 0; });
        });
    }
    if (!tables::had_field(old, ::names::CR2HDR::Fld::CHMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [&] {
            // With no record of a last change, the entry date is the nearest known one.
            tables::replace_all(*this, ::names::CRDRHDRSERVER::Fld::CHMODIFYDT(),
                                [this] { return get(::names::CRDRHDRSERVER::Fld::CHDATE()); });
        });
    if (!tables::had_field(old, ::names::CR2HDR::Fld::CHMODIFYTM())) {
        // Read once before the walk, so all records get the same time however long the update
        // takes.
        const Value now(rt::time_of_day());
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [&] {
            tables::replace_all(*this, ::names::CRDRHDRSERVER::Fld::CHMODIFYTM(), [&] { return now; });
        });
    }
    return Value(true);
}

// The flag is set before the base runs, so the base's own preparation already knows which kind of
// table it serves. party_field reads it later to choose between customers and suppliers.
Value CRDRHDR::PREINIT(rt::Args a) {
    LCR2HDR = false;
    return CRDRHDRSERVER::PREINIT(a);
}

// The supplier counterpart: from here on the party code in a header is looked up among the
// suppliers.
Value CR2HDR::PREINIT(rt::Args a) {
    LCR2HDR = true;
    return CRDRHDRSERVER::PREINIT(a);
}

// The customer notes' order names, also the order the table is created or opened with.
Value CR2HDR::INIT(rt::Args a) {
    // The order is the fifth argument of INIT, hence place 4.
    return CRDRHDRSERVER::INIT(rt::Args(notes_cpp::with_order(a, 4, CR2HDR_decl::order)));
}

// OPEN takes the order first, unlike INIT, so the place is 0.
Value CR2HDR::OPEN(rt::Args a) {
    return CRDRHDRSERVER::OPEN(rt::Args(notes_cpp::with_order(a, 0, CR2HDR_decl::order)));
}

// Shared code that sets CH_NO on either kind of header reaches the right tag through this
// override.
bool CR2HDR::SETORDER(const Value& order, const Value& index_file) {
    return CRDRHDRSERVER::SETORDER(CR2HDR_decl::order(order), index_file);
}

// ---- Note lines ---------------------------------------------------------------------------

namespace CRDRDTL_decl {

// Serves both as the customer layout and as the source that the supplier and export layouts are
// derived from, so a column changed here changes in all of them. The caption and decimals given
// here can still be altered by line_fields at run time.
constexpr core::FieldDecl kFields[] = {
    {"CDSERIES", &fsc::CHARACTER1, "Series"},
    {"CDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"CDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CDTYPE", &fsc::CHARACTER1, "Category"},
    {"CDPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"CDBHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"CDPART", &fsc::STPARTFS, ""},  // caption: the remark prompt
    {"CDQTY", &fsc::NUMERIC8_2, "Quantity"},
    {"CDLOWUNIT", &fsc::NUMERIC8_3, "Strip Size"},
    {"CDBOXSIZE", &fsc::BOXSIZEFS, "Box Size"},
    {"CDBASEQTY", &fsc::NUMERIC4, "Scheme Qty."},
    {"CDFREEQTY", &fsc::NUMERIC3, "Scheme Free Qty."},
    {"CDDISCOUNT", &fsc::STDISCOUNTFS, "Discount"},
    {"CDDISCTPR", &fsc::STDISCTPRFS, "Net Discount"},
    {"CDDISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"CDSDISCTYP", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"CDSDISCOUN", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"CDLOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"CDAMOUNT", &fsc::NUMERIC10_2, "Amount"},
    {"CDPRICE", &fsc::NUMERIC10_2, "Price"},
    {"CDLESSBY", &fsc::NUMERIC9_2, "Less By"},
    {"CDTXSEQNO", &fsc::CHARACTER7, "Tax Type"},
    {"CDTXMETHOD", &fsc::CHARACTER1, "Tax Calculation Method"},
    {"CDPOSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"CDTAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"CDEXPIRY", &dbfsc::DATEFS, "Expiry Date"},
    {"CDMRP", &fsc::NUMERIC10_2, "M.R.P."},
    {"CDREMARKS", &fsc::CHARACTER40, "Remarks"},
    {"CDPHSEQNO", &fsc::NUMERIC6, "Converted Entry No."},
    {"CDPHSSR", &fsc::CHARACTER1, "Conv.Ent.Series"},
    {"CDSTOCKIST", &fsc::CHARACTER7, "Party Code"},
    {"CDSICMSR", &fsc::CHARACTER1, "Adjusted Entry Sr."},
    {"CDSICMNO", &fsc::NUMERIC6, "Adjusted Entry Seqno."},
    {"CDSICMSERI", &fsc::CHARACTER1, "Ent.series"},
    {"CDRTTYPE", &fsc::CHARACTER1, "Use Rate"},
    {"CDEXTDON", &fsc::NUMERIC11_4, "Ex Duty/Amt.For TD"},
    {"CDTPR", &fsc::NUMERIC6_2, "Tax Paid Recovery"},
    {"CDREFINVNO", &fsc::CHARACTER20, "Ref. Inv. No"},
    {"CDREFINVDT", &dbfsc::DATEFS, "Ref.Inv.Date"},
    {"CDLOCCODE", &fsc::CHARACTER2, "Location"},
    {"CDSSR", &fsc::CHARACTER1, "CdSsr"},
    {"CDRTNFLAG", &fsc::LOGICALFS, "Rtn Flag"},
    {"CDLOTNO", &fsc::NUMERIC15, "BarCode"},
};
// CD_NO finds a note's lines, CD_SINO the lines adjusted in an invoice, CD_DT a product's lines by
// date, and CD_ST a party's notes. Lines of invoice S/A/12 share the CD_SINO key "SA000012", so
// one seek and a walk forward cover them.
constexpr core::TagDecl kTags[] = {
    {"CD_NO", "CDSERIES+CDSSR+PADL(CDSEQNO,6,\"0\")", "", core::kKeyBlock},
    {"CD_DT", "CDPDCODE+DTOS(CDDATE)"},
    {"CD_SINO", "CDSICMSR+CDSICMSERI+PADL(CDSICMNO,6,\"0\")", "", core::kKeyBlock},
    {"CD_ST", "CDSTOCKIST+CDSERIES+CDSSR+PADL(CDSEQNO,6,\"0\")", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CRDRDTL.CDX", kTags}};
// The columns cannot be fixed at compile time because a caption and two column widths depend on
// settings.
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: FIELDDESC

}  // namespace CRDRDTL_decl

namespace CR2DTL_decl {

// The second edition's note lines: the same columns, the sub-series first
// and two pairs the other way round.
constexpr auto kFields = core::fields_moved(
    CRDRDTL_decl::kFields, {{"CDSSR", "CDSERIES"}, {"CDPHSSR", "CDPHSEQNO"}, {"CDSICMSERI", "CDSICMNO"}});
// Matched by position to the four customer tags, so the two lists must keep the same order.
constexpr auto kTags = core::tags_renamed(CRDRDTL_decl::kTags, {"CD2_NO", "CD2_DT", "CD2_SINO", "CD2_ST"});
constexpr core::IndexDecl kIndexes[] = {{"CR2DTL.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // fields: FIELDDESC

// The line tags' counterpart of the header translation; the four pairs cover all the tags declared
// above.
Value order(const Value& o) {
    return tables::translated_order(
        o, {{"CD_NO", "CD2_NO"}, {"CD_DT", "CD2_DT"}, {"CD_SINO", "CD2_SINO"}, {"CD_ST", "CD2_ST"}});
}

}  // namespace CR2DTL_decl

// The export copies of the note lines (CDEXPORT, CD2EXPORT): the lines'
// columns, the strip size and the excise duty declared narrower, and their
// tags, in index files of their own. The amount and price are declared by
// the settings (note_line_fields).
namespace CDEXPORT_decl {

// Replacements are matched to the base columns by name, so the column's place in the layout does
// not change.
constexpr core::FieldDecl kChanged[] = {
    {"CDLOWUNIT", &fsc::NUMERIC3, "Strip Size"},
    {"CDEXTDON", &fsc::NUMERIC9_2, "Ex Duty/Amt.For TD"},
};
constexpr auto kFields = core::fields_changed(CRDRDTL_decl::kFields, kChanged);
// Uses the customer line tags unchanged, in a file apart from CRDRDTL.CDX.
constexpr core::IndexDecl kIndexes[] = {{"CRDRDTLEX.CDX", CRDRDTL_decl::kTags}};
// The field list is the class's own access.
constexpr core::TableDecl kTable{{}, kIndexes};

// The rows of a note-line layout as the settings make them: the amount and
// price with two decimals in ten places when the rate decimals are 2, else
// with three in eleven; the remark column captioned with the invoice-remark
// prompt.
rt::Array note_line_fields(std::span<const core::FieldDecl> rows) {
    // Read each time the fields are asked for, so a changed setting counts at the next call.
    const Value decimals = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PR3DECIMAL());
    // A setting that is absent or not a number counts as two decimals.
    const bool two = !decimals.is_number() || decimals.as_int() == 2;
    const rt::Symbol& amount_spec = two ? names::core::cls::NUMERIC10_2() : names::core::cls::NUMERIC11_3();
    rt::Array built = core::build_fields(rows);
    // The row taken here shares its contents with the built list, so writing to it changes the
    // result that is returned. Place 1 holds the field symbol, 3 the format and 4 the caption.
    for (const Value& r : built) {
        rt::Array row = r.array_value();
        const rt::Symbol field = row.get(1).symbol_value();
        if (field == names::CR2DTL::Fld::CDAMOUNT() || field == names::CR2DTL::Fld::CDPRICE())
            row.at(3) = core::make_field_spec(amount_spec);
        else if (field == names::CR2DTL::Fld::CDPART())
            row.at(4) =
                Value(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::INVREMPROMPT())));
    }
    return built;
}

}  // namespace CDEXPORT_decl

namespace CD2EXPORT_decl {

// The same two narrower columns laid over the supplier order, so the two exports differ in column
// order but not in widths.
constexpr auto kFields = core::fields_changed(CR2DTL_decl::kFields, CDEXPORT_decl::kChanged);
constexpr core::IndexDecl kIndexes[] = {{"CR2DTLEx.CDX", CR2DTL_decl::kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};

}  // namespace CD2EXPORT_decl

namespace notes_cpp {

// The member's rows: the remark prompt as the caption of CDPART, and the
// amount and price with three decimals when purchase rates have three.
rt::Array line_fields(std::span<const core::FieldDecl> rows) {
    // The caption is set for both outcomes; the decimals are looked at afterwards, and with two of
    // them the list is finished here.
    rt::Array out = tables::fields_with_caption(rows, names::CRDRDTLSERVER::Fld::CDPART(), tables::remark_prompt());
    if (tables::global_int(names::GLOBALCONSTCLASS::Msg::PR3DECIMAL(), 2) == 2) return out;
    // Changes the rows in place. Fields are recognised by the name in place 2, and place 3 takes
    // the wider format with three decimals.
    for (const Value& r : out) {
        rt::Array row = r.array_value();
        const std::string name = rt::string_or_name(row.get(2));
        if (name == "CDAMOUNT" || name == "CDPRICE")
            row.at(3) = core::make_field_spec(::names::core::cls::NUMERIC11_3());
    }
    return out;
}

}  // namespace notes_cpp

// A star marks a line whose box holds more than one unit; a size of 1, or none, shows a blank.
std::string CRDRDTLSERVER::CDBOXLOOSEFLAG() {
    return tables::num(get(::names::CRDRDTLSERVER::Fld::CDBOXSIZE())) > 1 ? "*" : " ";
}
std::string CRDRDTLSERVER::CDBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::CRDRDTLSERVER::Fld::CDQTY()),
                                 get(::names::CRDRDTLSERVER::Fld::CDBOXSIZE()), 2, 15);
}
// The scheme as text: 10 and 1 give "  10+1". The first number keeps its width of four so that
// columns line up, and the second is trimmed.
std::string CRDRDTLSERVER::CDSCHEME() {
    return rt::str(get(::names::CRDRDTLSERVER::Fld::CDBASEQTY()), 4) + "+" +
           rt::alltrim(rt::str(get(::names::CRDRDTLSERVER::Fld::CDFREEQTY()), 3));
}
// Money lines show their posting account where goods lines show a product. The test for an empty
// category is needed because find() on an empty text succeeds at 0, which would make a blank line
// a money line.
Value CRDRDTLSERVER::PRODUCTCODE() {
    const std::string type = tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDTYPE());
    const bool money = !type.empty() && std::string("CD").find(type) != std::string::npos;
    return money ? get(::names::CRDRDTLSERVER::Fld::CDPOSTAC()) : get(::names::CRDRDTLSERVER::Fld::CDPDCODE());
}
// The price goes together with the box size it is to be read with.
rt::Array CRDRDTLSERVER::CDPRICEDETAIL() {
    return rt::Array{get(::names::CRDRDTLSERVER::Fld::CDPRICE()), get(::names::CRDRDTLSERVER::Fld::CDBOXSIZE())};
}
// For callers that want the size of an amount whatever its stored sign.
double CRDRDTLSERVER::CDABSAMOUNT() { return std::fabs(tables::num(get(::names::CRDRDTLSERVER::Fld::CDAMOUNT()))); }

// The location, the sub-series letters and the lot numbers an older
// layout lacked; the customer-note table also numbers the batches' lots.
void CRDRDTLSERVER::upgrade(const Value& old, bool customer_notes) {
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    // When this flag is set the fixed letters of c, s, a and u give way to the default sub-series,
    // and so does the invoice sub-series below.
    const bool agent = tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG());
    if (!tables::had_field(old, ::names::CR2DTL::Fld::CDLOCCODE())) {
        const std::string location = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01");
        // The supplier table passes no text for this step.
        tables::upgrade_step(*this, customer_notes ? "Updating Cr/Dr Note Please Wait.." : nullptr, 4, [&] {
            tables::replace_all(
                *this, ::names::CRDRDTLSERVER::Fld::CDLOCCODE(), [&] { return Value(location); },
                [this] { return tables::trimmed(*this, ::names::CRDRDTLSERVER::Fld::CDLOCCODE()).empty(); });
        });
    }
    if (!tables::had_field(old, ::names::CR2DTL::Fld::CDPHSSR())) {
        tables::upgrade_step(*this, "Updating Cr/Dr Note Please Wait..", 4, [&] {
            // With the flag off the letters are those of the headers, so that the lines and their
            // header keep the same note key.
            for (auto [series, ssr] :
                 {std::pair{"c", "C"}, std::pair{"s", "S"}, std::pair{"a", "A"}, std::pair{"u", "O"}})
                notes_cpp::by_series(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES(), series,
                                     ::names::CR2DTL::Fld::CDSSR(), Value(agent ? sub_series : ssr));
            // Only lines with an invoice number get a value. With the flag off the invoice's
            // series letter is repeated, as in the headers.
            tables::replace_all(
                *this, ::names::CRDRDTLSERVER::Fld::CDSICMSERI(),
                [&] { return agent ? Value(sub_series) : get(::names::CRDRDTLSERVER::Fld::CDSICMSR()); },
                [this] { return tables::num(get(::names::CRDRDTLSERVER::Fld::CDSICMNO())) != 0; });
            // The series "p" and "i" keep their own letters even when the flag is set.
            notes_cpp::by_series(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES(), "p", ::names::CR2DTL::Fld::CDSSR(),
                                 Value("P"));
            notes_cpp::by_series(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES(), "i", ::names::CR2DTL::Fld::CDSSR(),
                                 Value("I"));
            // For the series without a fixed letter, and only where nothing is stored yet.
            tables::replace_all(
                *this, ::names::CRDRDTLSERVER::Fld::CDSSR(), [&] { return Value(sub_series); },
                [this] {
                    const std::string s = tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES());
                    return (s == "o" || s == "m" || s == "t") &&
                           tables::trimmed(*this, ::names::CRDRDTLSERVER::Fld::CDSSR()).empty();
                });
            // The converted entry takes the default sub-series here, while the headers use "P" for
            // their challan.
            tables::replace_all(
                *this, ::names::CRDRDTLSERVER::Fld::CDPHSSR(), [&] { return Value(sub_series); },
                [this] { return tables::num(get(::names::CRDRDTLSERVER::Fld::CDPHSEQNO())) != 0; });
        });
    }
    if (!tables::had_field(old, ::names::CR2DTL::Fld::CDLOTNO())) {
        // Opened under BH_PB because the second pass seeks each line's batch by product and batch
        // number.
        rt::Ref<DBFSERVER> batches =
            core::open_table(::names::tables_common::cls::BATCH(), {.order = names::BATCH::Tag::BH_PB()});
        if (tables::open_self_natural(*this)) {
            // Just the customer table's upgrade numbers the batches. The supplier table's upgrade
            // copies the numbers it finds, so running it does not renumber lots that other lines
            // already carry.
            if (batches && customer_notes) {
                double lot = tables::num(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::FIRSTLOTNO()));
                tables::each_record(*batches, [&] {
                    tables::send_status("Update Lot No. In Batch ", 4);
                    // A batch that cannot be locked is passed over before the counter moves, so
                    // the numbers given out have no gap. From 100, the batches written get 100,
                    // 101, 102 and so on.
                    if (!batches->RECLOCK(Value())) return;
                    batches->put(names::BATCH::Fld::LOTNO(), Value(lot));
                    batches->COMMITANDUNLOCK();
                    lot += 1;
                });
            }
            // Runs after all the batches have been numbered, since it copies those numbers into
            // the lines.
            tables::each_record(*this, [&] {
                tables::send_status(customer_notes ? "Update Lot No. In CrdrNote  " : "Update Lot No. In CrdrNote1  ",
                                    4);
                if (!batches) return;
                // The key is built from the line's product and batch, the lookup that ties a lot
                // number to the line.
                batches->seek(
                    Value(tables::batch_key(tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDPDCODE()),
                                            get(::names::CRDRDTLSERVER::Fld::CDBHNO()))),
                    false);
                put(::names::CRDRDTLSERVER::Fld::CDLOTNO(), batches->get(names::BATCH::Fld::LOTNO()));
            });
            // An empty text clears the progress message left by the last record.
            tables::send_status("", 4);
            tables::close_self(*this);
        }
        // Stands outside the check on the table itself, so the batches are closed even when the
        // lines could not be opened.
        if (batches) batches->CLOSE();
    }
}

// Marks the table as holding customer notes before the base prepares it.
Value CRDRDTL::PREINIT(rt::Args a) {
    LCR2DTL = false;
    return CRDRDTLSERVER::PREINIT(a);
}

// Built at each call, so the caption and decimals follow the current settings.
rt::Array CRDRDTL::FIELDDESC() { return notes_cpp::line_fields(CRDRDTL_decl::kFields); }

// The true argument makes this upgrade number the batches' lots as well as fill the lines.
Value CRDRDTL::POSTCHANGE(rt::Args a) {
    upgrade(a[0], true);
    return Value(true);
}

// Sets the supplier mark first, in the same order of steps as for the headers.
Value CR2DTL::PREINIT(rt::Args a) {
    LCR2DTL = true;
    return CRDRDTLSERVER::PREINIT(a);
}

rt::Array CR2DTL::FIELDDESC() { return notes_cpp::line_fields(CR2DTL_decl::kFields); }

// With false the batches are read but not numbered.
Value CR2DTL::POSTCHANGE(rt::Args a) {
    upgrade(a[0], false);
    return Value(true);
}

// Fifth argument, as in the header class.
Value CR2DTL::INIT(rt::Args a) {
    return CRDRDTLSERVER::INIT(rt::Args(notes_cpp::with_order(a, 4, CR2DTL_decl::order)));
}

// First argument, as in the header class.
Value CR2DTL::OPEN(rt::Args a) {
    return CRDRDTLSERVER::OPEN(rt::Args(notes_cpp::with_order(a, 0, CR2DTL_decl::order)));
}

// Needed because the queries shared by both tables are written with the customer names, such as
// CD_NO.
bool CR2DTL::SETORDER(const Value& order, const Value& index_file) {
    return CRDRDTLSERVER::SETORDER(CR2DTL_decl::order(order), index_file);
}

// ---- Look-ups, amounts and the expired stock ------------------------------------------------

Value CRDRHDRSERVER::party_field(rt::Symbol supplier_field, rt::Symbol customer_field) {
    // CHSTOCKIST holds a supplier code in one table and a customer code in the other, so the flag
    // selects both the table to search and the field to read. Callers therefore pass the two field
    // names together.
    return LCR2HDR ? tables::attached_field(SUPTBL, get(::names::CRDRHDRSERVER::Fld::CHSTOCKIST()), supplier_field)
                   : tables::attached_field(CUSTTBL, get(::names::CRDRHDRSERVER::Fld::CHSTOCKIST()), customer_field);
}

// A look-up that gives no text becomes an empty string, so the name can go straight into a display
// column.
std::string CRDRHDRSERVER::CHCUSTNAME() {
    return rt::string_or_empty(party_field(names::SUPPLIER::Fld::SUNAME(), names::CUSTOMER::Fld::CUNAME()));
}

std::string CRDRHDRSERVER::CHSTATION() {
    return rt::string_or_empty(party_field(names::SUPPLIER::Fld::SUSTATION(), names::CUSTOMER::Fld::CUSTATION()));
}

// Looked up by the note's location code, which is the same for both kinds of note, so no flag is
// asked.
std::string CRDRHDRSERVER::CHLOCATION() {
    return rt::string_or_empty(
        tables::attached_field(LOCTBL, get(::names::CRDRHDRSERVER::Fld::CHLOCCODE()), names::LOCATION::Fld::LOCNAME()));
}

namespace notes_cpp {

// A money line ("C" or "D", as stored) carries an account, not a product.
bool money_line(DBFSERVER& s) {
    // The category must be exactly one capital letter; a blank or a small letter makes it a goods
    // line.
    const std::string type = tables::field_text(s, ::names::CRDRDTLSERVER::Fld::CDTYPE());
    return type.size() == 1 && (type == "C" || type == "D");
}

// The line's amount with its sign: replacements ("M" issued, "T" received)
// count against the others.
double signed_amount(DBFSERVER& s) {
    // The stored sign is dropped first, so the category alone decides. A return of 100 counts as
    // 100, an "M" line of 40 as -40, and a "D" line stored as -30 counts as 30.
    const double amount = std::fabs(tables::num(s.get(::names::CRDRDTLSERVER::Fld::CDAMOUNT())));
    const std::string type = tables::field_text(s, ::names::CRDRDTLSERVER::Fld::CDTYPE());
    return type == "M" || type == "T" ? -amount : amount;
}

// Fills with zeros on the left, as the tags' PADL does: 12 at width 6 becomes "000012".
std::string padded_number(const Value& number, int width) { return rt::padl(tables::number_text(number), width, '0'); }

}  // namespace notes_cpp

// Chooses the table by category: the account of a money line or the product of a goods line,
// giving empty text when nothing is found.
std::string CRDRDTLSERVER::CDPDACNAME() {
    if (notes_cpp::money_line(*this))
        return rt::string_or_empty(tables::attached_field(ACCOUNT, get(::names::CRDRDTLSERVER::Fld::CDPOSTAC()),
                                                          names::ACCOUNT::Fld::ACNAME()));
    return rt::string_or_empty(
        tables::attached_field(PRODTBL, get(::names::CRDRDTLSERVER::Fld::CDPDCODE()), names::C_PDMST::Fld::PDNAME()));
}

std::string CRDRDTLSERVER::CDPDPACKSTATION() {
    if (notes_cpp::money_line(*this))
        return rt::string_or_empty(tables::attached_field(ACCOUNT, get(::names::CRDRDTLSERVER::Fld::CDPOSTAC()),
                                                          names::ACADDRES::Fld::ACSTATION()));
    // Without an attached product table there is no one to ask for the pack size, so the text
    // stays empty.
    rt::Ref<DBFSERVER> products = tables::attached(PRODTBL);
    if (!products) return std::string();
    // The line's own box size goes along with the product code, so the pack is described as it was
    // on this note.
    return rt::string_or_empty(rt::send(
        *products, names::PRODUCT::Msg::GETPACKSIZE(),
        {Value(), get(::names::CRDRDTLSERVER::Fld::CDBOXSIZE()), get(::names::CRDRDTLSERVER::Fld::CDPDCODE())}));
}

std::string CRDRDTLSERVER::CDDISCTPRDISP() {
    const std::string type = tables::line_disc_type(get(::names::CRDRDTLSERVER::Fld::CDDISCTYPE()));
    double discount = tables::num(get(::names::CRDRDTLSERVER::Fld::CDDISCTPR()));
    // For type "W" the stored discount is divided by the product's weight. The divisor is at least
    // 1, so a missing or zero weight leaves the discount as it is: 30 at weight 2.5 shows 12.00,
    // at weight 0 it shows 30.00.
    if (type == "W")
        discount /=
            std::max(1.0, tables::num(tables::attached_field(PRODTBL, get(::names::CRDRDTLSERVER::Fld::CDPDCODE()),
                                                             names::PRODUCT::Fld::PDWT())));
    return rt::transform(Value(discount), "999.99") + type;
}

// Needs the CD_SINO order, whose key starts with the invoice's series, sub-series and number.
// Lines with rate type "M" are summed into repl and the rest into the result. The rate type is a
// different column from the category, which decides the sign.
double CRDRDTLSERVER::cd_amount_of_invoice(const Value& series, const Value& number, const Value& sub_series,
                                           double& repl) {
    double total = 0;
    repl = 0;
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(sub_series);
    const int width = tables::sys_int(names::SYSCONSTCLASS::Msg::CMNOWIDTH(), 6);
    // A soft seek: if the invoice has no lines, the table lands on the next key and the loop ends
    // at once with both totals at zero.
    seek(Value(sr + ssr + notes_cpp::padded_number(number, width)), true);
    // All three parts of the invoice are compared again on each line, because the walk would
    // otherwise run on into the next invoice. A return of 50 and a category "M" line of 20 with a
    // blank rate type give 30.
    for (; !eof() && tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSICMSR()) == sr &&
           tables::num(get(::names::CRDRDTLSERVER::Fld::CDSICMNO())) == tables::num(number) &&
           tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSICMSERI()) == ssr;
         skip(1), tables::let_window_events_run())
        (tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDRTTYPE()) == "M" ? repl : total) +=
            notes_cpp::signed_amount(*this);
    return total;
}

// The C++ form drops the replacement total. Called by name, the registered version below hands it
// back in the third argument.
double CRDRDTLSERVER::GETCDAMTINVOICE(const Value& series, const Value& number, const Value&, const Value& sub_series) {
    double repl = 0;
    return cd_amount_of_invoice(series, number, sub_series, repl);
}

// The same split of totals as for an invoice, but the lines are chosen by their own note series
// and number.
double CRDRDTLSERVER::cd_amount_of_note(const Value& series, const Value& number, double& repl) {
    double total = 0;
    repl = 0;
    const std::string sr = rt::string_or_empty(series);
    seek(Value(sr + notes_cpp::padded_number(number, tables::sys_int(names::SYSCONSTCLASS::Msg::CMNOWIDTH(), 6))),
         true);
    for (; !eof() && tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES()) == sr &&
           tables::num(get(::names::CRDRDTLSERVER::Fld::CDSEQNO())) == tables::num(number);
         skip(1), tables::let_window_events_run())
        (tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDRTTYPE()) == "M" ? repl : total) +=
            notes_cpp::signed_amount(*this);
    return total;
}

// As with the invoice amount, the replacement total is lost in this form and kept in the
// registered one.
double CRDRDTLSERVER::GETCDAMTDIRECT(const Value& series, const Value& number, const Value&) {
    double repl = 0;
    return cd_amount_of_note(series, number, repl);
}

// Works under the CD_NO order and gives the invoices of a note as "SA000012,SA000014". It does not
// remove repeats: two lines on one invoice list it twice. The position is put back and
// notifications are held off meanwhile.
std::string CRDRDTLSERVER::invoices_of_note(const Value& series, const Value& number, const Value& sub_series, bool all,
                                            bool& no_invoice) {
    constexpr int kDocNoWidth = 6;
    no_invoice = false;
    std::string list;
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(sub_series);
    SUSPENDNOTIFICATION({});
    const long here = recno();
    seek(Value(sr + ssr + notes_cpp::padded_number(number, kDocNoWidth)), true);
    // Unless all is asked for, the walk ends once one invoice is found. Pending lines after that
    // point are then not seen and do not set the flag.
    for (; !eof() && tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSERIES()) == sr &&
           tables::num(get(::names::CRDRDTLSERVER::Fld::CDSEQNO())) == tables::num(number) &&
           tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSSR()) == ssr && (all || list.empty());
         skip(1), tables::let_window_events_run()) {
        // Zero in the invoice number marks a pending line, which adds nothing to the list.
        if (tables::num(get(::names::CRDRDTLSERVER::Fld::CDSICMNO())) == 0)
            no_invoice = true;
        else
            list += tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSICMSR()) +
                    tables::field_text(*this, ::names::CRDRDTLSERVER::Fld::CDSICMSERI()) +
                    notes_cpp::padded_number(get(::names::CRDRDTLSERVER::Fld::CDSICMNO()), kDocNoWidth) + ",";
    }
    // The record is restored before notifications resume, so listeners do not hear of the moves in
    // between.
    go_to(here);
    RESETNOTIFICATION({});
    // The flag means adjusted in part. A note with no invoice at all is wholly pending and reports
    // false; with lines on 0 and 14, and all asked for, it reports true. Otherwise the last comma
    // is taken off, which needs a list that is not empty.
    if (list.empty())
        no_invoice = false;
    else
        list.pop_back();
    return list;
}

// Passes on the list alone; the flag reaches callers by name through the registered version.
std::string CRDRDTLSERVER::SICMNODIRECT(const Value& series, const Value& number, const Value&, const Value& sub_series,
                                        const Value& all) {
    bool no_invoice = false;
    return invoices_of_note(series, number, sub_series, rt::is_true(all), no_invoice);
}

// Returns one row of batch and quantity per batch of the product, for broken and expired stock as
// of a day. Opening stock comes first, then ledger receipts, then customer note lines added and
// supplier note lines taken off: 5 opening, 2 received, 3 from customers and 4 to suppliers leave
// 6. The batch rows must be gathered first, since later steps only add to rows already there.
rt::Array CRDRDTL::EXSTOCKARRAYASON(const Value& product, const Value& date, const Value& supplier_lines,
                                    const Value& batches, const Value& more_batches, const Value& stock) {
    rt::Array rows;
    const std::string pd = rt::string_or_empty(product);
    // A missing or empty date means today.
    const int32_t as_on = date.is_date() && date.date_value() != 0 ? date.date_value() : util::current_date();
    // Something that is not a date counts as day 0, which falls before the limit and so is
    // included.
    auto day_of = [](DBFSERVER& t, rt::Symbol f) {
        const Value d = t.get(f);
        return d.is_date() ? d.date_value() : 0;
    };
    // The first row of each batch number, found at once (a batch sought
    // among all the rows before it made a product of many batches take
    // minutes); `rows` gains rows only through add_row.
    std::unordered_map<std::string, size_t> row_of_batch;
    // A running estimate of the memory the rows use: the batch text plus a flat 64 for each. It is
    // reserved before the row is added, so a stored run is held to its bound while the list grows.
    size_t held = 0;
    auto add_row = [&](const Value& batch, double qty) {
        const std::string bh = rt::string_or_empty(batch);
        held += bh.size() + 64;
        rt::stored_reserve(held);
        rows.add(Value(rt::Array{batch, Value(qty)}));
        // The index is the row's place counted from 1. try_emplace keeps the first entry, so when
        // a batch number comes twice, later quantities go to its first row.
        row_of_batch.try_emplace(bh, rows.size());
    };
    // Zero means not found, which cannot be mistaken for a row because places start at 1.
    auto find_row = [&row_of_batch](const std::string& batch) -> int {
        const auto at = row_of_batch.find(batch);
        return at == row_of_batch.end() ? 0 : static_cast<int>(at->second);
    };
    // The row shares its contents with the list, so setting its second place updates the result.
    auto add_to = [&rows](size_t i, double qty) {
        rt::Array row = rows.get(i).array_value();
        row.at(2) = Value(tables::num(row.get(2)) + qty);
    };
    // Walks the product's rows of a table in an order, the order put back.
    auto walk = [&](DBFSERVER& t, const core::Order& order, const std::string& key,
                    const std::function<bool()>& in_range, const std::function<void()>& body) {
        // The order is remembered before it is changed and set back after the walk. The record
        // position is not restored.
        const Value before = Value(t.indexord());
        t.lib_setorder(order);
        t.seek(Value(key), true);
        // Counts each record as a step of the stored run, so a long walk is noticed by the run's
        // bounds.
        rt::StoredLoop loop;
        for (; !t.eof() && in_range(); t.skip(1), tables::let_window_events_run()) {
            body();
            loop.step();
        }
        t.lib_setorder(before);
    };

    // Each table is optional: one that is not attached leaves out its part of the sum, and the
    // rest still runs.
    rt::Ref<DBFSERVER> batch_table = tables::attached(batches), more_batch_table = tables::attached(more_batches);
    rt::Ref<DBFSERVER> stock_table = tables::attached(stock), supplier = tables::attached(supplier_lines);
    core::TableOf<BATCH>* first = batch_table.get();
    core::TableOf<BATCH>* second = more_batch_table.get();
    core::TableOf<STOCK>* ledger = stock_table.get();
    // The opening quantity of each batch in the first table starts its row, even when it is zero.
    if (first)
        walk(
            *first, names::BATCH::Tag::BH_PX(), pd,
            [&] { return tables::field_text(*first, names::BATCH::Fld::BHPDCODE()) == pd; },
            [&] {
                add_row(first->get(names::BATCH::Fld::BHNO()), tables::num(first->get(names::BATCH::Fld::BHOPQTY())));
            });
    if (second)
        walk(
            *second, names::BATCH::Tag::BH_PX(), pd,
            [&] { return tables::field_text(*second, names::BATCH::Fld::BHPDCODE()) == pd; },
            [&] {
                const std::string bh = tables::field_text(*second, names::BATCH::Fld::BHNO());
                // Batches known from the first table keep their quantity; the second one only adds
                // batch numbers not met before, starting at 0.
                if (find_row(bh) == 0) add_row(Value(bh), 0);
            });
    if (ledger) {
        const Value before = Value(ledger->indexord());
        ledger->lib_setorder(names::STOCK::Tag::St_pb());
        // Nothing is added to the list in this loop, so its size and the places in row_of_batch
        // stay valid.
        for (size_t i = 1; i <= rows.size(); ++i) {
            const std::string bh = rt::string_or_empty(rows.get(i).array_value().get(1));
            // Goes straight to the batch's ledger rows of series "B", so other series are not
            // read.
            ledger->seek(Value(pd + bh + "B"), true);
            // Leaves at the first row after the day asked for, which relies on the rows of one
            // batch coming in date order.
            for (; !ledger->eof() && tables::field_text(*ledger, names::STOCK::Fld::STPDCODE()) == pd &&
                   tables::field_text(*ledger, names::STOCK::Fld::STBHNO()) == bh &&
                   tables::field_text(*ledger, names::STOCK::Fld::STSR()) == "B" &&
                   day_of(*ledger, names::STOCK::Fld::STDATE()) <= as_on;
                 ledger->skip(1), tables::let_window_events_run())
                add_to(i, tables::num(ledger->get(names::STOCK::Fld::STQTYIN())) +
                              std::trunc(tables::num(ledger->get(names::STOCK::Fld::STFREEQTY()))) +
                              tables::num(ledger->get(names::STOCK::Fld::STREPLQTY())));
        }
        ledger->lib_setorder(before);
    }
    // The note lines of breakage and expiry, added for the customers' notes
    // and taken off for the suppliers'.
    auto note_lines = [&](DBFSERVER& t, const core::Order& order, double sign) {
        walk(
            t, order, pd,
            [&] {
                // The order's key is product and then date, so the first later date ends the walk
                // and no line that counts lies beyond it.
                return tables::field_text(t, ::names::CR2DTL::Fld::CDPDCODE()) == pd &&
                       day_of(t, ::names::CR2DTL::Fld::CDDATE()) <= as_on;
            },
            [&] {
                const std::string type = tables::field_text(t, ::names::CR2DTL::Fld::CDTYPE());
                // Returns, replacements and money lines are passed over; only breakage and expiry
                // belong to this stock.
                if (type != "B" && type != "E") return;
                // A line whose batch is in neither batch table has no row and is left out. Box and
                // loose quantities are turned into one number by the strip size before the sign is
                // applied.
                if (int i = find_row(tables::field_text(t, ::names::CR2DTL::Fld::CDBHNO())))
                    add_to(static_cast<size_t>(i),
                           sign * tables::boxes_of_box_loose(t.get(::names::CR2DTL::Fld::CDQTY()),
                                                             t.get(::names::CR2DTL::Fld::CDLOWUNIT())));
            });
    };
    note_lines(*this, names::CRDRDTL::Tag::CD_DT(), 1);
    // The supplier table is walked directly by its own tag, so the CD2 name is used here and no
    // translation is needed.
    if (supplier) note_lines(*supplier, names::CR2DTL::Tag::CD2_DT(), -1);
    return rows;
}

// ---- The note lines' export copies ---------------------------------------------------------

Value CDEXPORT::FIELDDESC() { return Value(CDEXPORT_decl::note_line_fields(CDEXPORT_decl::kFields)); }

namespace CDEXPORT_decl {
// The width of document numbers in the note and invoice keys.
constexpr int kDocNoWidth = 6;
}  // namespace CDEXPORT_decl

// Lists the notes adjusted in an invoice as series, sub-series and six-digit number, such as
// "sA000001". An invoice without notes gives an empty list.
rt::Array CDEXPORT::ALLCRDRNOARRAYOFINVOICE(const Value& series_v, const Value& no, const Value& sub_v) {
    using tables::accounts::field_text;
    using tables::accounts::same;
    using tables::accounts::zero_padded;
    const std::string series = rt::string_or_empty(series_v), sub = rt::string_or_empty(sub_v);
    const double number = tables::num(no);
    rt::Array out;
    // Writes into out and lets each key in once, since a note has a key for every line it has on
    // the invoice.
    tables::KeysOnce listed(out);
    // Both guards are made before the order is changed, so what they keep is the caller's state,
    // and they last until the function returns.
    tables::accounts::KeepOrder keep(*this, true);
    tables::accounts::Quiet quiet(*this);
    lib_setorder(names::CDEXPORT::Tag::CD_SINO());
    // An exact seek, unlike the soft ones above; the loop conditions then hold the walk to this
    // invoice.
    seek(Value(series + sub + zero_padded(no, CDEXPORT_decl::kDocNoWidth)), false);
    for (; !eof() && same(field_text(*this, names::CDEXPORT::Fld::CDSICMSR()), series) &&
           tables::num(get(names::CDEXPORT::Fld::CDSICMNO())) == number &&
           same(field_text(*this, names::CDEXPORT::Fld::CDSICMSERI()), sub);
         skip(1)) {
        // Built from the note's own columns, while the walk runs on the invoice's.
        const std::string key = field_text(*this, names::CDEXPORT::Fld::CDSERIES()) +
                                field_text(*this, names::CDEXPORT::Fld::CDSSR()) +
                                zero_padded(get(names::CDEXPORT::Fld::CDSEQNO()), CDEXPORT_decl::kDocNoWidth);
        listed.add(key);
    }
    return out;
}

// The static local builds the class on the first call, and later calls return the same one.
// FIELDDESC supplies the columns, since the declaration has none.
const rt::Class& CDEXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<CDEXPORT>("CDEXPORT", CDEXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// The customer export's builder applied to the supplier column order, so both follow the same
// decimal setting.
Value CD2EXPORT::FIELDDESC() { return Value(CDEXPORT_decl::note_line_fields(CD2EXPORT_decl::kFields)); }

const rt::Class& CD2EXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<CD2EXPORT>("CD2EXPORT", CD2EXPORT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- Registration --------------------------------------------------------------------------

const rt::Class& CHEXPORT::static_class() {
    // The columns are in the declaration here, so this class needs no field method of its own,
    // unlike the line exports.
    static const rt::Class& c = tables::dbf_table_class<CHEXPORT>("CHEXPORT", CHEXPORT_decl::kTable).build();
    return c;
}

const rt::Class& CH2EXPORT::static_class() {
    static const rt::Class& c = tables::dbf_table_class<CH2EXPORT>("CH2EXPORT", CH2EXPORT_decl::kTable).build();
    return c;
}

const rt::Class& CRDRHDRSERVER::static_class() {
    using T = CRDRHDRSERVER;
    // The shared base is registered without a table declaration: it has the common methods, while
    // CRDRHDR and CR2HDR each bring their own columns and tags.
    static const rt::Class& c = rt::ClassDef<T>("CRDRHDRSERVER", PDBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CRDRHDR::static_class() {
    using T = CRDRHDR;
    // Asking for the base's class here registers the base before the class built on it.
    static const rt::Class& c = core::table_class<T>("CRDRHDR", CRDRHDRSERVER::static_class(), CRDRHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CR2HDR::static_class() {
    using T = CR2HDR;
    // Differs from the customer class in the declaration alone; the choice of party comes from the
    // flag that PREINIT sets.
    static const rt::Class& c = core::table_class<T>("CR2HDR", CRDRHDRSERVER::static_class(), CR2HDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CRDRDTLSERVER::static_class() {
    using T = CRDRDTLSERVER;
    // The three methods below are registered by hand because their third argument is a result,
    // which the plain C++ forms do not fill.
    static const rt::Class& c = rt::ClassDef<T>("CRDRDTLSERVER", PDBFSERVER::static_class())
                                    .declared()
                                    // The replacement total and the no-invoice flag go to the
                                    // arguments passed by reference.
                                    .method("GETCDAMTINVOICE", std::function<Value(T&, rt::Args)>([](T& t, rt::Args a) {
                                                double repl = 0;
                                                // The sub-series is the fourth argument; the third,
                                                // index 2, is skipped here because it receives the
                                                // replacement total.
                                                const double total = t.cd_amount_of_invoice(a[0], a[1], a[3], repl);
                                                rt::store(a, 2, Value(repl));
                                                return Value(total);
                                            }))
                                    .method("GETCDAMTDIRECT", std::function<Value(T&, rt::Args)>([](T& t, rt::Args a) {
                                                double repl = 0;
                                                // A note is named by series and number, so only the
                                                // first two arguments are read.
                                                const double total = t.cd_amount_of_note(a[0], a[1], repl);
                                                rt::store(a, 2, Value(repl));
                                                return Value(total);
                                            }))
                                    .method("SICMNODIRECT", std::function<Value(T&, rt::Args)>([](T& t, rt::Args a) {
                                                // The flag is stored even when it is false, so the
                                                // caller's variable does not keep a value from an
                                                // earlier call.
                                                bool no_invoice = false;
                                                const std::string list =
                                                    t.invoices_of_note(a[0], a[1], a[3], rt::is_true(a[4]), no_invoice);
                                                rt::store(a, 2, Value(no_invoice));
                                                return Value(list);
                                            }))
                                    .build();
    return c;
}

const rt::Class& CRDRDTL::static_class() {
    using T = CRDRDTL;
    // Columns come from FIELDDESC, tags from the declaration, and the queries from the base.
    static const rt::Class& c = core::table_class<T>("CRDRDTL", CRDRDTLSERVER::static_class(), CRDRDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CR2DTL::static_class() {
    using T = CR2DTL;
    // Built on the same base, so the queries above serve supplier lines too, with SETORDER turning
    // the order names.
    static const rt::Class& c = core::table_class<T>("CR2DTL", CRDRDTLSERVER::static_class(), CR2DTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
