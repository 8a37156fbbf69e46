// The discontinuation of products in bulk: the products of the chosen
// groups listed with their dates, one date edited or every row given the
// same date (an empty one only when confirmed), every listed row written in
// one step under the maintenance lock, read back by dbfread.
#include "trade/windows/productmasters/discontinue.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/testkit.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/date.h"
#include "trade/productmasters/productwrite.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

class Discontinue : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        auto groups = open("GROUP");
        auto products = open("PRODUCT");
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Tablets")}});
        add(*groups, {{"GPCODE", Value("G12")}, {"GPNAME", Value("Capsules")}});
        add(*groups, {{"GPCODE", Value("G 2")}, {"GPNAME", Value("Syrups")}});
        const Value old_date = Value::date(rt::ymd_to_day(2024, 3, 31));
        add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Paracip 500")}, {"PDGPCODE", Value("G1")}});
        add(*products, {{"PDCODE", Value("AB 2")},
                        {"PDNAME", Value("Amoxy 250")},
                        {"PDGPCODE", Value("G1")},
                        {"PDDISDT", old_date}});
        add(*products, {{"PDCODE", Value("C3")}, {"PDNAME", Value("Cefix 200")}, {"PDGPCODE", Value("G12")}});
        add(*products,
            {{"PDCODE", Value("D4")}, {"PDNAME", Value("Coughex")}, {"PDGPCODE", Value("G 2")}, {"PDDISDT", old_date}});
        groups->CLOSE();
        products->CLOSE();
    }
    // Code and date of every product, as dbfread reads the file.
    std::vector<std::string> dates() {
        return testkit::rows_by_dbfread(dir.file("PRODUCT.DBF"), "PDCODE,PDDISDT").value_or(std::vector<std::string>{});
    }
    // The dialog with the chosen groups listed.
    rt::Ref<DISCONTINUEWIN> listed(std::initializer_list<const char*> chosen) {
        auto w = make<DISCONTINUEWIN>("DISCONTINUEWIN", {Value(), Value(), Value(), Value()});
        EXPECT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
        for (const Value& g : w->MACRNGARR.array_value().items())
            for (const char* c : chosen)
                if (rt::alltrim(rt::string_or_empty(g.array_value().get(1))) == c) g.array_value().at(2) = Value(true);
        EXPECT_TRUE(rt::is_true(w->PBSHOW()));
        return w;
    }
    static std::vector<std::string> rows_of(DISCONTINUEWIN& w) {
        std::vector<std::string> out;
        for (const Value& r : dynamic_cast<gui::BARRAYSERVER&>(*w.OARRSERVER.object_value()).rows().items())
            out.push_back(rt::alltrim(rt::string_or_empty(r.array_value().get(1))));
        return out;
    }
};

TEST_F(Discontinue, OneDateEditedAndEveryListedRowWritten) {
    auto none = make<DISCONTINUEWIN>("DISCONTINUEWIN", {Value(), Value(), Value(), Value()});
    EXPECT_FALSE(rt::is_true(none->PBUPDATE()));
    EXPECT_FALSE(rt::is_true(none->PBOK()));
    none->PBEXIT();

    // G1 lists its own products only, not those of G12.
    auto w = listed({"G1"});
    EXPECT_EQ(rows_of(*w), (std::vector<std::string>{"AB 2", "P1"}));
    auto& rows = dynamic_cast<gui::BARRAYSERVER&>(*w->OARRSERVER.object_value());
    rows.go_top();
    rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("PDDISDT"_sym), Value::empty_date()});
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(dates(), (std::vector<std::string>{"P1|None", "AB 2|None", "C3|None", "D4|2024-03-31"}));
}

TEST_F(Discontinue, TheSameDateForAllAndAnEmptyOneOnlyWhenConfirmed) {
    auto w = listed({"G1", "G 2"});
    robot->answer_box(Match::any().text("Would you like to empty Discontinue date?"), Box::No);
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_EQ(dates(), (std::vector<std::string>{"P1|None", "AB 2|2024-03-31", "C3|None", "D4|2024-03-31"}));

    w = listed({"G1", "G 2"});
    robot->answer_box(Match::any().text("Would you like to empty Discontinue date?"), Box::Yes);
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_EQ(dates(), (std::vector<std::string>{"P1|None", "AB 2|None", "C3|None", "D4|None"}));

    w = listed({"G12"});
    rt::assign(ui::control(*w, "ODCMDISCDATE"_sym), "VALUE"_sym, Value::date(rt::ymd_to_day(2026, 12, 1)));
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    w->PBEXIT();
    EXPECT_EQ(dates()[2], "C3|None") << "Exit writes nothing";
    w = listed({"G12"});
    rt::assign(ui::control(*w, "ODCMDISCDATE"_sym), "VALUE"_sym, Value::date(rt::ymd_to_day(2026, 12, 1)));
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_EQ(dates()[2], "C3|2026-12-01");
}

// A form open for entry on another station keeps the write out: the
// warning names the tool, nothing is written and the dialog stays open.
TEST_F(Discontinue, NoDateIsWrittenWhileAnotherStationEntersDocuments) {
    testkit::StationEnteringDocuments station;
    ASSERT_TRUE(station.took());
    auto w = listed({"G1"});
    robot->answer_box(Match::any().text("Update Discountinue Date"), Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBOK()));
    EXPECT_TRUE(w->alive());
    EXPECT_EQ(dates()[1], "AB 2|2024-03-31");
    EXPECT_EQ(station.end(), 0);
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
}

// A date write killed after its first product is put back whole by the next
// run: the journal keeps the dates as they were.
TEST_F(Discontinue, ADateWriteKilledHalfWayIsPutBack) {
    const auto before = dates();
    const pid_t writer = ::fork();
    if (writer == 0) {
        auto products = open("PRODUCT");
        std::vector<trade::productmasters::ProductChange> changes;
        for (const char* c : {"P1", "AB 2", "C3", "D4"})
            changes.push_back({c, {{"PDDISDT"_sym, Value::date(rt::ymd_to_day(2027, 1, 15))}}});
        trade::productmasters::write_products(*products, changes, [](size_t done, size_t) {
            if (done >= 2) ::raise(SIGKILL);
        });
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(writer, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    EXPECT_NE(dates(), before) << "the kill came after a write";
    auto products = open("PRODUCT");
    EXPECT_TRUE(trade::productmasters::recover_products(*products));
    products->CLOSE();
    EXPECT_EQ(dates(), before);
}
