// The medicine masters' seeds on a company folder: the schedule and the
// generic names added once and kept at their built-in values, the brand
// catalogue guarded by the emptiness of the brand master and read from its
// data file only when the file keeps the catalogue's shape, and the
// products' generic codes found through their brands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/appid.h"
#include "core/maintlock.h"
#include "seed/brands.h"
#include "seed/generics.h"
#include "seed/products.h"
#include "seed/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using seed::BrandRow;

}  // namespace

namespace seed {
void PrintTo(const BrandRow& r, std::ostream* os) { *os << '{' << r.generic << '|' << r.brand << '|' << r.form << '}'; }
}  // namespace seed

namespace {

class Seeds : public TablesFixture {
protected:
    testkit::TempDir program;
    rt::Ref<APPLICATIONID> app;

    void SetUp() override {
        TablesFixture::SetUp();
        seed::register_seeds();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->SET_EXECUTABLEDIR(Value(program.win()));
        set_global("APPID"_sym, Value(app));
        // The schedule table's creation seeds the masters: each test starts
        // from empty ones.
        for (const char* t : {"SHDMAS", "GENMAST", "BRAND"}) {
            check(t);
            auto s = make_server(t, Value(true), Value(), Value());
            s->CLOSE();
            s = rt::ref_cast<DBFSERVER>(rt::create(
                rt::Symbol(t), {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(true)}));
            ASSERT_TRUE(s->used()) << t;
            rt::send(*s, "ZAP"_sym);
            s->CLOSE();
        }
    }

    static std::vector<BrandRow> brand_rows() {
        auto t = open("BRAND");
        std::vector<BrandRow> out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) {
            out.push_back({rt::rtrim(text(*t, "GENERIC")), rt::rtrim(text(*t, "BRAND")), rt::rtrim(text(*t, "TYPE"))});
            EXPECT_EQ(rt::rtrim(text(*t, "COMPANY")), "");
        }
        t->CLOSE();
        return out;
    }
    void write_brand_file(const std::vector<std::vector<BrandRow>>& shares) {
        std::ofstream out(program.file(seed::kBrandFile), std::ios::binary);
        out << "# the brand catalogue\r\n";
        for (size_t s = 0; s < shares.size(); ++s)
            for (const BrandRow& r : shares[s])
                out << seed::kShareNames[s] << '\t' << r.generic << '\t' << r.brand << '\t' << r.form << "\r\n";
    }
};

// ---- A catalogue that keeps every shape rule, with placeholder brands ---------------------

// A brand text made of letters only, one per number.
std::string placeholder(size_t n) {
    std::string s;
    for (size_t k = n + 26 * 26 * 26; k > 0; k /= 26) s.insert(s.begin(), static_cast<char>('A' + k % 26));
    return "TESTBRAND " + s;
}

