/*
 * Describes an export row as seven columns, each a name, a type, a length and zero decimals, and
 * passes that structure with an empty array of rows to the base class's INIT; the arguments given
 * to LPARRAY's own INIT are not used.
 */
#include "exchange/windows/lparray.h"

namespace exchange_windows {

using rt::Value;

Value LPARRAY::INIT(rt::Args) {
    struct Column {
        const char* name;
        const char* type;
        int len;
    };
    static constexpr Column kColumns[] = {{"DOCSR", "C", 1},    {"DOCSEQNO", "C", 10}, {"DOCISEQNO", "N", 5},
                                          {"TRNTYPE", "C", 20}, {"COLUMNID", "C", 20}, {"VALUE", "C", 50},
                                          {"FIELDID", "C", 10}};
    rt::Array structure;
    for (const Column& c : kColumns)
        structure.add(Value(rt::Array{Value(c.name), Value(c.type), Value(c.len), Value(0)}));
    return ui::MRWLBARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

const rt::Class& LPARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LPARRAY>("LPARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
