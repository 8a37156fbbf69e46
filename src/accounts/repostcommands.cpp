/*
 * Gives two runtime classes one method for each old re-posting command. The main window's method
 * creates a command object and sends it the same name; that object's method then starts the
 * re-posting for its letter, through SALEPOST for sales and repost_command for the rest.
 */
#include "accounts/repostcommands.h"

#include "accounts/names.msg.h"
#include "accounts/purchaseposting.h"
#include "accounts/salesrepost.h"

using rt::Value;

namespace accounts {

namespace repostcommands_cpp {

struct RepostCommand {
    const char* name;
    const char* letter;
    bool sales;
};
// Case matters in the letters: o belongs to OLDCRDRNOTEPOSTING, O to OLDTRANSFEROUTPOSTING.
constexpr RepostCommand kRepostCommands[] = {
    {"OLDCRDRNOTEPOSTING", "o", false}, {"OLDREPLNOTEPOSTING", "m", false},   {"OLDPURCHASERETURNPOSTING", "t", false},
    {"OLDPURCHINVPOSTING", "P", false}, {"OLDTRANSFERINPOSTING", "I", false}, {"OLDDISTINVPOSTING", "S", true},
    {"OLDTHIRDINVPOSTING", "A", true},  {"OLDTRANSFEROUTPOSTING", "O", true},
};

}  // namespace repostcommands_cpp

void add_repost_commands(const rt::Class& main_window, const rt::Class& command_class) {
    using repostcommands_cpp::kRepostCommands;
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    const rt::Symbol command_cls(command_class.name());
    for (const auto& c : kRepostCommands) {
        const rt::Symbol name(c.name);
        // The methods outlive this loop, so they capture copies.
        const std::string letter = c.letter;
        const bool sales = c.sales;
        if (!commands.find_method(name))
            commands.add_method(name, [letter, sales](rt::Object&, rt::Args) {
                if (sales)
                    SALEPOST({Value(letter), Value(false)});
                else
                    repost_command(letter);
                return Value(true);
            });
        // The main window keeps the command object it sends the command to.
        if (!main.find_method(name))
            main.add_method(name, [name, command_cls](rt::Object& m, rt::Args) {
                rt::Ref<rt::Object> o = rt::try_create(command_cls);
                // When no object can be created the command does nothing and still answers true.
                if (!o) return Value(true);
                // A window without CALLCLASS keeps nothing, and o alone holds the object until the
                // send returns.
                if (rt::is_access(m, names::accounts::msg::CALLCLASS()))
                    rt::assign(m, names::accounts::msg::CALLCLASS(), Value(o));
                rt::send(*o, name);
                return Value(true);
            });
    }
}

}  // namespace accounts
