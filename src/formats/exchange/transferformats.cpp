/*
 * Runs the text import again over the stored formats in two passes: the type, number and file name
 * of each are copied out of the table, then each copy is imported under its number. Two added
 * methods lead there: the main window's creates an object of the command class and sends it the
 * same message, and that object's method runs the passes.
 */
#include "formats/exchange/transferformats.h"

#include <string>
#include <vector>

#include "formats/exchange/names.msg.h"
#include "formats/exchange/textimport.h"
#include "formats/names.msg.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/files.h"

using rt::Value;

namespace formats::exchange {

bool TRANSFERFORMATS() {
    rt::Ref<FORMAT> t = rt::ref_cast<FORMAT>(FORMAT::static_class().create({}));
    // A format table that is not in use leaves nothing to import and still answers TRUE.
    if (!t || !t->used()) return true;
    t->lib_setorder(names::FORMAT::Tag::FMT_MST());
    struct Row {
        Value type;
        int32_t id;
        std::string file;
    };
    // The rows read first: the import writes into the same table.
    std::vector<Row> rows;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const Value id = t->get(names::FORMAT::Fld::FMTID());
        rows.push_back({t->get(names::FORMAT::Fld::FMTSR()), id.is_number() ? static_cast<int32_t>(id.as_int()) : 0,
                        rt::alltrim(t->FMTFILE())});
    }
    // The copied rows are all the second pass needs, so this table is closed before the import
    // starts writing.
    t->CLOSE();
    for (const Row& r : rows)
        import_text_format(r.type, Value(r.id), Value(DEFAULTDIR(Value(r.file), Value(), Value("PRN"))));
    return true;
}

void add_transfer_formats_command(const rt::Class& main_window, const rt::Class& command_class) {
    auto& main = const_cast<rt::Class&>(main_window);
    auto& commands = const_cast<rt::Class&>(command_class);
    // A method already there is kept, so calling this twice adds nothing.
    if (!commands.find_method(names::formats::msg::TRANSFERFORMATS()))
        commands.add_method(names::formats::msg::TRANSFERFORMATS(),
                            [](rt::Object&, rt::Args) { return Value(TRANSFERFORMATS()); });
    // The lambda keeps the class's name by value and looks the class up on each run; where no
    // object comes of it, the answer is TRUE.
    const rt::Symbol cls(command_class.name());
    if (!main.find_method(names::formats::msg::TRANSFERFORMATS()))
        main.add_method(names::formats::msg::TRANSFERFORMATS(), [cls](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(cls);
            if (!o) return Value(true);
            if (rt::is_access(m, names::formats_exchange::msg::CALLCLASS()))
                rt::assign(m, names::formats_exchange::msg::CALLCLASS(), Value(o));
            return rt::send(*o, names::formats::msg::TRANSFERFORMATS());
        });
}

}  // namespace formats::exchange
