#include "accounts/masters/codechange.h"

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "util/ui.h"

using rt::Value;

namespace accounts::masters {

namespace codechange_cpp {

// The tables of one run, opened shared in the company folder; a table the
// company lacks stays null and its step changes nothing.
class Tables {
public:
    DBFSERVER* open(const rt::Symbol& cls) {
        rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
        if (!t || !t->used()) return nullptr;
        held_.push_back(t);
        return t.get();
    }
    // The same for a table only some companies have (the second edition's
    // patients): null, and no file made, when the company lacks it.
    DBFSERVER* open_present(const rt::Symbol& cls) {
        if (!rt::is_class(cls)) return nullptr;
        rt::Ref<DBFSERVER> t = core::make_table(cls, {.shared = true, .open = core::Opening::Closed});
        if (!t || !core::file_exists(t->pcomp_file(t->DBFPATH() + rt::string_or_name(t->CNAME)))) return nullptr;
        t->OPEN({Value(0)});
        if (!t->used()) return nullptr;
        held_.push_back(t);
        return t.get();
    }
    ~Tables() {
        for (auto& t : held_) tables::close_table(t);
    }

private:
    std::vector<rt::Ref<DBFSERVER>> held_;
};

Value owner_of(util::Progress* p) { return p ? p->window() : Value(); }

std::string code7(const std::string& code) { return rt::padr(rt::alltrim(code), 7).substr(0, 7); }

}  // namespace codechange_cpp

using namespace codechange_cpp;

bool account_exists(const std::string& code) {
    Tables t;
    DBFSERVER* a = t.open(names::tables_accounts::cls::ACCOUNT());
    if (!a || rt::alltrim(code).empty()) return false;
    a->lib_setorder(names::ACCOUNT::Tag::AC_SR());
    return a->seek(Value(code7(code)), false);
}

bool change_account_code(const std::string& old_in, const std::string& new_in, bool merge, util::Progress* progress) {
    const std::string old_code = code7(old_in), new_code = code7(new_in);
    const std::string old_trim = rt::alltrim(old_code), new_trim = rt::alltrim(new_code);
    const Value owner = owner_of(progress);
    if (old_trim.empty() || new_trim.empty() || old_code == new_code) {
        util::ui().error_box(owner, "Invalid New Account Code");
        return false;
    }
    // Held from before the codes are looked up to the end of the rewrite: a
    // second station's change or merge planned from what it read before
    // this one's rewrite would apply it again after it (a merge's balances
    // added twice).
    core::MaintenanceLock lock(merge ? "Account Code Merge" : "Account Code Change");
    if (!lock.held_or_said()) return false;
    // The code's balances and links read and rewritten with no writer of
    // them half way at another station (accounts/ledgerpost.h): a voucher
    // or link written meanwhile under the old code would be left behind,
    // or its balance lost from a merge's sum.
    const std::unique_ptr<BalanceTurn> turn = recount_turn();
    if (!turn) {
        util::ui().error_box(owner, recount_refused(merge ? "Account Code Merge" : "Account Code Change"));
        return false;
    }
    Tables t;
    DBFSERVER* accounts = t.open(names::tables_accounts::cls::ACCOUNT());
    if (!accounts) {
        util::ui().error_box(owner, "Cannot open the chart of accounts");
        return false;
    }
    accounts->lib_setorder(names::ACCOUNT::Tag::AC_SR());
    if (!accounts->seek(Value(old_code), false)) {
        util::ui().error_box(owner, "Account Code " + old_trim + " Doesn't Exists");
        return false;
    }
    const long old_row = accounts->recno();
    const bool taken = accounts->seek(Value(new_code), false);
    const long new_row = taken ? accounts->recno() : 0;
    if (taken && !merge) {
        util::ui().error_box(owner, "Account Code Already Exists");
        return false;
    }
    merge = taken;

    Rewrite run;
    const Value from(old_code), to(new_code);
    struct Step {
        const rt::Symbol& cls;
        const rt::Symbol& field;
        core::Order order;
        const char* text;
    };
    namespace tbl = names::tables_accounts::cls;
    const Step kSteps[] = {
        {tbl::VNTYPE(), names::VNTYPE::Fld::VTACISNO(), {}, "Changing Account Code in Voucher Type"},
        {tbl::GRLEDGER(), names::GRLEDGER::Fld::GLACISNO(), names::GRLEDGER::Tag::GL_AC(),
         "Changing Account Code in GrLedger"},
        {tbl::VHEADER(), names::VHEADER::Fld::VHACISNO(), {}, "Changing Account Code in Voucher"},
        {tbl::IHEADER(), names::IHEADER::Fld::IHACISNO(), {}, "Changing Account Code in Interest Calc."},
        {tbl::INTCRDR(), names::INTCRDR::Fld::ACISNO(), names::INTCRDR::Tag::INVNO(),
         "Changing Account Code in Interest Debit Note"},
        {tbl::BKDETAIL(), names::BKDETAIL::Fld::BDACISNO(), {}, "Changing Account Code in Book Dtl"},
        {tbl::BKTYPE(), names::BKTYPE::Fld::BKACISNO(), {}, "Changing Account Code in Book Type"},
        {tbl::PDCHDR(), names::PDCHDR::Fld::PDCACISNO(), {}, "Changing Account Code in PDCHDR"},
    };
    long n = 0;
    for (const Step& s : kSteps) {
        run.step(++n, 10, s.text);
        if (DBFSERVER* table = t.open(s.cls)) plan_code_change(run, *table, s.field, from, to, s.order.value());
    }

    // The account adjustments: links made to the account itself carry its
    // code in the linked voucher number (six characters).
    run.step(9, 10, "Changing Account Code in Link");
    std::vector<std::tuple<std::string, std::string, std::string>> linking;
    if (DBFSERVER* links = t.open(names::tables_accounts::cls::LINK())) {
        links->lib_setorder(Value(0));
        for (links->go_top(); !links->eof(); links->skip(1)) {
            if (!rt::alltrim(tables::field_text(*links, names::LINK::Fld::LINKEDGLSR())).empty() ||
                rt::alltrim(tables::field_text(*links, names::LINK::Fld::LINKEDGLVN())) != old_trim)
                continue;
            if (new_trim.size() > 6) {
                util::ui().error_box(owner, "New Account Code " + new_trim +
                                                " is longer than 6 characters and the account has bill adjustments");
                return false;
            }
            run.change(*links, names::LINK::Fld::LINKEDGLVN(), Value(rt::padr(new_trim, 6)));
            linking.emplace_back(tables::field_text(*links, names::LINK::Fld::LINKGLSR()),
                                 tables::field_text(*links, names::LINK::Fld::LINKGLVN()),
                                 tables::field_text(*links, names::LINK::Fld::LINKGLIS()));
        }
    }

    // The link summary of each line that made such an adjustment, in the
    // same rewrite: its text as the links will give it once they name the
    // new code (each link's linked series, voucher and item, its amount),
    // so that a stop after the rewrite never leaves a summary naming the
    // old code.
    if (!linking.empty())
        if (DBFSERVER* links = t.open(names::tables_accounts::cls::LINK()))
            if (DBFSERVER* summary = t.open(names::tables_accounts::cls::GLLINK())) {
                summary->lib_setorder(names::GLLINK::Tag::GL_LKNO());
                auto renamed = [&](const std::string& lsr, const std::string& lvn) {
                    return rt::alltrim(lsr).empty() && rt::alltrim(lvn) == old_trim ? rt::padr(new_trim, 6) : lvn;
                };
                std::set<std::string> done;
                for (const auto& [sr, no, is] : linking) {
                    const std::string key = sr + no + is;
                    if (!done.insert(key).second || !summary->seek(Value(key), false)) continue;
                    run.change(*summary, names::GLLINK::Fld::GLLINKDATA(),
                               Value(link_summary_text(*links, key, renamed)));
                }
            }

    // The address details follow the account, unless the surviving account
    // of a merge has its own.
    if (DBFSERVER* addresses = t.open(names::tables_accounts::cls::ACADDRES())) {
        addresses->lib_setorder(names::ACADDRES::Tag::ACADD_SR());
        if (!(merge && addresses->seek(to, false)))
            plan_code_change(run, *addresses, names::ACADDRES::Fld::ACISNO(), from, to,
                             names::ACADDRES::Tag::ACADD_SR());
    }

    run.step(10, 10, "Changing Account Code in Account");
    // The second edition's patients name their ledger account: a patient
    // left on the old code would have every later posting refused.
    if (DBFSERVER* patients = t.open_present(names::tables_qx_masters::cls::C_PATMST()))
        plan_code_change(run, *patients, names::C_PATMST::Fld::ACISNO(), from, to);
    accounts->lib_setorder(Value(0));
    accounts->go_to(old_row);
    if (!merge) {
        run.change(*accounts, names::ACCOUNT::Fld::ACISNO(), to);
    } else {
        const double cur = tables::num(accounts->get(names::ACCOUNT::Fld::ACCURBAL())),
                     open = tables::num(accounts->get(names::ACCOUNT::Fld::ACOPBAL()));
        run.remove(*accounts);
        accounts->go_to(new_row);
        run.change(*accounts, names::ACCOUNT::Fld::ACCURBAL(),
                   Value(tables::num(accounts->get(names::ACCOUNT::Fld::ACCURBAL())) + cur));
        run.change(*accounts, names::ACCOUNT::Fld::ACOPBAL(),
                   Value(tables::num(accounts->get(names::ACCOUNT::Fld::ACOPBAL())) + open));
    }

    if (!run.apply(progress)) return false;
    run.commit();
    // A line that made such an adjustment and had no summary row is given
    // one from its links (the others were set in the rewrite).
    for (const auto& [sr, no, is] : linking) GLLINKUPD(Value(false), Value(sr), Value(no), Value(is));
    return true;
}

bool schedule_exists(long number) {
    Tables t;
    DBFSERVER* s = t.open(names::tables_accounts::cls::SCHEDULE());
    if (!s) return false;
    s->lib_setorder(names::SCHEDULE::Tag::SC_SR());
    return s->seek(Value(static_cast<double>(number)), false);
}

bool change_schedule_number(long old_no, long new_no, util::Progress* progress) {
    const Value owner = owner_of(progress);
    if (old_no == new_no || new_no <= 0 || old_no <= 0) {
        util::ui().error_box(owner, "Invalid New Schedule No.");
        return false;
    }
    core::MaintenanceLock lock("Schedule No. Change");
    if (!lock.held_or_said()) return false;
    Tables t;
    DBFSERVER* schedules = t.open(names::tables_accounts::cls::SCHEDULE());
    DBFSERVER* accounts = t.open(names::tables_accounts::cls::ACCOUNT());
    if (!schedules || !accounts) {
        util::ui().error_box(owner, "Cannot open the schedules");
        return false;
    }
    const Value from(static_cast<double>(old_no)), to(static_cast<double>(new_no));
    schedules->lib_setorder(names::SCHEDULE::Tag::SC_SR());
    if (schedules->seek(to, false)) {
        util::ui().error_box(owner, "Schedule No. Already Exists");
        return false;
    }
    Rewrite run;
    run.step(1, 2, "Changing Schedule No. in Schedule");
    plan_code_change(run, *schedules, names::SCHEDULE::Fld::SCISNO(), from, to, names::SCHEDULE::Tag::SC_SR());
    // The schedules below it keep it as their master.
    if (old_no > 0)
        plan_code_change(run, *schedules, names::SCHEDULE::Fld::SCMISNO(), from, to, names::SCHEDULE::Tag::SC_SC());
    run.step(2, 2, "Changing Schedule No. in Account");
    plan_code_change(run, *accounts, names::ACCOUNT::Fld::ACSCISNO(), from, to, names::ACCOUNT::Tag::AC_SC(),
                     Value(rt::padl(std::to_string(old_no), 3, '0')));
    if (!run.apply(progress)) return false;
    run.commit();
    return true;
}

}  // namespace accounts::masters
