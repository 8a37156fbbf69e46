#include "formats/register.h"

#include <mutex>

#include "accounts/register.h"
#include "declared_classes/formats.h"
#include "formats/defaults/createfmt.h"
#include "formats/defaults/writers.h"
#include "formats/exchange/register.h"
#include "formats/print/callables.h"
#include "platform/runtime/convert.h"
#include "reports/register.h"

namespace formats {

namespace {

rt::Value FWRITEFMTARR(rt::Args a) {
    fwrite(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]));
    return rt::Value();
}

const Callable kWriterFunctions[] = {{"FWRITEFMTARR", &FWRITEFMTARR, 2}};

}  // namespace

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        reports::register_classes();
        accounts::register_classes();
        declared_classes::register_formats();
        add_callables(kWriterFunctions);
        exchange::register_exchange();
        // Each group of the library enters its functions, default writers
        // and table methods here, one line a group.
        register_format_creation();
    });
}

}  // namespace formats