std::vector<std::vector<BrandRow>> shaped_catalogue() {
    std::vector<std::vector<BrandRow>> shares(4);
    // Rows whose texts the shape fixes, by share and place; a form "" is free.
    std::map<std::pair<int, size_t>, BrandRow> fixed = {
        {{0, 1}, {"ALPRAZOLAM", "ALPRAX", "TABLET"}},
        {{0, 963}, {"CEFIXIME", "AELXIM", "SUSPENSION"}},
        {{0, 146}, {"ALPRAZOLAM", "ALPRAZOLAM", ""}},
        {{0, 515}, {"CEFIXIME", "OMNATAX", "TABLET"}},
        {{0, 625}, {"CEFIXIME", "OMNATAX", "DRY SYRUP"}},
        {{0, 700}, {"CEFIXIME", "ELICEF", ""}},
        {{0, 701}, {"CEFIXIME", "CEFOCEF", ""}},
        {{1, 1}, {"CEFOPERAZONE", "MAGNAMYCIN", "INJECTION"}},
        {{1, 24}, {"CEFOTAXIME", "OMNATAX", ""}},
        {{1, 916}, {"CYCLOSERINE", "MD SERINE", "TABLET"}},
        {{2, 1}, {"DIAZEPAM", "VALIUM", "TABLET"}},
        {{2, 623}, {"MOXIFLOXACIN", "MOXICIP", "EYEOINTMENT"}},
        {{2, 651}, {"MOXIFLOXACIN", "MOXICIP", "EYEOINTMENT"}},
        {{2, 809}, {"RIFAMPICIN", "RIFALIFE PLUS KID", "TABLET"}},
    };
    // The cefpodoxime and ceftriaxone groups carry the two other shared brands.
    size_t start[4] = {1, 1, 1, 1};
    size_t n = 0;
    for (const seed::GroupShape& g : seed::group_shapes()) {
        const int s = g.share - 1;
        if (s == 3) continue;
        std::map<std::string, int> forms;
        for (const seed::FormCount& f : g.forms) forms[f.form] = f.rows;
        std::string generic = g.generic;
        if (generic == "CEFPODOXIME")
            fixed[{s, start[s]}] = {generic, "ELICEF", ""}, fixed[{s, start[s] + 1}] = {generic, "FINECEF", ""};
        if (generic == "CEFTRIAXONE")
            fixed[{s, start[s]}] = {generic, "CEFOCEF", ""}, fixed[{s, start[s] + 1}] = {generic, "FINECEF", ""};
        for (int k = 0; k < g.rows; ++k) {
            auto f = fixed.find({s, start[s] + k});
            if (f != fixed.end() && !f->second.form.empty()) --forms[f->second.form];
        }
        for (int k = 0; k < g.rows; ++k) {
            const size_t at = start[s] + k;
            if (g.generic_only_at == k + 1) {
                shares[s].push_back({generic, "", ""});
                continue;
            }
            auto f = fixed.find({s, at});
            BrandRow r = f != fixed.end() ? f->second : BrandRow{generic, placeholder(++n), ""};
            if (r.form.empty()) {
                auto free = std::find_if(forms.begin(), forms.end(), [](auto& p) { return p.second > 0; });
                r.form = free->first;
                --free->second;
            }
            shares[s].push_back(r);
        }
        start[s] += g.rows;
    }
    // The fourth share: its telling rows first, its forms spread over its groups.
    std::vector<std::string> forms;
    for (const seed::FormCount& f : seed::fourth_share_forms())
        for (int k = 0; k < f.rows; ++k) forms.push_back(f.form);
    std::vector<BrandRow> telling = seed::quoted_rows(3);
    for (const BrandRow& t : telling) forms.erase(std::find(forms.begin(), forms.end(), t.form));
    size_t next_form = 0;
    for (const char* generic : {"SPARFLOXACIN", "TRAMADOL", "ZOLPIDEM"}) {
        const int rows = std::string(generic) == "SPARFLOXACIN" ? 137 : std::string(generic) == "TRAMADOL" ? 232 : 49;
        std::vector<BrandRow> own;
        for (const BrandRow& t : telling)
            if (t.generic == generic && t.brand != "ZOLPIDEM TARTRATE") own.push_back(t);
        while (own.size() < static_cast<size_t>(rows) - (std::string(generic) == "ZOLPIDEM"))
            own.push_back({generic, placeholder(++n), forms[next_form++]});
        if (std::string(generic) == "ZOLPIDEM") own.push_back(telling.back());
        shares[3].insert(shares[3].end(), own.begin(), own.end());
    }
    return shares;
}

// ---- Schedules and generic names ------------------------------------------------------------

TEST_F(Seeds, ACompanyWithoutItsMedicineMastersIsLeftAsItIs) {
    // The schedule table made by the structure check seeds the others,
    // which a company need not have yet.
    for (const char* f : {"GENMAST.DBF", "GENMAST.CDX", "BRAND.DBF", "BRAND.CDX"}) std::filesystem::remove(dir.file(f));
    for (bool (*run)() : {seed::CREATSCHEDULE, seed::UPDGENMASTER, seed::UPDBRANDMAS, seed::UPDATEFROMBRAND})
        EXPECT_NO_THROW(EXPECT_TRUE(run()));
    for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(dir.exists("GENMAST.DBF"));
    EXPECT_FALSE(dir.exists("BRAND.DBF"));
    EXPECT_EQ(column("SHDMAS", "SHDCODE"), Texts{"H1"});
}

