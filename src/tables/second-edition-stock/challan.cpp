/*
 * Defines the purchase and sale challan tables, headers and lines, with their fields, indexes,
 * quantity arithmetic and upgrades. PURCAHSEFLAG, set in PREINIT, tells the shared line code in
 * CHALLANDTLSERVER whether to use the purchase or the sale field names. In an upgrade PRECHANGE
 * saves the entry numbers before the file is rebuilt, and POSTCHANGE restores them and fills in
 * what the old records lacked. The line upgrades also read the header tables, and that of C_PKDTL
 * rewrites references in C_STOCK too. The static_class functions at the end tie the declarations
 * and the family names to the classes.
 */
#include "tables/second-edition-stock/challan.h"

#include <span>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabledecl.h"
#include "platform/dbf/files.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/familynames.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/names.file.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_PKHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"LHSSR", &fsc::CHARACTER1, "Challan Series"},
    {"LHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"LHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CHALANNO", &fsc::CHARACTER10, "Challan No."},
    {"CHALANDT", &dbfsc::DATEFS, "Challan Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"LHTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"LHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"LHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// Entry numbers are padded with zeros so that text order is number order: 12 becomes "000012" and
// sorts before "000100". LH_CN holds the challan number in upper case, so a key sought there must
// be in upper case too. DToS writes the year first, which makes LH_DT run by date within a
// supplier.
constexpr core::TagDecl kTags[] = {
    {"LH_NO", "LHSSR+PadL(LHSEQNO,6,'0')", "", core::kKeyBlock},
    {"LH_CN", "SUPCD+UPPER(CHALANNO)", "", core::kKeyBlock},
    {"LH_DT", "SUPCD+DToS(LHDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PKHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

// Both PRECHANGE and POSTCHANGE pass this one description, so the numbers are read back from the
// same file and into the same field they were saved from. The four tables of this family name four
// different files, which keeps their saved numbers apart.
const tables::EntryNumbers kNumbers{"SEQPKH.DBF",
                                    {::names::C_PKHDR::Fld::LHSEQNO()},
                                    "Appending C_PKHDR Invoice No Please Wait ",
                                    "Updating C_PKHDR Invoice No Please Wait.... "};

}  // namespace C_PKHDR_decl

namespace C_SPKHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKSSR", &fsc::CHARACTER1, "Challan Series"},
    {"PKSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PKDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CHALANNO", &fsc::CHARACTER10, "Challan No."},
    {"CHALANDT", &dbfsc::DATEFS, "Challan Date"},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
};
constexpr core::TagDecl kTags[] = {
    {"PK_NO", "PKSSR+PadL(PKSEQNO,6,'0')", "", core::kKeyBlock},
    {"PK_DT", "CUCD+DToS(PKDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SPKHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQHDP.DBF",
                                    {::names::C_SPKHDR::Fld::PKSEQNO()},
                                    "Appending C_SPKHDR Invoice No Please Wait ",
                                    "Updating C_SPKHDR Invoice No Please Wait.... "};

}  // namespace C_SPKHDR_decl

namespace C_PKDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"LDSSR", &fsc::CHARACTER1, "Challan Series"},
    {"LDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"LDISEQNO", &fsc::CHARACTER2, "Sequence no."},
    {"LDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"CHALANNO", &fsc::CHARACTER10, "Challan No."},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"TOTQTY1", &fsc::NUMERIC7, "Total Qty1"},
    {"TOTQTY2", &fsc::NUMERIC4, "Total Qty2"},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"CONVFACTOR", &fsc::NUMERIC4, "Conversion Factor"},
    {"RATE", &fsc::RATEFS9, "Rate"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"NETRT", &fsc::RATEFS9, "Net Rate"},
    {"EXPIRY", &dbfsc::DATEFS, "Expiry"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"DISCRT", &fsc::NUMERIC5_2, "Discount Rate"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"NETDISCRT", &fsc::NUMERIC5_2, "Net Discount Rate"},
    {"SDISCRT", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"SDISCTYPE", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"LOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"PART", &fsc::PARTFS, ""},  // captioned by the extra-field prompt
    {"PHSEQNO", &fsc::CHARACTER70, "Purchase Inv. No."},
    {"PENDQTY1", &fsc::NUMERIC7, "Pending Qty1"},
    {"PENDQTY2", &fsc::NUMERIC4, "Pending Qty2"},
    {"PHSSR", &fsc::CHARACTER1, "Purchase Inv. Series"},
};
// LDISEQNO ends the LD_NO key, so the lines of one entry stand together and in sequence. A key of
// series and six digits alone, such as "A000042", is the common prefix of that entry's lines.
constexpr core::TagDecl kTags[] = {
    {"LD_NO", "LDSSR+PadL(LDSEQNO,6,'0')+LDISEQNO", "", core::kKeyBlock},
    {"LD_SUP", "SUPCD+LDSSR+PadL(LDSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PKDTL.CDX", kTags}};
constexpr core::TableDecl kTable{{}, kIndexes};  // FIELDDESC is the class's own

const tables::EntryNumbers kNumbers{"SEQPKD.DBF",
                                    {::names::C_PKDTL::Fld::LDSEQNO()},
                                    "Appending C_PKDTL Invoice No Please Wait ",
                                    "Updating C_PKDTL Invoice No Please Wait.... ",
                                    true};

}  // namespace C_PKDTL_decl

namespace C_SPKDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"PKSSR", &fsc::CHARACTER1, "Challan Series"},
    {"PKSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PKISEQNO", &fsc::CHARACTER2, "Sequence no."},
    {"PKDATE", &dbfsc::DATEFS, "Entry Date"},
    {"CHALANNO", &fsc::CHARACTER10, "Challan No."},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"TOTQTY1", &fsc::NUMERIC7, "Total Qty1"},
    {"TOTQTY2", &fsc::NUMERIC4, "Total Qty2"},
    {"SCHBASEQTY", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty"},
    {"TXCD", &fsc::CHARACTER7, "Tax Type"},
    {"CONVFACTOR", &fsc::NUMERIC4, "Conversion Factor"},
    {"RATE", &fsc::RATEFS9, "Rate"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"NETRT", &fsc::RATEFS9, "Net Rate"},
    {"EXPIRY", &dbfsc::DATEFS, "Expiry"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"DISCRT", &fsc::NUMERIC5_2, "Discount Rate"},
    {"DISCTYPE", &fsc::CHARACTER1, "Discount Type"},
    {"NETDISCRT", &fsc::NUMERIC5_2, "Net Discount Rate"},
    {"SDISCRT", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"SDISCTYPE", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"LOTDISC", &fsc::NUMERIC8_2, "Lot Discount"},
    {"PART", &fsc::PARTFS, ""},
    {"SISEQNO", &fsc::CHARACTER70, "Wh.Sale Inv. No."},
    {"PENDQTY1", &fsc::NUMERIC7, "Pending Qty1"},
    {"PENDQTY2", &fsc::NUMERIC4, "Pending Qty2"},
    {"SISSR", &fsc::CHARACTER1, "Wh.Sale Inv. Series"},
};
constexpr core::TagDecl kTags[] = {
    {"PK_NO", "PKSSR+PadL(PKSEQNO,6,'0')+PKISEQNO", "", core::kKeyBlock},
    {"PK_CU", "CUCD+PKSSR+PadL(PKSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SPKDTL.CDX", kTags}};
