// Product deletions and code changes beside purchase imports: three
// stations on one company of the second edition. One clerk runs the
// deletion of products (spare products OWN001.. that nothing names yet, a
// few ticked at a time, the selection list read for up to a third of a
// second while the others write) and changes a spare product's code; two
// import one bill of one line a time, each bill naming a supplier's product
// without a link that the clerk maps to a spare product of the moment (the
// import gives it a stock line, a batch and a link). Every station draws
// from the same few spares of the moment. One station at a time is killed
// and started again (or none, in the second trial). The company opened
// afterwards is read back with python3-dbfread and the tests' CDX reader
// and held against the log: no stock line or batch names a product the
// master lacks (no product went while an import used it), no
// product a deletion answered "Completed" removed without naming it as used
// stands, no code a change answered done moved away stands, and every index
// is whole. The ordinary run lasts seconds (VRQ_STATION_SECONDS);
// scripts/kill-trials runs it to VRQ_RANDOM_TRIALS kills.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "accounts/office_testkit.h"
#include "accounts/register.h"
#include "admin/masters/deletion.h"
#include "admin/register.h"
#include "exchange/purchimport/importcompany_testkit.h"
#include "exchange/purchimport/productcode.h"

namespace productoffice_test {

using namespace purchimport_testkit;

inline constexpr int kSpares = 96;  // spare products OWN001..OWN096, named by nothing at the start
inline constexpr int kWindow = 6;   // of them, those every station draws from in the same two seconds
inline std::string three(int i) { return std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i); }
inline std::string spare(int i) { return "OWN" + three(i); }
// A spare drawn from the few of the moment (the clock's, which every
// station reads alike): the deletion offers the products the imports are
// naming just then, and fresh ones come round every two seconds.
inline int spare_now(const std::function<int(int, int)>& pick) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return static_cast<int>(seconds / 2 % (kSpares / kWindow)) * kWindow + pick(1, kWindow);
}
inline constexpr const char* kOffered = "offered:";

// The deletion clerk's screen: the boxes as a station's, and the selection
// list read a moment, then confirmed as offered (its codes kept).
class ListUi : public office::StationUi {
public:
    std::function<int(int, int)> pick;
    std::vector<std::string> offered;
    bool select_rows(const Value&, const rt::Array&, const rt::Array& rows, const std::string&, int, int) override {
        for (const Value& r : rows)
            if (r.is_array()) offered.push_back(rt::alltrim(rt::string_or_empty(r.array_value().get(1))));
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 300)));
        return true;
    }
};

// One run of the products' clerk: the deletion of a few spares (logged
// "D codes", its told text ending in the codes the list offered), or a
// spare's code changed into one never used ("C from into").
inline bool products_write(const std::string& log, const std::string& who, unsigned seed,
                           const std::function<int(int, int)>& pick, std::string& error) {
    ListUi screen;
    screen.pick = pick;
    core::UiScope showing(screen);
    if (pick(0, 3) > 0) {
        std::vector<std::string> codes;
        for (int n = pick(1, 3); n > 0; --n)
            if (const std::string c = spare(spare_now(pick)); std::find(codes.begin(), codes.end(), c) == codes.end())
                codes.push_back(c);
        rt::Array chosen;
        std::string list;
        for (const std::string& c : codes) {
            chosen.add(Value(rt::Array{Value(c), Value(true), Value("")}));
            list += (list.empty() ? "" : ",") + c;
        }
        office::log_line(log, "A " + who + " D " + list);
        masters::delete_masters(masters::Edition::Second, masters::Kind::Product, chosen, {Value(), Value()});
        const bool done = screen.text.find("Completed") != std::string::npos;
        std::string offered;
        for (const std::string& c : screen.offered) offered += " " + c;
        error = screen.text + kOffered + offered + "\n";
        return done;
    }
    const std::string from = spare(spare_now(pick)), into = "NEW" + std::to_string(seed);
    office::log_line(log, "A " + who + " C " + from + " " + into);
    std::string problem;
    const bool done = purchimport::change_product_code(from, into, nullptr, problem);
    error = screen.text + problem;
    return done;
}