TEST_F(Seeds, TheScheduleIsAddedOnceAndAnExistingOneKeepsItsDescription) {
    ASSERT_TRUE(seed::CREATSCHEDULE());
    ASSERT_TRUE(seed::CREATSCHEDULE());
    EXPECT_EQ(column("SHDMAS", "SHDCODE"), Texts{"H1"});
    EXPECT_EQ(column("SHDMAS", "SHDDESC"), Texts{"Schedule -(H1)"});
    // A schedule whose code only begins with H1 is another schedule; one
    // stored in small letters is H1.
    auto t = open("SHDMAS");
    edit(*t, {{"SHDCODE", Value("H10")}, {"SHDDESC", Value("TEN")}});
    t->CLOSE();
    ASSERT_TRUE(seed::CREATSCHEDULE());
    EXPECT_EQ(column("SHDMAS", "SHDCODE"), (Texts{"H10", "H1"}));
    t = open("SHDMAS");
    t->go_to(2);
    edit(*t, {{"SHDCODE", Value("h1")}, {"SHDDESC", Value("MY OWN")}});
    t->CLOSE();
    ASSERT_TRUE(seed::CREATSCHEDULE());
    EXPECT_EQ(column("SHDMAS", "SHDDESC"), (Texts{"TEN", "MY OWN"}));
}

TEST_F(Seeds, AnEmptyGenericMasterGetsTheBuiltInNamesInSeedOrder) {
    ASSERT_TRUE(seed::UPDGENMASTER());
    Texts codes = column("GENMAST", "GENCODE"), names = column("GENMAST", "GENNAME"),
          schedules = column("GENMAST", "GENSHDCD");
    ASSERT_EQ(codes.size(), 436u);
    EXPECT_EQ(codes.front(), "S0001");
    EXPECT_EQ(codes[98], "S0099");
    EXPECT_EQ(codes.back(), "S0436");
    EXPECT_EQ(names.front(), "SULPHAMETHOXAZOLE");
    EXPECT_EQ(names[97], "AMPHOTERICIN BPAGE 95 OF 123");  // the page footer stays part of the name
    EXPECT_EQ(names[301], "MULTIVITAMINS (AS PER SCHEDULE V OF DRUGS AND COSM");  // cut to the field
    EXPECT_EQ(names.back(), "PAS");
    auto t = open("GENMAST");
    t->lib_setorder(Value(0));
    t->go_to(288);
    EXPECT_EQ(text(*t, "GENNAME"), rt::padr("METHYL ERGOMETRINE", 50));  // no trailing blank of the seed
    t->CLOSE();
    EXPECT_EQ(std::count(schedules.begin(), schedules.end(), "H1"), 46);
    EXPECT_EQ(schedules[3], "H1");    // buprenorphine
    EXPECT_EQ(schedules[433], "H1");  // codeine
    EXPECT_EQ(schedules[153], "");    // codeine phosphate
    // A second run adds nothing.
    ASSERT_TRUE(seed::UPDGENMASTER());
    EXPECT_EQ(column("GENMAST", "GENCODE").size(), 436u);
    EXPECT_EQ(column("GENMAST", "GENSHDCD")[153], "");  // marked by the first pass, set back by the second
}

TEST_F(Seeds, TheBuiltInNamesKeepTheirSchedulesBesideTheUsersNames) {
    auto t = open("GENMAST");
    add(*t, {{"GENCODE", Value("U0001")}, {"GENNAME", Value("aspirin")}, {"GENSHDCD", Value("X")}});
    add(*t, {{"GENCODE", Value("S0007")}, {"GENNAME", Value("MY OWN TONIC")}});
    add(*t, {{"GENCODE", Value("U0002")}, {"GENNAME", Value("Rifampicin+Isoniazid")}});
    add(*t, {{"GENCODE", Value("U0003")}, {"GENNAME", Value("DIAZEPAM SYRUP")}, {"GENSHDCD", Value("X")}});
    add(*t, {{"GENCODE", Value("U0004")}, {"GENNAME", Value("Tetracycline")}});
    ASSERT_TRUE(t->RECLOCK(Value()));
    t->delete_record();  // a deleted record holds no name
    t->COMMITANDUNLOCK();
    t->CLOSE();
    ASSERT_TRUE(seed::UPDGENMASTER());
    t = open("GENMAST", Value(true), Value("GEN_CD"));
    auto row = [&](const char* code) {
        EXPECT_TRUE(t->seek(Value(code), false)) << code;
        return rt::rtrim(text(*t, "GENNAME")) + "|" + rt::rtrim(text(*t, "GENSHDCD"));
    };
    EXPECT_EQ(row("U0001"), "aspirin|");                 // present in another case: keeps its code, loses "X"
    EXPECT_EQ(row("S0007"), "VITAMIN C|");               // the code under the user's name takes the seed name
    EXPECT_EQ(row("U0002"), "Rifampicin+Isoniazid|H1");  // holds a scheduled name
    EXPECT_EQ(row("U0003"), "DIAZEPAM SYRUP|X");         // a schedule of its own stays
    EXPECT_EQ(row("S0003"), "TETRACYCLINE|");            // the deleted record's name is added again
    EXPECT_FALSE(t->seek(Value("S0018"), false));        // aspirin is there under the user's code
    t->CLOSE();
    EXPECT_EQ(column("GENMAST", "GENCODE").size(), 438u);
}

