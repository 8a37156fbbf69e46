#include "accounts/vouchers/numbertools.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "accounts/vouchers/names.file.h"
#include "accounts/vouchers/numberturn.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/ui.h"

using rt::Value;
using tables::field_text;

namespace accounts::vouchers {

namespace numbertools_cpp {

class Tables {
public:
    DBFSERVER* open(const rt::Symbol& cls) {
        rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
        if (!t || !t->used()) return nullptr;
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

using Key = std::tuple<std::string, std::string, std::string>;  // series, number, item

// The rows of a table from a soft seek of `key` while the first fields
// hold the series and number, in the order given.
template <class F>
void each_of_voucher(DBFSERVER& t, const core::Order& order, rt::Symbol sr, rt::Symbol no, const std::string& series,
                     const std::string& number, F&& body) {
    t.lib_setorder(order.value());
    for (t.seek(Value(series + number), true); !t.eof() && field_text(t, sr) == series && field_text(t, no) == number;
         t.skip(1))
        body();
}

// The link summaries of the lines named, written again from the links.
void refresh_link_summaries(const std::set<Key>& lines) {
    for (const auto& [sr, no, is] : lines) GLLINKUPD(Value(false), Value(sr), Value(no), Value(is));
}

// The packed link summaries of the lines named (their keys as they stand),
// planned in the run as their links will give them once it has renumbered
// the vouchers (`renamed`: a voucher's number as the run leaves it), so
// that a stop after the run never leaves a summary naming an old number.
// The lines without a summary row, by their keys after the run: they are
// given one from their links once it is done.
std::set<Key> plan_link_summaries(Rewrite& run, DBFSERVER& links, DBFSERVER* summary, const std::set<Key>& lines,
                                  const LinkedNumber& renamed) {
    std::set<Key> missing;
    if (summary) summary->lib_setorder(names::GLLINK::Tag::GL_LKNO());
    for (const auto& [sr, no, is] : lines) {
        const std::string key = sr + no + is;
        if (summary && summary->seek(Value(key), false))
            run.change(*summary, names::GLLINK::Fld::GLLINKDATA(), Value(link_summary_text(links, key, renamed)));
        else
            missing.insert({sr, renamed(sr, no), is});
    }
    return missing;
}

}  // namespace numbertools_cpp

using namespace numbertools_cpp;

std::string normal_number(const std::string& typed) {
    const std::string t = rt::alltrim(typed);
    return t.size() >= 6 ? t.substr(0, 6) : rt::padl(t, 6, '0');
}

std::string series_key(const std::string& series) { return rt::padr(series, 3).substr(0, 3); }

rt::Value series_filter(const rt::Value& headers, const std::string& series) {
    const std::string key = series_key(series);
    return rt::Value(rt::make_block([headers, key](rt::Args) {
        return rt::Value(rt::string_or_empty(rt::send(headers, dbf::msg::FIELDGET(),
                                                      {rt::Value(names::VHEADER::Fld::VHVTSERIES())})) == key);
    }));
}

bool voucher_exists(const std::string& series, const std::string& number) {
    Tables t;
    DBFSERVER* h = t.open(names::tables_accounts::cls::VHEADER());
    if (!h) return false;
    h->lib_setorder(names::VHEADER::Tag::VH_SR());
    return h->seek(Value(series_key(series) + normal_number(number)), false);
}

bool number_free(const std::string& series, const std::string& number) {
    if (voucher_exists(series, number)) return false;
    Tables t;
    DBFSERVER* l = t.open(names::tables_accounts::cls::GRLEDGER());
    if (!l) return true;
    l->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l->seek(Value(series_key(series) + normal_number(number)), true);
    return l->eof() || field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) != series_key(series) ||
           field_text(*l, names::GRLEDGER::Fld::GLVHNO()) != normal_number(number);
}

bool change_voucher_number(const std::string& series_in, const std::string& old_in, const std::string& new_in,
                           util::Progress* progress) {
    const std::string s = series_key(series_in), o = normal_number(old_in), w = normal_number(new_in);
    const Value owner = owner_of(progress);
    // The voucher's lines and the bill links made from and to them are
    // found by a walk and written: inside the balances' turn held alone
    // (accounts/ledgerpost.h), so that no writer adds a link to the old
    // number meanwhile.
    const std::unique_ptr<BalanceTurn> turn = recount_turn();
    if (!turn) {
        util::ui().error_box(owner, recount_refused("Change Voucher No."));
        return false;
    }
    if (!voucher_exists(s, o)) {
        util::ui().error_box(owner, "Voucher No." + old_in + " Doesn't Exists");
        return false;
    }
    if (o == w || !number_free(s, w)) {
        util::ui().error_box(owner, "Voucher No. Already Exists");
        return false;
    }
    // The new number claimed as every writer claims one, held until the
    // voucher stands under it: a number another writer has claimed (a
    // voucher being written or entered under it) is refused.
    NumberTurn claim;
    if (!claim.claim_given(s, w)) {
        util::ui().error_box(owner, claim.refusal());
        return false;
    }
    Tables t;
    DBFSERVER* headers = t.open(names::tables_accounts::cls::VHEADER());
    DBFSERVER* ledger = t.open(names::tables_accounts::cls::GRLEDGER());
    if (!headers || !ledger) {
        util::ui().error_box(owner, "Cannot open the vouchers");
        return false;
    }
    Rewrite run;
    const Value to(w);
    run.step(1, 2, "Changing Voucher No. in Voucher");
    each_of_voucher(*headers, names::VHEADER::Tag::VH_SR(), names::VHEADER::Fld::VHVTSERIES(),
                    names::VHEADER::Fld::VHNO(), s, o, [&] { run.change(*headers, names::VHEADER::Fld::VHNO(), to); });
    run.step(2, 2, "Changing Voucher No. in GrLedger");
    each_of_voucher(*ledger, names::GRLEDGER::Tag::GL_SR(), names::GRLEDGER::Fld::GLVTSERIES(),
                    names::GRLEDGER::Fld::GLVHNO(), s, o,
                    [&] { run.change(*ledger, names::GRLEDGER::Fld::GLVHNO(), to); });
    if (DBFSERVER* parts = t.open(names::tables_accounts::cls::GLPART()))
        each_of_voucher(*parts, names::GLPART::Tag::GP_SR(), names::GLPART::Fld::GPVTSERIES(),
                        names::GLPART::Fld::GPVHNO(), s, o,
                        [&] { run.change(*parts, names::GLPART::Fld::GPVHNO(), to); });
    // The bill links name the voucher's lines on either side; the packed
    // summaries of the lines that made links against it follow, in the run.
    std::set<Key> summaries;
    DBFSERVER* summary = t.open(names::tables_accounts::cls::GLLINK());
    if (DBFSERVER* links = t.open(names::tables_accounts::cls::LINK())) {
        each_of_voucher(*links, names::LINK::Tag::LINK_SR(), names::LINK::Fld::LINKGLSR(), names::LINK::Fld::LINKGLVN(),
                        s, o, [&] { run.change(*links, names::LINK::Fld::LINKGLVN(), to); });
        std::set<Key> linking;
        each_of_voucher(*links, names::LINK::Tag::LINKD_SR(), names::LINK::Fld::LINKEDGLSR(),
                        names::LINK::Fld::LINKEDGLVN(), s, o, [&] {
                            run.change(*links, names::LINK::Fld::LINKEDGLVN(), to);
                            linking.insert({field_text(*links, names::LINK::Fld::LINKGLSR()),
                                            field_text(*links, names::LINK::Fld::LINKGLVN()),
                                            field_text(*links, names::LINK::Fld::LINKGLIS())});
                        });
        summaries = plan_link_summaries(
            run, *links, summary, linking,
            [&](const std::string& sr, const std::string& no) { return sr == s && no == o ? w : no; });
    }
    if (summary)
        each_of_voucher(*summary, names::GLLINK::Tag::GL_LKNO(), names::GLLINK::Fld::GLVHSR(),
                        names::GLLINK::Fld::GLVHNO(), s, o,
                        [&] { run.change(*summary, names::GLLINK::Fld::GLVHNO(), to); });
    if (!run.apply(progress)) return false;
    run.commit();
    refresh_link_summaries(summaries);
    return true;
}

bool copy_voucher_number(const std::string& series_in, const std::string& old_in, const std::string& new_in,
                         util::Progress* progress) {
    const std::string s = series_key(series_in), o = normal_number(old_in), w = normal_number(new_in);
    const Value owner = owner_of(progress);
    // The voucher's lines and the bill links made from and to them are
    // found by a walk and written: inside the balances' turn held alone
    // (accounts/ledgerpost.h), so that no writer adds a link to the old
    // number meanwhile.
    const std::unique_ptr<BalanceTurn> turn = recount_turn();
    if (!turn) {
        util::ui().error_box(owner, recount_refused("Change Voucher No."));
        return false;
    }
    if (!voucher_exists(s, o)) {
        util::ui().error_box(owner, "Voucher No." + old_in + " Doesn't Exists");
        return false;
    }
    if (o == w || !number_free(s, w)) {
        util::ui().error_box(owner, "Voucher No. Already Exists");
        return false;
    }
    // The new number claimed as every writer claims one, held until the
    // voucher stands under it: a number another writer has claimed (a
    // voucher being written or entered under it) is refused.
    NumberTurn claim;
    if (!claim.claim_given(s, w)) {
        util::ui().error_box(owner, claim.refusal());
        return false;
    }
    rt::Ref<DBFSERVER> header_ref = tables::table_by_name(names::tables_accounts::cls::VHEADER());
    rt::Ref<DBFSERVER> ledger_ref = tables::table_by_name(names::tables_accounts::cls::GRLEDGER());
    auto* headers = dynamic_cast<VHEADER*>(header_ref.get());
    auto* ledger = dynamic_cast<GRLEDGER*>(ledger_ref.get());
    struct Close {
        rt::Ref<DBFSERVER>&a, &b;
        ~Close() {
            tables::close_table(a);
            tables::close_table(b);
        }
    } close{header_ref, ledger_ref};
    if (!headers || !ledger || !headers->used() || !ledger->used()) {
        util::ui().error_box(owner, "Cannot open the vouchers");
        return false;
    }
    if (progress) progress->update(1, 2, "Copying Voucher No. in Voucher", false);
    headers->lib_setorder(names::VHEADER::Tag::VH_SR());
    headers->seek(Value(s + o), false);
    const Value date = headers->get(names::VHEADER::Fld::VHDATE()),
                account = headers->get(names::VHEADER::Fld::VHACISNO()),
                ref = headers->get(names::VHEADER::Fld::VHREFVNO()),
                amount = headers->get(names::VHEADER::Fld::VHAMOUNT()),
                ref_date = headers->get(names::VHEADER::Fld::VHREFDATE());
    PostVoucher v;
    v.series = s;
    v.number = w;
    v.date = date;
    v.narration = headers->VHNARRATION();
    v.serials_given = true;
    // The copied lines start without bill links: no link rows are copied.
    each_of_voucher(*ledger, names::GRLEDGER::Tag::GL_SR(), names::GRLEDGER::Fld::GLVTSERIES(),
                    names::GRLEDGER::Fld::GLVHNO(), s, o, [&] {
                        PostLine p;
                        p.serial = field_text(*ledger, names::GRLEDGER::Fld::GLISNO());
                        p.account = rt::rtrim(field_text(*ledger, names::GRLEDGER::Fld::GLACISNO()));
                        p.amount = tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT()));
                        p.narration = ledger->GLNARRATIONDTL();
                        p.ref = rt::rtrim(field_text(*ledger, names::GRLEDGER::Fld::GLREFVNO()));
                        p.due = ledger->get(names::GRLEDGER::Fld::GLDUEDATE());
                        p.set_due = true;
                        v.lines.push_back(std::move(p));
                    });
    Rewrite run;
    run.appending(*headers, {{names::VHEADER::Fld::VHVTSERIES(), Value(s)}, {names::VHEADER::Fld::VHNO(), Value(w)}});
    run.posting(s, w);
    if (!run.apply(progress)) return false;
    if (progress) progress->update(2, 2, "Copying Voucher No. in GrLedger and Account", false);
    std::string error;
    {
        LedgerSession session;
        if (!session.usable() || !session.post(v, &error)) return false;  // the run undoes the header
    }
    headers->lib_setorder(names::VHEADER::Tag::VH_SR());
    if (!headers->UPDATERECORD({Value(true), Value(s), Value(w), date, ref, ref_date, amount, account, Value()})) {
        util::ui().error_box(owner, "Voucher No. " + w + " could not be written; nothing was copied");
        return false;
    }
    run.commit();
    return true;
}

