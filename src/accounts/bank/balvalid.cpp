#include "accounts/bank/balvalid.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "accounts/ledgerpost.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/existingtable.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::is_opening_bill;
using tables::accounts::paise;
using tables::accounts::rupees;

namespace balvalid_cpp {

accounts::bank::FindingsViewer& viewer() {
    static accounts::bank::FindingsViewer v;
    return v;
}

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Tables {
    std::vector<rt::Ref<DBFSERVER>> all;
    // The table as it stands; null when its file is not there.
    DBFSERVER* find(const rt::Symbol& cls, const core::Order& order) {
        std::string file;
        rt::Ref<DBFSERVER> t = tables::open_as_it_stands(cls, order, file);
        if (!t) return nullptr;
        all.push_back(t);
        return t.get();
    }
    DBFSERVER& open(const rt::Symbol& cls, const core::Order& order) {
        DBFSERVER* t = find(cls, order);
        if (!t) throw Refused("The table " + cls.name() + " could not be opened: nothing was changed.");
        return *t;
    }
    ~Tables() {
        for (auto& t : all) tables::close_table(t);
    }
};

std::string txt(DBFSERVER& t, const rt::Symbol& f) { return tables::field_text(t, f); }
double num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
int32_t day(DBFSERVER& t, const rt::Symbol& f) {
    const Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}
std::string amount_text(double a, const char* picture = "#########.##") { return ACTTRANS(Value(a), Value(picture)); }
std::string code7(const std::string& code) { return rt::padr(code, 7).substr(0, 7); }

// One run: its tables, settings, progress and log.
struct Run {
    core::UndoLog& log;
    util::Progress* progress;
    Tables open;
    DBFSERVER* accounts = nullptr;
    DBFSERVER* ledger = nullptr;
    DBFSERVER* vouchers = nullptr;
    DBFSERVER* narrations = nullptr;
    long step = 0, total = 9;
    long long eps = 1;  // EPSILON in paise
    double closing_schedule = 15;
    std::string cash, difference_code;
    int32_t year_start = 0;

    Run(core::UndoLog& l, util::Progress* p) : log(l), progress(p) {}

