// The rewrites of many rows over a distributor's year (ledgerbooks.h): the
// big party's account code changed in every table that names it and
// changed back, round after round, and two parties merged. Each run is
// checked against the engine's walk of the ledger and the chart before its
// time is printed: every line of the old code under the new one, none left
// under the old, the chart's row renamed (or gone, its balances added to
// the survivor's). A plain program: the change's figure is the median of
// its rounds.
//   rewrite_bench [lines] [rounds]   (default 100000 5)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "accounts/masters/codechange.h"
#include "accounts/register.h"
#include "benchcompany.h"
#include "benchkit.h"
#include "ledgerbooks.h"
#include "platform/os/paths.h"

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

using benchkit::StderrUi;

// The ledger's lines under a code and their sum, by the engine's walk.
struct Lines {
    long count = 0;
    double sum = 0;
};
Lines lines_of(const std::string& folder, const std::string& code) {
    auto a = benchkit::open_area(folder + "GRLEDGER.DBF", "GL_AC");
    const size_t ac = a->field_pos("GLACISNO"), amount = a->field_pos("GLAMOUNT");
    Lines l;
    for (a->seek(Value(code), true); !a->eof() && a->get(ac).string_value() == code; a->skip(1)) {
        ++l.count;
        l.sum += a->get(amount).number_value();
    }
    a->close();
    return l;
}

// The chart's row of a code: whether it stands, and its balances.
struct Row {
    bool found = false;
    double opening = 0, current = 0;
};
Row account_of(const std::string& folder, const std::string& code) {
    auto a = benchkit::open_area(folder + "ACCOUNT.DBF", "AC_SR");
    Row r;
    r.found = a->seek(Value(code), false);
    if (r.found) {
        r.opening = a->get(a->field_pos("ACOPBAL")).number_value();
        r.current = a->get(a->field_pos("ACCURBAL")).number_value();
    }
    a->close();
    return r;
}

// Whether all of `from`'s lines stand under `to` and the chart names `to`.
bool moved(const std::string& folder, const std::string& from, const std::string& to, const Lines& lines) {
    const Lines now = lines_of(folder, to);
    return lines_of(folder, from).count == 0 && now.count == lines.count && std::abs(now.sum - lines.sum) < 0.005 &&
           !account_of(folder, from).found && account_of(folder, to).found;
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    benchkit::Scratch scratch("rewritebench");
    const std::string dir = scratch.dir + "/";
    rt::settings().default_dir = os::to_windows(scratch.dir) + "\\";
    StderrUi ui;
    core::UiScope ui_scope(ui);
    accounts::register_classes();
    auto global = benchkit::company_constants("KN");
    global->STARTFY = Value::date(rt::ymd_to_day(2025, 4, 1));
    global->ENDFY = Value::date(rt::ymd_to_day(2026, 3, 31));
    global->CASH = Value("CASH");

    auto t = Clock::now();
    // The other tables that name an account, empty.
    for (const char* cls : {"VNTYPE", "IHEADER", "INTCRDR", "PDCHDR", "LINK", "GLLINK", "SCHEDULE"})
        benchkit::open_table(cls)->CLOSE();
    const ledgerbooks::Ledger l = ledgerbooks::make_ledger(dir, lines);
    std::printf("ledger: %ld lines, %ld vouchers, %ld lines of %s; written and indexed in %.1f s\n", l.lines,
                l.vouchers, l.big_lines, ledgerbooks::kBig.c_str(), benchkit::seconds_since(t));

    // The big party's code changed and changed back, each timed.
    const std::string big = ledgerbooks::kBig, other = "BIG 2  ";
    const Lines big_lines = lines_of(dir, big);
    if (big_lines.count != l.big_lines) {
        std::printf("FAILED: the ledger holds %ld lines of %s, not %ld\n", big_lines.count, big.c_str(), l.big_lines);
        return 1;
    }
    std::vector<double> there, back;
    for (int round = 0; round < rounds; ++round) {
        t = Clock::now();
        const bool ran = accounts::masters::change_account_code(big, other, false, nullptr);
        there.push_back(benchkit::seconds_since(t));
        if (!ran || !moved(dir, big, other, big_lines)) {
            std::printf("FAILED: the change of %s to %s, round %d\n", big.c_str(), other.c_str(), round + 1);
            return 1;
        }
        t = Clock::now();
        const bool ran_back = accounts::masters::change_account_code(other, big, false, nullptr);
        back.push_back(benchkit::seconds_since(t));
        if (!ran_back || !moved(dir, other, big, big_lines)) {
            std::printf("FAILED: the change of %s back to %s, round %d\n", other.c_str(), big.c_str(), round + 1);
            return 1;
        }
    }
    std::sort(there.begin(), there.end());
    std::sort(back.begin(), back.end());
    std::printf("code change of %s (%ld lines) over the year: %.3f s, back %.3f s (median of %d; fastest %.3f s)\n",
                big.c_str(), big_lines.count, there[there.size() / 2], back[back.size() / 2], rounds, there.front());

    // Two parties merged: the survivor takes the other's lines and balances.
    // The parties of the year's second and third vouchers.
    const std::string gone = rt::padr(ledgerbooks::party_of(7919 % ledgerbooks::kParties), 7),
                      stays = rt::padr(ledgerbooks::party_of(2 * 7919 % ledgerbooks::kParties), 7);
    const Lines gone_lines = lines_of(dir, gone), stays_lines = lines_of(dir, stays);
    const Row gone_row = account_of(dir, gone), stays_row = account_of(dir, stays);
    t = Clock::now();
    const bool merged = accounts::masters::change_account_code(gone, stays, true, nullptr);
    const double merge_time = benchkit::seconds_since(t);
    const Lines after = lines_of(dir, stays);
    const Row survivor = account_of(dir, stays);
    if (!merged || gone_lines.count == 0 || stays_lines.count == 0 || lines_of(dir, gone).count != 0 ||
        account_of(dir, gone).found || after.count != gone_lines.count + stays_lines.count ||
        std::abs(survivor.opening - gone_row.opening - stays_row.opening) > 0.005 ||
        std::abs(survivor.current - gone_row.current - stays_row.current) > 0.005) {
        std::printf("FAILED: the merge of %s into %s\n", gone.c_str(), stays.c_str());
        return 1;
    }
    std::printf("merge of %s (%ld lines) into %s (%ld lines): %.3f s\n", gone.c_str(), gone_lines.count, stays.c_str(),
                stays_lines.count, merge_time);
    if (ui.boxes != 0) {
        std::printf("FAILED: %d boxes shown\n", ui.boxes);
        return 1;
    }
    return 0;
}