long number_at_start(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    long n = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = n * 10 + (text[i] - '0');
        any = true;
    }
    return any ? n : 0;
}

std::vector<std::string> missing_voucher_numbers(const std::string& series_in, const std::string& from_text,
                                                 const std::string& upto_text, std::string* range_text) {
    const std::string s = series_key(series_in);
    const long from = number_at_start(from_text), upto = number_at_start(upto_text);
    std::vector<std::string> missing;
    long last = from;
    bool from_seen = false;
    Tables t;
    if (DBFSERVER* h = t.open(names::tables_accounts::cls::VHEADER())) {
        h->lib_setorder(names::VHEADER::Tag::VH_SR());
        for (h->seek(Value(s), true); !h->eof() && field_text(*h, names::VHEADER::Fld::VHVTSERIES()) == s; h->skip(1)) {
            const long n = number_at_start(field_text(*h, names::VHEADER::Fld::VHNO()));
            if (n < from) continue;
            // The From number itself counts as missing when the series
            // goes on beyond it without it.
            const long first = from_seen ? last + 1 : from;
            for (long k = first; k < n && k <= upto; ++k) missing.push_back(rt::padl(std::to_string(k), 6));
            from_seen = true;
            last = std::max(last, n);
        }
    }
    if (range_text)
        *range_text = rt::alltrim(from_text) + " - " + (upto < last ? rt::alltrim(upto_text) : std::to_string(last));
    return missing;
}

