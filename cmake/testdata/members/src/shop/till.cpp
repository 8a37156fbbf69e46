#include "shop/till.h"

// Not a table: no declaration, no fields.
