// vrq-sample-company [--month MM/YYYY] [data folder]
//
// Makes the sample company (app/samplecompany.h) in the program folder: the
// folder named, else C:\KN of the data folder scripts/run uses
// (<data>/drives/c/KN, <data> being $VRQ_DATA, else
// ${XDG_DATA_HOME:-$HOME/.local/share}/vrq), created when missing. The month
// is the one given, else the last complete month before today. Running it
// again replaces the sample company. Prints what was made and how to log in.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/samplecompany.h"
#include "core/context.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"

namespace {

std::string default_data_folder() {
    const std::string kn = "/drives/c/KN";
    if (const char* v = std::getenv("VRQ_DATA"); v && *v) return v + kn;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/vrq" + kn;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/vrq" + kn;
}

// "MM/YYYY": the first day of that month, 0 when it is not one.
int32_t month_of(const std::string& text) {
    int month = 0, year = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d/%d%c", &month, &year, &tail) != 2) return 0;
    if (month < 1 || month > 12 || year < 2000 || year > 2079) return 0;
    return rt::ymd_to_day(year, month, 1);
}

int usage() {
    std::fputs("usage: vrq-sample-company [--month MM/YYYY] [data folder]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int32_t month = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--month" && i + 1 < argc) {
            month = month_of(argv[++i]);
            if (!month) return usage();
        } else if (!a.empty() && a[0] != '-' && folder.empty()) {
            folder = a;
        } else {
            return usage();
        }
    }
    if (folder.empty()) folder = default_data_folder();
    if (!month) month = app::last_complete_month(rt::today());

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    folder = std::filesystem::absolute(folder).lexically_normal().string();
    if (!folder.empty() && folder.back() == '/' && folder.size() > 1) folder.pop_back();
    // The program folder is the folder the program starts in.
    if (!os::change_dir(folder).ok()) {
        std::fprintf(stderr, "vrq-sample-company: cannot use the data folder %s\n", folder.c_str());
        return 1;
    }
    rt::register_library();
    const std::string failure = app::make_sample_company(month);
    if (!failure.empty()) {
        std::fprintf(stderr, "vrq-sample-company: %s\n", failure.c_str());
        return 1;
    }
    const rt::Ymd m = rt::day_to_ymd(month);
    using S = app::SampleCompany;
    std::printf(
        "Sample company made.\n"
        "  Data folder:          %s\n"
        "  Company:              %s (alias %s), folder %s/%s\n"
        "  Month of trade:       %02d/%04d (sales, purchases, a return and a credit note)\n"
        "  Package:              KESTRUNE (the first edition)\n"
        "  Company password:     %s (supervisor; the operator password is %s)\n"
        "  Login:                user %s, password %s (user USER: %s)\n"
        "  Stockist code:        %s (asked by each transfer)\n"
        "Start the program (scripts/run), pick KESTRUNE and the company,\n"
        "log in, then under VRQ Data Transfer export the month %02d/%04d and\n"
        "tick the groups under \"Group List...\".\n",
        folder.c_str(), S::kName, S::kCode, folder.c_str(), S::kFolder, m.month, m.year, S::kSupervisorPassword,
        S::kOperatorPassword, S::kLogin, S::kSupervisorPassword, S::kOperatorPassword, S::kStockist, m.month, m.year);
    return 0;
}