// The field list is left empty because whether PART exists is known only at run time; FIELDDESC
// builds the list from kFields instead.
constexpr core::TableDecl kTable{{}, kIndexes};

const tables::EntryNumbers kNumbers{"SEQSPK.DBF",
                                    {::names::C_SPKDTL::Fld::PKSEQNO()},
                                    "Appending C_SPKDTL Invoice No Please Wait ",
                                    "Updating C_SPKDTL Invoice No Please Wait.... "};

}  // namespace C_SPKDTL_decl

namespace qx_challan {

// Counts from 1, as rt::Array does. PART is row 27 in the purchase and in the sale declaration
// alike, so a field added or removed before it in either list must move this number, and must do
// so in both lists.
constexpr size_t kPartRow = 27;

// The line fields: PART only with a width, captioned by the extra-field prompt.
Value line_fields(std::span<const core::FieldDecl> decl) {
    // Rows are copied one by one because PART may have to be left out altogether. The declared
    // order is otherwise kept, so without PART the rows after it move up by one.
    rt::Array rows = core::build_fields(decl);
    rt::Array out;
    for (size_t i = 1; i <= rows.size(); ++i) {
        if (i != kPartRow) {
            out.add(rows.at(i));
            continue;
        }
        if (second_edition::extra_field_width() <= 0) continue;
        rt::Array part = rows.at(i).array_value();
        // Element 4 of a field row is its caption, declared empty for PART. The changed row is a
        // local value, so it has to be added to the result explicitly.
        part.at(4) = Value(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::EXTRAFPROMPT())));
        out.add(Value(part));
    }
    return Value(out);
}

