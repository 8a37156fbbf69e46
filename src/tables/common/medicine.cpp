#include "tables/common/medicine.h"

#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/names.msg.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "util/files.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace GENMAST_decl {

constexpr core::FieldDecl kFields[] = {
    {"GENCODE", &fsc::CHARACTER5, "Gen Code"},        {"GENNAME", &fsc::CHARACTER50, "Gen Name"},
    {"GENSHDCD", &fsc::CHARACTER5, "Schedule Code"}, {"CTRLPRICE", &fsc::NUMERIC12_2, "Price"},
    {"UNITCODE", &fsc::CHARACTER10, "Unit"},
};
constexpr core::TagDecl kTags[] = {
    {"GEN_CD", "GENCODE", "", core::kKeyBlock},
    {"GEN_NM", "Upper(GENNAME)", "", core::kKeyBlock},
    {"GEN_SHD", "GENSHDCD", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GENMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GENMAST_decl

namespace SHDMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SHDCODE", &fsc::CHARACTER5, "Schedule Code"},
    {"SHDDESC", &fsc::CHARACTER50, "Schedule Discription"},
};
constexpr core::TagDecl kTags[] = {{"SHD_CD", "Upper(SHDCODE)"}};
constexpr core::IndexDecl kIndexes[] = {{"SHDMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SHDMAS_decl

namespace BRAND_decl {

constexpr core::FieldDecl kFields[] = {
    {"GENERIC", &fsc::CHARACTER50, "Generic"},
    {"BRAND", &fsc::CHARACTER50, "Brand "},
    {"COMPANY", &fsc::CHARACTER50, "Company"},
    {"TYPE", &fsc::CHARACTER50, "TYPE"},
};
constexpr core::TagDecl kTags[] = {{"BD_CD", "Upper(BRAND)"}};
constexpr core::IndexDecl kIndexes[] = {{"BRAND.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BRAND_decl

namespace UPC_decl {

constexpr core::FieldDecl kFields[] = {
    {"SKU", &fsc::CHARACTER50, "SKU"},
    {"MFGNAME", &fsc::CHARACTER50, "MFGNAME"},
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"CPU", &fsc::NUMERIC15_2, "Ceiling Price Per Unit"},
    {"CPB", &fsc::NUMERIC15_2, "Ceiling Price Per Basic Pack"},
    {"DPCO", &dbfsc::LOGICFS, "DPCO"},
    {"GENCODE", &fsc::CHARACTER5, "Gen Code"},
};
constexpr core::TagDecl kTags[] = {{"UPC_CD", "UPC"}, {"UPC_SKU", "UPPER(SKU)"}};
constexpr core::IndexDecl kIndexes[] = {{"UPC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace UPC_decl

namespace medicine_cpp {

// A plain server over a file of the company folder; null when the file is
// missing or does not open.
rt::Ref<DBFSERVER> plain(const core::CompanyFile& file, bool exclusive, const Value& order = {}) {
    const std::string path = DEFAULTDIR(file);
    if (!core::file_exists(path)) return {};
    return core::open_table(::names::core::cls::DBFSERVER(), {.file = path, .shared = !exclusive, .order = order});
}

// The principal's generic names join the company's: a name the company
// lacks is added under the principal's code, and the principal's products
// of a name the company keeps under another code move to that code.
void merge_generics(DBFSERVER& generics, const std::string& p) {
    rt::Ref<DBFSERVER> own = plain(core::CompanyFile::dbf(::names::tables_common::cls::GENMAST()).prefixed(p), false);
    if (!own) return;
    rt::Ref<DBFSERVER> product_file = plain(core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT()).prefixed(p), true,
                                                      names::PRODUCT::Tag::PD_GN());
    core::TableOf<PRODUCT>* products = product_file.get();
    own->lib_setorder(Value(0));
    tables::each_record(*own, [&] {
        const std::string name = rt::upper(tables::field_text(*own, ::names::GENMAST::Fld::GENNAME()));
        const Value code = own->get(::names::GENMAST::Fld::GENCODE());
        if (generics.seek(Value(rt::padr(rt::rtrim(name), 50)), false)) {
            const Value company_code = generics.get(::names::GENMAST::Fld::GENCODE());
            if (!products || rt::string_or_empty(company_code) == rt::string_or_empty(code)) return;
            while (products->seek(code, false) &&
                   rt::string_or_empty(products->get(names::PRODUCT::Fld::PDGENCODE())) == rt::string_or_empty(code))
                products->put(names::PRODUCT::Fld::PDGENCODE(), company_code);
        } else if (generics.APPEND(Value())) {
            generics.put(::names::GENMAST::Fld::GENCODE(), code);
            generics.put(::names::GENMAST::Fld::GENNAME(), Value(name));
            generics.COMMITANDUNLOCK();
        }
    });
    generics.commit();
    if (products) tables::close_self(*products);
    own->CLOSE();
}

// The principal's categories whose names the company lacks are added with
// the fields the principal's file has.
void merge_categories(DBFSERVER& categories, const std::string& p) {
    rt::Ref<DBFSERVER> category_file = plain(core::CompanyFile::dbf(::names::tables_common::cls::CATMST()).prefixed(p), false);
    if (!category_file) return;
    core::TableOf<CATMST>* own = category_file.get();
    const Value layout(own->GETDBSTRUCT());
    own->lib_setorder(Value(0));
    tables::each_record(*own, [&] {
        const std::string name = rt::upper(tables::field_text(*own, names::CATMST::Fld::PDCATNAME()));
        if (categories.seek(Value(rt::padr(rt::rtrim(name), 30)), false) || !categories.APPEND(Value())) return;
        categories.put(names::CATMST::Fld::PDCATCD(), own->get(names::CATMST::Fld::PDCATCD()));
        categories.put(names::CATMST::Fld::PDCATNAME(), Value(name));
        for (const rt::Symbol& f :
             {names::CATMST::Fld::ALLOWCSALE(), names::CATMST::Fld::DISCOUNT(), names::CATMST::Fld::MINSM_SAL(),
              names::CATMST::Fld::MINSM_PUR(), names::CATMST::Fld::TXSCD(), names::CATMST::Fld::TXPCD(),
              names::CATMST::Fld::PDCATCOLOR()})
            if (tables::had_field(layout, f)) categories.put(f, own->get(f));
        if (tables::had_field(layout, names::CATMST::Fld::SMARGIN()))
            for (const rt::Symbol& f :
                 {names::CATMST::Fld::SMARGIN(), names::CATMST::Fld::IMARGIN(), names::CATMST::Fld::TMARGIN()})
                categories.put(f, own->get(f));
        categories.COMMITANDUNLOCK();
    });
    categories.commit();
    own->CLOSE();
}

}  // namespace medicine_cpp

// An upgrade leaves the generic names as they were copied.
Value GENMAST::POSTCHANGE(rt::Args) { return Value(true); }

// The creation of the schedule table merges each principal's generic names
// and categories into the company's tables, then seeds the medicine masters.
Value SHDMAS::POSTCHANGENEWDBF(rt::Args) {
    rt::Ref<DBFSERVER> generics =
        tables::open_checked(::names::tables_common::cls::GENMAST(), ::names::GENMAST::Tag::GEN_NM());
    rt::Ref<DBFSERVER> categories =
        tables::open_checked(::names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_NM());
    if (generics && categories) {
        if (rt::Ref<DBFSERVER> principal_file = medicine_cpp::plain(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY()), false)) {
            core::TableOf<PCOMPANY>* principals = principal_file.get();
            principals->lib_setorder(Value(0));
            tables::each_record(*principals, [&] {
                const std::string p = tables::field_text(*principals, names::PCOMPANY::Fld::PCCODE());
                medicine_cpp::merge_generics(*generics, p);
                medicine_cpp::merge_categories(*categories, p);
            });
            principals->CLOSE();
        }
    }
    if (generics) generics->CLOSE();
    if (categories) categories->CLOSE();
    for (rt::Symbol seed : {::names::tables_common::msg::CREATSCHEDULE(), ::names::tables_common::msg::UPDGENMASTER(),
                            ::names::tables_common::msg::UPDBRANDMAS(), ::names::tables_common::msg::UPDATEFROMBRAND()})
        if (rt::is_function(seed)) rt::call_function(seed, {});
    return Value(true);
}

rt::Value GENMAST::GENSHDNAME() {
    return tables::attached_field(SHDTBL, get(::names::GENMAST::Fld::GENSHDCD()), names::SHDMAS::Fld::SHDDESC());
}

bool BRAND::APPENDINBRAND(const rt::Value& generic, const rt::Value& brand, const rt::Value& type) {
    if (APPEND(rt::Value())) {
        put(names::BRAND::Fld::GENERIC(), generic);
        put(names::BRAND::Fld::BRAND(), brand);
        put(names::BRAND::Fld::TYPE(), type);
    }
    return true;
}

const rt::Class& GENMAST::static_class() {
    using T = GENMAST;
    static const rt::Class& c = core::table_class<T>("GENMAST", DBFSERVER::static_class(), GENMAST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& SHDMAS::static_class() {
    static const rt::Class& c = core::table_class<SHDMAS>("SHDMAS", DBFSERVER::static_class(), SHDMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BRAND::static_class() {
    static const rt::Class& c = core::table_class<BRAND>("BRAND", DBFSERVER::static_class(), BRAND_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& UPC::static_class() {
    static const rt::Class& c = core::table_class<UPC>("UPC", DBFSERVER::static_class(), UPC_decl::kTable).build();
    return c;
}
