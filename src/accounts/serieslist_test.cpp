// The first edition's series of a document kind from the series master.
#include "accounts/serieslist.h"

#include "accounts/testkit.h"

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
