/*
 * Declares the layout and index orders of five product tables as compile-time data and registers a
 * runtime class for each. A static_class() function hands its namespace's kTable to
 * core::table_class, which ties the C++ type to its fields and tags. Two of the classes add
 * behaviour on top: the product master formats quantity pairs and warns about discontinued items,
 * and the description table splits a long text into numbered rows and joins it again. These
 * methods work on the table's current row, and the description methods also move it.
 */
#include "tables/qx-masters/product.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/storedfields.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/numbertext.h"
#include "tables/qx-masters/product.names.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_PD1MST_decl {

// An entry with two names gives the name used in code first and the column name in the file
// second; an entry with one name uses it for both. Renaming the second name breaks the match with
// the stored file and with the tag expressions below.
constexpr core::FieldDecl kFields[] = {
    {"PDCD", "PDCODE", &fsc::CHARACTER12, "Code"},
    {"PDNAME", &fsc::CHARACTER40, "Name"},
    {"PACKING", "PDPACKING", &fsc::CHARACTER10, "Packing"},
    {"PDCASELOT", &fsc::NUMERIC6, "Cases"},
    {"OPQTY1", "PDOPQTY", &fsc::NUMERIC8, "Opening Qty."},
    {"PDOPFRQTY", &fsc::NUMERIC10_2, "Op. Free Qty."},
    {"PDTRANSFER", &fsc::NUMERIC7, "Transfer"},
    {"PDFRTRANS", &fsc::NUMERIC10_2, "Free Transfer"},
    {"CURQTY1", "PDCURQTY", &fsc::NUMERIC8, "Current Qty."},
    {"PDCURFRQTY", &fsc::NUMERIC10_2, "Cur. Free Qty."},
    {"GPCD", "PDGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"PDPRINTORD", &fsc::NUMERIC2, "Print Order"},
    {"MINLEVEL", "PDMINSTOCK", &fsc::NUMERIC7, "Minimum Stock"},
    {"MAXLEVEL", "PDMAXSTOCK", &fsc::NUMERIC7, "Maximum Stock"},
    {"DISDATE", "PDDISDT", &dbfsc::DATEFS, "Discontinue Date"},
    {"PDWT", &fsc::NUMERIC8_3, "Weight"},
    {"PDOCTROI", &fsc::LOGICALFS, "Octroi"},
    {"PDOCTROIRT", &fsc::NUMERIC8_4, "Octroi Rate"},
    {"TXSCD", "PDSTXSEQNO", &fsc::CHARACTER7, "Sales Tax Type"},
    {"TXPCD", "PDPTXSEQNO", &fsc::CHARACTER7, "Purch. Tax Type"},
    {"PDKTSCODE", &fsc::CHARACTER12, "KTS Code"},
    {"PDKTSRATE", &fsc::NUMERIC12_4, "KTS Rate"},
    {"CONVFACTOR", "PDLOWUNIT", &fsc::NUMERIC8_3, "Strip Size"},
    {"PDBOXSIZE", &fsc::NUMERIC10, "Box size"},
    {"PDPDISC", &fsc::NUMERIC5_2, "Purch. Discount"},
    {"SHID", "PDSHELFID", &fsc::CHARACTER15, "Shelf Id"},
    {"GENCD", "PDGENCODE", &fsc::CHARACTER5, "Generic Code"},
    {"PDLTI", &fsc::LOGICALFS, "Local Tax"},
    {"OPQTY2", "PDOPQTY2", &fsc::NUMERIC7, "Opening Qty.2"},
    {"CURQTY2", "PDCURQTY2", &fsc::NUMERIC7, "Current Qty.2"},
    {"PDCATCD", &fsc::CHARACTER3, "Product Type"},
    {"UDF1", &fsc::CHARACTER20, "UDF1 Name"},
    {"UDF2", &fsc::CHARACTER20, "UDF2 Name"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"ADJQTY1", &fsc::NUMERIC15, "Adjustment Qty1"},
    {"ADJQTY2", &fsc::NUMERIC15, "Adjustment Qty2"},
    {"UNITCD", &fsc::CHARACTER5, "Unit Code"},
    {"UNITPUR", &fsc::LOGICALFS, "Unit Purchase"},
    {"SCHEDULE", &fsc::LOGICALFS, "Scheduled Product"},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"RECONDATE", &dbfsc::DATEFS, "Reconcile Date"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
};
// The code and the shelf, read by their stored names where the code serves
// either edition's product master (the first edition's PRODUCT names them so).
constexpr core::StoredField kStoredFields[] = {{"PDCODE", "PDCD"}, {"PDSHELFID", "SHID"}};
// Stops the build if a pair above no longer agrees with kFields, for instance if PDCD were given
// another stored column than PDCODE.
static_assert(core::stored_as_declared(kFields, kStoredFields));
// Key expressions are written with the stored column names, so PDCODE and not PDCD. PD_GP pads the
// print order to two digits, which puts "05" before "10". The name orders are built in capitals,
// so a search must be in capitals too. PD1_NM1 also has a condition that leaves out products whose
// code starts with two CHR(128) characters.
constexpr core::TagDecl kTags[] = {
    {"PD_CD", "PDCODE"},
    {"PD_NM", "UPPER(PDNAME)+Upper(PDPACKING)", "", core::kKeyBlock},
    {"PD_GP", "PDGPCODE+PADL(PDPRINTORD,2,\"0\")+PDNAME", "", core::kKeyBlock},
    {"PD_SH", "PDSHELFID", "", core::kKeyBlock},
    {"PD_GN", "PDGENCODE", "", core::kKeyBlock},
    {"PD1_LN", "LOTNO", "", core::kKeyBlock},
    {"PD1_CT", "PDCATCD+Upper(PDNAME)", "", core::kKeyBlock},
    {"PD1_NM1", "UPPER(PDNAME)", "Left(PDCODE,2)!= CHR(128)+CHR(128)", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PD1MST.CDX", kTags}};
// Binds columns and index file together for C_PD1MST::static_class().
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PD1MST_decl

namespace C_PDDTL_decl {

// DESC's 40 characters are also the piece length in UPDATEITEMDESC, and PLCD's two characters the
// width of its line number; change them together.
constexpr core::FieldDecl kFields[] = {
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"PLCD", &fsc::CHARACTER2, "Sequence No."},
    {"DESC", &fsc::CHARACTER40, "Description"},
};
// Product code followed by line number keeps a product's lines next to each other and in sequence.
// Both methods of C_PDDTL rely on this, as they stop at the first row of another product.
constexpr core::TagDecl kTags[] = {{"PL_CD", "PDCD+PLCD"}};
constexpr core::IndexDecl kIndexes[] = {{"C_PDDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_PDDTL_decl

namespace PRODREL_decl {

constexpr core::FieldDecl kFields[] = {
    {"HOPDCD", &fsc::CHARACTER12, "Head Office Product Code"},
    {"BRPDCD", &fsc::CHARACTER12, "Branch Office Product Code"},
};
// The key is the head-office code alone, so this order serves the lookup from head office to
// branch and not the reverse.
constexpr core::TagDecl kTags[] = {{"PDREL_CD", "HOPDCD"}};
constexpr core::IndexDecl kIndexes[] = {{"PRODREL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PRODREL_decl

namespace PRODCONV_decl {

constexpr core::FieldDecl kFields[] = {
    {"CONVDT", &dbfsc::DATEFS, "Conversion Date"},
    {"CONVNO", &fsc::CHARACTER5, "Conversion No."},
    {"REMARK", &fsc::CHARACTER80, "Remark"},
};
// CONVNO is a character field and sorts as text: unpadded, "10" would come before "9".
constexpr core::TagDecl kTags[] = {
    {"CONV_NO", "CONVNO", "", core::kKeyBlock},
    {"CONV_DT", "CONVDT", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PRODCONV.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PRODCONV_decl

namespace REODATA_decl {

constexpr core::FieldDecl kFields[] = {
    {"REODATE", &dbfsc::DATEFS, "ReOrder Date"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"PRNSEQNO", &fsc::NUMERIC2, "Print Sequence No."},
};
// Rows of the same product are grouped, but the key says nothing about their order by date or
// supplier.
constexpr core::TagDecl kTags[] = {{"REOPD_CD", "PDCD"}};
constexpr core::IndexDecl kIndexes[] = {{"REODATA.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REODATA_decl

// With 250 and 3 the result is five blanks, 250, the separator " - ", then 3 and three blanks: 15
// characters in all.
std::string C_PD1MST::CURQTY() {
    return tables::pair_text_with_decimals(get(::names::C_PD1MST::Fld::CURQTY1()), 8,
                                           get(::names::C_PD1MST::Fld::CURQTY2()), 4);
}
std::string C_PD1MST::OPQTY() {
    return tables::pair_text_with_decimals(get(::names::C_PD1MST::Fld::OPQTY1()), 8,
                                           get(::names::C_PD1MST::Fld::OPQTY2()), 4);
}

// Compares the given date with the current row's DISDATE. The check only informs the user, so a
// caller cannot learn from the result whether the product is discontinued.
bool C_PD1MST::CHKDISCONTINUED(const Value& date) {
    Value on = date;
    if (on.is_nil()) {
        // The working date from the global settings is preferred to the clock; today's date steps
        // in only when that setting holds no date.
        on = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        if (!on.is_date()) on = Value::date(rt::today());
    }
    Value from = get(::names::C_PD1MST::Fld::DISDATE());
    // A date value of 0 is an empty date and means the product was never discontinued. The limit
    // day itself counts: with DISDATE 1 April 2015, 31 March stays quiet and 1 April warns.
    if (from.is_date() && from.date_value() != 0 && on.is_date() && on.date_value() >= from.date_value())
        core::ui().warning_box(Value(), "WARNING", "Product already Discontinued");
    return true;
}

// Needs PL_CD as the active order. The code is compared without trimming, so it must carry the
// same blanks as the field returns. An unknown code gives an empty string, and the table is left
// on the row after the product's last line.
std::string C_PDDTL::GETITEMDESC(const Value& code) {
    const std::string pdcd = rt::string_or_empty(code);
    std::string text;
    // The soft search stops at the next higher key when the code is absent; the loop condition
    // then fails at once.
    seek(code, true);
    for (; !eof() && rt::string_or_empty(get(names::C_PDDTL::Fld::PDCD())) == pdcd; skip(1))
        text += rt::string_or_empty(get(names::C_PDDTL::Fld::DESC()));
    return text;
}

bool C_PDDTL::UPDATEITEMDESC(const Value& code, const Value& text) {
    const std::string pdcd = rt::string_or_empty(code);
    // Trailing blanks are cut first, as they could otherwise produce lines holding nothing but
    // blanks.
    std::string rest = rt::rtrim(rt::string_or_empty(text));
    int line = 1;
    // Writes the next piece to the current record and takes it off the front of rest, so the loops
    // end when rest is empty. The record must be locked or freshly appended before the call.
    auto write_line = [&] {
        put(names::C_PDDTL::Fld::PDCD(), code);
        // The leading zero makes the text key sort like the number: "09" comes before "10".
        put(names::C_PDDTL::Fld::PLCD(), Value(rt::padl(std::to_string(line), 2, '0')));
        put(names::C_PDDTL::Fld::DESC(), Value(rest.substr(0, 40)));
        ++line;
        rest.erase(0, std::min<size_t>(40, rest.size()));
    };
    seek(code, true);
    // The product's lines are rewritten in turn ...
    for (; !eof() && rt::string_or_empty(get(names::C_PDDTL::Fld::PDCD())) == pdcd && !rest.empty(); skip(1)) {
        if (!RECLOCK(Value())) continue;
        write_line();
        COMMITANDUNLOCK();
    }
    // ... lines beyond them appended ...
    if (!rest.empty()) {
        while (!rest.empty()) {
            // Leaving the loop is necessary here, because rest shrinks only in write_line and the
            // condition would stay true.
            if (!APPEND(Value())) break;
            write_line();
            COMMITANDUNLOCK();
        }
        // Steps off the line just appended; otherwise the delete loop below would find the
        // product's code there and remove the new line.
        skip(1);
    }
    // ... and the lines the shorter text no longer needs deleted.
    for (; !eof() && rt::string_or_empty(get(names::C_PDDTL::Fld::PDCD())) == pdcd; skip(1)) {
        if (!RECLOCK(Value())) continue;
        delete_record();
        COMMITANDUNLOCK();
    }
    return true;
}

const rt::Class& C_PD1MST::static_class() {
    using T = C_PD1MST;
    // The local static is built on the first call and the same object is returned afterwards.
    // Asking for DBFSERVER's class here makes sure the parent exists first.
    static const rt::Class& c = core::table_class<T>("C_PD1MST", DBFSERVER::static_class(), C_PD1MST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_PDDTL::static_class() {
    static const rt::Class& c = core::table_class<C_PDDTL>("C_PDDTL", DBFSERVER::static_class(), C_PDDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// No declared() step here or in the two classes below: they only have columns and no methods or
// accesses of their own.
const rt::Class& PRODREL::static_class() {
    static const rt::Class& c =
        core::table_class<PRODREL>("PRODREL", DBFSERVER::static_class(), PRODREL_decl::kTable).build();
    return c;
}

const rt::Class& PRODCONV::static_class() {
    static const rt::Class& c =
        core::table_class<PRODCONV>("PRODCONV", DBFSERVER::static_class(), PRODCONV_decl::kTable).build();
    return c;
}

const rt::Class& REODATA::static_class() {
    static const rt::Class& c =
        core::table_class<REODATA>("REODATA", DBFSERVER::static_class(), REODATA_decl::kTable).build();
    return c;
}
