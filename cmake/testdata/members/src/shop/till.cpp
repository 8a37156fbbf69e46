#include "shop/till.h"

// Not a table: no declaration, no fields.

// The functions stored code may call; a call in a comment is none:
// rt::register_function("NOTONE", nullptr).
void register_till_functions() {
    rt::register_function("TillTotal", nullptr, 0, 0);
    rt::register_function("KICK", nullptr, 0, 0);
}
