// OK of the first edition's system parameters dialog runs the bulk work the
// changed settings call for: the VAT and MRP invoice numbers once the
// VAT/composition tax types are first set, and the stock-by-location
// rebuild once stock is first kept per location.
#include <gtest/gtest.h>

#include "seed/register.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/pages/knpages.h"
#include "settings/pages/register.h"
#include "settings/register.h"
#include "settings/secrets.h"
#include "tables/register.h"
#include "tables/testkit.h"
#include "trade/register.h"
#include "ui/testkit.h"
#include "util/context.h"

namespace {

using rt::Value;
using uitest::Box;
using uitest::Dialog;
using uitest::Match;

class SystemParamsOk : public uitest::UiFixture {
protected:
    testkit::TempDir dir;
    std::unique_ptr<settings::SecretStore> secrets;
    settings::SecretStore* previous = nullptr;

    void SetUp() override {
        settings::register_library();
        tables::register_classes();
        trade::register_classes();
        settings_pages::register_classes();
        seed::register_seeds();  // the locations and series, run by name
        rt::settings().default_dir = dir.win();
        secrets = settings::make_file_secret_store(dir.file("secrets.txt"));
        previous = settings::set_secret_store(secrets.get());
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, tablestest::date(2026, 4, 1));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, tablestest::date(2027, 3, 31));
        rt::assign(GOKNCONST, "DBLINVOPT"_sym, Value(true));
        rt::assign(GOSYSCONST, "MULTIGODOWN"_sym, Value(false));
        rt::assign(GOSYSCONST, "VATINVTXSEQNO"_sym, Value(""));
        SAVEKNCONST();
        using tablestest::add;
        auto make = [](const char* cls) { return tablestest::make_server(cls, Value(2)); };
        add(*make("SCHEDULE"), {{"SCISNO", Value(int64_t(15))}, {"SCNAME", Value("Closing Stock")}});
        add(*make("ACCOUNT"), {{"ACISNO", Value("DISCOUN")}, {"ACNAME", Value("Discount")}});
        auto taxes = make("TAXTYPE");
        add(*taxes, {{"TXSEQNO", Value("V4")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        add(*taxes, {{"TXSEQNO", Value("M12")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12)}});
        add(*make("PRODUCT"), {{"PDCODE", Value("P1")}, {"PDNAME", Value("Para 500")}});
        add(*make("BATCH"), {{"BHPDCODE", Value("P1")},
                             {"BHNO", Value("B1")},
                             {"BHOPQTY", Value(40)},
                             {"BHMRP", Value(20)},
                             {"BHBOXSIZE", Value(1)}});
        add(*make("CMHDR"), {{"SISERIES", Value("A")},
                             {"SINO", Value(1)},
                             {"SIDATE", tablestest::date(2026, 5, 1)},
                             {"SINETAMT", Value(104)}});
        add(*make("STOCK"), {{"STSR", Value("C")},
                             {"STSERIES", Value("A")},
                             {"STSEQNO", Value(1)},
                             {"STDATE", tablestest::date(2026, 5, 1)},
                             {"STPDCODE", Value("P1")},
                             {"STBHNO", Value("B1")},
                             {"STLOCCODE", Value("01")},
                             {"STTXSEQNO", Value("V4")},
                             {"STQTYIN", Value(10)},
                             {"STRATE", Value(10)},
                             {"STBOXSIZE", Value(1)}});
        for (const char* c :
             {"SIHDR", "SI2HDR", "TOHDR", "CRDRHDR", "CRDRDTL", "VINVHDR", "STKLOC", "STTFDTL", "LOCATION"})
            make(c);
    }
    void TearDown() override {
        settings::set_secret_store(previous);
        UiFixture::TearDown();
    }
    Dialog drive(const Value& w) { return robot.driver(*uitest::as_window(w)); }
    // One field of every row of a table, in record order.
    static std::vector<std::string> column(const char* cls, const char* field) {
        auto t = tablestest::make_server(cls, Value(true));
        std::vector<std::string> out;
        for (const Value& v : tablestest::values(*t, field)) out.push_back(tablestest::shown(v));
        t->CLOSE();
        return out;
    }
};

TEST_F(SystemParamsOk, OkNumbersTheInvoicesAndRebuildsStockByLocation) {
    robot.on_modal(Match::cls("DEFKNCONST"), [&](Dialog& d) {
        Value page = rt::access(Value(&d.window()), "OTPSYSCONSTSYSTEMTAB"_sym);
        rt::send(rt::access(Value(&d.window()), "ODCSYSCONSTTAB"_sym), "SELECTTAB"_sym,
                 {Value("SYSCONSTSYSTEMTAB"_sym)});
        Dialog p = drive(page);
        p.click("MMULTIGODOWN");
        robot.on_modal(Match::cls("SELECTIONWINDOW"), [&](Dialog& s) {
            rt::Array rows = rt::access(page, "TAXSEQARRAY"_sym).array_value();
            for (size_t i = 1; i <= rows.size(); ++i) {
                rt::Array r = rows.get(i).array_value();
                r.at(2) = Value(rt::alltrim(rt::string_or_empty(r.get(1))) == "V4");
            }
            s.close();
        });
        p.click("PBTAXSERIES");
        robot.answer_box(
            Match::any().caption("Update Information").text("Update VAT Invoice No & MRP Invoice No in All Invoices ?"),
            Box::Yes);
        d.click("OK");
    });
    Value dlg(rt::create("DEFKNCONST"_sym));
    EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "VATINVTXSEQNO"_sym)), "/V4/");
    // The wholesale invoice holds VAT goods only: VAT invoice 1 of 104.
    EXPECT_EQ(column("VINVHDR", "VIHVATNO"), std::vector<std::string>{"1"});
    EXPECT_EQ(column("VINVHDR", "VIHVATAMT"), std::vector<std::string>{"104.00"});
    // The default location holds the batch: its opening less the sale.
    EXPECT_EQ(column("STKLOC", "LCLOCCODE"), std::vector<std::string>{"01"});
    EXPECT_EQ(column("STKLOC", "CURQTY"), std::vector<std::string>{"30"});
}

}  // namespace
