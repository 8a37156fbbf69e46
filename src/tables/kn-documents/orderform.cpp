/*
 * Declares the layouts of the order-form header and line tables, fills records written under an
 * older layout, and computes values shown beside the stored fields. Each decl namespace feeds a
 * table class through its static_class, and a view class derived from that fixes the file name and
 * adds lookups in attached tables. The POSTCHANGE methods fill the fields an old structure lacked;
 * the one for the lines also reads the headers. Headers and lines meet on series, sub-series and
 * the entry number padded to six digits.
 */
#include "tables/kn-documents/orderform.h"

#include <algorithm>
#include <vector>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/declare.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/orderform.names.h"
#include "tables/names.msg.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace FRFMHDR_decl {

// FHSR, FHSERIES and FHSEQNO together number a form, and the lines repeat them. A field added here
// needs a step in POSTCHANGE if existing records must start with a value of their own.
constexpr core::FieldDecl kFields[] = {
    {"FHSR", &fsc::CHARACTER1, "Series"},
    {"FHSERIES", &fsc::CHARACTER1, "SSeries"},
    {"FHLOCCODE", &fsc::CHARACTER2, "Location"},
    {"FHDOCNAME", &fsc::CHARACTER40, "Document Name"},
    {"FHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"FHDATE", &dbfsc::DATEFS, "Entry Date"},
    {"FHREFNO", &fsc::CHARACTER10, "Ref.No."},
    {"FHREFDATE", &dbfsc::DATEFS, "Ref.Date"},
    {"FHSPCD", &fsc::CHARACTER7, "Stockist Code"},
    {"FHADDR1", &fsc::CHARACTER30, "Address 1"},
    {"FHADDR2", &fsc::CHARACTER30, "Address 2"},
    {"FHRTTYPE", &fsc::CHARACTER1, "Caculation On"},
    {"FHAL1TYPE", &fsc::CHARACTER1, "Add/Less Type 1"},
    {"FHAL1DESC", &fsc::CHARACTER30, "Description 1"},
    {"FHAL1AMT", &fsc::NUMERIC8_2, "Amount 1"},
    {"FHAL1RSPER", &fsc::CHARACTER1, "In Rs/Per 1"},
    {"FHAL2TYPE", &fsc::CHARACTER1, "Add/Less Type 2"},
    {"FHAL2DESC", &fsc::CHARACTER30, "Description 2"},
    {"FHAL2AMT", &fsc::NUMERIC8_2, "Amount 2"},
    {"FHAL2RSPER", &fsc::CHARACTER1, "In Rs/Per 2"},
    {"FHORDPER1", &fsc::NUMERIC6_2, "Order% 1"},
    {"FHORDPER2", &fsc::NUMERIC5_2, "Order% 2"},
    {"FHORDPER3", &fsc::NUMERIC5_2, "Order% 3"},
    {"FHCASELOT", &fsc::LOGICALFS, "Consider Case Lot"},
    {"FHURCODE", &fsc::CHARACTER5, "User CODE"},
    {"FHTIME", &fsc::CHARACTER5, "Time"},
    {"FHPRINTED", &fsc::LOGICALFS, "Printed"},
    {"FHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"FHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// The number is padded with zeros because keys are compared as text: form 42 of series O, A has
// the key OA000042 and stands before OA000100, where an unpadded 42 would sort after 100. FH_ST
// leads with the stockist code, so the forms of one party stand together.
constexpr core::TagDecl kTags[] = {
    {"FH_NO", "FHSR+FHSERIES+PADL(FHSEQNO,6,\"0\")", "", core::kKeyBlock},
    {"FH_ST", "FHSPCD+FHSR+FHSERIES+PADL(FHSEQNO,6,\"0\")", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"FRFMHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FRFMHDR_decl

namespace FRFMDTL_decl {

// FDSPCD and FDDATE repeat the header's stockist code and date. With these copies the FD_PD and
// FD_ST keys can be built from the line alone.
constexpr core::FieldDecl kFields[] = {
    {"FDSR", &fsc::CHARACTER1, "Series"},
    {"FDSERIES", &fsc::CHARACTER1, "SSeries"},
    {"FDLOCCODE", &fsc::CHARACTER2, "Location"},
    {"FDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"FDPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"FDQTY", &fsc::QTYWIDTHFS, "Quantity"},
    {"FDFREEQTY", &fsc::NUMERIC5, "Free Qty."},
    {"FDCASES", &fsc::NUMERIC5, "Cases"},
    {"FDQTY1", &fsc::QTYWIDTHFS, "Quantity 1"},
    {"FDQTY2", &fsc::QTYWIDTHFS, "Quantity 2"},
    {"FDQTY3", &fsc::QTYWIDTHFS, "Quantity 3"},
    {"FDSCHDT1", &dbfsc::DATEFS, "Date From"},
    {"FDSCHDT2", &dbfsc::DATEFS, "Date Upto"},
    {"FDRATE", &fsc::RATEFS, "Rate"},
    {"FDREMARK", &fsc::CHARACTER40, "Remarks"},
    {"FDDISC", &fsc::NUMERIC7_3, "Discount"},
    {"FDBOXSIZE", &fsc::BOXSIZEFS, "BoxSize"},
    {"FDISEQNO", &fsc::NUMERIC6, "Seq. No."},
    {"FDSPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"FDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"FDDUEQTY", &fsc::QTYWIDTHFS, "Due Qty."},
    {"FDCANCLQTY", &fsc::QTYWIDTHFS, "Cancel Qty."},
    {"FDTXSEQNO", &fsc::CHARACTER7, "Tax Code"},
    {"FDESR", &fsc::CHARACTER1, "Series"},
    {"FDESSR", &fsc::CHARACTER1, "Entry Series"},
    {"FDESEQNO", &fsc::NUMERIC6, "Entry No."},
    {"FDEISEQNO", &fsc::NUMERIC6, "Seq.No."},
};
constexpr core::TagDecl kTags[] = {
    {"FD_NO", "FDSR+FDSERIES+PADL(FDSEQNO,6,\"0\")+PadL(FDISEQNO,6,\"0\")", "", core::kKeyBlock},
    {"FD_IN", "FDSR+FDSERIES+PadL(FDISEQNO,6,\"0\")", "", core::kKeyBlock},
    {"FD_PD", "FDSR+FDSERIES+FDSPCD+FDPDCODE", "", core::kKeyBlock},
    {"FD_ST", "FDSPCD+DTOS(FDDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"FRFMDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FRFMDTL_decl

// Series, location, entry time and modify stamps that an older layout
// lacked; the series and location texts are left standing.
Value FRFMHDR::POSTCHANGE(rt::Args a) {
    // The structure before the change. Each step asks it whether its field was there, so a file
    // that already had the field keeps its values.
    const Value& old = a[0];
    if (!tables::had_field(old, names::FRFMHDR::Fld::FHSERIES())) {
        const Value series(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A"));
        tables::upgrade_step(
            *this, "Updating FRFMHDR Series Please Wait.....", 1,
            [&] { tables::replace_all(*this, names::FRFMHDR::Fld::FHSERIES(), [&] { return series; }); }, false);
    }
    if (!tables::had_field(old, names::FRFMHDR::Fld::FHLOCCODE())) {
        const Value location(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        tables::upgrade_step(
            *this, "Updating FRFMHDR Location Please Wait.....", 1,
            [&] { tables::replace_all(*this, names::FRFMHDR::Fld::FHLOCCODE(), [&] { return location; }); }, false);
    }
    if (!tables::had_field(old, names::FRFMHDR::Fld::FHTIME())) {
        // Taken once before the records are walked, so they all get the same time, cut to hours
        // and minutes: 14:35 from 14:35:20.
        const Value now(rt::left(rt::time_of_day(), 5));
        tables::upgrade_step(*this, nullptr, 4,
                             [&] { tables::replace_all(*this, names::FRFMHDR::Fld::FHTIME(), [&] { return now; }); });
        tables::send_status("", 4);
    }
    // The inner lambda reads FHDATE at each record, so a form counts as last modified on its own
    // entry date and not on the day of the upgrade.
    if (!tables::had_field(old, names::FRFMHDR::Fld::FHMODIFYDT()))
        tables::upgrade_step(*this, "Updating  modify date Please Wait....", 4, [this] {
            tables::replace_all(*this, names::FRFMHDR::Fld::FHMODIFYDT(),
                                [this] { return get(names::FRFMHDR::Fld::FHDATE()); });
        });
    if (!tables::had_field(old, names::FRFMHDR::Fld::FHMODIFYTM())) {
        const Value now(rt::time_of_day());
        tables::upgrade_step(*this, "Updating  modify time Please Wait....", 4, [&] {
            tables::replace_all(*this, names::FRFMHDR::Fld::FHMODIFYTM(), [&] { return now; });
        });
    }
    return Value(true);
}

// The four box-and-loose accessors share one helper and differ only in the quantity they pass. A
// box size of 0 is raised to 1 first, so a line without one counts its goods singly.
std::string FRFMDTL::FDBOXLOOSEQTY() {
    return tables::box_loose_qty(get(::names::FRFMDTL::Fld::FDQTY()),
                                 Value(tables::at_least_one(get(::names::FRFMDTL::Fld::FDBOXSIZE()))));
}
std::string FRFMDTL::FDBOXLOOSEFREEQTY() {
    return tables::box_loose_qty(get(::names::FRFMDTL::Fld::FDFREEQTY()),
                                 Value(tables::at_least_one(get(::names::FRFMDTL::Fld::FDBOXSIZE()))));
}
std::string FRFMDTL::FDBOXLOOSEDUEQTY() {
    return tables::box_loose_qty(get(::names::FRFMDTL::Fld::FDDUEQTY()),
                                 Value(tables::at_least_one(get(::names::FRFMDTL::Fld::FDBOXSIZE()))));
}
std::string FRFMDTL::FDBOXLOOSECANCLQTY() {
    return tables::box_loose_qty(get(::names::FRFMDTL::Fld::FDCANCLQTY()),
                                 Value(tables::at_least_one(get(::names::FRFMDTL::Fld::FDBOXSIZE()))));
}
// A box size of 0 or 1 gives a blank. The blank is one character wide like the star, so the text
// keeps its width.
std::string FRFMDTL::FDBOXLOOSEFLAG() { return tables::num(get(::names::FRFMDTL::Fld::FDBOXSIZE())) > 1 ? "*" : " "; }

// With a rate of 120, a quantity of 30 and a box size of 10 this is 120 * 30 / 10 = 360. With a
// box size of 0 it divides by 1 and gives 3600. The result is not rounded here.
double FRFMDTL::FDAMOUNT() {
    return tables::num(get(::names::FRFMDTL::Fld::FDRATE())) * tables::num(get(::names::FRFMDTL::Fld::FDQTY())) /
           tables::at_least_one(get(::names::FRFMDTL::Fld::FDBOXSIZE()));
}

// Every upgrade copies the quantity to the first of the three further
// quantities where all three are 0; what an older layout lacked is filled:
// box sizes, locations, series, and the supplier, date and line numbers of
// the order-form lines from their headers.
Value FRFMDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    // When the table cannot be opened, the two fills in this block are skipped and the later steps
    // still make their own attempt. Every successful open is paired with a close_self.
    if (tables::open_self_natural(*this)) {
        // A sum of 0 marks a line not yet filled. Quantity 12 with 0, 0, 0 becomes 12, 0, 0, and
        // the next upgrade passes the line over because its sum is then 12.
        tables::replace_all(
            *this, ::names::FRFMDTL::Fld::FDQTY1(), [this] { return get(::names::FRFMDTL::Fld::FDQTY()); },
            [this] {
                return tables::num(get(::names::FRFMDTL::Fld::FDQTY1())) +
                           tables::num(get(::names::FRFMDTL::Fld::FDQTY2())) +
                           tables::num(get(::names::FRFMDTL::Fld::FDQTY3())) ==
                       0;
            });
        // A box size of 1 makes FDAMOUNT plain rate times quantity for lines older than the field.
        if (!tables::had_field(old, ::names::FRFMDTL::Fld::FDBOXSIZE()))
            tables::replace_all(*this, ::names::FRFMDTL::Fld::FDBOXSIZE(), [] { return Value(1); });
        tables::close_self(*this);
    }
    if (!tables::had_field(old, ::names::FRFMDTL::Fld::FDLOCCODE()) && tables::open_self_natural(*this)) {
        const Value location(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        tables::replace_all(*this, ::names::FRFMDTL::Fld::FDLOCCODE(), [&] { return location; });
        tables::send_status("Updating FDDTL Location Please Wait.....", 1);
        tables::close_self(*this);
    }
    // This has to come before the stockist step below, which finds lines by a key that includes
    // FDSERIES: a line with a blank series would not match a header of series A.
    if (!tables::had_field(old, ::names::FRFMDTL::Fld::FDSERIES())) {
        const Value series(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A"));
        tables::upgrade_step(
            *this, "Updating FDDTL Series Please Wait.....", 1,
            [&] { tables::replace_all(*this, ::names::FRFMDTL::Fld::FDSERIES(), [&] { return series; }); }, false);
    }
    if (!tables::had_field(old, ::names::FRFMDTL::Fld::FDSPCD())) {
        rt::Ref<DBFSERVER> header =
            tables::open_checked(names::tables_kn_documents::cls::FRFMHDR(), names::FRFMHDR::Tag::FH_NO());
        if (header && tables::open_self_natural(*this)) {
            // The seek for each form's lines depends on this order, as its text is the beginning
            // of an FD_NO key.
            lib_setorder(::names::FRFMDTL::Tag::FD_NO());
            // A soft seek: with no form in series O it stops at the next higher key or at the end
            // of the file, and the loop's own test then ends it at once.
            header->seek(Value("O"), true);
            while (!header->eof() && tables::field_text(*header, names::FRFMHDR::Fld::FHSR()) == "O") {
                const std::string series = tables::field_text(*header, names::FRFMHDR::Fld::FHSERIES());
                // Must give the same text as PADL in the index expression, or the seek misses: 42
                // becomes 000042.
                const std::string number =
                    rt::padl(tables::number_text(header->get(names::FRFMHDR::Fld::FHSEQNO())), 6, '0');
                // The lines first, then their new numbers (a new number moves
                // the line in FD_NO order).
                std::vector<long> lines;
                // The text ends after the form's number, so it lands on the first of the form's
                // lines whatever their FDISEQNO. A header without lines leaves the list empty.
                if (seek(Value("O" + series + number), false)) {
                    while (!eof() && tables::field_text(*this, ::names::FRFMDTL::Fld::FDSR()) == "O" &&
                           tables::field_text(*this, ::names::FRFMDTL::Fld::FDSERIES()) == series &&
                           rt::padl(tables::number_text(get(::names::FRFMDTL::Fld::FDSEQNO())), 6, '0') == number) {
                        lines.push_back(recno());
                        skip(1);
                    }
                }
                for (long line : lines) {
                    go_to(line);
                    // A line that cannot be locked keeps its old values, and the rest are still
                    // done.
                    if (!RECLOCK(Value())) continue;
                    put(::names::FRFMDTL::Fld::FDSPCD(), header->get(names::FRFMHDR::Fld::FHSPCD()));
                    put(::names::FRFMDTL::Fld::FDDATE(), header->get(names::FRFMHDR::Fld::FHDATE()));
                    // The next number is sought in FD_IN order, where the lines of all forms of a
                    // series stand together by FDISEQNO.
                    put(::names::FRFMDTL::Fld::FDISEQNO(),
                        GENSEQNO(Value(this), tables::next_number_rule(::names::FRFMDTL::Fld::FDISEQNO()),
                                 ::names::FRFMDTL::Tag::FD_IN()));
                    // Done line by line, so the number just given is stored before the next one is
                    // drawn.
                    COMMITANDUNLOCK();
                }
                header->skip(1);
            }
            tables::close_self(*this);
        }
        // Stands outside the block above because the headers can be open when the lines could not
        // be.
        if (header) header->CLOSE();
    }
    return Value(true);
}

// CNAME is set before the inherited PREINIT is called, so the file name is already in place for
// whatever that call does. FRFMHDR declares no PREINIT of its own, so the call reaches one of its
// bases.
Value ORDERFORMBROWSERDETAIL_FRFMHDR::PREINIT(rt::Args a) {
    CNAME = Value("FRFMHDR.DBF");
    return FRFMHDR::PREINIT(a);
}

Value ORDERFORMDETAIL_FRFMDTL::PREINIT(rt::Args a) {
    CNAME = Value("FRFMDTL.DBF");
    return FRFMDTL::PREINIT(a);
}

// Searches by the FHSPCD of the current record, so the answer follows the view as it moves. SUPTBL
// has to be attached by then.
std::string ORDERFORMBROWSERDETAIL_FRFMHDR::FHSPNAME() {
    return rt::string_or_empty(
        tables::attached_field(SUPTBL, get(names::FRFMHDR::Fld::FHSPCD()), names::SUPPLIER::Fld::SUNAME()));
}

// No seek is made here: the name comes from the record the product table stands on, and fits the
// line only while the two are kept in step. With no table attached the result is an empty Value.
Value ORDERFORMDETAIL_FRFMDTL::FDPDNAME() {
    core::TableOf<PRODUCT>* products = tables::table_of(PRODTBL);
    return products ? products->get(names::PRODUCT::Fld::PDNAME()) : Value();
}

// Passes the line's own product code, so unlike FDPDNAME it does not count on where the product
// table stands.
std::string ORDERFORMDETAIL_FRFMDTL::FDPDPACKING() {
    rt::Ref<DBFSERVER> products = tables::attached(PRODTBL);
    if (!products) return std::string();
    // The arguments go by position: the empty first one holds its place so that the 1 and the
    // product code come second and third.
    return rt::string_or_empty(rt::send(*products, names::PRODUCT::Msg::GETPACKSIZE(),
                                        {Value(), Value(1), get(::names::FRFMDTL::Fld::FDPDCODE())}));
}

// The class is built at the first call and kept in a function-local static. Calling the parent's
// static_class in the expression has the parent built before it.
const rt::Class& FRFMHDR::static_class() {
    static const rt::Class& c = core::table_class<FRFMHDR>("FRFMHDR", PDBFSERVER::static_class(), FRFMHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& FRFMDTL::static_class() {
    using T = FRFMDTL;
    static const rt::Class& c = core::table_class<T>("FRFMDTL", PDBFSERVER::static_class(), FRFMDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// No table declaration is passed: the fields and orders come from the FRFMHDR parent, so a layout
// change is made there once for both.
const rt::Class& ORDERFORMBROWSERDETAIL_FRFMHDR::static_class() {
    using T = ORDERFORMBROWSERDETAIL_FRFMHDR;
    static const rt::Class& c = rt::ClassDef<T>("ORDERFORMBROWSERDETAIL_FRFMHDR", FRFMHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ORDERFORMDETAIL_FRFMDTL::static_class() {
    using T = ORDERFORMDETAIL_FRFMDTL;
    static const rt::Class& c = rt::ClassDef<T>("ORDERFORMDETAIL_FRFMDTL", FRFMDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
