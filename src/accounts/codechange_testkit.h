// Tests only: a company with vouchers, narrations and bill links for the
// code and number changes, readings of whole tables to compare before and
// after, the soundness of the links beside the ledger's, a child process
// killed (-9) part way through a rewrite, and a rewrite cut short with
// another station writing before the company is next opened.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accounts/rewrite.h"
#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/entry.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/os/writefault/writefault.h"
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

    // Every live row of the tables, record numbers left out, in sorted
    // order: the same books whatever rows a dead run left deleted between.
    std::string books() {
        std::string out;
        for (const char* cls : {"VHEADER", "GRLEDGER", "GLPART", "LINK", "GLLINK", "ACCOUNT", "ACADDRES", "VNTYPE",
                                "PDCHDR", "BKDETAIL", "SCHEDULE"}) {
            auto t = open(cls);
            t->lib_setorder(Value(0));
            rt::Array fields = t->fielddesc();
            std::vector<std::string> rows;
            for (t->go_top(); !t->eof(); t->skip(1)) {
                std::string row;
                for (const Value& f : fields)
                    row += shown_as_stored(t->get(f.array_value().get(1).symbol_value())) + "|";
                rows.push_back(std::move(row));
            }
            t->CLOSE();
            std::sort(rows.begin(), rows.end());
            out += std::string(cls) + "\n";
            for (const std::string& r : rows) out += r + "\n";
        }
        return out;
    }

    // A rewrite cut short while another station writes: the run, a
    // separate station process, killed at each of its numbered steps and
    // at its writes (`cuts` of them, spread over the run); then a second
    // station's write (`beside`, a process of its own), then the company
    // opened as the program opens it (`open_company`). The second write
    // must say done and stand whole, nothing of it given back with the run:
    // the books must be those the second write leaves over the company
    // before the run, or over the run whole, and sound (every balance its
    // opening plus its lines, every link total its links, no journal left).
    // The cuts that left a fault; the first few are failures with what
    // went wrong.
    // The second station's write: a new voucher of voucher entry, with its
    // header and narrations, moving the balances of the two accounts.
    static bool voucher_beside(const char* debit, const char* credit) {
        accounts::vouchers::EntryVoucher v;
        v.series = "CP ";
        v.number = "000030";
        v.date = date(2024, 5, 10);
        v.narration = "Counter sale";
        v.fresh = true;
        v.lines = {{serial(128, 129), rt::padr(debit, 7), -75.25, "bill 30"},
                   {serial(128, 130), rt::padr(credit, 7), 75.25, "goods"}};
        return accounts::vouchers::save_voucher(v, nullptr, true);
    }
    struct Beside {
        std::function<bool()> run;
        std::function<bool()> beside;
        std::function<void()> open_company;
        long cuts = 24;
    };
    int cut_beside(const Beside& b) {
        OtherWriters others;
        GLOBALOPEN();
        GLOBALCLOSE();
        const FolderSnapshot start(dir.str());
        auto station = [](const std::function<bool()>& work) {
            return testkit::wait_for(testkit::spawn([&] { return work() ? 0 : 1; }));
        };
        // The books of the second write over the company before the run and
        // over the run whole.
        EXPECT_EQ(station(b.beside), 0) << "the second write alone";
        const std::string undone = books();
        GLOBALCLOSE();
        start.restore();
        EXPECT_EQ(station(b.run), 0) << "the run alone";
        EXPECT_EQ(station(b.beside), 0) << "the second write after the run";
        const std::string finished = books();
        GLOBALCLOSE();
        start.restore();
        writefault::arm(dir.str(), 0, writefault::Mode::Count);
        b.run();
        const long writes = writefault::writes();
        writefault::disarm();
        GLOBALCLOSE();
        int faulty = 0, tried = 0;
        auto judge = [&](const std::string& where) {
            ++tried;
            std::string out;
            const int second = station(b.beside);
            if (second != 0) out += "the second station's write ended " + std::to_string(second) + "\n";
            b.open_company();
            const std::string now = books();
            if (now != undone && now != finished)
                out += "the books are neither the run undone nor the run whole, each with the second write:\n" + now +
                       "\n--- undone:\n" + undone + "\n--- whole:\n" + finished;
            out += faults();
            GLOBALCLOSE();
            if (std::filesystem::exists(std::filesystem::path(dir.str()) / "REWRITE.JNL"))
                out += "the journal of the run is left\n";
            if (!out.empty() && ++faulty <= 3) ADD_FAILURE() << where << ":\n" << out;
        };
        start.restore();
        const testkit::WriterCuts steps = testkit::cuts_at_each_step(dir.str(), [&] { return b.run() ? 0 : 1; });
        EXPECT_EQ(steps.result, 0) << "the run stopped at each step ran to its end";
        for (size_t i = 0; i < steps.folders.size(); ++i) {
            testkit::put_back(*steps.folders[i], dir.str());
            judge("killed at step " + std::to_string(i + 1));
        }
        for (long n = 1, stride = std::max(1L, writes / std::max(1L, b.cuts)); n <= writes; n += stride) {
            start.restore();
            const int end = testkit::wait_for(testkit::spawn([&] {
                writefault::arm(dir.str(), n, writefault::Mode::Kill);
                return b.run() ? 0 : 1;
            }));
            if (end != 128 + SIGKILL) continue;
            judge("killed at write " + std::to_string(n) + " of " + std::to_string(writes));
        }
        start.restore();
        EXPECT_GT(tried, 10);
        return faulty;
    }
};

}  // namespace accountstest