// The challan number of every line from its header, found by series and number.
void challan_numbers(CHALLANDTLSERVER& lines, rt::Symbol header_class, const core::Order& order) {
    // The two tables are opened one after the other and the lines only once the header table is
    // usable and in the requested order. If one of these steps fails, no line is changed.
    rt::Ref<DBFSERVER> headers = tables::checked_table(header_class, false);
    if (headers && headers->used() && headers->SETORDER(order, Value()) && tables::open_self_ordered(lines, false)) {
        tables::each_record_natural(lines, [&] {
            // The key must have the shape of the header tag, series followed by the number in six
            // digits: series "A" and number 42 give "A000042". Reading through the family names
            // lets this serve purchase and sale lines alike.
            Value key(rt::string_or_empty(rt::access(lines, names::CHALLANDTLSERVER::Msg::CHLNSSR())) +
                      tables::six_digits(rt::access(lines, names::CHALLANDTLSERVER::Msg::CHLNSEQNO())));
            // A line with no matching header, or one that cannot be locked, keeps the challan
            // number it has. The seek comes first, so a record is locked only when there is
            // something to write.
            if (headers->seek(key, false) && lines.RECLOCK(Value())) {
                lines.put(::names::CHALLANDTLSERVER::Fld::CHALANNO(),
                          headers->get(names::CHALLANHDRSERVER::Fld::CHALANNO()));
                lines.COMMITANDUNLOCK();
            }
        });
        lines.CLOSE();
    }
    tables::close_table(headers);
}

}  // namespace qx_challan

// The choice is made per object at the time of the call, so one class definition serves both kinds
// of line. Callers pass both names, and PURCAHSEFLAG must be set before the first call.
rt::Symbol CHALLANDTLSERVER::field(rt::Symbol purchase, rt::Symbol sale) const {
    return rt::is_true(PURCAHSEFLAG) ? purchase : sale;
}

// Expresses the quantity in units of TOTQTY1 by dividing TOTQTY2 by the conversion factor. With 5,
// 3 and a factor of 10 the result is 5.3.
double CHALLANDTLSERVER::DECIMALTOTQTY() {
    return tables::num(get(::names::CHALLANDTLSERVER::Fld::TOTQTY1())) +
           tables::num(ADVDIV(get(::names::CHALLANDTLSERVER::Fld::TOTQTY2()),
                              get(::names::CHALLANDTLSERVER::Fld::CONVFACTOR())));
}

// Gives the share of the quantity that is paid for. A scheme of 10 plus 2 free gives 10 / 12,
// about 0.833; when neither quantity is above zero there is no scheme and the whole quantity is
// charged, factor 1.
Value CHALLANDTLSERVER::CHARGEQTYFACTOR() {
    double b = tables::num(get(::names::CHALLANDTLSERVER::Fld::SCHBASEQTY())),
           f = tables::num(get(::names::CHALLANDTLSERVER::Fld::SCHFREEQTY()));
    return b > 0 || f > 0 ? ADVDIV(Value(b), Value(b + f)) : Value(1);
}

double CHALLANDTLSERVER::CHARGEQTY() { return DECIMALTOTQTY() * tables::num(CHARGEQTYFACTOR()); }
// Taken as the remainder rather than through FREEQTYFACTOR, so that the charged and free parts add
// up to the total quantity, whatever rounding the factor carries.
double CHALLANDTLSERVER::FREEQTY() { return DECIMALTOTQTY() - CHARGEQTY(); }

// The counterpart of CHARGEQTYFACTOR: 10 plus 2 free gives 2 / 12, about 0.167, and the two shares
// add up to 1. The plain division is reached only with a free quantity above zero, so a line
// without a scheme returns 0 instead of dividing zero by zero.
Value CHALLANDTLSERVER::FREEQTYFACTOR() {
    double b = tables::num(get(::names::CHALLANDTLSERVER::Fld::SCHBASEQTY())),
           f = tables::num(get(::names::CHALLANDTLSERVER::Fld::SCHFREEQTY()));
    return f > 0 ? Value(f / (f + b)) : Value(0);
}

