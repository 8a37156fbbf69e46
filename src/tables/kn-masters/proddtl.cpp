/*
 * Keeps a product's long description as numbered rows of 40 characters and joins them again on
 * reading. Both methods seek the blank-padded product code and go forward while the code stays the
 * same, so they rely on the order by PLPDCODE+PLCD being the controlling one. Writing uses the
 * product's rows first, then appends, then deletes what is left over.
 */
#include "tables/kn-masters/proddtl.h"

#include <algorithm>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/proddtl.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace PRODDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"PLCD", &fsc::CHARACTER2, "Seq. No."},
    {"PLPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"PLPDDESC", &fsc::CHARACTER40, "Description"},
};
constexpr core::TagDecl kTags[] = {{"Pl_cd", "PLPDCODE+PLCD"}};
constexpr core::IndexDecl kIndexes[] = {{"PRODDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PRODDTL_decl

namespace proddtl_cpp {

// Pads to the 12 characters of PLPDCODE, so that "AB1" equals the stored field with its nine
// trailing blanks.
std::string product_code(const Value& code) { return rt::padr(rt::string_or_empty(code), 12); }

}  // namespace proddtl_cpp

std::string PRODDTL::GETITEMDESC(const Value& code) {
    const std::string pd = proddtl_cpp::product_code(code);
    std::string out;
    seek(Value(pd), true);
    for (; !eof() && tables::field_text(*this, names::PRODDTL::Fld::PLPDCODE()) == pd;
         skip(1), tables::let_window_events_run())
        out += tables::field_text(*this, names::PRODDTL::Fld::PLPDDESC());
    return out;
}

bool PRODDTL::UPDATEITEMDESC(const Value& code, const Value& text) {
    const std::string pd = proddtl_cpp::product_code(code);
    std::string rest = rt::rtrim(rt::string_or_empty(text));
    int line = 1;
    auto write_line = [&] {
        put(names::PRODDTL::Fld::PLPDCODE(), Value(pd));
        // The leading zero keeps text order equal to line order: "02" sorts before "10".
        put(names::PRODDTL::Fld::PLCD(), Value(rt::padl(std::to_string(line), 2, '0')));
        put(names::PRODDTL::Fld::PLPDDESC(), Value(rest.substr(0, 40)));
    };
    seek(Value(pd), true);
    for (; !eof() && tables::field_text(*this, names::PRODDTL::Fld::PLPDCODE()) == pd && !rest.empty(); skip(1)) {
        if (RECLOCK(Value())) {
            write_line();
            COMMITANDUNLOCK();
        }
        ++line;
        rest.erase(0, std::min<size_t>(40, rest.size()));
    }
    if (!rest.empty()) {
        while (!rest.empty()) {
            // A line that cannot be added ends the update: the lines after
            // it stay as they were rather than be stored out of order.
            if (!APPEND(Value())) return true;
            write_line();
            COMMITANDUNLOCK();
            ++line;
            rest.erase(0, std::min<size_t>(40, rest.size()));
        }
        // Steps past the line just appended, which the deletion loop below would otherwise take
        // for a surplus one.
        skip(1);
    }
    for (; !eof() && tables::field_text(*this, names::PRODDTL::Fld::PLPDCODE()) == pd; skip(1)) {
        if (!RECLOCK(Value())) continue;
        delete_record();
        COMMITANDUNLOCK();
    }
    return true;
}

const rt::Class& PRODDTL::static_class() {
    static const rt::Class& c = core::table_class<PRODDTL>("PRODDTL", PDBFSERVER::static_class(), PRODDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
