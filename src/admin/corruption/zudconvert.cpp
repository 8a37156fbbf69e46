/*
 * Converts the data row by row, in one pass over the invoices and then one over the batches, under
 * a maintenance lock and an undo log. CONVZUDFROMDOSTOWIN drives it: it opens four tables, asks
 * discount_base for the amount of each invoice it converts, and locks, logs and commits each
 * changed row. The stock and tax tables serve only that amount. A refusal or a handled error rolls
 * the log back; otherwise the marker is erased and the log committed.
 */
#include "admin/corruption/zudconvert.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/names.msg.h"
#include "core/changessaid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/undolog.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace zudconvert_cpp {

constexpr const char* kMarker = "ZUDOS2WN.DBF";

// Ends the run from inside its inner try, whose handler rolls the log back and shows the text
// unaltered in a box, so the text must read as a whole message. Thrown outside that try, it would
// leave CONVZUDFROMDOSTOWIN uncaught.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }

// Earlier rows may already be written when this throws; "nothing was changed" rests on the roll
// back the handler does before it shows the text.
void lock(DBFSERVER& t, const char* what) {
    if (!t.RECLOCK(Value())) throw Refused(std::string(what) + " could not be locked: nothing was changed.");
}

// The amount the cash discount of the current invoice applies to.
double discount_base(DBFSERVER& invoices, DBFSERVER& stock, DBFSERVER& taxes, DBFSERVER& batches, SITAXSYSTEM& system) {
    system.INITWITHZERO();
    // The arguments go by position. The invoice is named by number and series both, since two
    // series can use the same number, as with A 1 and B 1.
    std::vector<Value> args{Value(&system),
                            Value(&taxes),
                            Value(&batches),
                            Value("S"),
                            invoices.get(names::INVHDRSERVER::Fld::SINO()),
                            Value(1),
                            Value(),
                            Value(),
                            invoices.get(names::INVHDRSERVER::Fld::SISERIES())};
    rt::send(stock, names::STOCK::Msg::STOCKTOSTAXSYS(), rt::Args(args));
    system.finish(0);
    double disctval = 0, distdisc = 0, tax = 0, surcharge = 0, additional = 0;
    for (size_t n = 1; n <= system.TAXITEMCOUNT; ++n) {
        const SITAXSYSITEM* it = system.sale_item(n);
        if (!it) continue;
        disctval += it->DISCTVAL, distdisc += it->DISTDISC, tax += it->TAXVAL, surcharge += it->SCVAL;
        additional += it->ADSCVAL;
    }
    const double octroi = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::PACKINGOCTROI())
                              ? 0
                              : num(invoices, names::INVHDRSERVER::Fld::SIOCTROI());
    // Items of 550 after discounts, with 27.50 tax, 10 freight and 5 octroi, give 550 + 27.50 - 10
    // - 5 = 562.50; with PACKINGOCTROI set the octroi is not taken off, giving 567.50.
    const double net = trade::round2(distdisc + tax + surcharge + additional -
                                     num(invoices, names::INVHDRSERVER::Fld::SIFREIGHT()) - octroi);
    const std::string on = rt::upper(
        rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::APPLYCASHDISCON()))));
    // The setting is trimmed and in capitals here, so " g" counts as G. Any other value, an empty
    // one included, falls through to the net amount.
    if (on == "G") return trade::round2(distdisc);
    if (on == "T") return trade::round2(disctval);
    return net;
}

}  // namespace zudconvert_cpp

