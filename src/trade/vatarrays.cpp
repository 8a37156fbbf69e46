/*
 * Gives two in-memory array servers their fixed column layouts and makes both classes known to the
 * runtime by name. Each INIT turns its list of fields into an array of descriptions and hands that
 * to the base server's INIT, which does the rest. The arguments a caller passes to INIT are not
 * used.
 */
#include "trade/vatarrays.h"

using rt::Value;

namespace vatarrays_cpp {

struct Field {
    const char* name;
    const char* type;
    int length, decimals;
};

// The order of the list is kept, and rows appended as plain arrays depend on it. A field such as
// {"GLAMOUNT", "F", 13, 2} becomes an inner array of those four values in that order.
rt::Array structure(std::initializer_list<Field> fields) {
    rt::Array s;
    for (const Field& f : fields)
        s.add(Value(rt::Array{Value(f.name), Value(f.type), Value(f.length), Value(f.decimals)}));
    return s;
}

}  // namespace vatarrays_cpp

Value VATHDRARRAY::INIT(rt::Args) {
    const rt::Array s = vatarrays_cpp::structure({{"GLTRNTYPE", "C", 2, 0},
                                                  {"GLVTSERIES", "C", 2, 0},
                                                  {"GLVHNO", "C", 6, 0},
                                                  {"GLACISNO", "C", 7, 0},
                                                  {"GLACNAME", "C", 40, 0},
                                                  {"GLSTATION", "C", 20, 0},
                                                  {"GLAMOUNT", "F", 13, 2},
                                                  {"GLCASHCR", "C", 1, 0},
                                                  {"GLDATE", "D", 10, 0},
                                                  {"GLREFNO", "C", 20, 0},
                                                  {"GLREFDT", "D", 10, 0},
                                                  {"GLINVNO", "C", 20, 0},
                                                  {"GLINVDT", "D", 10, 0},
                                                  {"GLTINNO", "C", 20, 0},
                                                  {"GLPERMITNO", "C", 20, 0},
                                                  {"GLPART", "C", 20, 0}});
    // The whole structure goes as one argument, an array of arrays, not as one argument per field.
    return gui::BARRAYSERVER::INIT({Value(s)});
}

// GLVTSERIES and GLVHNO have the same type and length as in the voucher layout, so their values
// compare alike in both. GLVHNO is text, which keeps the leading zeros of "000001".
Value VATDTLARRAY::INIT(rt::Args) {
    const rt::Array s = vatarrays_cpp::structure({{"GLVTSERIES", "C", 2, 0},
                                                  {"GLVHNO", "C", 6, 0},
                                                  {"GLTXSEQNO", "C", 5, 0},
                                                  {"GLPOSTAMT", "F", 13, 2},
                                                  {"GLTAXAMT", "F", 13, 2},
                                                  {"GLTAXABLE", "F", 13, 2}});
    return gui::BARRAYSERVER::INIT({Value(s)});
}

// The class is built on the first call and the same reference is returned after that; the base
// class is asked for first, as the definition needs it.
const rt::Class& VATHDRARRAY::static_class() {
    static const rt::Class& c = rt::ClassDef<VATHDRARRAY>("VATHDRARRAY", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& VATDTLARRAY::static_class() {
    static const rt::Class& c = rt::ClassDef<VATDTLARRAY>("VATDTLARRAY", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