// ---- The brand catalogue --------------------------------------------------------------------

TEST_F(Seeds, WithoutItsDataFileTheCatalogueSeedsTheRowsItsShapeFixes) {
    ASSERT_TRUE(seed::UPDBRANDMAS());
    std::vector<BrandRow> rows = brand_rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.front(), (BrandRow{"ALPRAZOLAM", "ALPRAX", "TABLET"}));
    EXPECT_EQ(rows[1], (BrandRow{"BALOFLOXACIN", "", ""}));
    EXPECT_EQ(rows[8], (BrandRow{"CEFIXIME", "AELXIM", "SUSPENSION"}));
    EXPECT_EQ(rows[14], (BrandRow{"MOXIFLOXACIN", "", ""}));
    EXPECT_EQ(rows[15], rows[16]);  // the row that stands twice
    EXPECT_EQ(rows[18], (BrandRow{"SPARFLOXACIN", "SPARQUIN", "TABLET"}));
    EXPECT_EQ(rows.back(), (BrandRow{"ZOLPIDEM", "ZOLPIDEM TARTRATE", "TABLET"}));
    // A second run appends nothing: the master is seeded.
    ASSERT_TRUE(seed::UPDBRANDMAS());
    EXPECT_EQ(brand_rows().size(), 25u);
    // The later shares carry no guard of their own.
    ASSERT_TRUE(seed::UPDBRAND2());
    EXPECT_EQ(brand_rows().size(), 27u);
}

TEST_F(Seeds, ABrandMasterHoldingOnlyADeletedRecordIsNotSeeded) {
    auto t = open("BRAND");
    add(*t, {{"BRAND", Value("GONE")}});
    ASSERT_TRUE(t->RECLOCK(Value()));
    t->delete_record();
    t->COMMITANDUNLOCK();
    t->CLOSE();
    EXPECT_FALSE(seed::UPDBRAND());
    ASSERT_TRUE(seed::UPDBRANDMAS());
    t = open("BRAND");
    EXPECT_EQ(rt::send(*t, "RECCOUNT"_sym).number_value(), 1);
    t->CLOSE();
}