// Free units cost nothing: 12 units under a 10 plus 2 scheme at a rate of 5.55 come to 10 * 5.55 =
// 55.50. Rounding to two decimals happens once, on the product.
double CHALLANDTLSERVER::LDAMOUNT() {
    return rt::round_half_away(CHARGEQTY() * tables::num(get(::names::CHALLANDTLSERVER::Fld::RATE())), 2);
}

Value C_PKDTL::FIELDDESC() { return qx_challan::line_fields(C_PKDTL_decl::kFields); }
Value C_SPKDTL::FIELDDESC() { return qx_challan::line_fields(C_SPKDTL_decl::kFields); }

Value C_PKDTL::PREINIT(rt::Args a) {
    // Set before the base PREINIT runs, so that anything there which reads a family name already
    // gets the purchase field.
    PURCAHSEFLAG = Value(true);
    return CHALLANDTLSERVER::PREINIT(a);
}

Value C_SPKDTL::PREINIT(rt::Args a) {
    PURCAHSEFLAG = Value(false);
    return CHALLANDTLSERVER::PREINIT(a);
}

Value C_PKDTL::PRECHANGE(rt::Args a) {
    // Prepares the old file for POSTCHANGE, which finds a record's old quantities by its record
    // number alone. The structure is taken from the open file, and order 0 selects plain record
    // order.
    if (tables::open_self_ordered(*this, true)) {
        rt::Array structure = GETDBSTRUCT();
        lib_setorder(Value(0));
        go_top();
        // Record n of the old file is then record n of the rebuilt one.
        if (tables::had_field(structure, names::tables_second_edition_stock::file::OLDLINE::QTY1()) &&
            !tables::had_field(structure, ::names::C_PKDTL::Fld::TOTQTY1()))
            pack();
        // Tested separately from the quantities because a file may have one old field and not the
        // other. If both conditions hold, the second pack finds no deleted records left to remove.
        if (tables::had_field(structure, names::tables_second_edition_stock::file::OLDLINE::PENDQTY()) &&
            !tables::had_field(structure, ::names::C_PKDTL::Fld::PENDQTY1()))
            pack();
        CLOSE();
    }
    // Runs after the table has been closed and also when it could not be opened above, so saving
    // the entry numbers does not depend on the packing.
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_PKDTL(), C_PKDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_PKDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // True only when the old file had QTY1 and did not yet have TOTQTY1. A file that already has
    // the new field is thus not overwritten from old values when it is upgraded again.
    const bool old_quantities = tables::had_field(old, names::tables_second_edition_stock::file::OLDLINE::QTY1()) &&
                                !tables::had_field(old, ::names::C_PKDTL::Fld::TOTQTY1());
    const bool old_pending = tables::had_field(old, names::tables_second_edition_stock::file::OLDLINE::PENDQTY()) &&
                             !tables::had_field(old, ::names::C_PKDTL::Fld::PENDQTY1());
    // The kept copy of the file from before the rebuild, the only source here for fields that the
    // new structure no longer has. If it is not on disk, the copying is skipped and the remaining
    // steps still run.
    const std::string kept = dbf::resolve_path(DEFAULTDIR(core::CompanyFiles::C_PKDTL_IMP));
    if ((old_quantities || old_pending) && dbf::file_exists(kept)) {
        // The old records, paired with the rebuilt ones by record number.
        auto before = dbf::WorkArea::open(kept, dbf::OpenOptions{false, true, false, "C_PKDTL_IMP"});
        // Opens the rebuilt table, runs the fill on each record and closes it again, so each pass
        // is complete in itself. If the table does not open, that pass does nothing.
        auto copy = [&](const std::function<void()>& fill) {
            if (!tables::open_self_ordered(*this, true)) return;
            tables::each_record_natural(*this, fill);
            CLOSE();
        };
        auto old_value = [&](const rt::Symbol& field) {
            // Moves the old copy to the record number the rebuilt table stands on, so the fill
            // needs no key. This holds only while both files have the same records in the same
            // order, which the packing in PRECHANGE provides for.
            before->go_to(static_cast<uint32_t>(recno()));
            size_t pos = before->field_pos(field);
            // Position 0 means the old file has no such field, and the value is then 0. An old
            // file with QTY1 but without QTY2 therefore gets a free quantity of 0.
            return pos ? before->get(pos) : Value(0);
        };
        if (old_quantities)
            copy([&] {
                double q1 = tables::num(old_value(names::tables_second_edition_stock::file::OLDLINE::QTY1())),
                       q2 = tables::num(old_value(names::tables_second_edition_stock::file::OLDLINE::QTY2()));
                // The old fields held the charged and the free quantity. Old values 10 and 2
                // become a total of 12 with a scheme of 10 plus 2, from which CHARGEQTY gives 10
                // again and FREEQTY 2, as long as TOTQTY2 is zero.
                put(::names::C_PKDTL::Fld::TOTQTY1(), Value(q1 + q2));
                put(::names::C_PKDTL::Fld::SCHBASEQTY(), Value(q1));
                put(::names::C_PKDTL::Fld::SCHFREEQTY(), Value(q2));
            });
        if (old_pending)
            copy([&] {
                put(::names::C_PKDTL::Fld::PENDQTY1(),
                    old_value(names::tables_second_edition_stock::file::OLDLINE::PENDQTY()));
            });
        // The copy stays open through both passes, since each of them reads it through old_value,
        // and is closed before the table is opened again for the defaults.
        before->close();
    }
    if (tables::open_self_ordered(*this, false)) {
        // The series comes first because later steps use it: challan_numbers builds its header key
        // from LDSSR.
        tables::fill_empty(*this, ::names::C_PKDTL::Fld::LDSSR(), Value("A"));
        // Only lines that name an invoice get an invoice series; on the others PHSSR stays blank.
        // This must precede the rewriting of PHSEQNO below, which puts PHSSR in front of the
        // number.
        tables::fill_empty(*this, ::names::C_PKDTL::Fld::PHSSR(), Value("A"),
                           [this] { return !get(::names::C_PKDTL::Fld::PHSEQNO()).is_empty(); });
        // A line without an invoice has everything still pending, so its value is worked out from
        // the total quantities and replaces one copied from the old file. The totals must
        // therefore be filled by now. Lines with an invoice keep what they have.
        tables::each_record_natural(*this, [this] {
            if (get(::names::C_PKDTL::Fld::PHSEQNO()).is_empty())
                put(::names::C_PKDTL::Fld::PENDQTY1(), Value(tables::num(get(::names::C_PKDTL::Fld::TOTQTY1())) +
                                                             tables::num(get(::names::C_PKDTL::Fld::TOTQTY2()))));
        });
        tables::each_record_natural(*this, [this] {
            std::string list = rt::alltrim(rt::string_or_empty(get(::names::C_PKDTL::Fld::PHSEQNO())));
            // Exactly five characters means a single number without its series: "00012" in series
            // "A" becomes "A00012". The result is six long, so a repeated upgrade does not add the
            // series twice, and longer lists are left alone.
            if (list.size() == 5)
                put(::names::C_PKDTL::Fld::PHSEQNO(),
                    Value(rt::string_or_empty(get(::names::C_PKDTL::Fld::PHSSR())) + list));
        });
        CLOSE();
    }
    // Comes after the table is closed, because challan_numbers opens and closes it itself, and
    // after the series is filled, because a blank one would not find a header stored under "A".
    qx_challan::challan_numbers(*this, names::tables_second_edition_stock::cls::C_PKHDR(),
                                names::C_PKHDR::Tag::LH_NO());
    // Stock rows refer to these lines, so their references get the default series in the same
    // upgrade. If C_STOCK cannot be opened, this part is left out and the upgrade goes on.
    rt::Ref<DBFSERVER> stock = core::make_table(names::tables_second_edition_stock::cls::C_STOCK(), {.shared = false});
    if (stock && stock->used()) {
        // Limited to rows of series "K" with no entry series yet; a series already present is
        // kept.
        tables::fill_empty(*stock, names::C_STOCK::Fld::STSEQSR(), Value("A"),
                           [&] { return rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) == "K"; });
        tables::each_record_natural(*stock, [&] {
            std::string reference = rt::alltrim(rt::string_or_empty(stock->get(names::C_STOCK::Fld::STOSEQNO())));
            // Seven characters in a "P" row mean a reference without its series, so "0001201"
            // becomes "A0001201". At eight characters it no longer meets the test, which makes the
            // step repeatable.
            if (reference.size() == 7 && rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) == "P")
                stock->put(names::C_STOCK::Fld::STOSEQNO(), Value("A" + reference));
        });
    }
    tables::close_table(stock);
    // Last, after the passes above have closed the table, and with the same kNumbers that
    // PRECHANGE used for saving.
    tables::restore_entry_numbers(*this, C_PKDTL_decl::kNumbers, old);
    return Value(true);
}

