/*
 * Collects the options of a balance validation and runs the checks in trade, with progress shown
 * on a message control. SHOW either runs at once with the caller's flags or puts up a parameter
 * window whose boxes are named after the BALVALID members; UPDATEPARAM reads them back under those
 * names and starts the run. The remaining checks can be called singly, and those that work on the
 * member tables go through on_tables, which opens the set only when it is not open yet.
 */
#include "trade/windows/validation/balvalid.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/existingtable.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/balances.h"
#include "trade/validation/batchchecks.h"
#include "trade/validation/crnotes.h"
#include "trade/validation/itemchecks.h"
#include "trade/validation/names.cls.h"
#include "trade/validation/stockdates.h"
#include "trade/windows/names.control.h"
#include "trade/windows/validation/balvalid.names.h"
#include "trade/windows/validation/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

using rt::Value;

namespace balvalid_cpp {

DBFSERVER* table(const Value& v) { return tables::table_of(v); }

// The configured name for a batch, with "Batch No." as the default, so captions and messages use
// the same word.
std::string batch_word() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME(), "Batch No.")); }

}  // namespace balvalid_cpp

namespace trade_windows {

using namespace balvalid_cpp;

void BALVALID::show(const std::string& text) { SHOWMSG({Value(text)}); }

Value BALVALID::SHOWMSG(rt::Args a) {
    // With no control the text is dropped and the answer is still true, so a check can report
    // progress without knowing whether anyone shows it.
    if (MSGCONTROL.is_object()) rt::assign(MSGCONTROL, gui::msg::VALUE(), a[0]);
    return Value(true);
}

Value BALVALID::SHOW(rt::Args a) {
    // Tested for a logical and not for truth, so a missing argument means asking; the flags that
    // follow count as false when missing.
    ASKQUESTION = a[1].is_logical() ? a[1].logical_value() : true;
    LCHECKBHNO = rt::is_true(a[2]);
    LVALIDATEBAL = rt::is_true(a[3]);
    LCHECKDUPLICATEBH = rt::is_true(a[4]);
    LCHECKDATES = rt::is_true(a[5]);
    LREPOSTCRNOTE = rt::is_true(a[6]);
    LVALIDATEEXBAL = rt::is_true(a[7]);
    if (a[8].is_object()) MSGCONTROL = a[8];
    // No argument sets SSYN or LLOCATIONWISE, so the silent run uses whatever those two members
    // hold.
    if (!ASKQUESTION) {
        // The silent run: no window, the progress on the caller's control.
        UPDATEPARAM({});
        return Value(all_done);
    }
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    const bool by_batch = tables::sys_flag(names::SYSCONSTCLASS::Msg::STOCKBYBATCH());
    // Setting "3" takes the balance and shortage boxes out of the window. UPDATEPARAM repeats this
    // test and the two settings below, and the conditions must stay alike so that it asks only for
    // boxes that were drawn.
    const bool balances = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1") != "3";
    const Value logical = DBFSERVER::spec(names::core::cls::LOGICALFS());
    std::vector<core::ParamRow> rows;
    // The row number is the count so far plus one, so a box left out makes no gap: without batch
    // stock "Correct Duplicate" takes row 2 instead of 3. The field symbol is the key under which
    // UPDATEPARAM fetches the answer.
    auto box = [&](const std::string& caption, int width, const rt::Symbol& field, bool value) {
        rows.push_back({.row = static_cast<double>(rows.size() + 1),
                        .caption = Value(caption),
                        .caption_width = width,
                        .field = field,
                        .field_width = 1,
                        .value = Value(value),
                        .spec = logical,
                        .kind = core::ParamKind::CheckBox});
    };
    box("Repost Cr. Notes In Stock", 20, names::trade_windows::BALVALID::Msg::LREPOSTCRNOTE(), LREPOSTCRNOTE);
    if (by_batch)
        box(batch_word() + " To Be Checked", 20, names::trade_windows::BALVALID::Msg::LCHECKBHNO(), LCHECKBHNO);
    box("Correct Duplicate " + batch_word(), 20, names::trade_windows::BALVALID::Msg::LCHECKDUPLICATEBH(),
        LCHECKDUPLICATEBH);
    if (balances)
        box("Validate Item Balances       ", 20, names::trade_windows::BALVALID::Msg::LVALIDATEBAL(), LVALIDATEBAL);
    box("Update Date and Stockist In Stock", 25, names::trade_windows::BALVALID::Msg::LCHECKDATES(), LCHECKDATES);
    box(std::string("Validate ") +
            (tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()) ? "Exp.Brkg" : "Breakage") + " Balances",
        20, names::trade_windows::BALVALID::Msg::LVALIDATEEXBAL(), LVALIDATEEXBAL);
    if (balances)
        box("Auto Create Shortage/Surplus.(Stock is diff.)", 25, names::trade_windows::BALVALID::Msg::SSYN(),
            LCHECKDATES);
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN()))
        box("Update Stock Location Wise", 20, names::trade_windows::BALVALID::Msg::LLOCATIONWISE(), LLOCATIONWISE);
    // The window gets a message line of its own only when the caller gave no control; POSTINIT
    // then finds it by the same CMSG name.
    if (!MSGCONTROL.is_object())
        rows.push_back({.row = static_cast<double>(rows.size() + 1),
                        .col = 1,
                        .caption = Value(""),
                        .caption_width = 0,
                        .field = names::trade_windows::control::CMSG(),
                        .field_width = 45,
                        .value = Value(" "),
                        .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
                        .kind = core::ParamKind::Text});
    core::add_param_rows(OPARAMWIN, rows);
    // The rows must be added before this call draws them. The window also receives this object.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Balance Validation"), Value(rt::Array{Value(0), Value(0)}), Value(this)});
    // What comes back here is the window's own answer, while the silent run returns all_done.
    const Value ran = rt::send(OPARAMWIN, gui::msg::SHOW());
    return Value(rt::is_true(ran));
}

