#include "app/taxcommands.h"

#include "app/commands.h"
#include "app/names.command.h"
#include "trade/windows/names.cls.h"

using rt::Value;

namespace app {

void add_tax_code_commands() {
    // The window's fourth creation argument is its mode: TRUE cleans the
    // tax master, FALSE updates the codes.
    for (const bool clean : {false, true})
        add_main_command(clean ? names::app::command::CLEANTAXMAST() : names::trade_windows::cls::CUPDATETAXCODE(),
                         [clean](rt::Object& main, rt::Args) {
                             return open_command(main, names::trade_windows::cls::CUPDATETAXCODE(),
                                                 {Value(), Value(), Value(clean)}, {}, Keep::CallClass);
                         });
}

}  // namespace app
