// The first edition's series of a document kind from the series master.
#include "accounts/serieslist.h"

#include <chrono>
#include <string>

#include "accounts/testkit.h"
#include "platform/os/test_cpu.h"

using namespace accountstest;

namespace {

class SeriesList : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("SERIES");
        auto s = open("SERIES");
        const std::pair<const char*, const char*> rows[] = {{"S", "01"}, {"S", "02"}, {"X", "01"},
                                                            {"A", "01"}, {"P", "01"}, {"C", "01"}};
        for (const auto& [letter, place] : rows) add(*s, {{"SRSERIES", Value(letter)}, {"SRLOCCODE", Value(place)}});
        s->CLOSE();
        set_sys("DEFAULTSSR"_sym, Value("A"));
        set_sys("PACKAGE"_sym, Value("KN"));
    }
    // The series rows, in the order of the master's key, as "letter location" (and "-" when not selected).
    std::string list(const char* kind, bool locations = false, bool picker = false) {
        accounts::SeriesListOptions o;
        o.kind = kind, o.show_locations = locations, o.show_picker = picker;
        rt::Array shown, rows;
        last_answer = accounts::series_list(shown, rows, o);
        std::string out;
        for (const Value& r : rows) {
            const rt::Array& row = r.array_value();
            out += rt::string_or_empty(row.get(1)) + rt::string_or_empty(row.get(3)) +
                   (rt::is_true(row.get(2)) ? "" : "-") + " ";
        }
        return out;
    }
    bool last_answer = false;
};

}  // namespace

TEST_F(SeriesList, TheSeriesOfAKindWithAndWithoutSeveralSeries) {
    set_sys("MULTISERIES"_sym, Value(false));
    EXPECT_EQ(list("P"), "C01 P01 ");
    EXPECT_TRUE(last_answer);
    set_sys("MULTISERIES"_sym, Value(true));
    EXPECT_EQ(list("S"), "A01 C01 S01 X01 ");
    EXPECT_EQ(list("S", true), "A01 C01 S01 S02 X01 ");
    EXPECT_EQ(list(""), "A01 C01 X01 ");
    set_sys("PACKAGE"_sym, Value("QX"));
    EXPECT_EQ(list("O"), "A01 C01 P01 S01 X01 ");
    // The picker answers; what it unticks stays unticked.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        rows.get(1).array_value().at(2) = Value(false);
        return true;
    };
    EXPECT_EQ(list("O", false, true), "A01- C01 P01 S01 X01 ");
    EXPECT_TRUE(last_answer);
    ui.shown.clear();
}

// A long series master listed after many rows the caller holds, within a
// bound of the processor's time: each series of the master was sought among
// all the rows, which took 6,480 series after 100,000 rows far past the
// bound. A series the rows hold already is not listed again.
TEST_F(SeriesList, AListAfterManyRowsIsMadeWithinABound) {
    set_sys("MULTISERIES"_sym, Value(true));
    constexpr size_t kHeld = 100000;
    auto s = open("SERIES");
    const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const char* letter : {"D", "E", "F", "G", "H"})
        for (int i = 0; i < 36 * 36; ++i)
            add(*s, {{"SRSERIES", Value(letter)}, {"SRLOCCODE", Value(std::string{digits[i / 36], digits[i % 36]})}});
    s->CLOSE();
    rt::Array shown, rows;
    for (size_t i = 0; i < kHeld; ++i) rows.add(Value(rt::Array{Value("Q"), Value(true), Value("01")}));
    rows.add(Value(rt::Array{Value("D"), Value(false), Value("00")}));  // held already: not listed again
    accounts::SeriesListOptions o;
    o.show_locations = true;
    o.show_picker = false;
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    const auto started = os::test::thread_cpu_time();
    EXPECT_TRUE(accounts::series_list(shown, rows, o));
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    // A01, C01 and X01 of the master's first rows, then every new one.
    ASSERT_EQ(rows.size(), kHeld + 1 + 3 + 5 * 36 * 36 - 1);
    EXPECT_EQ(shown.size(), size_t(3 + 5 * 36 * 36 - 1));
    const rt::Array last = rows.get(rows.size()).array_value();
    EXPECT_EQ(rt::string_or_empty(last.get(1)) + rt::string_or_empty(last.get(3)), "X01");
}
