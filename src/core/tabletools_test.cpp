/*
 * Checks the table helpers against small structures and records built in memory, and record_text
 * against a real table in a temporary folder. The builders row, structure and spec make the arrays
 * and spec objects the helpers read. The image tests run log_layout first and feed its result to
 * render_image, so they also check that start positions, widths and rendered text agree.
 */
#include <gtest/gtest.h>

#include "core/tabletools.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/date.h"

using namespace testkit;
using rt::Value;

namespace {

rt::Array row(const char* name, const char* type, int len, int dec) {
    return rt::Array{Value(name), Value(type), Value(len), Value(dec)};
}

rt::Array structure(std::initializer_list<rt::Array> rows) {
    rt::Array a;
    for (const rt::Array& r : rows) a.add(Value(r));
    return a;
}

// A field spec answering only what the layout reads.
class SHAPESPEC : public rt::Object {
    RT_CLASS(SHAPESPEC)
};

const rt::Class& SHAPESPEC::static_class() {
    // The static reference builds the class on the first call only; later calls return the same
    // one.
    static const rt::Class& c =
        rt::ClassDef<SHAPESPEC>("SHAPESPEC").creatable().slot("VALTYPE").slot("LENGTH").slot("DECIMALS").build();
    return c;
}

Value spec(const char* type, int len, int dec) {
    // Called for its effect: the class has to be built before the next line creates an object of
    // it by name.
    SHAPESPEC::static_class();
    Value s(rt::create("SHAPESPEC"_sym));
    set(s, "VALTYPE", Value(type));
    set(s, "LENGTH", Value(len));
    set(s, "DECIMALS", Value(dec));
    return s;
}

}  // namespace

TEST(StructureCheck, WhatCountsAsChanged) {
    // The one declared structure that each case's file is held against.
    rt::Array declared = structure({row("CODE", "C", 30, 0), row("AMT", "N", 12, 3)});
    struct Case {
        rt::Array file;
        bool changed;
        const char* why;
    } cases[] = {
        {structure({row("CODE", "C", 40, 0), row("AMT", "N", 12, 3)}), false, "wider column"},
        {structure({row("CODE", "C", 20, 0), row("AMT", "N", 12, 3)}), true, "shorter column"},
        {structure({row("AMT", "N", 14, 4), row("code ", "C", 30, 0), row("X", "L", 1, 0)}), false,
         "reordered, more decimals, extra column"},
        {structure({row("CODE", "C", 30, 0), row("AMT", "N", 12, 2)}), true, "fewer decimals"},
        {structure({row("CODE", "C", 30, 0), row("AMT", "F", 12, 3)}), true, "another type"},
        {structure({row("CODE", "C", 30, 0), row("OTHER", "N", 12, 3)}), true, "declared column missing"},
        {structure({row("CODE", "C", 30, 0)}), true, "fewer columns"},
        {rt::Array(), true, "no structure (file not readable)"},
    };
    // The reason is printed on failure, which tells the cases apart since they share one line.
    for (const Case& c : cases) EXPECT_EQ(core::structure_changed(c.file, declared), c.changed) << c.why;
}

