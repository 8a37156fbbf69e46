#include "accounts/bank/pdcrepost.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "accounts/bank/balvalid.h"
#include "accounts/bank/pdcconvert.h"
#include "accounts/bank/pdccheque.h"
#include "accounts/bank/undolog.h"
#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/maintrun.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace pdcrepost_cpp {

rt::Ref<DBFSERVER> open_repost_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

struct RepostTables {
    std::vector<rt::Ref<DBFSERVER>> all;
    DBFSERVER* open(const rt::Symbol& cls, const core::Order& order) {
        all.push_back(open_repost_table(cls, order));
        return all.back() && all.back()->used() ? all.back().get() : nullptr;
    }
    ~RepostTables() {
        for (auto& t : all)
            if (t && t->used()) t->CLOSE();
    }
};

double rp_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string rp_txt(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
int32_t rp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string six(const std::string& no) { return rt::padl(rt::alltrim(no), 6, '0'); }
std::string six(double no) { return rt::padl(tables::number_text(Value(no)), 6, '0'); }

struct Refused {
    std::string what;
};

// A cheque naming its voucher and not presented: its deposit, or the
// removal of its deposit's voucher, was cut short.
bool cut_short(DBFSERVER& headers) {
    return !rt::is_true(headers.get(names::PDCHDR::Fld::PDCPRESENT())) &&
           !rt::alltrim(rp_txt(headers, names::PDCHDR::Fld::PDCGLVHNO())).empty();
}

// How many seconds a row is waited for inside the balances' turn.
constexpr int kRowWaitSeconds = 5;

// Inside the balances' turn held alone a row is waited for a few seconds
// at most, and never asked about: a cheque's writer locks its cheque's row
// before it waits at that turn's door for this run (core/locktable.h), so a
// longer wait, or a question, would leave the two stations waiting on each
// other. A write that failed on the way (a full disk) leaves no lock to
// wait for.
void lock_or_refuse(DBFSERVER& t, const char* what) {
    if (t.eof()) return;
    const unsigned long errors = rt::errors_handled();
    for (int second = 0;; ++second) {
        if (t.rlock_current()) return;
        if (rt::errors_handled() != errors || second == kRowWaitSeconds) break;
        core::ui().sleep_ms(1000);
    }
    throw Refused{std::string(what) + " could not be locked: nothing was changed."};
}

}  // namespace pdcrepost_cpp

using namespace pdcrepost_cpp;

