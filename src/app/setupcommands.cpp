#include "app/setupcommands.h"

#include "admin/closing/windows/names.cls.h"
#include "admin/company_setup/chart.h"
#include "admin/company_setup/register.h"
#include "admin/corruption/integrity.h"
#include "admin/corruption/localities.h"
#include "admin/corruption/packingnotes.h"
#include "admin/corruption/packingrefs.h"
#include "admin/corruption/register.h"
#include "admin/corruption/renumber.h"
#include "admin/corruption/windows/codebylink.h"
#include "admin/corruption/windows/netuse.h"
#include "admin/corruption/windows/qxdocimport.h"
#include "admin/corruption/windows/register.h"
#include "admin/corruption/zudconvert.h"
#include "admin/curpcompany.names.h"
#include "admin/dbutil/windows/register.h"
#include "admin/masters/windows/names.cls.h"
#include "admin/validation/register.h"
#include "admin/validation/windows/balancevalidation.h"
#include "admin/validation/windows/challancheck.h"
#include "app/allprincipals.h"
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.msg.h"
#include "app/opencheck.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "formats/exchange/transferformats.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "reports/tbwinreport.names.h"
#include "trade/windows/validation/names.cls.h"
#include "ui/dialogs/names.cls.h"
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
    if (rt::Ref<rt::Object> box =
            rt::try_create(names::ui_dialogs::cls::TBYESNOBOX(), {GOMAINWINDOW, Value("Replace CodeBlocks"),
                                                                  Value("Do you want to replace existing CodeBlocks ?"),
                                                                  Value(), Value("&No"), Value("&Yes")}))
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
    corruption_windows::add_code_by_link_command(main, commands);
    corruption_windows::add_document_import_commands(main);
    dbutil_windows::add_commands(main);
    validation::add_validation_commands(main, commands);
    validation_windows::add_balance_commands(main);
    validation_windows::add_challan_check_command(main);
    // The batch net-rate update: kept in CALLCLASS while its window is open.
    if (!main.find_method(names::admin_masters_windows::cls::UPDNETRATE()))
        main.add_method(names::admin_masters_windows::cls::UPDNETRATE(), [](rt::Object& m, rt::Args) {
            return open_command(m, names::admin_masters_windows::cls::UPDNETRATE(), {}, {}, Keep::CallClass, false);
        });
    // The first edition's batch rate and batch column updates and the
    // master-group discounts: each kept in CALLCLASS while its window is
    // open, shown with the main window as owner.
    for (const rt::Symbol& cls :
         {names::trade_windows_validation::cls::UPDATEINSTRATE(), names::trade_windows_validation::cls::UPDATENETRATE(),
          names::trade_windows_validation::cls::UPDATEBATCH(), names::trade_windows_validation::cls::UPDATEBATCHPART(),
          names::trade_windows_validation::cls::CREATEMASTERGROUPDISCOUNT()}) {
        if (!main.find_method(cls))
            main.add_method(cls, [cls](rt::Object& m, rt::Args) {
                return open_command(m, cls, {}, {Value(&m)}, Keep::CallClass, false);
            });
    }
    // The first edition's year closing: kept in CALLCLASS, shown with the
    // main window as its owner.
    if (!main.find_method(names::admin_closing_windows::cls::CLOSEDATA()))
        main.add_method(names::admin_closing_windows::cls::CLOSEDATA(), [](rt::Object& m, rt::Args) {
            return open_command(m, names::admin_closing_windows::cls::CLOSEDATA(), {}, {Value(&m)}, Keep::CallClass,
                                false);
        });
    // The second edition's year closing: kept in CALLCLASS, sent
    // DRAWWINDOW.
    if (!main.find_method(names::admin_closing_windows::cls::CCLOSEDATA()))
        main.add_method(names::admin_closing_windows::cls::CCLOSEDATA(), [](rt::Object& m, rt::Args) {
            return open_with_messages(m, names::admin_closing_windows::cls::CCLOSEDATA(), {},
                                      {send_msg(names::TBWINREPORT::Msg::DRAWWINDOW())}, Keep::CallClass, false);
        });
    // The opening balance import: kept in CALLCLASS while its window is
    // open, shown with the main window as its owner.
    if (!main.find_method(names::app::msg::IMPORTPDBAL()))
        main.add_method(names::app::msg::IMPORTPDBAL(), [](rt::Object& m, rt::Args) {
            return open_command(m, names::admin_masters_windows::cls::IMPPDBAL(), {}, {Value(&m)}, Keep::CallClass,
                                false);
        });
    // The patients' reminder update: kept in CALLCLASS, sent UPDATE.
    if (!main.find_method(names::admin_masters_windows::cls::UPDATEREMINDER()))
        main.add_method(names::admin_masters_windows::cls::UPDATEREMINDER(), [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class(names::admin_masters_windows::cls::UPDATEREMINDER())) return Value(true);
            m->CALLCLASS = Value(rt::create(names::admin_masters_windows::cls::UPDATEREMINDER()));
            rt::send(m->CALLCLASS, names::CURPCOMPANYCLASS::Msg::UPDATE());
            return Value(true);
        });
    if (!commands.find_method(names::app::msg::CADDDEFAULTCB()))
        commands.add_method(names::app::msg::CADDDEFAULTCB(),
                            [](rt::Object&, rt::Args) { return Value(cadd_default_codeblocks()); });
    if (!main.find_method(names::app::msg::CADDDEFAULTCB()))
        main.add_method(names::app::msg::CADDDEFAULTCB(), [](rt::Object& o, rt::Args) {
            auto* m = dynamic_cast<MAINWINDOW*>(&o);
            if (!m || !rt::is_class(names::app::cls::TEMPCLASS())) return Value(true);
            m->CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
            rt::send(m->CALLCLASS, names::app::msg::CADDDEFAULTCB());
            return Value(true);
        });
}

}  // namespace app
