// Written by cmake/declared_classes.py from the class declarations of src/shop.
#include "declared_classes/shop.h"

#include "shop/picks.h"
#include "shop/stock/lot.h"
#include "shop/till.h"
#include "platform/runtime/object.h"

// The string is the name a member is registered under, and it may differ from the C++ one: FLOAT_
// goes in as FLOAT, DELETE_ as DELETE. TOTAL is entered twice, once for reading and once for
// assigning.
void ::shop::TILL::rt_members(::rt::ClassDef<::shop::TILL>& d) {
    d.ivar("CASH", &::shop::TILL::CASH);
    d.ivar("FLOAT", &::shop::TILL::FLOAT_);
    d.method("INIT", &::shop::TILL::INIT);
    d.method("OPEN", &::shop::TILL::OPEN);
    d.method("CLOSE", &::shop::TILL::CLOSE);
    d.access("TOTAL", &::shop::TILL::TOTAL);
    d.assign("TOTAL", &::shop::TILL::TOTAL);
    d.method("DELETE", &::shop::TILL::DELETE_);
}

void ::shop::TILL::SLOT::rt_members(::rt::ClassDef<::shop::TILL::SLOT>&) {}

void ::shop::DRAWER::rt_members(::rt::ClassDef<::shop::DRAWER>& d) {
    // The C library's EOF macro must not be in force here, or the member's name would be replaced
    // before compiling.
    d.ivar("EOF", &::shop::DRAWER::EOF);
}

void ::shop::RECEIPT::rt_members(::rt::ClassDef<::shop::RECEIPT>&) {}

void ::LOT::rt_members(::rt::ClassDef<::LOT>& d) {
    d.access("LOTTEXT", &::LOT::LOTTEXT);
}

void ::shop::PICK::rt_members(::rt::ClassDef<::shop::PICK>& d) {
    d.method("SEEK", &::shop::PICK::SEEK);
    d.method("FILL", &::shop::PICK::FILL_);
}

// The unnamed last parameter is a tag that only selects the overload. RETSR is entered here and
// again under Orders, each time into the definition passed in.
void ::shop::PICK::rt_members(::rt::ClassDef<::shop::PICK>& d, ::shop::PICK::Returns) {
    d.ivar("RETSR", &::shop::PICK::RETSR);
    d.ivar("RETOPT", &::shop::PICK::RETOPT);
    d.method("FILLRETURN", &::shop::PICK::FILLRETURN);
}

void ::shop::PICK::rt_members(::rt::ClassDef<::shop::PICK>& d, ::shop::PICK::Orders) {
    d.ivar("OWNER", &::shop::PICK::OWNER);
    d.ivar("RETSR", &::shop::PICK::RETSR);
    d.access("TOTAL", &::shop::PICK::TOTAL);
}

void ::shop::BARE::rt_members(::rt::ClassDef<::shop::BARE>&) {}

// SEEK is entered only through this tagged overload; the plain one above adds nothing.
void ::shop::BARE::rt_members(::rt::ClassDef<::shop::BARE>& d, ::shop::BARE::Only) {
    d.method("SEEK", &::shop::BARE::SEEK);
}

namespace declared_classes {

void register_shop_stock() {
    ::rt::require_declared(::LOT::static_class(), "::LOT");
}

void register_shop() {
    ::rt::require_declared(::shop::TILL::static_class(), "::shop::TILL");
    ::shop::TILL::SLOT::static_class();
    ::rt::require_declared(::shop::DRAWER::static_class(), "::shop::DRAWER");
    ::shop::RECEIPT::static_class();
    // Takes in the stock subfolder, so one call of register_shop covers both groups.
    register_shop_stock();
}

}  // namespace declared_classes
