#include "app/taxcommands.h"

#include "app/commands.h"
#include "trade/windows/names.cls.h"
#include "trade/windows/updatetaxcode.names.h"

using rt::Value;

namespace app {

void add_tax_code_commands() {
    // The window's fourth creation argument is its mode: TRUE cleans the
    // tax master, FALSE updates the codes.
    for (const bool clean : {false, true})
        add_main_command(clean ? CUPDATETAXCODE::Msg::CLEANTAXMAST() : names::trade_windows::cls::CUPDATETAXCODE(),
                         [clean](rt::Object& main, rt::Args) {
                             return open_command(main, names::trade_windows::cls::CUPDATETAXCODE(),
                                                 {Value(), Value(), Value(clean)}, {}, Keep::CallClass);
                         });
}

}  // namespace app