Value C_SPKDTL::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_SPKDTL(), C_SPKDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_SPKDTL::POSTCHANGE(rt::Args a) {
    // The sale lines need only the challan number from their headers; no quantities are converted
    // and no default series is written here.
    qx_challan::challan_numbers(*this, names::tables_second_edition_stock::cls::C_SPKHDR(),
                                names::C_SPKHDR::Tag::PK_NO());
    tables::restore_entry_numbers(*this, C_SPKDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_PKHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_PKHDR(), C_PKHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_PKHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // Blank series and user codes get defaults, and filled ones stay. The table is closed before
    // the next steps, which are handed the object itself and not an open table.
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_PKHDR::Fld::LHSSR(), Value("A"));
        tables::fill_empty(*this, ::names::C_PKHDR::Fld::URCD(), Value("ADMIN"));
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_PKHDR_decl::kNumbers, old);
    // Read once before the pass, so all the records it fills get the same time instead of one that
    // advances as the pass runs.
    const Value time(tables::time_hhmm());
    tables::fill_new_field(*this, old, ::names::C_PKHDR::Fld::LHTIME(), "Updating invoice time Please Wait....",
                           [&] { put(::names::C_PKHDR::Fld::LHTIME(), time); });
    // Takes each record's own entry date, so an old challan counts as last modified on the day it
    // was entered, not on the day of the upgrade.
    tables::fill_new_field(*this, old, ::names::C_PKHDR::Fld::LHMODIFYDT(),
                           "Updating invoice modify date Please Wait....",
                           [this] { put(::names::C_PKHDR::Fld::LHMODIFYDT(), get(::names::C_PKHDR::Fld::LHDATE())); });
    const Value now(tables::time_hhmmss());
    tables::fill_new_field(*this, old, ::names::C_PKHDR::Fld::LHMODIFYTM(), "Updating  modify time Please Wait....",
                           [&] { put(::names::C_PKHDR::Fld::LHMODIFYTM(), now); });
    return Value(true);
}

