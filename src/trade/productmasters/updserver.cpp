/*
 * Keeps a list of products in memory for a window to edit, and writes a single field of one
 * product to the table under that product's record lock. UPDATEDATA and the column assigns
 * registered in static_class both go through us_put, so a changed column is notified the same way
 * on either path. List and table are not tied together here: changing a row writes nothing to
 * PRODUCT, and set_product_field touches no list.
 */
#include "trade/productmasters/updserver.h"

#include <functional>
#include <iterator>

#include "core/arraydecl.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/product.names.h"
#include "trade/productmasters/updserver.names.h"

using rt::Value;

// The list's columns, {name, type, length, decimals}: code, name, packing,
// and the code and name of the category or generic.
namespace UPDSERVER_decl {

constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCODE", "C", 12, 0},  {"PDNAME", "C", 40, 0},    {"PDPACKING", "C", 10, 0},
    {"PDCATNM", "C", 10, 0}, {"PDCATNAME", "C", 25, 0},
};

}  // namespace UPDSERVER_decl

namespace updserver_cpp {

// The columns in the order UPDATEDATA takes their values.
using F = names::UPDSERVER::Fld;
constexpr rt::NameConstant kColumns[] = {&F::PDCODE, &F::PDNAME, &F::PDPACKING, &F::PDCATNM, &F::PDCATNAME};

Value us_get(gui::BARRAYSERVER& s, rt::Symbol name) {
    const int i = s.field_index(name);
    return i ? s.field(i) : Value();
}

// A name that is no column changes nothing and sends no notice; v is returned either way.
Value us_put(gui::BARRAYSERVER& s, rt::Symbol name, const Value& v) {
    if (const int i = s.field_index(name)) {
        s.set_field(i, v);
        s.notify(1);
    }
    return v;
}

}  // namespace updserver_cpp

using namespace updserver_cpp;

Value UPDSERVER::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({Value(core::array_structure(UPDSERVER_decl::kFields)), Value(rt::Array())});
}

Value UPDSERVER::UPDATEDATA(rt::Args a) {
    auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
    if (rt::is_true(arg(0))) {
        const int before = last_rec();
        append(rt::Array());
        // A refused append leaves the row count unchanged. Going on would put the new values over
        // the row the list stood on before.
        if (last_rec() == before) return Value();
        notify(9);
    }
    if (eof()) return Value();
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        const Value v = arg(i + 1);
        // A missing argument blanks its column: a call with only code and name empties the other
        // three. The offset of 1 skips the append flag.
        us_put(*this, kColumns[i](), v.is_nil() ? Value("") : v);
    }
    commit();
    return Value();
}

const rt::Class& UPDSERVER::static_class() {
    using S = UPDSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("UPDSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        for (auto column : kColumns) {
            const rt::Symbol sym = column();
            def.access(sym.view(), std::function<Value(S&)>([sym](S& s) { return us_get(s, sym); }));
            def.assign(sym.view(), std::function<Value(S&, const Value&)>(
                                       [sym](S& s, const Value& v) { return us_put(s, sym, v); }));
        }
        return def.build();
    }();
    return c;
}

namespace trade::productmasters {

ProductSet set_product_field(core::TableOf<PRODUCT>& products, const std::string& code, rt::Symbol field,
                             const Value& value) {
    products.lib_setorder(names::PRODUCT::Tag::PD_CD());
    const std::string wanted = rt::alltrim(code);
    // The field is compared again after the seek, so if the seek stops on A10 for A1 the answer is
    // Missing. A blank code is refused before any seek.
    if (wanted.empty() || !products.seek(Value(code), false) ||
        rt::alltrim(rt::string_or_empty(products.get(names::PRODUCT::Fld::PDCODE()))) != wanted)
        return ProductSet::Missing;
    // The lock comes before the put, so a refusal leaves the row as it was.
    if (!products.RECLOCK(Value())) return ProductSet::Locked;
    products.put(field, value);
    products.COMMITANDUNLOCK();
    return ProductSet::Written;
}

std::string locked_text(const std::string& code) {
    return "This product is in use on another computer and was not changed: " + rt::alltrim(code);
}

}  // namespace trade::productmasters

const rt::Class& CUPDSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<CUPDSERVER>("CUPDSERVER", UPDSERVER::static_class()).creatable().build();
    return c;
}
