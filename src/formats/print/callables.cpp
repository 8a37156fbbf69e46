/*
 * Enters functions in the runtime's function table with their parameter limits.
 */
#include "formats/print/callables.h"

namespace formats {

void add_callables(std::span<const Callable> rows) {
    // The minimum is 0, so stored text may leave arguments out.
    for (const Callable& c : rows) rt::register_function(c.name, c.fn, 0, c.declared > 0 ? c.declared : -1);
}

void declare_parameters(std::span<const Declared> rows) {
    for (const Declared& d : rows)
        if (const rt::Function* f = rt::find_function(rt::Symbol(d.name)))
            rt::register_function(d.name, f->fn, f->min_args, d.declared > 0 ? d.declared : -1);
}

}  // namespace formats
