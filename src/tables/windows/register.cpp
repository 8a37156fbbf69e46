/*
 * Registers the classes these windows build on before the windows themselves; the once flag makes
 * repeated calls harmless, even from several threads.
 */
#include "tables/windows/register.h"

#include <mutex>

#include "declared_classes/tables_windows.h"
#include "tables/register.h"
#include "ui/register.h"

namespace tables_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        declared_classes::register_tables_windows();
    });
}

}  // namespace tables_windows
