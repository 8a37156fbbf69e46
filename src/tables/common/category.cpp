/*
 * Declares the fields and orders of the category, unit and supplier-link tables, and converts
 * their rows when a table of an older structure is upgraded. Each POSTCHANGE gets the old
 * structure as its first argument, does nothing if that already had the field the upgrade brings,
 * and otherwise opens its own table, rewrites the rows and closes it. The unit upgrade reaches
 * further: it also rewrites the unit codes held in PRODUCT. The display methods and UPDATEDATA
 * work instead on the current row of a table that is already open.
 */
#include "tables/common/category.h"

#include <cstdlib>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/serverhelp.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/names.msg.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/files.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace CATMST_decl {

// Each entry gives a field's name, its type with its length, and its caption. The names must match
// the symbols in names::CATMST::Fld, through which the methods below reach the row.
constexpr core::FieldDecl kFields[] = {
    {"PDCATCD", &fsc::CHARACTER3, "Product Type Code"},
    {"PDCATNAME", &fsc::CHARACTER30, "Product Type Name"},
    {"TXSCD", &fsc::CHARACTER7, "Sale Tax Type"},
    {"TXPCD", &fsc::CHARACTER7, "Purchase Tax Type"},
    {"PDCATCOLOR", &fsc::CHARACTER9, "Product Type Color"},
    {"ALLOWCSALE", &fsc::LOGICALFS, "Allow Counter Sale"},
    {"DISCOUNT", &fsc::NUMERIC6_2, "Discount"},
    {"SMARGIN", &fsc::NUMERIC6_2, "SMargin"},
    {"TMARGIN", &fsc::NUMERIC6_2, "TMargin"},
    {"IMARGIN", &fsc::NUMERIC6_2, "IMargin"},
    {"MINSM_SAL", &fsc::NUMERIC5_2, "Minimum Sales margin"},
    {"MINSM_PUR", &fsc::NUMERIC5_2, "Minimum Purchase margin"},
};
// CT_NM holds the name in upper case, so the sought text must be upper case too: Allopathy is
// found as ALLOPATHY.
constexpr core::TagDecl kTags[] = {
    {"CT_CD", "PDCATCD", "", core::kKeyBlock},
    {"CT_NM", "UPPER(PDCATNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CATMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CATMST_decl

namespace C_UNIT_decl {

constexpr core::FieldDecl kFields[] = {
    {"UNITCD", &fsc::CHARACTER5, "Unit Code"},
    {"UNIT1", &fsc::CHARACTER10, "Upper Unit Name"},
    {"UNIT2", &fsc::CHARACTER10, "Lower Unit Name"},
    {"CONVFACTOR", &fsc::NUMERIC9_4, "Conversion Factor"},
    {"SELL_LOOSE", &fsc::LOGICALFS, "Sell Loose"},
    {"OLDCD", &fsc::CHARACTER5, "Old Unit Code"},
};
// UN_NM joins parts of fixed width, 10 + 10 + 9 = 29 characters, so a seek pads both names to
// their full width. A new length for UNIT1 or UNIT2 would move the parts behind it, and the sought
// texts would have to follow.
constexpr core::TagDecl kTags[] = {
    {"UN_CD", "UNITCD", "", core::kKeyBlock},
    {"UN_NM", "Upper(UNIT1)+Upper(UNIT2)+str(CONVFACTOR,9,4)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_UNIT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_UNIT_decl

namespace PDLINK_decl {

constexpr core::FieldDecl kFields[] = {
    {"PDLSUPCODE", &fsc::CHARACTER10, "CSupplier Code"},
    {"PDLSPDCODE", &fsc::CHARACTER20, "CNew Product Code"},
    {"PDLMPDCODE", &fsc::CHARACTER12, "CExisting Product Code"},
    {"SUPPDNAME", &fsc::CHARACTER40, "Sup Product Name"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"SUPPDCD", &fsc::CHARACTER20, "Supplier Product Code"},
    {"MSTPDCD", &fsc::CHARACTER12, "Master Product Code"},
};
// The supplier code fills its 10 characters before the product code begins, so S1 with X-1 is
// sought as S1, eight blanks, X-1.
constexpr core::TagDecl kTags[] = {{"PDL_SP", "PDLSUPCODE+PDLSPDCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"PDLINK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PDLINK_decl

// Every category carried over by the upgrade that adds the counter-sale
// flag allows counter sale.
Value CATMST::POSTCHANGE(rt::Args a) {
    // The old structure is looked at first: once it has the flag, the table is not even opened,
    // and flags that users have switched off since then stay off. A table that does not open ends
    // here too, also with TRUE.
    if (tables::had_field(a[0], names::CATMST::Fld::ALLOWCSALE()) || !tables::open_self_natural(*this))
        return Value(true);
    tables::replace_all(
        *this, names::CATMST::Fld::ALLOWCSALE(), [] { return Value(true); },
        [this] { return !rt::is_true(get(names::CATMST::Fld::ALLOWCSALE())); });
    tables::close_self(*this);
    return Value(true);
}

// The upgrade that adds SELL_LOOSE renumbers the units 00001, 00002, ... in
// record order, keeping each old code in OLDCD, and points the products at
// the new codes.
Value C_UNIT::POSTCHANGE(rt::Args a) {
    // A second run would copy the new numbers over the original codes in OLDCD, so an old
    // structure that has SELL_LOOSE must end the method here.
    if (tables::had_field(a[0], ::names::C_UNIT::Fld::SELL_LOOSE()) || !tables::open_self_natural(*this))
        return Value(true);
    // Without the product table the units are still renumbered; only the second half, which
    // repoints the products, is skipped.
    rt::Ref<DBFSERVER> product =
        tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    int counter = 1;
    tables::each_record(*this, [&] {
        // The old code must be saved before UNITCD is overwritten: a first record AB ends with
        // OLDCD AB and UNITCD 00001. The walk needs the natural order because UNITCD is the key of
        // UN_CD, in which rows would move while being renumbered.
        put(::names::C_UNIT::Fld::OLDCD(), get(::names::C_UNIT::Fld::UNITCD()));
        put(::names::C_UNIT::Fld::UNITCD(), Value(rt::padl(std::to_string(counter++), 5, '0')));
        // Only a factor above 1 makes a unit sellable loose: 10 gives TRUE, while 1 and 0.5 give
        // FALSE.
        put(::names::C_UNIT::Fld::SELL_LOOSE(), Value(tables::num(get(::names::C_UNIT::Fld::CONVFACTOR())) > 1));
    });
    commit();
    // The products still hold the old codes, so finding their units takes an order on OLDCD. The
    // declared orders have none, and this one gets a file of its own.
    CREATEORDER({Value("OLDCD"), Value(DEFAULTDIR(core::CompanyFiles::OLDCD_CDX)), Value("OLDCD"),
                 Value(rt::compile("OLDCD")), Value(false)});
    lib_setorder(Value("OLDCD"));
    if (product) {
        tables::each_record(*product, [&] {
            // The old code finds the unit row, from which the new code is then read: CD as the
            // second unit becomes 00002. A product whose code matches no unit ends with a blank
            // one.
            seek(product->get(names::PRODUCT::Fld::UNITCD()), false);
            if (product->RECLOCK(Value())) {
                product->put(names::PRODUCT::Fld::UNITCD(), get(::names::C_UNIT::Fld::UNITCD()));
                product->COMMITANDUNLOCK();
            }
        });
        product->CLOSE();
    }
    tables::close_self(*this);
    return Value(true);
}

// A new unit table gets the built-in units from the main window's command.
Value C_UNIT::POSTCHANGENEWDBF(rt::Args) {
    rt::try_send(GOMAINWINDOW, ::names::tables_common::msg::CREATEUNITMASTER());
    return Value(true);
}

bool C_UNIT::QZPOSTCHANGENEWDBF() {
    // The method opens the table itself, so it needs a server that is not open yet. If the opening
    // fails, no row is added and the result is still TRUE.
    DBFSERVER::OPEN({});
    if (!used()) return true;
    if (APPEND(Value())) {
        put(::names::C_UNIT::Fld::UNITCD(), Value("STRIP"));
        put(::names::C_UNIT::Fld::UNIT1(), Value("STRIP"));
        put(::names::C_UNIT::Fld::UNIT2(), Value("TABLET"));
        put(::names::C_UNIT::Fld::CONVFACTOR(), Value(1));
        COMMITANDUNLOCK();
    }
    CLOSE();
    return true;
}

// The upgrade that adds the PDL fields copies the codes kept under their earlier names.
Value PDLINK::POSTCHANGE(rt::Args a) {
    // PDLSUPCODE stands for all three new fields in this test. The fields under the earlier names
    // keep their contents after the copy.
    if (tables::had_field(a[0], names::PDLINK::Fld::PDLSUPCODE()) || !tables::open_self_natural(*this))
        return Value(true);
    tables::each_record(*this, [&] {
        put(names::PDLINK::Fld::PDLSUPCODE(), get(names::PDLINK::Fld::SUPCD()));
        put(names::PDLINK::Fld::PDLSPDCODE(), get(names::PDLINK::Fld::SUPPDCD()));
        put(names::PDLINK::Fld::PDLMPDCODE(), get(names::PDLINK::Fld::MSTPDCD()));
    });
    tables::close_self(*this);
    return Value(true);
}

Value CATMST::PDCATCOLORBACKGROUND() {
    const Value colour = get(names::CATMST::Fld::PDCATCOLOR());
    if (rt::alltrim(rt::string_or_empty(colour)).empty()) return Value();
    // The brush class is looked up by name at run time; until the window library has registered
    // it, even a category with a colour gets NIL.
    if (!rt::is_class(::names::platform_gui::cls::BRUSH())) return Value();
    return Value(rt::create(::names::platform_gui::cls::BRUSH(), {COLOROBJECT(colour)}));
}

bool CATMST::PDCATCOLORCONDITION(const Value&, const Value&) { return true; }

std::string C_UNIT::NEWUNITCD() {
    // Finding the highest code changes both the order and the row, so both are noted here and put
    // back before the return.
    const Value order(indexord());
    const long record = recno();
    SETORDER(::names::C_UNIT::Tag::UN_CD(), Value());
    go_bottom();
    const std::string last = rt::alltrim(tables::field_text(*this, ::names::C_UNIT::Fld::UNITCD()));
    long number = 0;
    // Only a code made wholly of digits is taken as a number, since atol would also accept the
    // leading digits of a mixed one. 00017 leads to 00018, and an empty table to 00001.
    if (!last.empty() && last.find_first_not_of("0123456789") == std::string::npos) number = std::atol(last.c_str());
    go_to(record);
    lib_setorder(order);
    return rt::padl(std::to_string(number + 1), 5, '0');
}

// Neither locks nor commits: the caller locks the row before the call and commits and unlocks it
// afterwards.
bool C_UNIT::UPDATEDATA(const Value& code, const Value& upper, const Value& lower, const Value& factor,
                        const Value& sell_loose) {
    put(::names::C_UNIT::Fld::UNITCD(), code);
    put(::names::C_UNIT::Fld::UNIT1(), upper);
    put(::names::C_UNIT::Fld::UNIT2(), lower);
    put(::names::C_UNIT::Fld::CONVFACTOR(), factor);
    put(::names::C_UNIT::Fld::SELL_LOOSE(), sell_loose);
    return true;
}

// Looks the link's product code up in the attached table, which must therefore be in code order; a
// code without a product gives an empty text. PD1MSTTBL has to be set before this or MSTPDPACKING
// is used.
Value PDLINK::MSTPDNAME() {
    return tables::attached_field(PD1MSTTBL, get(names::PDLINK::Fld::PDLMPDCODE()), names::C_PDMST::Fld::PDNAME());
}
Value PDLINK::MSTPDPACKING() {
    return tables::attached_field(PD1MSTTBL, get(names::PDLINK::Fld::PDLMPDCODE()), names::PRODUCT::Fld::PDPACKING());
}

// The class is built at the first call and kept, so later calls return the same object.
const rt::Class& CATMST::static_class() {
    static const rt::Class& c = core::table_class<CATMST>("CATMST", DBFSERVER::static_class(), CATMST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_UNIT::static_class() {
    using T = C_UNIT;
    static const rt::Class& c = core::table_class<T>("C_UNIT", DBFSERVER::static_class(), C_UNIT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PDLINK::static_class() {
    // The parent named here must be the C++ base from the header, which for this table is
    // PDBFSERVER and not DBFSERVER.
    static const rt::Class& c = core::table_class<PDLINK>("PDLINK", PDBFSERVER::static_class(), PDLINK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