Value BALVALID::POSTINIT(rt::Args) {
    // A control from the caller is kept with its font, and without a parameter window there is
    // nothing to look in.
    if (MSGCONTROL.is_object() || !OPARAMWIN.is_object()) return Value(true);
    MSGCONTROL = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(names::trade_windows::control::CMSG())});
    if (MSGCONTROL.is_object()) {
        gui::FontSpec bold;
        bold.face = "MS Sans Serif";
        bold.point_size = 8;
        bold.bold = true;
        rt::assign(MSGCONTROL, gui::msg::FONT(), gui::make_font(bold));
    }
    return Value(true);
}

// Opens all six tables or none: if the fourth fails, close_tables shuts the three already open and
// the user is told which file was at fault.
bool BALVALID::open_tables() {
    namespace C = names::tables_common::cls;
    struct Need {
        Value* field;
        const rt::Symbol& cls;
        core::Order order;
    };
    // BATCH and EXBATCH are each opened twice, so that a second handle can move through the same
    // table without disturbing the record position of the first.
    const Need need[] = {{&PRODTBL, C::PRODUCT(), names::PRODUCT::Tag::PD_CD()},
                         {&BATCHTBL, C::BATCH(), names::BATCH::Tag::BH_PB()},
                         {&EXBATCHTBL, C::EXBATCH(), names::EXBATCH::Tag::BH_PB()},
                         {&STOCKTBL, names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb()},
                         {&BATCHTBL1, C::BATCH(), names::BATCH::Tag::BH_PB()},
                         {&EXBATCHTBL1, C::EXBATCH(), names::EXBATCH::Tag::BH_PB()}};
    for (const Need& n : need) {
        std::string file;
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(n.cls, n.order, file);
        if (!t) {
            core::ui().error_box(GOMAINWINDOW, "The balances were not validated: " + file + " could not be opened.");
            close_tables();
            return false;
        }
        *n.field = Value(t);
    }
    return true;
}

void BALVALID::close_tables() {
    for (Value* f : {&BATCHTBL, &STOCKTBL, &EXBATCHTBL, &PRODTBL, &EXBATCHTBL1, &BATCHTBL1}) {
        // Copes with a partly opened set, since empty fields and tables no longer in use are
        // skipped. Each field is emptied so that on_tables will open the set again next time.
        if (DBFSERVER* t = table(*f); t && t->used()) t->CLOSE();
        *f = Value();
    }
}