bool accounts::bank::repost_cheques(const ChequeReposting& req) {
    const Value IDATE = req.from, LDATE = req.to, OPARAMWIN = req.owner;
    auto say = [&](const std::string& text) {
        core::ui().status_text(text);
        if (req.progress) req.progress(text);
    };
    // The whole run, not only its balance validation, keeps documents from
    // being entered: a cheque saved between the passes would be judged by
    // links read before it.
    core::MaintenanceRun maintenance("Repost PDC");
    if (!maintenance.ready("The cheques were not reposted")) return false;
    say("Please Wait ...");
    // A deposit, or a removal of a deposit's voucher, whose writer died
    // leaves its cheque naming the voucher and not presented, its links on
    // the cheque, on the voucher or some on each: such a cheque is settled
    // first, and one that cannot be settled now is left as it stands by
    // both passes, neither given new links nor robbed of its own.
    accounts::pdc::finish_cut_short_conversions();
    // The links are read and written, and the ledger summed, with no
    // writer of balances or links half way at another station (the sales
    // posting and the cheque writes too, which hold no document):
    // accounts/ledgerpost.h, BalanceTurn. Held to the log's end.
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) {
        say("");
        core::ui().error_box(OPARAMWIN.is_object() ? OPARAMWIN : GOMAINWINDOW, accounts::recount_refused("Repost PDC"));
        return false;
    }
    RepostTables open;
    DBFSERVER* headers = open.open(names::tables_accounts::cls::PDCHDR(), names::PDCHDR::Tag::PDC_DT());
    DBFSERVER* lines = open.open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO());
    DBFSERVER* links = open.open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    DBFSERVER* ledger = open.open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    DBFSERVER* vouchers = open.open(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    std::string refused;
    if (!headers || !lines || !links || !ledger || !vouchers) refused = "The cheque tables could not be opened.";
    accounts::bank::UndoLog& log = maintenance.log();
    if (refused.empty()) {
        try {
            const int32_t from = rp_day(IDATE), to = rp_day(LDATE);
            // First pass: the cheques of the range by date.
            for (headers->seek(Value(rt::dtos(from)), true);
                 !headers->eof() && rp_day(headers->get(names::PDCHDR::Fld::PDCDATE())) <= to;
                 core::next_row(*headers)) {
                if (!vouchers->seek(Value(rp_txt(*headers, names::PDCHDR::Fld::PDCGLVTSR()) +
                                          rp_txt(*headers, names::PDCHDR::Fld::PDCGLVHNO())),
                                    false)) {
                    const bool any = rt::is_true(headers->get(names::PDCHDR::Fld::PDCPRESENT())) ||
                                     !rt::alltrim(rp_txt(*headers, names::PDCHDR::Fld::PDCGLVTSR()) +
                                                  rp_txt(*headers, names::PDCHDR::Fld::PDCGLVHNO()) +
                                                  rp_txt(*headers, names::PDCHDR::Fld::PDCGLISNO()))
                                          .empty();
                    if (any) {
                        lock_or_refuse(*headers, "A cheque");
                        log.put(*headers, names::PDCHDR::Fld::PDCPRESENT(), Value(false));
                        log.put(*headers, names::PDCHDR::Fld::PDCGLVHNO(), Value(""));
                        log.put(*headers, names::PDCHDR::Fld::PDCGLVTSR(), Value(""));
                        log.put(*headers, names::PDCHDR::Fld::PDCGLISNO(), Value(""));
                        headers->COMMITANDUNLOCK();
                    }
                }
                if (rt::is_true(headers->get(names::PDCHDR::Fld::PDCPRESENT())) || cut_short(*headers)) continue;
                const std::string series = rp_txt(*headers, names::PDCHDR::Fld::PDCSR());
                const int factor = accounts::bank::side_factor(series);
                const std::string key = series + six(rp_num(*headers, names::PDCHDR::Fld::PDCSEQNO()));
                say("Posting PDC No. " + key.substr(3));
                for (lines->seek(Value(key), true);
                     !lines->eof() && rp_txt(*lines, names::PDCDTL::Fld::PD2SR()) +
                                              six(rp_num(*lines, names::PDCDTL::Fld::PD2SEQNO())) ==
                                          key;
                     core::next_row(*lines)) {
                    const std::string item = rp_txt(*lines, names::PDCDTL::Fld::PD2ISNO());
                    if (links->seek(Value(key + item), false)) continue;
                    std::string ref;
                    if (ledger->seek(Value(rp_txt(*lines, names::PDCDTL::Fld::PD2BILLSR()) +
                                           rp_txt(*lines, names::PDCDTL::Fld::PD2GLVHNO()) +
                                           rp_txt(*lines, names::PDCDTL::Fld::PD2GLISNO())),
                                     false))
                        ref = rt::alltrim(rp_txt(*ledger, names::GRLEDGER::Fld::GLREFVNO()));
                    const double settled = rp_num(*lines, names::PDCDTL::Fld::PD2AMTRECD()) +
                                           rp_num(*lines, names::PDCDTL::Fld::PD2REBATE()) -
                                           rp_num(*lines, names::PDCDTL::Fld::PD2INTR());
                    if (!log.append(*links)) throw pdcrepost_cpp::Refused{"A bill link could not be added: nothing was changed."};
                    links->put(names::LINK::Fld::LINKGLSR(), Value(series));
                    links->put(names::LINK::Fld::LINKGLVN(), Value(key.substr(3)));
                    links->put(names::LINK::Fld::LINKGLIS(), Value(item));
                    links->put(names::LINK::Fld::LINKEDGLSR(), lines->get(names::PDCDTL::Fld::PD2BILLSR()));
                    links->put(names::LINK::Fld::LINKEDGLVN(), lines->get(names::PDCDTL::Fld::PD2GLVHNO()));
                    links->put(names::LINK::Fld::LINKEDGLIS(), lines->get(names::PDCDTL::Fld::PD2GLISNO()));
                    links->put(names::LINK::Fld::LINKAMOUNT(), Value(round2(-factor * settled)));
                    links->put(names::LINK::Fld::LINKREMARK(),
                               Value((rt::alltrim(series) == "Rp" ? "Sales Invoice No :" : "Purchase Invoice") + ref));
                    links->COMMITANDUNLOCK();
                }
            }
            // Second pass: the links the cheques made, of every date.
            std::vector<long> gone_links;
            std::set<std::string> gone_cheques;
            headers->lib_setorder(names::PDCHDR::Tag::PDC_NO());
            links->lib_setorder(Value(0));
            for (core::first_row(*links); !links->eof(); core::next_row(*links)) {
                const std::string sr = rp_txt(*links, names::LINK::Fld::LINKGLSR());
                if (rt::alltrim(sr) != "Rp" && rt::alltrim(sr) != "Ip") continue;
                const std::string key = sr + six(rp_txt(*links, names::LINK::Fld::LINKGLVN()));
                if (headers->seek(Value(key), false)) {
                    if (cut_short(*headers)) continue;
                    const bool converted = !rt::alltrim(rp_txt(*headers, names::PDCHDR::Fld::PDCGLVTSR())).empty() &&
                                           !rt::alltrim(rp_txt(*headers, names::PDCHDR::Fld::PDCGLVHNO())).empty() &&
                                           !rt::alltrim(rp_txt(*headers, names::PDCHDR::Fld::PDCGLISNO())).empty();
                    if (!lines->seek(Value(key + rp_txt(*links, names::LINK::Fld::LINKGLIS())), false) || converted)
                        gone_links.push_back(links->recno());
                } else {
                    gone_cheques.insert(key);
                    gone_links.push_back(links->recno());
                }
            }
            for (long r : gone_links) {
                links->go_to(r);
                lock_or_refuse(*links, "A bill link");
                log.remove(*links);
                links->COMMITANDUNLOCK();
            }
            for (const std::string& key : gone_cheques) {
                for (lines->seek(Value(key), true);
                     !lines->eof() && rp_txt(*lines, names::PDCDTL::Fld::PD2SR()) +
                                              six(rp_num(*lines, names::PDCDTL::Fld::PD2SEQNO())) ==
                                          key;
                     lines->seek(Value(key), true)) {
                    lock_or_refuse(*lines, "A cheque line");
                    log.remove(*lines);
                    lines->COMMITANDUNLOCK();
                }
            }
            // The balances and every line's link totals, from the links.
            core::ui().run_progress(GOMAINWINDOW, "Running Balance Validation...", false, [&](core::Progress& p) {
                accounts::bank::validate_accounts(log, {true, true}, &p);
            });
            log.commit();
        } catch (const pdcrepost_cpp::Refused& r) {
            refused = r.what;
            log.roll_back();
        } catch (const core::UnfitIndex& u) {
            refused = u.text + ": nothing was changed.";
            log.roll_back();
        } catch (const core::LogRefused&) {
            refused = core::refusal_text("the cheques were not reposted");
            log.roll_back();
        } catch (const std::runtime_error& e) {
            refused = e.what();
            log.roll_back();
        }
    }
    say("");
    if (!refused.empty()) {
        core::ui().error_box(OPARAMWIN.is_object() ? OPARAMWIN : GOMAINWINDOW, refused);
        return false;
    }
    core::ui().info_box(OPARAMWIN.is_object() ? OPARAMWIN : GOMAINWINDOW, "Information", "Completed");
    return true;
}
