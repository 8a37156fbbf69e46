/*
 * Connects the exchange group to the rest of the program in two separate steps. One enters the
 * functions of the block lists, the text import and the saved parameters, while the other adds two
 * commands to the main window's class. Both commands go through start_class, which makes the class
 * named like the command and sends it START.
 */
#include "formats/exchange/register.h"

#include "formats/exchange/blocklists.h"
#include "formats/exchange/names.cls.h"
#include "formats/exchange/restparams.h"
#include "formats/exchange/textimport.h"
#include "formats/exchange/transfer.names.h"
#include "platform/runtime/object.h"

namespace formats::exchange {

void register_exchange() {
    register_block_lists();
    register_text_import();
    register_restparams();
}

namespace register_cpp {

// Makes the class of that name, when the program has it, and sends it the
// message; the main window answers.
rt::Value start_class(rt::Object& main_window, rt::Symbol cls, rt::Symbol message, rt::Args ctor, rt::Args a) {
    // An unknown class is passed over without a message, and the caller still gets the main window
    // back.
    if (rt::is_class(cls)) rt::send(rt::Value(rt::create(cls, ctor)), message, a);
    return rt::Value(&main_window);
}

}  // namespace register_cpp

using register_cpp::start_class;

void add_main_window_commands(const rt::Class& main_window) {
    rt::Class& c = const_cast<rt::Class&>(main_window);
    // This command hands its first argument on to START; the other one sends START without
    // arguments.
    c.add_method(names::formats_exchange::cls::TRANSFERFORMATDESC(), [](rt::Object& w, rt::Args a) {
        return start_class(w, names::formats_exchange::cls::TRANSFERFORMATDESC(),
                           names::CTRANSFERFORMATDESC::Msg::START(), {}, {a[0]});
    });
    c.add_method(names::formats_exchange::cls::CTRANSFERFORMATDESC(), [](rt::Object& w, rt::Args) {
        return start_class(w, names::formats_exchange::cls::CTRANSFERFORMATDESC(),
                           names::CTRANSFERFORMATDESC::Msg::START(), {}, {});
    });
}

}  // namespace formats::exchange