Value BALVALID::UPDATEPARAM(rt::Args) {
    if (ASKQUESTION && OPARAMWIN.is_object()) {
        auto flag = [&](const rt::Symbol& name, bool& into) {
            // An answer that is not a logical leaves the member as SHOW set it.
            const Value v = rt::send(OPARAMWIN, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)});
            if (v.is_logical()) into = v.logical_value();
        };
        if (tables::sys_flag(names::SYSCONSTCLASS::Msg::STOCKBYBATCH()))
            flag(names::trade_windows::BALVALID::Msg::LCHECKBHNO(), LCHECKBHNO);
        flag(names::trade_windows::BALVALID::Msg::LCHECKDUPLICATEBH(), LCHECKDUPLICATEBH);
        const bool balances = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1") != "3";
        if (balances) flag(names::trade_windows::BALVALID::Msg::LVALIDATEBAL(), LVALIDATEBAL);
        flag(names::trade_windows::BALVALID::Msg::LVALIDATEEXBAL(), LVALIDATEEXBAL);
        flag(names::trade_windows::BALVALID::Msg::LCHECKDATES(), LCHECKDATES);
        flag(names::trade_windows::BALVALID::Msg::LREPOSTCRNOTE(), LREPOSTCRNOTE);
        if (balances) flag(names::trade_windows::BALVALID::Msg::SSYN(), SSYN);
        if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN()))
            flag(names::trade_windows::BALVALID::Msg::LLOCATIONWISE(), LLOCATIONWISE);
    }
    trade::ItemChecks checks;
    checks.repost_notes = LREPOSTCRNOTE;
    checks.batch_numbers = LCHECKBHNO;
    checks.duplicates = LCHECKDUPLICATEBH;
    checks.balances = LVALIDATEBAL;
    checks.shortages = SSYN;
    checks.dates = LCHECKDATES;
    checks.expired = LVALIDATEEXBAL;
    checks.locations = LLOCATIONWISE;
    // The outcome goes into all_done, which SHOW returns for a silent run. This method itself
    // answers true whether or not the validation finished.
    all_done = trade::validate_items(checks, [this](const std::string& t) { show(t); });
    return Value(true);
}

Value BALVALID::CHECKBHNO(rt::Args) {
    show("Checking " + batch_word());
    // The notes are checked only when the first check succeeds, as && stops at a false.
    return Value(trade::CHECKBHNO() && trade::check_note_batches([this](const std::string& t) { show(t); }));
}

Value BALVALID::CHECKBHNOOFCURREC(rt::Args a) {
    DBFSERVER* products = table(a[0]);
    DBFSERVER* batches = table(a[1]);
    DBFSERVER* others = table(a[2]);
    if (!products || !batches || !others) return Value(false);
    // Held until the method returns. It is declared before the log, so the log is gone before the
    // lock is released.
    core::MaintenanceLock lock("Item Balance Validation");
    if (!lock.held_or_said()) return Value(false);
    core::UndoLog log;
    // Without a working log the change could not be taken back, so nothing is touched.
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the batch was not checked"));
        return Value(false);
    }
    const std::string document = rt::string_or_empty(a[7]);
    try {
        const bool added =
            trade::check_line_batch(log, *products, *batches, *others, a[3], a[4], a[5], a[6], document, a[8]);
        // The batches are committed before the log, so an error while writing them still reaches
        // the roll back below. The message about an added batch waits until both are through.
        batches->commit();
        log.commit();
        if (added)
            show("Added in " + batch_word() + " table: " + rt::alltrim(rt::string_or_empty(a[4])) + " of " +
                 rt::alltrim(rt::string_or_empty(a[3])) + " found in " + document);
    } catch (const rt::Error& e) {
        // Puts the batches back before the box appears, since its text says they are as they were.
        log.roll_back();
        core::ui().error_box(GOMAINWINDOW,
                             "The batch was not checked: " + e.text() + ". The batches are as they were.");
        return Value(false);
    }
    return Value(true);
}

// Lets a check run alone or inside a longer run. The probe stands for the whole set: if it is
// already open, the step uses the tables as they are and they stay open; otherwise they are opened
// and closed here. When opening fails the step still runs, which is why the steps that dereference
// tables test them first.
Value BALVALID::on_tables(const Value& probe, const std::function<Value()>& step) {
    const bool opened = !table(probe) && open_tables();
    const Value done = step();
    if (opened) close_tables();
    return done;
}