TEST_F(Seeds, ADataFileOfTheCatalogueShapeGivesEveryRowInItsRecord) {
    auto shares = shaped_catalogue();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(seed::shape_faults(s, shares[s]), std::vector<std::string>{}) << s;
    write_brand_file({shares[0], shares[1], shares[2], shares[3]});
    ASSERT_EQ(seed::read_brand_file(program.file(seed::kBrandFile)).faults, std::vector<std::string>{});
    ASSERT_TRUE(seed::UPDBRANDMAS());
    std::vector<BrandRow> rows = brand_rows();
    ASSERT_EQ(rows.size(), 3106u);
    EXPECT_EQ(rows[0], (BrandRow{"ALPRAZOLAM", "ALPRAX", "TABLET"}));
    EXPECT_EQ(rows[962], (BrandRow{"CEFIXIME", "AELXIM", "SUSPENSION"}));
    EXPECT_EQ(rows[963], (BrandRow{"CEFOPERAZONE", "MAGNAMYCIN", "INJECTION"}));
    EXPECT_EQ(rows[1878], (BrandRow{"CYCLOSERINE", "MD SERINE", "TABLET"}));
    EXPECT_EQ(rows[1879], (BrandRow{"DIAZEPAM", "VALIUM", "TABLET"}));
    EXPECT_EQ(rows[2687], (BrandRow{"RIFAMPICIN", "RIFALIFE PLUS KID", "TABLET"}));
    EXPECT_EQ(rows[2501], rows[2529]);
    EXPECT_EQ(rows[1958].generic, "ERTAPENEM SODIUM");
    std::vector<size_t> generic_only;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].brand.empty()) generic_only.push_back(i + 1);
    EXPECT_EQ(generic_only, (std::vector<size_t>{233, 250, 255, 259, 300, 313, 320, 2047, 2056, 2491}));
    EXPECT_EQ(rows[2688], (BrandRow{"SPARFLOXACIN", "SPARQUIN", "TABLET"}));
    EXPECT_EQ(rows.back(), (BrandRow{"ZOLPIDEM", "ZOLPIDEM TARTRATE", "TABLET"}));
    // The brand order: a whole brand is found, among equal brands the first
    // appended; the blank brand of the generic-only rows comes first.
    auto t = open("BRAND", Value(true), Value("BD_CD"));
    ASSERT_TRUE(t->seek(Value(rt::padr("ALPRAZOLAM", 50)), false));
    EXPECT_EQ(t->recno(), 146);
    ASSERT_TRUE(t->seek(Value(rt::padr("OMNATAX", 50)), false));
    EXPECT_EQ(t->recno(), 515);
    t->go_top();
    EXPECT_EQ(t->recno(), 233);
    t->CLOSE();
}

TEST_F(Seeds, ADataFileThatBreaksTheShapeIsNotUsed) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::vector<BrandRow>>&)> spoil;
    };
    const Case cases[] = {
        {"a row less", [](auto& s) { s[1].pop_back(); }},
        {"a lower-case letter", [](auto& s) { s[0][10].brand = "Testbrand"; }},
        {"two blanks in a row", [](auto& s) { s[2][10].brand = "TEST  BRAND"; }},
        {"a generic-only row moved", [](auto& s) { std::swap(s[0][232], s[0][233]); }},
        {"a second row twice", [](auto& s) { s[0][20] = s[0][21]; }},
        {"a parenthesis inside", [](auto& s) { s[0][30].brand = "TEST (X) BRAND"; }},
        {"a long brand without its firm", [](auto& s) { s[0][30].brand = "TESTBRAND LONGER THAN"; }},
        {"a shared brand under a third generic", [](auto& s) { s[2][10].brand = "OMNATAX"; }},
        {"a fourth-share brand of an earlier share", [](auto& s) { s[3][5].brand = s[0][5].brand; }},
        {"a form from another group", [](auto& s) { s[1][30].form = "EYEOINTMENT"; }},
    };
    for (const Case& c : cases) {
        auto shares = shaped_catalogue();
        c.spoil(shares);
        write_brand_file({shares[0], shares[1], shares[2], shares[3]});
        EXPECT_FALSE(seed::read_brand_file(program.file(seed::kBrandFile)).faults.empty()) << c.what;
        EXPECT_EQ(seed::share_rows(0), seed::quoted_rows(0)) << c.what;
    }
    // A file that gives the fourth share alone gives that share's rows only.
    auto shares = shaped_catalogue();
    write_brand_file({{}, {}, {}, shares[3]});
    EXPECT_EQ(seed::share_rows(3), shares[3]);
    EXPECT_EQ(seed::share_rows(0), seed::quoted_rows(0));
}

// ---- Generic codes of the products ------------------------------------------------------------