namespace corruption {

using namespace zudconvert_cpp;

bool CONVZUDFROMDOSTOWIN() try {
    const std::string marker = DEFAULTDIR(Value(kMarker), Value(), Value("DBF"));
    if (!os::exists(marker)) return false;
    core::MaintenanceLock hold("Invoice Discount Conversion");
    if (!hold.held_or_said()) return false;
    // Declared after the lock and so destroyed before it: the lock is still held while the log
    // goes away.
    core::UndoLog log;
    if (!log.ok()) {
        util::ui().error_box(GOMAINWINDOW, log.refused("the conversion did not run"));
        return false;
    }
    std::string file;
    // Each open waits on the one before, so file is left naming the table that failed, and a null
    // batches alone tells that one of the four is missing.
    rt::Ref<DBFSERVER> invoices =
        tables::open_as_it_stands(names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_NO(), file);
    rt::Ref<DBFSERVER> stock =
        invoices ? tables::open_as_it_stands(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), file)
                 : nullptr;
    rt::Ref<DBFSERVER> taxes =
        stock ? tables::open_as_it_stands(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO(), file)
              : nullptr;
    rt::Ref<DBFSERVER> batches =
        taxes ? tables::open_as_it_stands(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), file)
              : nullptr;
    auto close_all = [&] {
        for (auto* t : {&invoices, &batches, &taxes, &stock}) tables::close_table(*t);
    };
    if (!batches) {
        close_all();
        util::ui().error_box(GOMAINWINDOW, "The conversion did not run: " + file + " could not be opened.");
        return false;
    }
    long converted = 0, raised = 0;
    // Taken before the first write and compared after the tables are closed, to catch write errors
    // that were handled without an exception reaching this function.
    const unsigned long errors = rt::errors_handled();
    try {
        rt::Ref<SITAXSYSTEM> system =
            rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
        if (!system) throw Refused("The sales tax system is missing: nothing was changed.");
        invoices->lib_setorder(Value(0));
        for (invoices->go_top(); !invoices->eof(); invoices->skip(1)) {
            const double discount = num(*invoices, names::INVHDRSERVER::Fld::SIDISCOUNT());
            // An invoice that already has a cash discount rate keeps both figures: discount 4 with
            // rate 3 stays as it is. A converted invoice has discount 0, so a later run passes it
            // by.
            if (discount == 0 || num(*invoices, names::INVHDRSERVER::Fld::SICDISCRT()) != 0) continue;
            const double base = discount_base(*invoices, *stock, *taxes, *batches, *system);
            lock(*invoices, "An invoice");
            log.put_all(*invoices, {{names::INVHDRSERVER::Fld::SICDISCRT(), Value(discount)},
                                    {names::INVHDRSERVER::Fld::SICDISCON(), Value(base)},
                                    {names::INVHDRSERVER::Fld::SIDISCOUNT(), Value(0.0)}});
            invoices->COMMITANDUNLOCK();
            ++converted;
            rt::fault_step("discount conversion");
        }
        batches->lib_setorder(Value(0));
        for (batches->go_top(); !batches->eof(); batches->skip(1)) {
            const double duty = num(*batches, names::BATCH::Fld::BHEXDUTY());
            if (duty == 0) continue;
            lock(*batches, "A batch");
            // Duty 12 turns prices 100 and 90 into 112 and 102. BHEXDUTY itself stays, so the row
            // does not show that it was raised: a second pass would make 124 and 114, and the
            // marker file is what prevents one.
            log.put_all(*batches,
                        {{names::BATCH::Fld::BHSPRICE(), Value(num(*batches, names::BATCH::Fld::BHSPRICE()) + duty)},
                         {names::BATCH::Fld::BHIPRICE(), Value(num(*batches, names::BATCH::Fld::BHIPRICE()) + duty)}});
            batches->COMMITANDUNLOCK();
            ++raised;
            rt::fault_step("discount conversion");
        }
    } catch (const Refused& r) {
        log.roll_back();
        close_all();
        util::ui().error_box(GOMAINWINDOW, r.what());
        return false;
    }
    close_all();
    // A write that failed on the way gives the conversion back; the marker
    // stays for the next run.
    if (rt::errors_handled() != errors) {
        log.roll_back();
        util::ui().error_box(GOMAINWINDOW,
                             "A row could not be written (the disk may be full): the DOS data was not converted.");
        return false;
    }
    // The marker goes before the changes are made final: a stop between
    // the two leaves the data as it was and no second raise of the prices.
    (void)os::erase_file(marker);
    log.commit();
    // Also reached when neither loop changed a row; the answer is TRUE then too.
    util::ui().info_box(
        GOMAINWINDOW, "Invoice Discount Conversion",
        "The data taken over from the DOS version was converted.\r\n" +
            core::changes_said({{converted, "invoice(s) given their discount as a cash discount."},
                                {raised, "batch(es) given their excise duty in the sale and institutional prices."}}));
    return true;
} catch (const core::LogRefused&) {
    // The body's locals, the log and the lock among them, are already destroyed when this handler
    // runs, so it can only report.
    util::ui().error_box(GOMAINWINDOW, core::refusal_text("the DOS data was not converted"));
    return false;
}

void add_conversion_commands(const rt::Class& main_window, const rt::Class& command_class) {
    add_command(main_window, command_class, names::admin_corruption::msg::CONVZUDFROMDOSTOWIN(),
                [](rt::Object&, rt::Args) { return Value(CONVZUDFROMDOSTOWIN()); });
}

}  // namespace corruption