// The bill an import reads: one line of the supplier's product Q<k>, batch
// B<k>, invoice INV<seed>, written as the other installation's export
// (the template's fixed-width values replaced in place).
class BillFile {
public:
    explicit BillFile(const std::string& folder) : folder_(folder) {}
    // The template, made once by python.
    void make() {
        const std::string path = folder_ + "/DOCEXPO.TPL";
        python_dbf(path, kDocExpo,
                   {{"A", "1", "0", "", "Invoice No.", "INV@@@@@@@@@@", "", "A"},
                    {"A", "1", "1", "", "Product Code", "Q@@@", "", "A"},
                    {"A", "1", "1", "", "Batch No.", "B@@@", "", "A"},
                    {"A", "1", "1", "", "Charged Qty. ", "2", "", "A"},
                    {"A", "1", "1", "", "Conversion Factor", "10", "", "A"}});
    }
    bool write(unsigned seed, int product) const {
        std::ifstream in(folder_ + "/DOCEXPO.TPL", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty()) return false;
        put(bytes, "INV@@@@@@@@@@", "INV" + std::to_string(seed));
        put(bytes, "Q@@@", "Q" + three(product));
        put(bytes, "B@@@", "B" + three(product));
        const std::string path = folder_ + "/DOCEXPO.DBF", part = path + ".part";
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out << bytes;
            if (!out) return false;
        }
        return std::rename(part.c_str(), path.c_str()) == 0;
    }

private:
    static void put(std::string& bytes, const std::string& mark, const std::string& value) {
        const size_t at = bytes.find(mark);
        if (at != std::string::npos) bytes.replace(at, mark.size(), rt::padr(value, mark.size()));
    }
    std::string folder_;
};

class ProductsBesideImports : public ImportCompany {
protected:
    testkit::TempDir company;

    void SetUp() override {
        ImportCompany::SetUp();
        admin::register_classes();
        accounts::register_classes();
        auto p = open("PRODUCT", Value(2), Value("PD_CD"));
        for (int i = 1; i <= kSpares; ++i)
            add(*p, {{"PDCODE", Value(spare(i))}, {"PDNAME", Value("SPARE " + three(i))}, {"PDLOWUNIT", Value(10)},
                     {"PDPTXSEQNO", Value("P5")}});
        p->CLOSE();
        for (const char* c : {"C_CATDTL", "PORDER", "C_NCDTL"}) check(c);
        GLOBALCLOSE();
        BillFile(dir.str()).make();
        vouchertrials::copy_folder(dir.str(), company.str());
        ui.shown.clear();
    }

    // One import of one bill, every bill ticked and the product without a
    // link mapped to the spare of the moment ("I invoice product").
    bool import_write(const std::string& log, const std::string& who, unsigned seed,
                      const std::function<int(int, int)>& pick, std::string& error) {
        // One bill file in the company folder: the importing stations take
        // turns with it, as clerks agree on who imports now.
        const int turn = ::open((dir.str() + "/DOCEXPO.TURN").c_str(), O_RDWR | O_CREAT, 0644);
        if (turn < 0 || ::flock(turn, LOCK_EX) != 0) {
            error = "no turn at the bill file";
            if (turn >= 0) ::close(turn);
            return false;
        }
        struct Release {
            int fd;
            ~Release() { ::close(fd); }
        } release{turn};
        const int k = spare_now(pick);
        office::log_line(log, "A " + who + " I " + std::to_string(seed) + " " + spare(k));
        if (!BillFile(dir.str()).write(seed, k)) {
            error = "the bill file was not written";
            return false;
        }
        rt::Array mapping;
        std::string problem;
        rt::Ref<DBFSERVER> t = purchimport::open_document_export(problem);
        if (!t) {
            error = problem;
            return false;
        }
        purchimport::Bills b = purchimport::read_bills(*t, purchimport::caption_map());
        t->CLOSE();
        {
            auto links = open("PDLINK", Value(2), Value("PDL_SP"));
            auto products = open("PRODUCT", Value(2), Value("PD_CD"));
            purchimport::collect_products(b, "S1", links.get(), products.get(), mapping);
            links->CLOSE();
            products->CLOSE();
        }
        for (Value& m : mapping.items())
            if (rt::alltrim(rt::string_or_empty(m.array_value().get(4))).empty())
                m.array_value().at(4) = Value(spare(k));
        purchimport::tick_all(b);
        purchimport::WriteRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "S1";
        r.series = "C";
        const purchimport::WriteOutcome o = purchimport::write_bills(r, b, mapping);
        for (const std::string& p : o.problems) error += p + "\n";
        error += o.refused;
        return o.written.size() == 1;
    }