TEST_F(Seeds, ProductsWithoutAGenericCodeGetTheirBrandsGenericsCode) {
    ASSERT_TRUE(seed::UPDGENMASTER());
    auto brands = open("BRAND");
    for (BrandRow r : std::vector<BrandRow>{{"SPARFLOXACIN", "SPARQUIN", "TABLET"},
                                            {"ALPRAZOLAM", "ALPRAX MT", "TABLET"},
                                            {"TRAMADOL", "CONTRAMAL", "CAPSULE"},
                                            {"NO SUCH GENERIC", "LOST", "TABLET"},
                                            {"BALOFLOXACIN", "", ""}})
        add(*brands, {{"GENERIC", Value(r.generic)}, {"BRAND", Value(r.brand)}, {"TYPE", Value(r.form)}});
    brands->CLOSE();
    check("PRODUCT");
    auto products = open("PRODUCT");
    const char* names[] = {"SPARQUIN-200", "ALPRAX MT-0.5", "contramal 50 cap", "LOST 10", "",
                           "SPARQUIN TAB", "-SPARQUIN",     " SPARQUIN"};
    for (const char* n : names) add(*products, {{"PDNAME", Value(n)}});
    products->go_to(6);
    edit(*products, {{"PDGENCODE", Value("U0001")}});
    products->CLOSE();
    ASSERT_TRUE(seed::UPDATEFROMBRAND());
    EXPECT_EQ(column("PRODUCT", "PDGENCODE"), (Texts{"S0129", "S0090", "S0405", "", "", "U0001", "", ""}));
    // The product table's own order follows the codes written.
    products = open("PRODUCT", Value(true), Value("PD_GN"));
    EXPECT_TRUE(products->seek(Value("S0405"), false));
    products->CLOSE();
    // A second run changes nothing.
    ASSERT_TRUE(seed::UPDATEFROMBRAND());
    EXPECT_EQ(column("PRODUCT", "PDGENCODE")[0], "S0129");
}

TEST_F(Seeds, ACodeTypedOnAnotherStationWhileTheRunWaitsForTheProductIsKept) {
    ASSERT_TRUE(seed::UPDGENMASTER());
    auto brands = open("BRAND");
    add(*brands, {{"GENERIC", Value("SPARFLOXACIN")}, {"BRAND", Value("SPARQUIN")}, {"TYPE", Value("TABLET")}});
    brands->CLOSE();
    check("PRODUCT");
    auto products = open("PRODUCT");
    add(*products, {{"PDNAME", Value("SPARQUIN-200")}});
    products->CLOSE();
    // Another station holds the product, read blank by the run, and types
    // its own code while the run waits for the lock.
    const std::string locked = dir.file("locked"), typed = dir.file("type");
    const pid_t station = testkit::spawn([&] {
        auto p = open("PRODUCT");
        p->go_to(1);
        if (!p->RECLOCK(Value())) return 1;
        std::ofstream(locked).put('1');
        while (!std::filesystem::exists(typed)) ::usleep(1000);
        p->put("PDGENCODE"_sym, Value("U0002"));
        p->COMMITANDUNLOCK();
        p->CLOSE();
        return 0;
    });
    while (!std::filesystem::exists(locked)) ::usleep(1000);
    int station_rc = -1;
    ui.on_sleep = [&] {
        if (station_rc != -1) return;
        std::ofstream(typed).put('1');
        station_rc = testkit::wait_for(station);
    };
    ASSERT_TRUE(seed::UPDATEFROMBRAND());
    if (station_rc == -1) station_rc = testkit::wait_for(station);
    EXPECT_EQ(station_rc, 0);
    EXPECT_EQ(column("PRODUCT", "PDGENCODE"), Texts{"U0002"});
}

TEST_F(Seeds, ThePrincipalListNamesTheProductTablesVisited) {
    ASSERT_TRUE(seed::UPDGENMASTER());
    auto brands = open("BRAND");
    add(*brands, {{"GENERIC", Value("SPARFLOXACIN")}, {"BRAND", Value("SPARQUIN")}, {"TYPE", Value("TABLET")}});
    brands->CLOSE();
    for (const char* f : {"PRODUCT.DBF", "2PRODUCT.DBF"})
        old_table(f, {"PDNAME C 40 0", "PDGENCODE C 5 0"}, {{{"PDNAME", Value("SPARQUIN-200")}}});
    old_table("PCOMPANY.DBF", {"PCCODE C 1 0"}, {{{"PCCODE", Value("2")}}});
    ASSERT_TRUE(seed::UPDATEFROMBRAND());
    auto code = [&](const char* file) {
        auto s = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + file)}));
        s->go_top();
        std::string c = rt::rtrim(text(*s, "PDGENCODE"));
        s->CLOSE();
        return c;
    };
    EXPECT_EQ(code("2PRODUCT.DBF"), "S0129");
    EXPECT_EQ(code("PRODUCT.DBF"), "");  // the list names principal 2 only
    // A list whose rows are all deleted names no table at all.
    old_table("PCOMPANY.DBF", {"PCCODE C 1 0"}, {{{"PCCODE", Value("2")}, {kDeleted, Value()}}});
    old_table("2PRODUCT.DBF", {"PDNAME C 40 0", "PDGENCODE C 5 0"}, {{{"PDNAME", Value("SPARQUIN-200")}}});
    ASSERT_TRUE(seed::UPDATEFROMBRAND());
    EXPECT_EQ(code("2PRODUCT.DBF"), "");
    EXPECT_EQ(code("PRODUCT.DBF"), "");
}

}  // namespace

