// A report designed by the user (definition rows, as the designer writes
// them) over a first-edition stock ledger of 1,000,000 lines (1,000
// products, codes shorter than their field), run by the printed runner to a
// DOS text file through its parameter window, as a user starts it:
//   indexed   the lines of one product: the pre-report block seeks the code
//             in the ledger's order "ST_DT" (product + date) and the loop
//             runs while the product stays the same;
//   scan      the same lines chosen by a record block over the whole ledger
//             in record order (a condition no index serves).
// Beside each the table engine's own walk of the same rows (seek and skip,
// or every record), with the cost per row read of both; the lines printed
// are checked against the engine's count. A plain program: each figure is
// measured once.
//   designer_bench [rows] [products]   (default 1000000 1000)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/ui.h"
#include "designer/register.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/repprintface.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "ui/register.h"
#include "util/context.h"

using rt::Value;

class BENCHDESIGNMAIN : public rt::Object {
    RT_CLASS(BENCHDESIGNMAIN)
public:
    Value CALLCLASS;
};
const rt::Class& BENCHDESIGNMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<BENCHDESIGNMAIN>("BENCHDESIGNMAIN")
                                    .creatable()
                                    .ivar("CALLCLASS", &BENCHDESIGNMAIN::CALLCLASS)
                                    .build();
    return c;
}

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Boxes go to the terminal; no question is asked of a run.
class StderrUi : public core::Ui {
public:
    void error_box(const Value&, const std::string& text) override {
        std::fprintf(stderr, "error: %s\n", text.c_str());
    }
    void info_box(const Value&, const std::string&, const std::string& text) override {
        std::fprintf(stderr, "info: %s\n", text.c_str());
    }
    void warning_box(const Value&, const std::string&, const std::string& text) override {
        std::fprintf(stderr, "warning: %s\n", text.c_str());
    }
};

std::string code_of(long p) {
    // At least five digits (6 characters of the field's 12); more products
    // than that take longer codes.
    const std::string digits = std::to_string(p);
    return "P" + std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits;
}

rt::Ref<DBFSERVER> server(const char* cls, const Value& how = Value()) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), how}));
}

void add(DBFSERVER& t, std::initializer_list<std::pair<const char*, Value>> fields) {
    t.APPEND(Value());
    for (const auto& [f, v] : fields) t.put(rt::Symbol(f), v);
    t.COMMITANDUNLOCK();
}

// One definition: the ledger looped at level 1 with its three scripts, the
// product code, batch and quantity printed.
void define(const char* code, const char* pre, const char* loop, const char* record) {
    auto mast = server("REPMAST");
    add(*mast,
        {{"REPCLCODE", Value("BENCH")}, {"REPCODE", Value(code)}, {"REPNAME", Value(code)}, {"FONTNAME", Value("N")}});
    mast->CLOSE();
    auto files = server("REPFILES");
    add(*files, {{"REPCLCODE", Value("BENCH")},
                 {"REPCODE", Value(code)},
                 {"FILENAME", Value("STOCK")},
                 {"INDEXORDER", Value("ST_DT")},
                 {"ISLOOP", Value(true)},
                 {"LOOPLEVEL", Value(1)}});
    files->CLOSE();
    auto cols = server("REPDTL");
    int no = 0;
    for (const char* f : {"STPDCODE", "STBHNO", "STQTYIN"})
        add(*cols, {{"REPCLCODE", Value("BENCH")},
                    {"REPCODE", Value(code)},
                    {"COLUMNNO", Value(++no)},
                    {"TYPE", Value("F")},
                    {"FIELDNAME", Value(std::string("STOCK->") + f)},
                    {"CDBLOCK", Value(std::string("{||oTBR:STOCK:Fieldget('") + f + "')}")},
                    {"CAPTION", Value(f)},
                    {"FIELDTYPE", Value(no == 3 ? "N" : "C")},
                    {"WIDTH", Value(no == 3 ? 9 : 12)},
                    {"DECIMALS", Value(no == 3 ? 2 : 0)},
                    {"PRINT", Value("{||.t.}")}});
    cols->CLOSE();
    auto notes = rt::ref_cast<REPNOTE>(server("REPNOTE"));
    notes->lib_setorder(Value("Rep_No"));
    notes->store(code, "BENCH", "V", 0, "STOCK, cCode, nSeen");
    notes->store(code, "BENCH", "P", 0, std::string("oTBR:nSeen := 0\r\n") + pre);
    notes->store(code, "BENCH", "E", 0, "oTBR:QOut('SEEN' + Str(oTBR:nSeen, 9))");
    notes->store(code, "BENCH", "L", 1, loop);
    notes->store(code, "BENCH", "R", 1, std::string("oTBR:nSeen := oTBR:nSeen + 1\r\n") + (*record ? record : ".T."));
    notes->store(code, "BENCH", "S", 1, "oTBR:STOCK:Skip(1)");
    notes->CLOSE();
}

