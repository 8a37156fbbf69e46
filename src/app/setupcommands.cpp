#include "app/setupcommands.h"

#include "admin/company_setup/chart.h"
#include "admin/company_setup/register.h"
#include "admin/corruption/integrity.h"
#include "admin/corruption/localities.h"
#include "admin/corruption/packingnotes.h"
#include "admin/corruption/packingrefs.h"
#include "admin/corruption/register.h"
#include "admin/corruption/renumber.h"
#include "admin/corruption/windows/netuse.h"
#include "admin/corruption/windows/qxdocimport.h"
#include "admin/corruption/windows/register.h"
#include "admin/corruption/zudconvert.h"
#include "admin/dbutil/windows/register.h"
#include "admin/validation/register.h"
#include "admin/validation/windows/balancevalidation.h"
#include "app/allprincipals.h"
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/opencheck.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "formats/exchange/transferformats.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace app {

bool cadd_default_codeblocks() {
    auto& ui = util::ui();
    // Declined, nothing is written and nothing said to be completed.
    if (!ui.yes_no_box(GOMAINWINDOW, "Default CodeBlocks", "Do you want to add default CodeBlock ?")) return true;
    // The first button keeps the blocks; "&Yes", the second, replaces them.
    bool replace = false;
    if (rt::Ref<rt::Object> box = rt::try_create(
            "TBYESNOBOX"_sym, {GOMAINWINDOW, Value("Replace CodeBlocks"),
                               Value("Do you want to replace existing CodeBlocks ?"), Value(), Value("&No"), Value("&Yes")}))
        replace = !rt::is_true(rt::send(*box, gui::msg::SHOW()));
    company_setup::CREATEQXDATANEW(Value(replace));
    ui.info_box(GOMAINWINDOW, "Default CodeBlock", "Completed...");
    return true;
}

void add_setup_commands() {
    // The tax types' switch to tax before discount, which the second edition's
    // open check runs in its row of the conversions.
    rt::register_function("UPDATETAXBEFOREDISCOUNT", [](rt::Args) { return Value(UPDATETAXBEFOREDISCOUNT()); });
    auto& commands = const_cast<rt::Class&>(TEMPCLASS::static_class());
    auto& main = const_cast<rt::Class&>(MAINWINDOW::static_class());
    company_setup::add_setup_commands(main, commands);
    corruption::add_corruption_commands(main, commands);
    corruption::add_conversion_commands(main, commands);
    add_all_principal_commands(main, commands);
    corruption::add_integrity_commands(main, commands);
    corruption::add_note_conversion_commands(main, commands);
    corruption::add_renumber_commands(main, commands);
    corruption::add_locality_command(main, commands);
    formats::exchange::add_transfer_formats_command(main, commands);
    corruption::add_packing_reference_commands(main, commands);
    corruption_windows::add_handler_commands(main);
    corruption_windows::add_net_use_command(main);
    corruption_windows::add_document_import_commands(main);
    dbutil_windows::add_commands(main);
    validation::add_validation_commands(main, commands);
    validation_windows::add_balance_commands(main);
    // The batch net-rate update: kept in CALLCLASS while its window is open.
    if (!main.find_method("UPDNETRATE"_sym))
        main.add_method("UPDNETRATE"_sym, [](rt::Object& m, rt::Args) {
            return open_command(m, "UPDNETRATE"_sym, {}, {}, Keep::CallClass, false);
        });
    // The first edition's batch rate and batch column updates and the
    // master-group discounts: each kept in CALLCLASS while its window is
    // open, shown with the main window as owner.
    for (const char* name :
         {"UPDATEINSTRATE", "UPDATENETRATE", "UPDATEBATCH", "UPDATEBATCHPART", "CREATEMASTERGROUPDISCOUNT"}) {
        const rt::Symbol cls(name);
        if (!main.find_method(cls))
            main.add_method(cls, [cls](rt::Object& m, rt::Args) {
                return open_command(m, cls, {}, {Value(&m)}, Keep::CallClass, false);
            });
    }
    // The first edition's year closing: kept in CALLCLASS, shown with the
    // main window as its owner.
    if (!main.find_method("CLOSEDATA"_sym))
        main.add_method("CLOSEDATA"_sym, [](rt::Object& m, rt::Args) {
            return open_command(m, "CLOSEDATA"_sym, {}, {Value(&m)}, Keep::CallClass, false);
        });
    // The second edition's year closing: kept in CALLCLASS, sent
    // DRAWWINDOW.
    if (!main.find_method("CCLOSEDATA"_sym))
        main.add_method("CCLOSEDATA"_sym, [](rt::Object& m, rt::Args) {
            return open_with_messages(m, "CCLOSEDATA"_sym, {}, {send_msg("DRAWWINDOW"_sym)}, Keep::CallClass, false);
        });
    // The opening balance import: kept in CALLCLASS while its window is
    // open, shown with the main window as its owner.
    if (!main.find_method("IMPORTPDBAL"_sym))
        main.add_method("IMPORTPDBAL"_sym, [](rt::Object& m, rt::Args) {
            return open_command(m, "IMPPDBAL"_sym, {}, {Value(&m)}, Keep::CallClass, false);
        });
    // The patients' reminder update: kept in CALLCLASS, sent UPDATE.
    if (!main.find_method("UPDATEREMINDER"_sym))
        main.add_method("UPDATEREMINDER"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class("UPDATEREMINDER"_sym)) return Value(true);
            m->CALLCLASS = Value(rt::create("UPDATEREMINDER"_sym));
            rt::send(m->CALLCLASS, "UPDATE"_sym);
            return Value(true);
        });
    if (!commands.find_method("CADDDEFAULTCB"_sym))
        commands.add_method("CADDDEFAULTCB"_sym,
                            [](rt::Object&, rt::Args) { return Value(cadd_default_codeblocks()); });
    if (!main.find_method("CADDDEFAULTCB"_sym))
        main.add_method("CADDDEFAULTCB"_sym, [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class("TEMPCLASS"_sym)) return Value(true);
            m->CALLCLASS = Value(rt::create("TEMPCLASS"_sym));
            rt::send(m->CALLCLASS, "CADDDEFAULTCB"_sym);
            return Value(true);
        });
}

}  // namespace app
