// Tests only: a company with vouchers, narrations and bill links for the
// code and number changes, readings of whole tables to compare before and
// after, the soundness of the links beside the ledger's, and a child
// process killed (-9) part way through a rewrite.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "accounts/rewrite.h"
#include "accounts/testkit.h"
#include "core/testkit.h"
#include "tables/accounts/vouchers.h"

namespace accountstest {

struct TestLine {
    const char* account;
    double amount;  // signed: below zero a debit
    const char* narration = "";
};

class CodeChangeFixture : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls :
             {"VHEADER", "VNTYPE", "IHEADER", "INTCRDR", "BKDETAIL", "BKTYPE", "PDCHDR", "SCHEDULE", "GLLINK"})
            check(cls);
    }

    static std::string item(int k) { return serial(128, 128 + k); }

    // A voucher posted whole with its header.
    void voucher(const std::string& series, const std::string& no, const Value& day, std::vector<TestLine> lines,
                 const std::string& narration = "") {
        accounts::PostVoucher v;
        v.series = series;
        v.number = no;
        v.date = day;
        v.narration = narration;
        v.serials_given = true;
        double total = 0;
        int k = 0;
        for (const TestLine& l : lines) {
            v.lines.push_back({item(++k), l.account, l.amount, l.narration, "", Value(), false});
            total += l.amount < 0 ? -l.amount : 0;
        }
        {
            accounts::LedgerSession s;
            ASSERT_TRUE(s.post(v)) << series << no;
        }
        auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
        ASSERT_TRUE(h->UPDATERECORD({Value(true), Value(series), Value(no), day, Value("R" + no), day, Value(total),
                                     Value(lines.front().account), Value()}));
        h->CLOSE();
    }

    // A bill link of `amount` made from one line to another, with the two
    // lines' link totals.
    void link(const std::string& sr, const std::string& no, int k, const std::string& bsr, const std::string& bno,
              int bk, double amount) {
        auto l = open("LINK");
        add(*l, {{"LINKGLSR", Value(sr)},
                 {"LINKGLVN", Value(no)},
                 {"LINKGLIS", Value(item(k))},
                 {"LINKEDGLSR", Value(bsr)},
                 {"LINKEDGLVN", Value(bno)},
                 {"LINKEDGLIS", Value(item(bk))},
                 {"LINKAMOUNT", Value(amount)}});
        l->CLOSE();
        auto g = open("GRLEDGER");
        g->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(g->seek(Value(sr + no + item(k)), false));
        edit(*g, {{"GLLINK", Value(number(*g, "GLLINK") + amount)}});
        if (!rt::alltrim(bsr).empty()) {
            ASSERT_TRUE(g->seek(Value(bsr + bno + item(bk)), false));
            edit(*g, {{"GLLINKED", Value(number(*g, "GLLINKED") - amount)}});
        }
        g->CLOSE();
        GLLINKUPD(Value(false), Value(sr), Value(no), Value(item(k)));
    }

    // Every live row of a table in natural order, every field as stored.
    std::string dump(const char* cls) {
        auto t = open(cls);
        t->lib_setorder(Value(0));
        std::string out;
        rt::Array fields = t->fielddesc();
        for (t->go_top(); !t->eof(); t->skip(1)) {
            out += std::to_string(t->recno()) + ":";
            for (const Value& f : fields) out += shown_as_stored(t->get(f.array_value().get(1).symbol_value())) + "|";
            out += "\n";
        }
        t->CLOSE();
        return out;
    }
    std::string dump_all() {
        std::string out;
        for (const char* cls : {"VHEADER", "GRLEDGER", "GLPART", "LINK", "GLLINK", "ACCOUNT", "ACADDRES", "VNTYPE",
                                "PDCHDR", "BKDETAIL", "SCHEDULE"})
            out += std::string(cls) + "\n" + dump(cls);
        return out;
    }

    // The ledger's faults and those of the links: each line's link totals
    // are the sums of its link rows; each link names lines that exist.
    std::string faults() {
        std::string out = ledger_faults();
        std::map<std::string, long long> made, taken;
        std::map<std::string, bool> lines;
        auto paise = [](double v) { return static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5)); };
        auto l = open("LINK");
        l->lib_setorder(Value(0));
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const long long m = paise(number(*l, "LINKAMOUNT"));
            made[text(*l, "LINKGLSR") + text(*l, "LINKGLVN") + text(*l, "LINKGLIS")] += m;
            if (!rt::alltrim(text(*l, "LINKEDGLSR")).empty())
                taken[text(*l, "LINKEDGLSR") + text(*l, "LINKEDGLVN") + text(*l, "LINKEDGLIS")] += m;
        }
        l->CLOSE();
        auto g = open("GRLEDGER");
        g->lib_setorder(Value(0));
        for (g->go_top(); !g->eof(); g->skip(1)) {
            const std::string key = text(*g, "GLVTSERIES") + text(*g, "GLVHNO") + text(*g, "GLISNO");
            lines[key] = true;
            if (paise(number(*g, "GLLINK")) != made[key]) out += "line " + key + " GLLINK\n";
            if (paise(number(*g, "GLLINKED")) != -taken[key]) out += "line " + key + " GLLINKED\n";
        }
        g->CLOSE();
        for (const auto& m : {made, taken})
            for (const auto& [key, amount] : m)
                if (!lines.count(key)) out += "link to missing line " + key + "\n";
        return out;
    }

    // Runs `work` in a child process that is killed (-9) after `writes`
    // rows were written; TRUE when the kill landed (the child did not end
    // by itself).
    bool killed_after(long writes, const std::function<void()>& work) {
        const pid_t child = ::fork();
        if (child == 0) {
            accounts::set_rewrite_write_hook([writes](long n) {
                if (n >= writes) ::raise(SIGKILL);
            });
            try {
                work();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

}  // namespace accountstest
