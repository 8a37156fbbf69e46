// The voucher fault trials at random (src/accounts/vouchers/trialkit.h):
// for each family of vouchers (journal, payment, receipt) trials of 2 to 6
// lines saved new, changed or removed, each by a child killed (kill -9) at
// a random write or stopped at a random step of the voucher writer and
// killed there, or given a full disk at a random write; after each the
// company is opened as the program opens it, its books are checked, and
// the write done again where it was left undone. Prints the trials and the
// failures of each family, of each of its writes (new, change, removal)
// and of each kind of cut, and the failures themselves.
//   voucher_trials_bench [trials per family] [seed]   (default 200, the time)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "accounts/register.h"
#include "accounts/vouchers/trialkit.h"
#include "benchkit.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/globalconst.h"
#include "core/ui.h"
#include "platform/os/paths.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "util/context.h"

using rt::Value;
namespace vt = vouchertrials;

namespace {

struct Scratch : benchkit::Scratch {
    Scratch() : benchkit::Scratch("vouchertrials") {
        for (const char* sub : {"company", "trial", "before"}) std::filesystem::create_directory(file(sub));
    }
    std::string sub(const char* name) const { return file(name); }
};

// The boxes a trial showed: none is expected while the company opens.
class Boxes : public core::Ui {
public:
    void error_box(const Value&, const std::string& text) override { shown += text + "\n"; }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        shown += caption + ": " + text + "\n";
    }
    void warning_box(const Value&, const std::string& caption, const std::string& text) override {
        shown += caption + ": " + text + "\n";
    }
    void log_error_box(const Value&, const std::string& text) override { shown += text + "\n"; }
    bool yes_no_box(const Value&, const std::string& caption, const std::string& text, bool) override {
        shown += caption + ": " + text + "\n";
        return false;
    }
    void status_text(const std::string&) override {}
    // The retries of a write that fails wait for nobody here.
    void sleep_ms(unsigned) override {}
    std::string shown;
};

void use_folder(const std::string& dir) { rt::settings().default_dir = os::to_windows(dir) + "\\"; }

}  // namespace

int main(int argc, char** argv) {
    const int per_family = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    Scratch s;
    if (s.dir.empty()) return 2;
    accounts::register_classes();
    Boxes boxes;
    core::UiScope quiet(boxes);
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->CVERSION = Value("VRQ 14.1");
    app->YOMFLAG = Value(false);
    rt::assign(GOGLOBALCONST, "APPID"_sym, Value(app));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    // The errors of a write that failed are answered and passed over, as
    // a Default answer does: the trials that break off do it themselves.
    rt::ErrorHandlerScope answered([](rt::Error&) { return Value(false); });

    use_folder(s.sub("company"));
    if (const std::string why = vt::build_company(); !why.empty()) {
        std::fprintf(stderr, "the company could not be made: %s\n", why.c_str());
        return 2;
    }
    use_folder(s.sub("trial"));
    std::printf("voucher fault trials: %d per family, seed %u\n", per_family, seed);
    std::mt19937 rng(seed);
    auto pick = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };

    struct Count {
        int trials = 0, failures = 0;
    };
    std::map<std::string, Count> counts;
    std::string failures;
    const auto start = std::chrono::steady_clock::now();
    for (vt::Family f : {vt::Family::Journal, vt::Family::Payment, vt::Family::Receipt}) {
        for (int k = 0; k < per_family; ++k) {
            const vt::Op op = static_cast<vt::Op>(pick(0, 2));
            const vt::Trial t{f, op, static_cast<int>(pick(2, 6)), static_cast<unsigned>(pick(1, 1000000))};
            // Kills are the trial; one in five fills the disk instead.
            const long kind = pick(0, 9);
            const vt::Cut how = kind < 4   ? vt::Cut::KillWrite
                                : kind < 8 ? vt::Cut::Step
                                : kind < 9 ? vt::Cut::FullDisk
                                           : vt::Cut::FullDiskBreak;
            vt::Reference r{s.sub("before"), "", ""};
            std::string found = vt::reference(t, s.sub("company"), r);
            if (found.empty()) {
                const long last = how == vt::Cut::Step ? vt::steps_of(t, r) : vt::writes_of(t, r);
                const long n = pick(1, std::max(1L, last));
                boxes.shown.clear();
                bool reached = false;
                found = vt::trial(t, r, how, n, reached);
                // A disk full from a write that takes no block on (the
                // journal emptied at the voucher's end) refuses nothing: the
                // write ends whole.
                const bool ended_whole = !reached && vt::full_disk(how) && vt::books() == r.after;
                if (!reached && !ended_whole)
                    found += t.name() + ", " + vt::cut_name(how) + " " + std::to_string(n) + ": not reached";
                if (!boxes.shown.empty()) found += t.name() + ": shown\n" + boxes.shown;
            } else {
                found = t.name() + ": " + found;
            }
            for (const std::string& key : {std::string(vt::family_name(f)),
                                           std::string(vt::family_name(f)) + " " + vt::op_name(op),
                                           std::string(vt::family_name(f)) + ", " + vt::cut_name(how)}) {
                ++counts[key].trials;
                if (!found.empty()) ++counts[key].failures;
            }
            if (!found.empty()) failures += found + "\n";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-44s %8s %9s\n", "family", "trials", "failures");
    int total_failures = 0;
    for (const auto& [key, c] : counts) {
        std::printf("%-44s %8d %9d\n", key.c_str(), c.trials, c.failures);
        if (key.find(' ') == std::string::npos) total_failures += c.failures;
    }
    std::printf("%.1f s\n", seconds);
    if (!failures.empty()) std::printf("\nfailures:\n%s", failures.c_str());
    return total_failures == 0 ? 0 : 1;
}