Value C_SPKHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_SPKHDR(), C_SPKHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_SPKHDR::POSTCHANGE(rt::Args a) {
    // Only the user code gets a default here; unlike C_PKHDR, a blank series is left as it is.
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_SPKHDR::Fld::URCD(), Value("ADMIN"));
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_SPKHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value SPKHDR_CUMST::PREINIT(rt::Args a) {
    // Makes this class work on the C_SPKHDR file under a class name of its own. It is set ahead of
    // the base PREINIT so that the name is in place when that runs.
    CNAME = Value("C_SPKHDR.DBF");
    return C_SPKHDR::PREINIT(a);
}

namespace qx_challan {

// A family name of the challan lines over the purchase or the sale field.
void line_name(rt::ClassDef<CHALLANDTLSERVER>& def, const rt::Symbol& name, const rt::Symbol& purchase,
               const rt::Symbol& sale, bool number_assign = false) {
    // The lambdas outlive this call, so they hold copies of the symbols and not the reference
    // parameters.
    const rt::Symbol p = purchase, s = sale;
    def.access(name.view(),
               std::function<Value(CHALLANDTLSERVER&)>([p, s](CHALLANDTLSERVER& t) { return t.get(t.field(p, s)); }));
    def.assign(name.view(), std::function<Value(CHALLANDTLSERVER&, const Value&)>(
                                [p, s, number_assign](CHALLANDTLSERVER& t, const Value& v) {
                                    // The field is looked up at each assignment, since the
                                    // definition is shared by both kinds of line. With
                                    // number_assign the value first goes through entry_number,
                                    // which the numeric entry number field needs and the text
                                    // fields must not have.
                                    return t.FIELDPUT(Value(t.field(p, s)),
                                                      number_assign ? tables::entry_number(v) : v);
                                }));
}

template <class T>
void header_names(rt::ClassDef<T>& def, const rt::Symbol& series, const rt::Symbol& number, const rt::Symbol& date,
                  const rt::Symbol& party) {
    // Each header class has one fixed set of fields, so the names are bound when the class is
    // built, with no flag to test as for the lines. Only the entry number is marked kNumber.
    tables::family_name(def, T::Msg::CHLNSSR(), series);
    tables::family_name(def, T::Msg::CHLNSEQNO(), number, tables::Family::kNumber);
    tables::family_name(def, T::Msg::CHLNDATE(), date);
    tables::family_name(def, T::Msg::PARTYCD(), party);
}

}  // namespace qx_challan