// The codes written product by product under the company's maintenance
// lock: a station with a document open keeps the run out (nothing written,
// the refusal in the error log), and a run killed after any product is
// finished by the next to the uninterrupted run's result.
namespace seed_test {

class BrandCodes : public Seeds {
protected:
    void company() {
        ASSERT_TRUE(seed::UPDGENMASTER());
        auto brands = open("BRAND");
        for (BrandRow r : std::vector<BrandRow>{{"SPARFLOXACIN", "SPARQUIN", "TABLET"},
                                                {"ALPRAZOLAM", "ALPRAX MT", "TABLET"},
                                                {"TRAMADOL", "CONTRAMAL", "CAPSULE"}})
            add(*brands, {{"GENERIC", Value(r.generic)}, {"BRAND", Value(r.brand)}, {"TYPE", Value(r.form)}});
        brands->CLOSE();
        std::filesystem::remove(dir.file("PRODUCT.DBF"));
        std::filesystem::remove(dir.file("PRODUCT.CDX"));
        check("PRODUCT");
        auto products = open("PRODUCT");
        for (const char* n : {"SPARQUIN-200", "ALPRAX MT-0.5", "LOST 10", "CONTRAMAL 50"})
            add(*products, {{"PDNAME", Value(n)}});
        products->CLOSE();
    }
};

}  // namespace seed_test

using seed_test::BrandCodes;

TEST_F(BrandCodes, AStationWithADocumentOpenKeepsTheRunOut) {
    company();
    const std::string holding = dir.file("holding"), done = dir.file("done");
    const pid_t station = testkit::spawn([&] {
        core::DocumentHold hold;
        if (!hold.take(dir.win())) return 1;
        std::ofstream(holding).put('1');
        while (!std::filesystem::exists(done)) ::usleep(1000);
        return 0;
    });
    while (!std::filesystem::exists(holding)) ::usleep(1000);
    EXPECT_TRUE(seed::UPDATEFROMBRAND());
    EXPECT_EQ(column("PRODUCT", "PDGENCODE"), (Texts{"", "", "", ""}));
    std::ofstream(done).put('1');
    EXPECT_EQ(testkit::wait_for(station), 0);
    EXPECT_TRUE(seed::UPDATEFROMBRAND());
    EXPECT_EQ(column("PRODUCT", "PDGENCODE"), (Texts{"S0129", "S0090", "", "S0405"}));
}

TEST_F(BrandCodes, ARunKilledAfterAnyProductIsFinishedByTheNext) {
    const Texts whole{"S0129", "S0090", "", "S0405"};
    for (int k = 1; k <= 3; ++k) {
        company();
        {
            testkit::StoppedWriter w("generic from brand#" + std::to_string(k),
                                     [] { return seed::UPDATEFROMBRAND() ? 0 : 1; });
            ASSERT_TRUE(w.stopped()) << k;
            w.kill();
        }
        // The products written before the kill keep their codes.
        const Texts cut = column("PRODUCT", "PDGENCODE");
        int written = 0;
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_TRUE(cut[i].empty() || cut[i] == whole[i]) << k;
            written += !cut[i].empty();
        }
        EXPECT_EQ(written, k);
        EXPECT_TRUE(seed::UPDATEFROMBRAND());
        EXPECT_EQ(column("PRODUCT", "PDGENCODE"), whole) << k;
    }
}