Value BALVALID::CHECKDUPLICATEBH(rt::Args) {
    return on_tables(BATCHTBL, [this] {
        DBFSERVER* batches = table(BATCHTBL);
        DBFSERVER* expired = table(EXBATCHTBL);
        if (!batches || !expired) return Value(false);
        show("Please Wait ... Checking Duplicate " + batch_word());
        // The orders are set again because tables opened earlier may stand in another order by
        // now.
        batches->lib_setorder(names::BATCH::Tag::BH_PB());
        expired->lib_setorder(names::EXBATCH::Tag::BH_PB());
        std::vector<int> merged;
        // The counts come back in the order the tables are passed: merged[0] for the batches,
        // merged[1] for the expired ones.
        if (!trade::merge_duplicate_batches({batches, expired}, merged)) return Value(false);
        // The field marks that no duplicate was merged yet in the table at hand.
        LCHECKDUPLICATEBH = merged[0] == 0;
        // Merging changes what the balances rest on, so the user is told to run again if that
        // balance check is off. With counts 2 and 0 the first box can appear and the second
        // cannot, and the field ends as true from the second table.
        if (!LCHECKDUPLICATEBH && !LVALIDATEBAL)
            core::ui().info_box(GOMAINWINDOW, "Balance Validation",
                                "Please Run validation again with 'Item Balance validation' option Checked.");
        LCHECKDUPLICATEBH = merged[1] == 0;
        if (!LCHECKDUPLICATEBH && !LVALIDATEEXBAL)
            core::ui().info_box(GOMAINWINDOW, "Balance Validation",
                                "Please Run validation again with 'Exp.Breakage Balance validation' option Checked.");
        return Value(true);
    });
}

Value BALVALID::REPOSTCRNOTE(rt::Args) {
    return Value(trade::repost_credit_notes([this](const std::string& t) { show(t); }));
}

Value BALVALID::CHECKDATES(rt::Args) {
    return on_tables(STOCKTBL, [this] {
        // Only the done part of the result is passed on as the answer.
        return Value(trade::check_stock_dates(table(STOCKTBL), [this](const std::string& t) { show(t); }).done);
    });
}

Value BALVALID::VALIDATEBALANCES(rt::Args) {
    // PRODTBL can serve as the probe because open_tables fills every field or leaves all of them
    // empty.
    return on_tables(PRODTBL, [this] {
        DBFSERVER* products = table(PRODTBL);
        DBFSERVER* batches = table(BATCHTBL);
        DBFSERVER* stock = table(STOCKTBL);
        if (!products || !batches || !stock) return Value(false);
        return Value(
            trade::validate_balances_on(*products, *batches, *stock, SSYN, [this](const std::string& t) { show(t); }));
    });
}

Value BALVALID::VALIDATEEXBALANCES(rt::Args) {
    // The same pattern as VALIDATEBALANCES, but over the expired batches and without the shortage
    // option.
    return on_tables(PRODTBL, [this] {
        DBFSERVER* products = table(PRODTBL);
        DBFSERVER* expired = table(EXBATCHTBL);
        DBFSERVER* stock = table(STOCKTBL);
        if (!products || !expired || !stock) return Value(false);
        return Value(
            trade::validate_expired_balances(*products, *expired, *stock, [this](const std::string& t) { show(t); }));
    });
}

void add_validation_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    for (const rt::Symbol& name :
         {names::trade_windows_validation::cls::BALVALID(), names::trade_validation::cls::POBALVALID()}) {
        // A window class that already has the method keeps it, which also makes a second call of
        // this function harmless.
        if (main.find_method(name)) continue;
        // The name is captured by value, as the method outlives the list the loop runs over.
        main.add_method(name, [name](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> command = rt::try_create(name, {});
            if (!command) return Value(true);
            // Only the owner is passed, so BALVALID falls back to asking with its argument flags
            // off.
            rt::send(*command, gui::msg::SHOW(), {Value(&m)});
            return Value(true);
        });
    }
}

const rt::Class& BALVALID::static_class() {
    using B = BALVALID;
    // Creatable, because the command above makes the object by its class name. Built on the first
    // call and reused afterwards.
    static const rt::Class& c = rt::ClassDef<B>("BALVALID")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace trade_windows