    void title(long at, const std::string& text) {
        step = at;
        if (progress) progress->update(at, total, text, false);
    }
    void detail(const std::string& text) {
        if (progress) progress->update(step, total, text, true);
    }
    static void show(const accounts::bank::FindingsList& list) {
        if (!list.lines.empty() && viewer()) viewer()(list);
    }
    void lock(DBFSERVER& t, const char* what) {
        if (!t.RECLOCK(Value())) throw Refused(std::string(what) + " could not be locked: nothing was changed.");
    }
    void write(DBFSERVER& t, const char* what, const std::vector<std::pair<rt::Symbol, Value>>& fields) {
        lock(t, what);
        log.put_all(t, fields);
        t.COMMITANDUNLOCK();
        rt::fault_step("account validation");
    }
    bool closing_stock(DBFSERVER& a) {
        return std::fabs(num(a, names::ACCOUNT::Fld::ACSCISNO()) - closing_schedule) < 0.5;
    }
    bool small(long long p) const { return std::llabs(p) < eps; }
};

// ---- The balance part -------------------------------------------------------------------

// Step 1: the opening balances of bill-wise accounts, and the total of all.
long long opening_balances(Run& r) {
    DBFSERVER& a = *r.accounts;
    DBFSERVER& l = *r.ledger;
    long long total = 0;
    l.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    for (core::first_row(a); !a.eof(); core::next_row(a)) {
        const std::string code = code7(txt(a, names::ACCOUNT::Fld::ACISNO()));
        if (num(a, names::ACCOUNT::Fld::ACCREDITDY()) != 0) {
            long long sum = 0;
            for (l.seek(Value(code), true); !l.eof() && txt(l, names::GRLEDGER::Fld::GLACISNO()) == code &&
                                            day(l, names::GRLEDGER::Fld::GLDATE()) < r.year_start;
                 core::next_row(l))
                if (is_opening_bill(txt(l, names::GRLEDGER::Fld::GLVTSERIES()), txt(l, names::GRLEDGER::Fld::GLVHNO())))
                    sum += paise(num(l, names::GRLEDGER::Fld::GLAMOUNT()));
            if (std::llabs(sum) > r.eps && std::llabs(sum - paise(num(a, names::ACCOUNT::Fld::ACOPBAL()))) > r.eps) {
                r.detail("Inconsistency removed in Op. Bal. of " + txt(a, names::ACCOUNT::Fld::ACNAME()));
                r.write(a, "An account", {{names::ACCOUNT::Fld::ACOPBAL(), Value(rupees(sum))}});
            }
        }
        const long long opening = paise(num(a, names::ACCOUNT::Fld::ACOPBAL()));
        if (opening == 0) continue;
        if (!r.closing_stock(a))
            total += opening;
        else
            r.detail("Op.Bal. in Closing Stock A/c :" + txt(a, names::ACCOUNT::Fld::ACISNO()) + " " +
                     rt::alltrim(txt(a, names::ACCOUNT::Fld::ACNAME())));
    }
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    return total;
}

// Step 2 and 3: the total booked to the difference account, which goes
// when nothing is left on it.
void book_difference(Run& r, long long total) {
    DBFSERVER& a = *r.accounts;
    const std::string code = code7(r.difference_code);
    const Value name("Opening Balance Difference A/c");
    if (std::llabs(total) >= r.eps) {
        bool found = false;
        {
            rt::Settings& s = rt::settings();
            const bool hidden = s.deleted_hidden;
            s.deleted_hidden = false;
            found = a.seek(Value(code), false);
            s.deleted_hidden = hidden;
        }
        if (found) {
            r.lock(a, "The difference account");
            dbf::WorkArea* area = a.area();
            if (area && area->deleted()) {
                // Taken out again on a rollback, as an added row is.
                r.log.appended(a);
                area->recall();
                r.log.put_all(
                    a, {{names::ACCOUNT::Fld::ACOPBAL(), Value(0.0)}, {names::ACCOUNT::Fld::ACCURBAL(), Value(0.0)}});
            }
            r.log.put_all(a, {{names::ACCOUNT::Fld::ACNAME(), name},
                              {names::ACCOUNT::Fld::ACPNAME(), name},
                              {names::ACCOUNT::Fld::ACOPBAL(),
                               Value(rupees(paise(num(a, names::ACCOUNT::Fld::ACOPBAL())) - total))},
                              {names::ACCOUNT::Fld::ACCURBAL(),
                               Value(rupees(paise(num(a, names::ACCOUNT::Fld::ACCURBAL())) - total))}});
            a.COMMITANDUNLOCK();
        } else {
            if (!r.log.append(a)) throw Refused("The difference account could not be added: nothing was changed.");
            r.log.put_all(a, {{names::ACCOUNT::Fld::ACISNO(), Value(code)},
                              {names::ACCOUNT::Fld::ACNAME(), name},
                              {names::ACCOUNT::Fld::ACPNAME(), name},
                              {names::ACCOUNT::Fld::ACOPBAL(), Value(rupees(-total))},
                              {names::ACCOUNT::Fld::ACCURBAL(), Value(rupees(-total))},
                              {names::ACCOUNT::Fld::ACSCISNO(), Value(1)}});
            a.COMMITANDUNLOCK();
        }
        rt::fault_step("account validation");
    }
    if (!a.seek(Value(code), false)) return;
    if (r.small(paise(num(a, names::ACCOUNT::Fld::ACOPBAL())))) {
        r.lock(a, "The difference account");
        r.log.remove(a);
        a.COMMITANDUNLOCK();
        r.detail("No Difference in Opening Balance");
    } else {
        r.detail("Difference in Opening Balance Rs." + amount_text(num(a, names::ACCOUNT::Fld::ACOPBAL())));
    }
}

// Step 4: vouchers whose lines do not balance; the header amount of the
// others made their debit total. Answers whether any was unbalanced.
bool unbalanced_vouchers(Run& r) {
    DBFSERVER& l = *r.ledger;
    DBFSERVER* v = r.vouchers;
    accounts::bank::FindingsList list{"List of Vouchers having Wrong (Unbalanced) Posting",
                                      "Please Repost these Entries and/or Consult Manual. Contact MRWL for Help",
                                      {}};
    struct Voucher {
        std::string key;
        int32_t date = 0;
        long long sum = 0, positive = 0;
    } cur;
    auto close = [&] {
        if (cur.key.empty()) return;
        if (std::llabs(cur.sum) >= r.eps) {
            list.lines.push_back("Difference In " + cur.key + " Dtd " + rt::dtoc(cur.date) + " Rs." +
                                 rt::alltrim(amount_text(rupees(cur.sum))));
        } else if (v && v->seek(Value(cur.key), false) &&
                   paise(num(*v, names::VHEADER::Fld::VHAMOUNT())) != cur.positive) {
            r.write(*v, "A voucher header", {{names::VHEADER::Fld::VHAMOUNT(), Value(rupees(cur.positive))}});
        }
    };
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    for (core::first_row(l); !l.eof(); core::next_row(l)) {
        const std::string series = txt(l, names::GRLEDGER::Fld::GLVTSERIES()),
                          number = txt(l, names::GRLEDGER::Fld::GLVHNO());
        if (series == "CB " || number.empty() || static_cast<unsigned char>(number[0]) <= ' ') continue;
        const std::string key = series + number;
        if (key != cur.key) {
            close();
            cur = Voucher{key, day(l, names::GRLEDGER::Fld::GLDATE()), 0, 0};
        }
        const long long amount = paise(num(l, names::GRLEDGER::Fld::GLAMOUNT()));
        cur.sum += amount;
        if (amount > 0) cur.positive += amount;
    }
    close();
    Run::show(list);
    return !list.lines.empty();
}

// Deletes the current ledger line with its narration.
void delete_line(Run& r) {
    DBFSERVER& l = *r.ledger;
    const std::string series = txt(l, names::GRLEDGER::Fld::GLVTSERIES()),
                      number = txt(l, names::GRLEDGER::Fld::GLVHNO()), item = txt(l, names::GRLEDGER::Fld::GLISNO());
    auto remove_texts = [&](DBFSERVER& p, const std::string& it) {
        std::vector<long> rows;
        for (p.seek(Value(series + number + it), true);
             !p.eof() && txt(p, names::GLPART::Fld::GPVTSERIES()) == series &&
             txt(p, names::GLPART::Fld::GPVHNO()) == number && txt(p, names::GLPART::Fld::GPISNO()) == it;
             core::next_row(p))
            rows.push_back(p.recno());
        for (long row : rows) {
            p.go_to(row);
            r.lock(p, "A narration");
            r.log.remove(p);
            p.COMMITANDUNLOCK();
        }
    };
    if (DBFSERVER* texts = r.narrations) {
        DBFSERVER& p = *texts;
        remove_texts(p, item);
        // The voucher's own text goes with its last line text.
        bool line_text_left = false;
        for (p.seek(Value(series + number), true); !p.eof() && txt(p, names::GLPART::Fld::GPVTSERIES()) == series &&
                                                   txt(p, names::GLPART::Fld::GPVHNO()) == number;
             core::next_row(p))
            if (txt(p, names::GLPART::Fld::GPISNO()) != "  ") {
                line_text_left = true;
                break;
            }
        if (!line_text_left) remove_texts(p, "  ");
    }
    r.lock(l, "A cash-book line");
    r.log.remove(l);
    l.COMMITANDUNLOCK();
    rt::fault_step("account validation");
}

// Step 5: each cash-book entry is its party line followed by its cash line
// (item numbers n and the next), within one day's voucher.
void cash_book(Run& r) {
    DBFSERVER& l = *r.ledger;
    struct Line {
        long recno;
        std::string voucher;
        bool cash;
        long long amount;
        int32_t date;
    };
    std::vector<Line> lines;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    for (l.seek(Value("CB "), true); !l.eof() && txt(l, names::GRLEDGER::Fld::GLVTSERIES()) == "CB "; core::next_row(l))
        lines.push_back({l.recno(), txt(l, names::GRLEDGER::Fld::GLVHNO()),
                         code7(txt(l, names::GRLEDGER::Fld::GLACISNO())) == r.cash,
                         paise(num(l, names::GRLEDGER::Fld::GLAMOUNT())), day(l, names::GRLEDGER::Fld::GLDATE())});
    auto remove = [&](const Line& x) {
        l.go_to(x.recno);
        r.detail("Correction done in Cashbook dtd" + rt::dtoc(x.date) + " Rs." +
                 rt::alltrim(amount_text(rupees(x.amount))));
        delete_line(r);
    };
    for (size_t i = 0; i < lines.size();) {
        const Line& x = lines[i];
        if (x.cash) {
            remove(x);
            ++i;
            continue;
        }
        if (i + 1 < lines.size() && lines[i + 1].cash && lines[i + 1].voucher == x.voucher) {
            const Line& c = lines[i + 1];
            if (c.amount != -x.amount) {
                l.go_to(c.recno);
                r.write(l, "A cash-book line", {{names::GRLEDGER::Fld::GLAMOUNT(), Value(rupees(-x.amount))}});
            }
            i += 2;
            continue;
        }
        remove(x);
        ++i;
    }
}

// Step 6: every account's balance from its opening balance and its lines;
// step 7: the trial balance's difference.
long long recompute_balances(Run& r) {
    DBFSERVER& a = *r.accounts;
    DBFSERVER& l = *r.ledger;
    std::map<std::string, long long> moved;
    l.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    for (core::first_row(l); !l.eof(); core::next_row(l))
        if (!is_opening_bill(txt(l, names::GRLEDGER::Fld::GLVTSERIES()), txt(l, names::GRLEDGER::Fld::GLVHNO())))
            moved[code7(txt(l, names::GRLEDGER::Fld::GLACISNO()))] += paise(num(l, names::GRLEDGER::Fld::GLAMOUNT()));
    long long difference = 0;
    for (core::first_row(a); !a.eof(); core::next_row(a)) {
        if (r.closing_stock(a)) continue;
        auto it = moved.find(code7(txt(a, names::ACCOUNT::Fld::ACISNO())));
        const long long want = paise(num(a, names::ACCOUNT::Fld::ACOPBAL())) + (it == moved.end() ? 0 : it->second);
        if (paise(num(a, names::ACCOUNT::Fld::ACREPBAL())) != want)
            r.write(a, "An account", {{names::ACCOUNT::Fld::ACREPBAL(), Value(rupees(want))}});
        difference += want;
    }
    return difference;
}

// Step 8: ledger lines whose account is missing or a closing-stock account.
void account_codes(Run& r) {
    DBFSERVER& a = *r.accounts;
    DBFSERVER& l = *r.ledger;
    accounts::bank::FindingsList missing{"Missing Account Codes List", "Please add these codes", {}};
    accounts::bank::FindingsList closing{"Closing Stock Accounts List", "Change Schedule for these Accounts", {}};
    std::set<std::string> missing_codes, closing_codes;
    l.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    for (core::first_row(l); !l.eof(); core::next_row(l)) {
        const std::string code = txt(l, names::GRLEDGER::Fld::GLACISNO());
        const std::string voucher =
            txt(l, names::GRLEDGER::Fld::GLVTSERIES()) + "-" + txt(l, names::GRLEDGER::Fld::GLVHNO());
        if (a.seek(Value(code7(code)), false)) {
            if (!r.closing_stock(a)) continue;
            r.detail("V. No. " + voucher + " Contains Closing Stock A/c:" + txt(a, names::ACCOUNT::Fld::ACISNO()));
            if (closing_codes.insert(code7(code)).second)
                closing.lines.push_back(txt(a, names::ACCOUNT::Fld::ACISNO()) + "-" +
                                        txt(a, names::ACCOUNT::Fld::ACNAME()));
        } else {
            r.detail(code + " not found in A/c file. Voucher No.:" + voucher);
            if (missing_codes.insert(code7(code)).second) missing.lines.push_back(code + " in Voucher No.:" + voucher);
        }
    }
    if (missing.lines.empty())
        r.detail("All account codes are available.");
    else
        Run::show(missing);
    Run::show(closing);
}

// Step 9: the current balances made the recomputed ones.
void match_balances(Run& r, long long difference) {
    DBFSERVER& a = *r.accounts;
    accounts::bank::FindingsList corrected{
        "List of Accounts having Wrong Current Balances", "Now these balances have been corrected", {}};
    accounts::bank::FindingsList same{
        "List of Accounts having Same Account Code", "Merge these Accounts or contact MRWL", {}};
    std::string previous_code, previous_line;
    for (core::first_row(a); !a.eof(); core::next_row(a)) {
        const std::string code = txt(a, names::ACCOUNT::Fld::ACISNO());
        const std::string line = code + " " + txt(a, names::ACCOUNT::Fld::ACNAME());
        if (!previous_code.empty() && code == previous_code) {
            same.lines.push_back(line);
            same.lines.push_back(previous_line);
        }
        previous_code = code, previous_line = line;
        if (r.closing_stock(a)) continue;
        const double current = num(a, names::ACCOUNT::Fld::ACCURBAL()),
                     recomputed = num(a, names::ACCOUNT::Fld::ACREPBAL());
        if (paise(current) == paise(recomputed)) continue;
        corrected.lines.push_back(code + "-" + txt(a, names::ACCOUNT::Fld::ACNAME()) + amount_text(current) +
                                  amount_text(recomputed));
        r.write(a, "An account", {{names::ACCOUNT::Fld::ACCURBAL(), Value(rupees(paise(recomputed)))}});
    }
    Run::show(corrected);
    Run::show(same);
    if (corrected.lines.empty())
        r.detail(r.small(difference) ? "Balances were already OK."
                                     : "Difference in Trial Balance Due to some problems.");
}

void balance_part(Run& r) {
    r.title(1, "Checking Difference in Opening Balance");
    const long long opening = opening_balances(r);
    book_difference(r, opening);
    r.title(2, "Checking Difference in Voucher/Bills Posting");
    const bool unbalanced = unbalanced_vouchers(r);
    r.title(3, "Checking Difference in Cashbook Entries");
    cash_book(r);
    r.title(4, "Re-calculating Current Balances in Accounts");
    const long long difference = recompute_balances(r);
    r.title(5, "Checking Trial Balances Totals");
    if (!r.small(difference))
        r.detail("Difference in Trial Balances Totals Rs." + amount_text(rupees(difference), "99999999.99"));
    else
        r.detail("No Difference in Trial Balances Totals");
    if (!r.small(difference) && !unbalanced) {
        r.title(6, "Checking Missing Account Codes");
        account_codes(r);
    }
    r.title(7, "Matching Current Balances with New Calculated Balances");
    match_balances(r, difference);
}

// ---- The link part ----------------------------------------------------------------------

void link_part(Run& r, long first) {
    DBFSERVER& l = *r.ledger;
    DBFSERVER& links = r.open.open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    const std::string title = "Reposting Payments Against Bills, Links and  Adjustments";
    util::ui().status_text("Updating Payments Please Wait...");
    // Then the window's own text, on the one status bar the windows share.
    util::ui().status_text(title + " .Please Wait...");
    r.title(first, title);
    // The totals every line is to have, from the links whose lines are there.
    std::map<std::string, std::pair<long long, long long>> totals;  // key: GLLINK, GLLINKED
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    auto line_key = [](DBFSERVER& t, const rt::Symbol& sr, const rt::Symbol& vn, const rt::Symbol& is) {
        return rt::padr(txt(t, sr), 3).substr(0, 3) + rt::padr(txt(t, vn), 6).substr(0, 6) +
               rt::padr(txt(t, is), 2).substr(0, 2);
    };
    r.title(first + 1, title);
    r.detail("Deleted old links, Now Reposting starts");
    std::vector<long> gone;
    links.lib_setorder(Value(0));
    long count = 0;
    for (core::first_row(links); !links.eof(); core::next_row(links)) ++count;
    for (core::first_row(links); !links.eof(); core::next_row(links)) {
        if (rt::alltrim(txt(links, names::LINK::Fld::LINKEDGLSR())).empty()) continue;
        const std::string sr = txt(links, names::LINK::Fld::LINKGLSR());
        const bool cheque = sr == "Rp " || sr == "Ip ";
        const std::string first_key =
            line_key(links, names::LINK::Fld::LINKGLSR(), names::LINK::Fld::LINKGLVN(), names::LINK::Fld::LINKGLIS());
        const std::string second_key = line_key(links, names::LINK::Fld::LINKEDGLSR(), names::LINK::Fld::LINKEDGLVN(),
                                                names::LINK::Fld::LINKEDGLIS());
        const long long amount = paise(num(links, names::LINK::Fld::LINKAMOUNT()));
        std::string account;
        const bool matched = l.seek(Value(cheque ? second_key : first_key), false);
        if (matched) account = code7(txt(l, names::GRLEDGER::Fld::GLACISNO()));
        bool keep = true;
        if (!matched) {
            keep = cheque;
        } else if (l.seek(Value(second_key), false) && code7(txt(l, names::GRLEDGER::Fld::GLACISNO())) == account) {
            totals[second_key].second -= amount;
            if (!cheque) totals[first_key].first += amount;
        } else {
            keep = cheque;
        }
        if (!keep) gone.push_back(links.recno());
        r.detail("Posted " + rt::padl(std::to_string(links.recno() - 1), 6) + " Out of " +
                 rt::padl(std::to_string(count), 6));
    }
    for (long row : gone) {
        links.go_to(row);
        r.lock(links, "A link");
        r.log.remove(links);
        links.COMMITANDUNLOCK();
        rt::fault_step("account validation");
    }
    // Adjustments whose generated line is gone get it again, in the
    // voucher of the line they were made from.
    links.lib_setorder(names::LINK::Tag::LINKD_SR());
    struct Line {
        std::string series, number, item, account, ref;
        long long amount;
        std::string from;
    };
    std::vector<Line> lines;
    for (core::first_row(links); !links.eof(); core::next_row(links)) {
        if (!rt::alltrim(txt(links, names::LINK::Fld::LINKEDGLSR())).empty()) continue;
        const std::string series = rt::padr(txt(links, names::LINK::Fld::LINKGLSR()), 3).substr(0, 3);
        const std::string number = rt::padr(txt(links, names::LINK::Fld::LINKGLVN()), 6).substr(0, 6);
        const std::string item = rt::padr(txt(links, names::LINK::Fld::LINKEDGLIS()), 2).substr(0, 2);
        if (l.seek(Value(series + number + item), false)) continue;
        lines.push_back({series, number, item, txt(links, names::LINK::Fld::LINKEDGLVN()), number,
                         paise(num(links, names::LINK::Fld::LINKAMOUNT())),
                         series + number + rt::padr(txt(links, names::LINK::Fld::LINKGLIS()), 2).substr(0, 2)});
    }
    for (const Line& x : lines) {
        Value date;
        if (l.seek(Value(x.from), false)) date = l.get(names::GRLEDGER::Fld::GLDATE());
        if (!r.log.append(l)) throw Refused("An adjustment line could not be added: nothing was changed.");
        std::vector<std::pair<rt::Symbol, Value>> fields{{names::GRLEDGER::Fld::GLVTSERIES(), Value(x.series)},
                                                         {names::GRLEDGER::Fld::GLVHNO(), Value(x.number)},
                                                         {names::GRLEDGER::Fld::GLISNO(), Value(x.item)},
                                                         {names::GRLEDGER::Fld::GLACISNO(), Value(x.account)},
                                                         {names::GRLEDGER::Fld::GLAMOUNT(), Value(rupees(x.amount))},
                                                         {names::GRLEDGER::Fld::GLREFVNO(), Value(x.ref)},
                                                         {names::GRLEDGER::Fld::GLLINK(), Value(0.0)},
                                                         {names::GRLEDGER::Fld::GLLINKED(), Value(0.0)}};
        if (date.is_date()) fields.push_back({names::GRLEDGER::Fld::GLDATE(), date});
        r.log.put_all(l, fields);
        l.COMMITANDUNLOCK();
        rt::fault_step("account validation");
    }
    // Every line's totals written where they differ.
    l.lib_setorder(Value(0));
    for (core::first_row(l); !l.eof(); core::next_row(l)) {
        auto it = totals.find(line_key(l, names::GRLEDGER::Fld::GLVTSERIES(), names::GRLEDGER::Fld::GLVHNO(),
                                       names::GRLEDGER::Fld::GLISNO()));
        const long long link = it == totals.end() ? 0 : it->second.first;
        const long long linked = it == totals.end() ? 0 : it->second.second;
        if (paise(num(l, names::GRLEDGER::Fld::GLLINK())) == link &&
            paise(num(l, names::GRLEDGER::Fld::GLLINKED())) == linked)
            continue;
        r.write(l, "A ledger line",
                {{names::GRLEDGER::Fld::GLLINK(), Value(rupees(link))},
                 {names::GRLEDGER::Fld::GLLINKED(), Value(rupees(linked))}});
    }
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    r.title(first + 2, "Completed...");
    util::ui().status_text("");
}

}  // namespace balvalid_cpp