struct Run {
    double secs = 0;
    long lines = 0;
    long seen = -1;  // the passes of the loop, as the report counted them
};

// The definition run through the main window's command to a text file.
Run run(gui::test::Robot& robot, const Value& main, const char* code, const std::string& file) {
    Run r;
    std::filesystem::remove(file);
    const Clock::time_point t0 = Clock::now();
    rt::send(main, "ONEREPUTLPRINT"_sym, {Value(rt::padr("BENCH", 6) + rt::padr(code, 6))});
    gui::test::Dialog d = robot.find(gui::test::Match::cls("PARAMETERDATAWINDOW"));
    d.click("ZZONFILE");
    robot.answer_save_file(os::to_windows(file));
    d.click("PUSHREPOKBUTTON");
    r.secs = seconds_since(t0);
    // The window stays for another run; the next definition gets its own.
    if (d.is_open()) d.close();
    std::ifstream in(file, std::ios::binary);
    long all = 0;
    for (std::string line; std::getline(in, line);) {
        ++all;
        if (line.rfind("SEEN", 0) == 0) r.seen = std::atol(line.c_str() + 4);
        if (line.size() > 6 && line[0] == 'P' && line.substr(0, 6) == code_of(7)) ++r.lines;
    }
    (void)all;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long products = argc > 2 ? std::atol(argv[2]) : 1000;
    std::string tmpl = (std::filesystem::temp_directory_path() / "designerbench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string folder = tmpl + "/";
    struct Cleanup {
        std::string dir;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup{tmpl};

    StderrUi ui;
    core::UiScope ui_scope(ui);
    gui::Model::reset(gui::make_headless_backend());
    tables::register_classes();
    ui::register_classes();
    designer_windows::register_classes();
    designer_windows::add_report_commands(BENCHDESIGNMAIN::static_class());
    rt::settings().default_dir = os::to_windows(tmpl) + "\\";
    rt::settings().date_format = "DD/MM/YYYY";
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(7);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value(""));
    GOMAINWINDOW = Value(rt::create("BENCHDESIGNMAIN"_sym));

    // The ledger written straight into its file, then indexed by its class.
    Clock::time_point s0 = Clock::now();
    server("STOCK", Value(2))->CLOSE();
    {
        dbf::OpenOptions o;
        o.shared = false;
        o.production_index = false;
        o.alias = "STOCKFILL";
        auto a = dbf::WorkArea::open(folder + "STOCK.DBF", o);
        const size_t f_sr = a->field_pos("STSR"), f_date = a->field_pos("STDATE"), f_code = a->field_pos("STPDCODE"),
                     f_bh = a->field_pos("STBHNO"), f_in = a->field_pos("STQTYIN"), f_seq = a->field_pos("STSEQNO");
        const int32_t day0 = rt::ymd_to_day(2025, 4, 1);
        for (long i = 0; i < rows; ++i) {
            a->append();
            a->put(f_sr, Value("S"));
            a->put(f_seq, Value(static_cast<int32_t>(i / 10 + 1)));
            a->put(f_date, Value::date(day0 + static_cast<int32_t>(i * 365 / rows)));
            a->put(f_code, Value(code_of((i * 7919) % products)));
            a->put(f_bh, Value(i % 3 == 0 ? "B 1" : "B22"));
            a->put(f_in, Value(static_cast<double>(1 + i % 40)));
        }
        a->commit();
        a->close();
    }
    std::filesystem::remove(folder + "STOCK.CDX");
    {
        auto st = server("STOCK", Value(false));
        st->CREATEALLINDEX({Value(""), Value(0), Value(0), Value()});
        st->CLOSE();
    }
    for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE"}) server(t, Value(2))->CLOSE();
    const std::string wanted = code_of(7);
    const std::string key = rt::padr(wanted, 12);
    define("IDX", ("oTBR:cCode := '" + key + "'\r\noTBR:STOCK:Seek(oTBR:cCode)").c_str(),
           "!oTBR:STOCK:Eof .and. oTBR:STOCK:Fieldget('STPDCODE') == oTBR:cCode", "");
    define("SCAN", ("oTBR:cCode := '" + key + "'\r\noTBR:STOCK:SetOrder(0)\r\noTBR:STOCK:GoTop()").c_str(),
           "!oTBR:STOCK:Eof", "oTBR:STOCK:Fieldget('STPDCODE') == oTBR:cCode");
    std::printf("set-up: %ld ledger lines over %ld products, indexed, in %.1f s\n", rows, products, seconds_since(s0));

    // The engine's own walks: seek and skip in ST_DT, and every record.
    dbf::OpenOptions o;
    o.shared = true;
    o.readonly = true;
    o.alias = "STOCKWALK";
    auto a = dbf::WorkArea::open(folder + "STOCK.DBF", o);
    dbf::Areas::current().add(a, dbf::Areas::current().free_number());
    const size_t f_code = a->field_pos("STPDCODE"), f_bh = a->field_pos("STBHNO"), f_in = a->field_pos("STQTYIN");
    a->set_order(Value("ST_DT"));
    Clock::time_point e0 = Clock::now();
    long seek_rows = 0;
    for (a->seek(Value(key), true); !a->eof(); a->skip(1)) {
        if (a->get(f_code).string_value() != key) break;
        (void)a->get(f_bh);
        (void)a->get(f_in);
        ++seek_rows;
    }
    const double seek_secs = seconds_since(e0);
    a->set_order(Value(0));
    e0 = Clock::now();
    long scan_rows = 0, scan_hits = 0;
    for (a->go_top(); !a->eof(); a->skip(1)) {
        ++scan_rows;
        if (a->get(f_code).string_value() == key) {
            (void)a->get(f_bh);
            (void)a->get(f_in);
            ++scan_hits;
        }
    }
    const double scan_secs = seconds_since(e0);
    a->close();

    gui::test::Robot robot;
    const Run idx = run(robot, GOMAINWINDOW, "IDX", folder + "IDX.TXT");
    const Run scan = run(robot, GOMAINWINDOW, "SCAN", folder + "SCAN.TXT");

    std::printf("\n%-44s %9s %9s %10s %12s\n", "", "rows read", "printed", "seconds", "us per row");
    auto line = [](const char* what, long read, long printed, double secs) {
        std::printf("%-44s %9ld %9ld %10.4f %12.3f\n", what, read, printed, secs, read ? secs * 1e6 / read : 0.0);
    };
    line("indexed: designed report (seek, loop)", idx.seen, idx.lines, idx.secs);
    line("indexed: engine seek and skip", seek_rows, seek_rows, seek_secs);
    line("non-indexed: designed report (every line)", scan.seen, scan.lines, scan.secs);
    line("non-indexed: engine walk of every record", scan_rows, scan_hits, scan_secs);
    std::printf("\nindexed run against the scan: %.0f times faster\n", idx.secs > 0 ? scan.secs / idx.secs : 0.0);
    const bool ok = idx.seen == seek_rows && scan.seen == scan_rows && idx.lines == seek_rows &&
                    scan.lines == scan_hits && seek_rows == scan_hits && seek_rows > 0;
    std::printf("%s\n", ok ? "lines printed match the engine's count" : "MISMATCH in the lines printed");
    return ok ? 0 : 4;
}
