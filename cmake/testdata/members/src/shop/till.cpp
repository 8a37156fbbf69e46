#include "shop/till.h"

// Not a table: no declaration, no fields.

// The functions stored code may call; a call in a comment is none:
// rt::register_function("NOTONE", nullptr).
void register_till_functions() {
    rt::register_function("TillTotal", nullptr, 0, 0);
    rt::register_function("KICK", nullptr, 0, 0);
}

// The till's window: its controls by member, a fixed text without one.
namespace TILL_decl {

constexpr ui::ControlDecl kControls[] = {
    {101, "ODCAMOUNT", "TBSINGLELINEEDIT", gui::ControlKind::Edit, "", {4, 4, 60, 12}},
    {102, "", nullptr, gui::ControlKind::FixedText, "Amount", {4, 20, 60, 8}},
    {103, "OCCPBOK", "TBPUSHBUTTON", gui::ControlKind::Button, "&Ok", {4, 32, 40, 14}, 0, "Ok"},
};

}  // namespace TILL_decl

// Rows written by hand: a template's for whichever class calls it, one
// that adds to the till's own definition, and those of static_class().
template <class T>
void add_bell(rt::ClassDef<T>& d) {
    d.method("RING", Method<T>([](T&, rt::Args) { return rt::Value(); }));
}

void add_till_extras(rt::ClassDef<shop::TILL>& d) { d.access("ISOPEN", Getter<shop::TILL>(nullptr)); }

const rt::Class& shop::TILL::static_class() {
    static const rt::Class& c = [] {
        rt::ClassDef<TILL> d("TILL", rt::Object::static_class());
        add_bell(d);
        d.declared()
            .access("CASH", Getter<TILL>(nullptr))  // marked as well: one constant
            .method("Count", &TILL::count);  // an alias
        // .method("GONE", &TILL::gone)
        return d.build();
    }();
    return c;
}