bool resequence_series(const std::string& series_in, util::Progress* progress) {
    const Value owner = owner_of(progress);
    if (rt::alltrim(series_in).empty()) {
        util::ui().info_box(owner, "Information", "Completed.");
        return true;
    }
    const std::string s = series_key(series_in);
    // Every line of the series and the links made from and to them, walked
    // and renumbered inside the balances' turn held alone.
    const std::unique_ptr<BalanceTurn> turn = recount_turn();
    if (!turn) {
        util::ui().error_box(owner, recount_refused("ReSequence Voucher No."));
        return false;
    }
    Tables t;
    DBFSERVER* ledger = t.open(names::tables_accounts::cls::GRLEDGER());
    DBFSERVER* headers = t.open(names::tables_accounts::cls::VHEADER());
    if (!ledger || !headers) {
        util::ui().error_box(owner, "Cannot open the vouchers");
        return false;
    }

    // The work table: one row per ledger line of the series, numbered by
    // date and old number.
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    const std::string work_path = folder + "VT.dbf";
    // The index file of an earlier run would describe rows that are gone.
    for (const char* old : {"VT.CDX", "VT.cdx"}) ::unlink((folder + old).c_str());
    dbf::Table::create(
        work_path, {{"GLVTSERIES", 'C', 3, 0}, {"GLDATE", 'D', 8, 0}, {"GLVHNO", 'C', 6, 0}, {"GLNEWVHNO", 'C', 6, 0}});
    std::map<std::string, std::string> renumber;  // old number -> new
    {
        dbf::OpenOptions opts;
        opts.shared = false;
        opts.production_index = false;
        std::shared_ptr<dbf::WorkArea> vt = dbf::WorkArea::open(work_path, opts);
        const size_t f_sr = vt->field_pos(names::accounts_vouchers::file::VT::GLVTSERIES()),
                     f_dt = vt->field_pos(names::accounts_vouchers::file::VT::GLDATE()),
                     f_no = vt->field_pos(names::accounts_vouchers::file::VT::GLVHNO()),
                     f_new = vt->field_pos(names::accounts_vouchers::file::VT::GLNEWVHNO());
        ledger->lib_setorder(Value(0));
        for (ledger->go_top(); !ledger->eof(); ledger->skip(1)) {
            const std::string no = field_text(*ledger, names::GRLEDGER::Fld::GLVHNO());
            if (field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) != s || no.empty() || no[0] == ' ') continue;
            vt->append();
            vt->put(f_sr, Value(s));
            vt->put(f_dt, ledger->get(names::GRLEDGER::Fld::GLDATE()));
            vt->put(f_no, Value(no));
        }
        vt->commit();
        vt->create_order("VT_DT", "", "GLVTSERIES+DToS(GLDATE)+GLVHNO", Value(), false);
        vt->go_top();
        long counter = 0;
        while (!vt->eof()) {
            const std::string taken = rt::string_or_empty(vt->get(f_no));
            ++counter;
            const std::string fresh = rt::padl(std::to_string(counter), 6, '0');
            for (; !vt->eof() && rt::string_or_empty(vt->get(f_no)) == taken; vt->skip(1)) vt->put(f_new, Value(fresh));
        }
        vt->commit();
        vt->create_order("VT_SR", "", "GLVTSERIES+GLVHNO", Value(), false);
        // A voucher whose lines carry different dates takes the number of
        // the first of its rows in this order.
        for (vt->go_top(); !vt->eof(); vt->skip(1))
            renumber.emplace(rt::string_or_empty(vt->get(f_no)), rt::string_or_empty(vt->get(f_new)));
        vt->close();
    }

    headers->lib_setorder(names::VHEADER::Tag::VH_SR());
    for (const auto& [old_no, fresh] : renumber)
        if (!headers->seek(Value(s + old_no), false)) {
            util::ui().info_box(owner, "ReSequencing Not Possible", "Selected Series has no Entries in Voucher Table.");
            return false;
        }
    // A header without ledger lines keeps its number: refused when one of
    // the new numbers would fall on it.
    std::set<std::string> fresh_numbers;
    for (const auto& [old_no, fresh] : renumber) fresh_numbers.insert(fresh);
    for (headers->seek(Value(s), true); !headers->eof() && field_text(*headers, names::VHEADER::Fld::VHVTSERIES()) == s;
         headers->skip(1)) {
        const std::string no = field_text(*headers, names::VHEADER::Fld::VHNO());
        if (!renumber.count(no) && fresh_numbers.count(no)) {
            util::ui().info_box(owner, "ReSequencing Not Possible",
                                "Voucher No. " + no + " of the Selected Series has no Entries in GrLedger.");
            return false;
        }
    }

    // Rows of the series the work table does not name (a header without
    // lines, an opening bill) keep their numbers.
    Rewrite run;
    auto plan = [&](DBFSERVER& table, rt::Symbol sr, rt::Symbol no, std::set<long>* rows) {
        table.lib_setorder(Value(0));
        for (table.go_top(); !table.eof(); table.skip(1)) {
            if (field_text(table, sr) != s) continue;
            auto it = renumber.find(field_text(table, no));
            if (it == renumber.end()) continue;
            run.change(table, no, Value(it->second));
            if (rows) rows->insert(table.recno());
        }
    };
    run.step(1, 5, "ReSequencing Voucher No. in Voucher");
    plan(*headers, names::VHEADER::Fld::VHVTSERIES(), names::VHEADER::Fld::VHNO(), nullptr);
    run.step(2, 5, "ReSequencing Voucher No. in GrLedger");
    plan(*ledger, names::GRLEDGER::Fld::GLVTSERIES(), names::GRLEDGER::Fld::GLVHNO(), nullptr);
    run.step(3, 5, "ReSequencing Voucher No. in Narration");
    if (DBFSERVER* parts = t.open(names::tables_accounts::cls::GLPART()))
        plan(*parts, names::GLPART::Fld::GPVTSERIES(), names::GLPART::Fld::GPVHNO(), nullptr);
    run.step(4, 5, "ReSequencing Voucher No. in Link");
    std::set<long> link_rows;
    DBFSERVER* links = t.open(names::tables_accounts::cls::LINK());
    if (links) {
        plan(*links, names::LINK::Fld::LINKGLSR(), names::LINK::Fld::LINKGLVN(), &link_rows);
        plan(*links, names::LINK::Fld::LINKEDGLSR(), names::LINK::Fld::LINKEDGLVN(), &link_rows);
    }
    run.step(5, 5, "ReSequencing Voucher No. in Link Summary");
    DBFSERVER* summary = t.open(names::tables_accounts::cls::GLLINK());
    // The packed summaries of the lines whose links change name the new
    // numbers, in the run.
    std::set<Key> summaries;
    if (links) {
        std::set<Key> linking;
        links->lib_setorder(Value(0));
        for (long r : link_rows) {
            links->go_to(r);
            linking.insert({field_text(*links, names::LINK::Fld::LINKGLSR()),
                            field_text(*links, names::LINK::Fld::LINKGLVN()),
                            field_text(*links, names::LINK::Fld::LINKGLIS())});
        }
        summaries =
            plan_link_summaries(run, *links, summary, linking, [&](const std::string& sr, const std::string& no) {
                const auto it = sr == s ? renumber.find(no) : renumber.end();
                return it == renumber.end() ? no : it->second;
            });
    }
    if (summary) plan(*summary, names::GLLINK::Fld::GLVHSR(), names::GLLINK::Fld::GLVHNO(), nullptr);
    if (!run.apply(progress)) return false;
    run.commit();
    refresh_link_summaries(summaries);
    util::ui().info_box(owner, "Information", "Completed.");
    return true;
}

}  // namespace accounts::vouchers