TEST(RecordImage, LayoutAndRendering) {
    rt::Array fielddesc;
    // The four rows cover the caption rule: one given, one empty, two with no fourth element. The
    // last three must fall back to the stored name.
    fielddesc.add(Value(rt::Array{Value("NAME"_sym), Value("NAME"), spec("C", 5, 0), Value("Name")}));
    fielddesc.add(Value(rt::Array{Value("DT"_sym), Value("DT"), spec("D", 10, 0), Value("")}));
    fielddesc.add(Value(rt::Array{Value("AMT"_sym), Value("AMT"), spec("N", 8, 2)}));
    fielddesc.add(Value(rt::Array{Value("OK"_sym), Value("OK"), spec("L", 1, 0)}));
    rt::Array layout = core::log_layout(fielddesc);
    ASSERT_EQ(layout.size(), 4u);
    // Each start is the previous start plus width plus 1 for the comma: 1+5+1=7, 7+10+1=18,
    // 18+8+1=27.
    int starts[] = {1, 7, 18, 27}, widths[] = {5, 10, 8, 1};
    const char* captions[] = {"Name", "DT", "AMT", "OK"};
    for (size_t i = 0; i < 4; ++i) {
        // Array positions count from 1, hence i + 1; elements 5, 6 and 7 are caption, start and
        // width.
        rt::Array r = layout.at(i + 1).array_value();
        EXPECT_EQ(r.at(6).long_value(), starts[i]);
        EXPECT_EQ(r.at(7).long_value(), widths[i]);
        EXPECT_EQ(r.at(5).string_value(), captions[i]);
    }
    EXPECT_EQ(layout.at(2).array_value().at(3).long_value(), 8);  // a date spec showing 10 is 8 wide

    rt::SettingsScope keep;
    std::string image = core::render_image(layout, [](const std::string& name) -> Value {
        if (name == "NAME") return Value("ABC");
        if (name == "DT") return Value::date(rt::ymd_to_day(2024, 4, 1));
        if (name == "AMT") return Value(12.5);
        return Value(true);
    });
    ASSERT_EQ(image.size(), 750u);
    // The text ends with the comma at offset 27, so the two blanks after it are already padding;
    // the next check covers the rest up to 750.
    EXPECT_EQ(image.substr(0, 30), "ABC  ,01/04/2024,   12.50,T,  ");
    EXPECT_EQ(image.find_first_not_of(' ', 28), std::string::npos);

    // "F" has no branch of its own and goes through the numeric picture, which rounds to the 2
    // decimals.
    EXPECT_EQ(core::render_value(Value(123.456), "F", 12, 2), "      123.46");
    EXPECT_EQ(core::render_value(Value(7), "N", 4, 0), "   7");
    EXPECT_EQ(core::render_value(Value("TOOLONGTEXT"), "C", 4, 0), "TOOL");
    EXPECT_EQ(core::render_value(Value(false), "L", 1, 0), "F");
}

TEST(RecordImage, CutAt750) {
    // Each field takes 251 characters with its comma, so three reach 753 and pass the limit of
    // 750.
    rt::Array fielddesc;
    for (int i = 0; i < 4; ++i)
        fielddesc.add(Value(rt::Array{Value("F" + std::to_string(i)), Value("F" + std::to_string(i)), spec("C", 250, 0)}));
    std::string image = core::render_image(core::log_layout(fielddesc), [](const std::string& n) {
        // The second character of the name is the field's digit, so every field is filled with its
        // own number.
        return Value(std::string(250, n[1]));
    });
    ASSERT_EQ(image.size(), 750u);
    // Field 0 fills offsets 0 to 249 with its comma at 250; field 1 fills 251 to 500 with its
    // comma at 501.
    EXPECT_EQ(image.substr(248, 4), "00,1");
    EXPECT_EQ(image.substr(500, 3), "1,2");
    EXPECT_EQ(image.substr(747), "222");  // the third field is cut, the fourth lost
}

TEST(RecordText, DescribesEveryColumn) {
    TempDir dir;
    std::string path = dir.file("ERRT.DBF");
    dbf::Table::create(path, {{"CODE", 'C', 6, 0}, {"QTY", 'N', 8, 2}, {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}});
    auto area = dbf::WorkArea::open(path, dbf::OpenOptions{false, false, true, ""});
    ASSERT_TRUE(area->append());
    // The puts need a current record, and this first one gives the "Record No. 1" of the expected
    // text.
    area->put(1, Value(" AB "));
    area->put(2, Value(12.5));
    area->put(3, Value::date(rt::ymd_to_day(2024, 4, 1)));
    area->put(4, Value(true));
    area->commit();
    // The blanks around AB are trimmed, while 12.5 shows both decimals of its column. The last
    // value is followed by the separator too.
    EXPECT_EQ(core::record_text(*area), "'ERRT' Record No. 1\r\nAB ; 12.50 ; 01/04/2024 ; T ; ");
    area->close();
}

TEST(FileNames, PrefixAndStem) {
    EXPECT_EQ(core::with_prefix("C:\\CO\\STOCK.DBF", "2"), "C:\\CO\\2STOCK.DBF");
    EXPECT_EQ(core::with_prefix("STOCK.DBF", "2"), "2STOCK.DBF");
    EXPECT_EQ(core::with_prefix("C:\\CO\\STOCK.DBF", ""), "C:\\CO\\STOCK.DBF");
    // Cut at the first point, not at the extension: "B" goes as well.
    EXPECT_EQ(core::stem_of("A.B.DBF"), "A");
    EXPECT_EQ(core::stem_of("GLOBAL"), "GLOBAL");
}