namespace accounts::bank {

using namespace balvalid_cpp;

void set_findings_viewer(FindingsViewer v) { viewer() = std::move(v); }

void validate_accounts(core::UndoLog& log, const BalanceParts& parts, util::Progress* progress) {
    core::MaintenanceLock lock("Balance Validation");
    if (!lock.held()) throw Refused(lock.refusal());
    // The ledger is summed and its sums written with no writer of balances
    // or links half way (accounts/ledgerpost.h, BalanceTurn).
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) throw Refused(accounts::recount_refused("Balance Validation"));
    Run r(log, progress);
    r.accounts = &r.open.open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    r.ledger = &r.open.open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    r.vouchers = r.open.find(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    r.narrations = r.open.find(names::tables_accounts::cls::GLPART(), names::GLPART::Tag::GP_SR());
    r.eps = std::max<long long>(1, paise(tables::accounts::epsilon()));
    r.cash = code7(rt::alltrim(
        rt::string_or_empty(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH(), Value("CASH")))));
    r.difference_code = rt::alltrim(
        rt::string_or_empty(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUSOB(), Value("ZZZZZZZ"))));
    const Value schedule = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), Value(15));
    r.closing_schedule = schedule.is_number() ? schedule.number_value() : 15;
    const Value start = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE(), Value::empty_date());
    r.year_start = start.is_date() ? start.date_value() : 0;
    r.total = parts.balances ? 9 : 3;
    // A walk that meets a move it cannot make (a table cut short) ends the
    // run there; the caller's log undoes what was written.
    try {
        if (parts.balances) balance_part(r);
        if (parts.links) link_part(r, parts.balances ? 8 : 1);
    } catch (const core::UnfitIndex& u) {
        throw Refused(u.text + ": nothing was changed.");
    }
}

bool balance_validation(bool balances, bool links, std::string* error, util::Progress* progress) {
    core::UndoLog log;
    if (!log.ok()) {
        if (error) *error = log.refused("the balances were not validated");
        return false;
    }
    // Held to the log's end: its rollback too runs with no writer inside.
    core::MaintenanceLock lock("Balance Validation");
    if (!lock.held()) {
        if (error) *error = lock.refusal();
        return false;
    }
    const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
    if (!turn) {
        if (error) *error = accounts::recount_refused("Balance Validation");
        return false;
    }
    try {
        validate_accounts(log, {balances, links}, progress);
        log.commit();
    } catch (const Refused& r) {
        log.roll_back();
        if (error) *error = r.what();
        return false;
    } catch (const core::LogRefused&) {
        log.roll_back();
        if (error) *error = core::refusal_text("the balances were not validated");
        return false;
    }
    return true;
}

}  // namespace accounts::bank
