/*
 * Registers the reports library first, then the designer's classes and query functions, once per
 * process however many callers or threads ask.
 */
#include "designer/register.h"

#include <mutex>

#include "declared_classes/designer.h"
#include "designer/lists.h"
#include "reports/register.h"

namespace designer {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        reports::register_classes();
        declared_classes::register_designer();
        register_query_functions();
    });
}

}  // namespace designer