    office::Station station() {
        return [this](const std::string& log, const std::string& stop, int st, unsigned life) {
            return office::write_station(log, stop, st, life,
                                         [&](const std::string& who, unsigned seed, const auto& pick,
                                             office::StationUi&, std::string& error) {
                                             if (st % 3 == 0) {
                                                 // The clerk between two runs of the tools.
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(pick(50, 300)));
                                                 return products_write(log, who, seed, pick, error);
                                             }
                                             const bool done = import_write(log, who, seed, pick, error);
                                             std::this_thread::sleep_for(std::chrono::milliseconds(pick(20, 150)));
                                             return done;
                                         });
        };
    }

    std::string judge(const std::vector<office::Attempt>& attempts) {
        std::string out = office::journals_left(dir.str());
        auto dump = office::dump_by_dbfread(dir.str(), {"PRODUCT", "BATCH", "C_STOCK", "PDLINK"});
        for (const char* t : {"PRODUCT", "BATCH", "C_STOCK", "PDLINK"}) {
            if (!dump[t].failure.empty()) out += std::string(t) + " not read by dbfread: " + dump[t].failure + "\n";
            out += office::index_faults(dir.str(), t, dump[t]);
        }
        std::set<std::string> master;
        for (const office::Row& r : dump["PRODUCT"].rows)
            if (!r.deleted) master.insert(rt::rtrim(dump["PRODUCT"].text(r, "PDCODE")));
        // No stock line or batch names a product the master lacks (a
        // supplier's link may: the deletion leaves links as they are).
        for (auto [table, field] : {std::pair{"BATCH", "BHPDCODE"}, {"C_STOCK", "PDCD"}}) {
            std::map<std::string, int> orphans;
            const office::TableDump& T = dump[table];
            for (const office::Row& r : T.rows)
                if (!r.deleted)
                    if (const std::string c = rt::rtrim(T.text(r, field)); !c.empty() && !master.count(c)) ++orphans[c];
            for (const auto& [c, n] : orphans)
                out += std::to_string(n) + " " + table + " rows name product " + c + ", which the master lacks\n";
        }
        long deleted = 0, changed = 0, kept_as_used = 0, imported = 0;
        for (const office::Attempt& a : attempts) {
            if (a.kind == 'I' && a.answer == office::Attempt::Done) ++imported;
            if (a.kind == 'C' && a.answer == office::Attempt::Done && a.words.size() >= 2) {
                ++changed;
                if (master.count(a.words[0]))
                    out += "product " + a.words[0] + " stands after its change into " + a.words[1] + " was answered done\n";
            }
            if (a.kind != 'D' || a.answer == office::Attempt::Unknown) continue;
            const size_t at = a.told.rfind(kOffered);
            const std::string boxes = a.told.substr(0, at);
            std::istringstream offered(at == std::string::npos ? "" : a.told.substr(at + std::string(kOffered).size()));
            for (std::string code; offered >> code;) {
                if (std::regex_search(boxes, std::regex("\\b" + code + "\\b"))) {
                    ++kept_as_used;
                    continue;
                }
                if (a.answer != office::Attempt::Done) continue;
                ++deleted;
                if (master.count(code))
                    out += "product " + code + " stands after its deletion was answered done: " + office::first_line(boxes) + "\n";
            }
        }
        out += office::opening_faults(ui, errors);
        if (testkit::random_trials() > 0 || std::getenv("VRQ_TRIAL_COUNTS"))
            std::printf("trial counts %ld bills imported, %ld products deleted, %ld codes changed, %ld kept as used meanwhile\n",
                        imported, deleted, changed, kept_as_used);
        ui.shown.clear();
        GLOBALCLOSE();
        return out;
    }

    int runs(const office::RunShape& shape) {
        return office::station_trials(
            3, dir.str(), [&] { vouchertrials::copy_folder(company.str(), dir.str()); }, station(),
            [&](const std::vector<office::Attempt>& attempts) { return judge(attempts); }, "writes", shape);
    }
};

TEST_F(ProductsBesideImports, ThreeStationsWhileOneAtATimeIsKilled) { EXPECT_EQ(runs({}), 0); }

TEST_F(ProductsBesideImports, ThreeStationsWithoutAKill) { EXPECT_EQ(runs({.kills = false}), 0); }

}  // namespace productoffice_test