const rt::Class& CHALLANHDRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<CHALLANHDRSERVER>("CHALLANHDRSERVER", DBFSERVER::static_class()).build();
    return c;
}

const rt::Class& C_PKHDR::static_class() {
    using T = C_PKHDR;
    // Built on the first call and kept for the life of the program; later calls return the same
    // object. Naming the parent through its own static_class makes sure that the parent is built
    // first.
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_PKHDR", CHALLANHDRSERVER::static_class(), C_PKHDR_decl::kTable);
        qx_challan::header_names(def, ::names::C_PKHDR::Fld::LHSSR(), ::names::C_PKHDR::Fld::LHSEQNO(),
                                 ::names::C_PKHDR::Fld::LHDATE(), ::names::C_PKHDR::Fld::SUPCD());
        return def.declared().build();
    }();
    return c;
}

const rt::Class& C_SPKHDR::static_class() {
    using T = C_SPKHDR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_SPKHDR", CHALLANHDRSERVER::static_class(), C_SPKHDR_decl::kTable);
        qx_challan::header_names(def, ::names::C_SPKHDR::Fld::PKSSR(), ::names::C_SPKHDR::Fld::PKSEQNO(),
                                 ::names::C_SPKHDR::Fld::PKDATE(), ::names::C_SPKHDR::Fld::CUCD());
        return def.declared().build();
    }();
    return c;
}

const rt::Class& SPKHDR_CUMST::static_class() {
    using T = SPKHDR_CUMST;
    // Adds no table declaration of its own: fields, indexes and family names come from C_SPKHDR,
    // its parent.
    static const rt::Class& c = rt::ClassDef<T>("SPKHDR_CUMST", C_SPKHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CHALLANDTLSERVER::static_class() {
    using T = CHALLANDTLSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<T> def("CHALLANDTLSERVER", DBFSERVER::static_class());
        def.declared();
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::CHLNSSR(), ::names::C_PKDTL::Fld::LDSSR(),
                              ::names::C_SPKDTL::Fld::PKSSR());
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::CHLNSEQNO(), ::names::C_PKDTL::Fld::LDSEQNO(),
                              ::names::C_SPKDTL::Fld::PKSEQNO(), true);
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::CHLNISEQNO(), ::names::C_PKDTL::Fld::LDISEQNO(),
                              ::names::C_SPKDTL::Fld::PKISEQNO());
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::CHLNDATE(), ::names::C_PKDTL::Fld::LDDATE(),
                              ::names::C_SPKDTL::Fld::PKDATE());
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::PARTYCD(), ::names::C_PKDTL::Fld::SUPCD(),
                              ::names::C_SPKDTL::Fld::CUCD());
        // The field has the same name in both line tables, so the C_PKDTL symbol serves for both.
        // The family name is spelled CHALLANNO, the field CHALANNO.
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::CHALLANNO(), ::names::C_PKDTL::Fld::CHALANNO(),
                              ::names::C_PKDTL::Fld::CHALANNO());
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::INVSSR(), ::names::C_PKDTL::Fld::PHSSR(),
                              ::names::C_SPKDTL::Fld::SISSR());
        // The invoice list is text: written as given.
        qx_challan::line_name(def, names::CHALLANDTLSERVER::Msg::INVSEQNO(), ::names::C_PKDTL::Fld::PHSEQNO(),
                              ::names::C_SPKDTL::Fld::SISEQNO());
        return def.build();
    }();
    return c;
}

const rt::Class& C_PKDTL::static_class() {
    using T = C_PKDTL;
    // The family names are inherited from CHALLANDTLSERVER, so only the table's indexes are added
    // here; the fields come from FIELDDESC.
    static const rt::Class& c = core::table_class<T>("C_PKDTL", CHALLANDTLSERVER::static_class(), C_PKDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_SPKDTL::static_class() {
    using T = C_SPKDTL;
    static const rt::Class& c =
        core::table_class<T>("C_SPKDTL", CHALLANDTLSERVER::static_class(), C_SPKDTL_decl::kTable)
            .declared()
            .build();
    return c;
}
