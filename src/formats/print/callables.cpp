#include "formats/print/callables.h"

namespace formats {

void add_callables(std::span<const Callable> rows) {
    for (const Callable& c : rows) rt::register_function(c.name, c.fn, 0, c.declared > 0 ? c.declared : -1);
}

}  // namespace formats
