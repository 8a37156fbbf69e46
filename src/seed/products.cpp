#include "seed/products.h"

#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "seed/generics.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace seed {

std::string brand_key(const std::string& name) {
    std::string key;
    const size_t hyphen = name.find('-');
    if (hyphen != std::string::npos && hyphen > 0) key = name.substr(0, hyphen);
    if (rt::alltrim(key).empty()) {
        const size_t blank = name.find(' ');
        key = blank != std::string::npos && blank > 0 ? name.substr(0, blank) : name;
    }
    return rt::padr(rt::upper(key), 50);
}

bool UPDATEPRODUCT(const Value& products, const Value& brands, const Value& generics) {
    core::TableOf<PRODUCT>* p = tables::table_of(products);
    core::TableOf<BRAND>* b = tables::table_of(brands);
    core::TableOf<GENMAST>* g = tables::table_of(generics);
    if (!p || !b || !g) return true;
    auto has_code = [p] { return !rt::alltrim(rt::string_or_empty(p->get(names::PRODUCT::Fld::PDGENCODE()))).empty(); };
    auto name = [p] { return rt::string_or_empty(p->get(names::PRODUCT::Fld::PDNAME())); };
    for (; !p->eof(); p->skip(1)) {
        if (has_code()) continue;
        const std::string product = name();
        const std::string key = brand_key(product);
        // A product without a name names no brand: the blank brand of the
        // catalogue's generic-only rows is no brand of it.
        if (rt::alltrim(key).empty() || !b->seek(Value(key), false)) continue;
        const std::string generic = rt::upper(rt::string_or_empty(b->get(names::BRAND::Fld::GENERIC())));
        if (!g->seek(Value(generic), false)) continue;
        if (p->RECLOCK(Value())) {
            // The lock reads the record again: a code or a name another
            // station gave the product meanwhile stands.
            if (has_code() || name() != product) {
                p->unlock();
                continue;
            }
            p->put(names::PRODUCT::Fld::PDGENCODE(), g->get(names::GENMAST::Fld::GENCODE()));
            p->COMMITANDUNLOCK();
            // Each product is whole by itself: a run cut off here is
            // finished by the next, which finds the codes written.
            rt::fault_step("generic from brand");
        }
    }
    p->commit();
    return true;
}

namespace products_cpp {

// A table of the company folder opened by its file name, in record order;
// null when the file is missing or does not open.
rt::Ref<DBFSERVER> by_name(const core::CompanyFile& file) {
    const std::string path = DEFAULTDIR(file, Value(), Value("DBF"));
    if (!core::file_exists(path)) return {};
    rt::Ref<DBFSERVER> t = core::open_table(::names::core::cls::DBFSERVER(), {.file = path});
    if (!t) return {};
    t->lib_setorder(Value(0));
    t->go_top();
    return t;
}

void process(const core::CompanyFile& file, const Value& brands, const Value& generics) {
    if (rt::Ref<DBFSERVER> p = by_name(file)) {
        UPDATEPRODUCT(Value(p), brands, generics);
        p->CLOSE();
    }
}

}  // namespace products_cpp
using namespace products_cpp;

bool UPDATEFROMBRAND() {
    // A bulk update of the products: not while documents are open for entry
    // anywhere, nor beside another tool. It shows nothing (its callers list
    // the products straight after); a refusal goes to the error log, and
    // the next run finds the products as they were.
    core::MaintenanceLock lock("Generic codes from brands");
    if (!lock.held()) {
        util::append_error_log("The products' generic codes were not taken from their brands: " + lock.refusal());
        return true;
    }
    rt::Ref<DBFSERVER> brands = company_master(::names::tables_common::cls::BRAND());
    rt::Ref<DBFSERVER> generics = company_master(::names::tables_common::cls::GENMAST());
    if (brands && generics) {
        brands->SETORDER(names::BRAND::Tag::BD_CD(), Value());
        generics->SETORDER(names::GENMAST::Tag::GEN_NM(), Value());
        const Value b(brands), g(generics);
        const core::CompanyFile products = core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT());
        if (rt::Ref<core::TableOf<PCOMPANY>> principals =
                by_name(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY()))) {
            if (principals->reccount() > 0) {
                for (; !principals->eof(); principals->skip(1))
                    process(products.prefixed(rt::string_or_empty(principals->get(names::PCOMPANY::Fld::PCCODE()))), b,
                            g);
            } else {
                process(products, b, g);
            }
            principals->CLOSE();
        } else {
            process(products, b, g);
        }
    }
    tables::close_table(brands);
    tables::close_table(generics);
    return true;
}

}  // namespace seed
