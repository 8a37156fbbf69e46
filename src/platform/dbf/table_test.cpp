#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>

#include "platform/dbf/files.h"
#include "platform/dbf/memo.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/runtime/settings.h"

using namespace dbf;
using dbf::test::Manifest;
using dbf::test::TempDir;

namespace {

// Compares a value read from a table with its manifest text.
void expect_value(const Field& f, const rt::Value& v, const std::string& text, const std::string& where) {
    switch (f.type) {
        case 'C':
        case 'M':
            ASSERT_TRUE(v.is_string()) << where;
            EXPECT_EQ(std::string(v.string_value()), dbf::test::unquote(text)) << where;
            break;
        case 'N':
        case 'F':
            ASSERT_TRUE(v.is_number()) << where;
            EXPECT_NEAR(v.number_value(), std::stod(text), 1e-9) << where;
            EXPECT_EQ(v.width(), static_cast<int>(f.len)) << where;
            EXPECT_EQ(v.decimals(), f.dec) << where;
            break;
        case 'D':
            ASSERT_TRUE(v.is_date()) << where;
            if (text == "EMPTY") EXPECT_EQ(v.date_value(), 0) << where;
            else EXPECT_EQ(rt::dtos(v.date_value()), text) << where;
            break;
        case 'L':
            ASSERT_TRUE(v.is_logical()) << where;
            EXPECT_EQ(v.logical_value(), text == "T") << where;
            break;
        default: FAIL() << "unexpected type " << f.type;
    }
}

void check_fixture(const std::string& stem) {
    TempDir dir;
    dbf::test::copy_fixture(dir, {(stem + ".dbf").c_str()});
    if (stem == "types") dbf::test::copy_fixture(dir, {"types.fpt"});
    Manifest m(dbf::test::fixture_dir() + "/" + stem + ".txt");
    auto t = Table::open(dir.file(stem + ".dbf"), true, true);

    auto facts = Manifest::facts(m.rows("file").at(0));
    EXPECT_EQ(t->count(), static_cast<uint32_t>(std::stoul(facts["records"])));
    EXPECT_EQ(t->header_length(), std::stoul(facts["hdrlen"]));
    EXPECT_EQ(t->record_length(), std::stoul(facts["reclen"]));
    EXPECT_EQ(t->version(), std::stoul(facts["version"], nullptr, 16));

    const auto& st = m.rows("structure");
    ASSERT_EQ(t->field_count(), st.size());
    for (size_t i = 0; i < st.size(); ++i) {
        const Field& f = t->fields()[i];
        EXPECT_EQ(f.name, st[i][1]);
        EXPECT_EQ(std::string(1, f.type), st[i][2]);
        EXPECT_EQ(f.len, std::stoul(st[i][3]));
        EXPECT_EQ(f.dec, std::stoul(st[i][4]));
    }

    std::vector<char> rec(t->record_length());
    for (const auto& row : m.rows("records")) {
        uint32_t recno = static_cast<uint32_t>(std::stoul(row[0]));
        t->read_record(recno, rec.data());
        EXPECT_EQ(rec[0] == '*', row[1] == "T") << "record " << recno;
        for (size_t i = 0; i < t->field_count(); ++i)
            expect_value(t->fields()[i], t->get(rec.data(), i), row[2 + i],
                         stem + " record " + row[0] + " field " + t->fields()[i].name);
    }
    for (const auto& row : m.rows("raw")) {
        uint32_t recno = static_cast<uint32_t>(std::stoul(row[0]));
        t->read_record(recno, rec.data());
        EXPECT_EQ(std::string(1, rec[0]), dbf::test::unquote(row[1]));
        for (size_t i = 0; i < t->field_count(); ++i)
            EXPECT_EQ(std::string(t->raw(rec.data(), i)), dbf::test::unquote(row[2 + i]))
                << "raw record " << recno << " field " << t->fields()[i].name;
    }
}

}  // namespace

TEST(TableFixtures, ReadExactlyAsTheManifestsSay) {
    check_fixture("types");
    check_fixture("empty");
}

TEST(Table, CreateWritesTheCommonLayout) {
    TempDir dir;
    std::string plain = dir.file("plain.dbf"), memo = dir.file("memo.dbf");
    Table::create(plain, {{"code", 'C', 8, 0}, {"Qty", 'N', 5, 0}, {"RATE", 'F', 10, 3}, {"WIDE", 'C', 300, 0}});
    Table::create(memo, {{"NOTE", 'M', 10, 0}, {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}});

    std::string b = dbf::test::read_file(plain);
    ASSERT_EQ(b.size(), 32u + 4 * 32 + 1 + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x03);
    EXPECT_EQ(b[4] | b[5] | b[6] | b[7], 0);                          // no records
    EXPECT_EQ(static_cast<unsigned char>(b[8]) | (static_cast<unsigned char>(b[9]) << 8), 32 + 4 * 32 + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[10]) | (static_cast<unsigned char>(b[11]) << 8), 1 + 8 + 5 + 10 + 300);
    EXPECT_EQ(b[28], 0);                                               // no structural-index flag
    EXPECT_EQ(std::string(b.data() + 32, 11), std::string("CODE\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(b[32 + 2 * 32 + 11], 'F');                               // "F" stays "F"
    EXPECT_EQ(static_cast<unsigned char>(b[32 + 3 * 32 + 16]), 300 % 256);  // wide C: high byte in decimals
    EXPECT_EQ(static_cast<unsigned char>(b[32 + 3 * 32 + 17]), 300 / 256);
    EXPECT_EQ(b[32 + 4 * 32], 0x0D);
    EXPECT_EQ(b.back(), 0x1A);

    std::string mb = dbf::test::read_file(memo);
    EXPECT_EQ(static_cast<unsigned char>(mb[0]), 0xF5);
    std::string fpt = dbf::test::read_file(dir.file("memo.fpt"));  // named like the table
    ASSERT_EQ(fpt.size(), 512u);
    EXPECT_EQ(fpt.substr(0, 4), std::string("\0\0\0\x08", 4));  // next free block, big-endian
    EXPECT_EQ(fpt.substr(6, 2), std::string("\0\x40", 2));      // 64-byte blocks

    auto t = Table::open(plain, false, false);
    ASSERT_EQ(t->fields()[3].len, 300u);
    EXPECT_EQ(t->fields()[2].type, 'F');

    struct Bad {
        FieldDef def;
    } bad[] = {{{"", 'C', 5, 0}}, {{"TOOLONGNAME1", 'C', 5, 0}}, {{"A B", 'C', 5, 0}}, {{"N", 'N', 21, 0}},
               {{"N", 'N', 5, 4}}, {{"X", 'Q', 5, 0}}, {{"C", 'C', 0, 0}}};
    for (const Bad& c : bad) {
        try {
            Table::create(dir.file("bad.dbf"), {c.def});
            ADD_FAILURE() << "created " << c.def.name;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_CREATE);
            EXPECT_NE(e.filename.find("bad.dbf"), std::string::npos);
        }
    }
}

TEST(Table, ValuesRoundTripInTheirFieldFormat) {
    TempDir dir;
    std::string p = dir.file("t.dbf");
    Table::create(p, {{"NAME", 'C', 6, 0}, {"QTY", 'N', 5, 0}, {"AMT", 'N', 8, 2}, {"RATE", 'F', 9, 4},
                      {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'M', 10, 0}, {"WIDE", 'C', 300, 0}});
    int32_t day = rt::ymd_to_day(2024, 2, 29);
    {
        auto t = Table::open(p, false, false);
        std::vector<char> rec(t->record_length());
        t->blank_record(rec.data());
        t->put(rec.data(), 0, rt::Value("ab\x80\xfe"));
        t->put(rec.data(), 1, rt::Value(-42));
        t->put(rec.data(), 2, rt::Value(1.005));
        t->put(rec.data(), 3, rt::Value(-0.00005));
        t->put(rec.data(), 4, rt::Value::date(day));
        t->put(rec.data(), 5, rt::Value(true));
        t->put(rec.data(), 6, rt::Value(std::string("memo\0text\r\n", 11)));
        t->put(rec.data(), 7, rt::Value(std::string(310, 'w')));
        t->append_record(rec.data());
        EXPECT_EQ(std::string(t->raw(rec.data(), 0)), "ab\x80\xfe  ");
        EXPECT_EQ(std::string(t->raw(rec.data(), 1)), "  -42");
        EXPECT_EQ(std::string(t->raw(rec.data(), 2)), "    1.01");   // half away from zero
        EXPECT_EQ(std::string(t->raw(rec.data(), 3)), "  -0.0001");
        EXPECT_EQ(std::string(t->raw(rec.data(), 4)), "20240229");
        EXPECT_EQ(std::string(t->raw(rec.data(), 5)), "T");
        // Overflow is written as asterisks and reads back as 0.
        t->blank_record(rec.data());
        t->put(rec.data(), 1, rt::Value(123456));
        t->put(rec.data(), 2, rt::Value(-1e7));
        EXPECT_EQ(std::string(t->raw(rec.data(), 1)), "*****");
        EXPECT_EQ(std::string(t->raw(rec.data(), 2)), "********");
        t->append_record(rec.data());
        // A value of the wrong kind is refused with a data type error.
        for (auto [field, v] : std::vector<std::pair<size_t, rt::Value>>{
                 {0, rt::Value(1)}, {1, rt::Value("1")}, {4, rt::Value("20240101")}, {5, rt::Value()}, {6, rt::Value(3)}}) {
            try {
                t->put(rec.data(), field, v);
                ADD_FAILURE() << "field " << field;
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.gencode, rt::EG_DATATYPE);
            }
        }
    }
    auto t = Table::open(p, true, true);
    ASSERT_EQ(t->count(), 2u);
    std::vector<char> rec(t->record_length());
    t->read_record(1, rec.data());
    EXPECT_EQ(std::string(t->get(rec.data(), 0).string_value()), "ab\x80\xfe  ");
    rt::Value q = t->get(rec.data(), 1);
    EXPECT_EQ(q.number_value(), -42);
    EXPECT_EQ(q.width(), 5);
    EXPECT_EQ(q.decimals(), 0);
    EXPECT_DOUBLE_EQ(t->get(rec.data(), 2).number_value(), 1.01);
    EXPECT_EQ(t->get(rec.data(), 2).decimals(), 2);
    EXPECT_EQ(t->get(rec.data(), 4).date_value(), day);
    EXPECT_TRUE(t->get(rec.data(), 5).logical_value());
    EXPECT_EQ(std::string(t->get(rec.data(), 6).string_value()), std::string("memo\0text\r\n", 11));
    EXPECT_EQ(std::string(t->get(rec.data(), 7).string_value()), std::string(300, 'w'));
    t->read_record(2, rec.data());
    EXPECT_EQ(t->get(rec.data(), 1).number_value(), 0);
    EXPECT_EQ(t->get(rec.data(), 2).number_value(), 0);
    EXPECT_EQ(std::string(t->get(rec.data(), 0).string_value()), "      ");
    EXPECT_EQ(t->get(rec.data(), 4).date_value(), 0);
    EXPECT_FALSE(t->get(rec.data(), 5).logical_value());
    EXPECT_EQ(std::string(t->get(rec.data(), 6).string_value()), "");
    // Empty values at end of file.
    EXPECT_EQ(std::string(t->empty_value(0).string_value()), "      ");
    EXPECT_EQ(t->empty_value(2).decimals(), 2);
    EXPECT_TRUE(t->empty_value(4).is_date());
}

TEST(Memo, RewritesReuseTheBlocksWhenTheTextFits) {
    TempDir dir;
    std::string p = dir.file("m.fpt");
    MemoFile::create(p);
    auto m = MemoFile::open(p, true, false);
    uint32_t a = m->write(0, std::string(100, 'a'));  // 108 bytes: two 64-byte blocks
    EXPECT_EQ(a, 8u);
    uint32_t b = m->write(0, "b");
    EXPECT_EQ(b, 10u);
    EXPECT_EQ(m->write(a, std::string(120, 'c')), a);  // still fits in two blocks
    EXPECT_EQ(m->read(a), std::string(120, 'c'));
    uint32_t d = m->write(a, std::string(121, 'd'));   // needs three: goes to the end
    EXPECT_EQ(d, 11u);
    EXPECT_EQ(m->read(b), "b");
    EXPECT_EQ(m->write(d, ""), 0u);
    std::string bytes = dbf::test::read_file(p);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\0\x0e", 4));
    EXPECT_EQ(bytes.substr(11 * 64, 8), std::string("\0\0\0\x01\0\0\0\x79", 8));  // type 1, length 121
}

TEST(Table, DamageIsReportedNamingTheFile) {
    TempDir dir;
    dbf::test::copy_fixture(dir, {"types.dbf", "types.fpt"});
    std::string good = dbf::test::read_file(dir.file("types.dbf"));

    auto expect_error = [&](const std::string& bytes, int gencode, const char* what) {
        dbf::test::write_file(dir.file("bad.dbf"), bytes);
        try {
            auto t = Table::open(dir.file("bad.dbf"), true, false);
            ADD_FAILURE() << what;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, gencode) << what;
            EXPECT_NE(e.filename.find("bad.dbf"), std::string::npos) << what;
            EXPECT_FALSE(e.description.empty()) << what;
        }
    };
    std::filesystem::copy_file(dir.file("types.fpt"), dir.file("bad.fpt"));
    expect_error(good.substr(0, 20), rt::EG_CORRUPTION, "short header");
    expect_error(good.substr(0, 100), rt::EG_CORRUPTION, "descriptors cut");
    expect_error(good.substr(0, 322 + 382 * 10), rt::EG_CORRUPTION, "records missing");
    std::string zero_len = good;
    zero_len[32 + 16] = 0;
    zero_len[32 + 17] = 0;
    expect_error(zero_len, rt::EG_CORRUPTION, "field of length 0");
    // A date, date-time or integer field whose descriptor gives another
    // length than its type's width is refused, not read or written past.
    int odd_widths = 0;
    for (size_t d = 32; d + 32 <= good.size() && good[d] != '\x0d'; d += 32) {
        const char type = good[d + 11];
        if (type != 'D' && type != 'T' && type != 'I') continue;
        std::string odd = good;
        odd[d + 16] = 1;
        expect_error(odd, rt::EG_CORRUPTION, (std::string("field of type ") + type + " and length 1").c_str());
        ++odd_widths;
    }
    EXPECT_GE(odd_widths, 1) << "the fixture has a field of those types";
    // A number's decimals must lie inside its length (N(12,255) would read
    // every amount as asterisks), and a type no table has is named.
    int numbers = 0;
    for (size_t d = 32; d + 32 <= good.size() && good[d] != '\x0d'; d += 32) {
        if (good[d + 11] != 'N' && good[d + 11] != 'F') continue;
        ++numbers;
        for (unsigned char dec : {static_cast<unsigned char>(good[d + 16]), static_cast<unsigned char>(255)}) {
            std::string odd = good;
            odd[d + 17] = static_cast<char>(dec);
            expect_error(odd, rt::EG_CORRUPTION, ("numeric field with " + std::to_string(dec) + " decimals").c_str());
        }
    }
    EXPECT_GE(numbers, 1) << "the fixture has a numeric field";
    for (char type : {'X', '\0', 'Q'}) {
        std::string odd = good;
        odd[32 + 11] = type;
        dbf::test::write_file(dir.file("bad.dbf"), odd);
        try {
            auto t = Table::open(dir.file("bad.dbf"), true, false);
            ADD_FAILURE() << "field of type " << int(type) << " opened";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
            EXPECT_NE(e.description.find("which is no field type"), std::string::npos) << e.description;
        }
    }
    std::string long_fields = good;
    long_fields[10] = 10;  // record length 10: fewer bytes than the fields need
    long_fields[11] = 0;
    expect_error(long_fields, rt::EG_CORRUPTION, "record length too small");

    // Defaulted by the handler, a truncated table opens with the records it
    // has and refuses to write.
    dbf::test::write_file(dir.file("bad.dbf"), good.substr(0, 322 + 382 * 10 + 5));
    int reported = 0;
    rt::ErrorHandlerScope scope([&](rt::Error& e) {
        ++reported;
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
        EXPECT_TRUE(e.candefault);
        return rt::Value(false);
    });
    auto t = Table::open(dir.file("bad.dbf"), false, false);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(t->count(), 10u);
    EXPECT_TRUE(t->damaged());
    std::vector<char> rec(t->record_length());
    t->read_record(10, rec.data());
    EXPECT_THROW(t->write_record(1, rec.data()), rt::Error);
    EXPECT_THROW(t->append_record(rec.data()), rt::Error);
    t.reset();

    // A memo pointer past the end of the memo file.
    std::string bad_memo = good;
    std::string ptr = "    999999";
    std::memcpy(bad_memo.data() + 322 + 382 - 10, ptr.data(), 10);
    dbf::test::write_file(dir.file("bad.dbf"), bad_memo);
    auto m = Table::open(dir.file("bad.dbf"), true, true);
    m->read_record(1, rec.data());
    try {
        m->get(rec.data(), 8);
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
        EXPECT_NE(e.filename.find("bad.fpt"), std::string::npos);
    }
}

// A received table whose field names are code, or anything else that is no
// xBase name, does not open: the message names the file and the field.
TEST(Table, AFieldNameThatIsNoXbaseNameRefusesTheOpenNamingTheFileAndTheField) {
    TempDir dir;
    const std::string path = dir.file("recvd.dbf");
    Table::create(path, {{"A", 'C', 20, 0}, {"B", 'C', 10, 0}});
    const std::string good = dbf::test::read_file(path);
    struct Case {
        std::string name;   // the eleven name bytes of field 2, as the file holds them
        std::string shown;  // as the message shows it
    };
    const Case cases[] = {
        {std::string("&(A+\"0\")") + std::string(3, '\0'), "&(A+\"0\")"},
        {std::string("1ABC") + std::string(7, '\0'), "1ABC"},
        {std::string("MY FIELD") + std::string(3, '\0'), "MY FIELD"},
        {std::string("_NULLS") + std::string(5, '\0'), "_NULLS"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK"},
        {std::string("N\xC9ME") + std::string(7, '\0'), "N\\xC9ME"},
        {std::string(11, '\0'), ""},
        {std::string("A;B") + std::string(8, '\0'), "A;B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::string bytes = good;
        bytes.replace(32 + 32, 11, c.name);
        dbf::test::write_file(path, bytes);
        try {
            auto t = Table::open(path, true, true);
            ADD_FAILURE() << "opened";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
            EXPECT_NE(e.filename.find("recvd.dbf"), std::string::npos) << e.text();
            EXPECT_NE(e.description.find("Field 2 is named \"" + c.shown + "\""), std::string::npos) << e.text();
        }
        EXPECT_EQ(dbf::test::read_file(path), bytes);
    }
    // Names in lower case, with digits and underscores, are names.
    std::string lower = good;
    lower.replace(32 + 32, 11, std::string("cd_2") + std::string(7, '\0'));
    dbf::test::write_file(path, lower);
    auto t = Table::open(path, true, true);
    EXPECT_EQ(t->fields()[1].name, "CD_2");
    t.reset();
    // The program makes no such table either.
    EXPECT_THROW(Table::create(dir.file("made.dbf"), {{"1ABC", 'C', 4, 0}}), rt::Error);
    EXPECT_THROW(Table::create(dir.file("made.dbf"), {{"A(B)", 'C', 4, 0}}), rt::Error);
    EXPECT_FALSE(std::filesystem::exists(dir.file("made.dbf")));
}

// A file looked at without opening it: the numbers of its header, whether
// the file holds exactly its records and their flags, and the fault an open
// would find, said in the open's own words, with nothing raised and nothing
// handed to the error handler.
TEST(Table, AQuietCheckOfAFileSaysWhatItsHeaderGivesAndWhatAnOpenWouldFind) {
    TempDir dir;
    const std::string path = dir.file("look.dbf");
    Table::create(path, {{"STK_CODE", 'C', 4, 0}, {"QTY", 'N', 6, 2}});
    {
        auto t = Table::open(path, false, false);
        std::vector<char> rec(t->record_length());
        for (int i = 0; i < 3; ++i) {
            t->blank_record(rec.data());
            t->append_record(rec.data());
        }
        t->close();
    }
    const std::string good = dbf::test::read_file(path);
    ASSERT_EQ(good.back(), '\x1a');
    const size_t header = 32 + 2 * 32 + 1, record = 1 + 4 + 6;
    int handled = 0;
    rt::ErrorHandlerScope scope([&](rt::Error&) {
        ++handled;
        return rt::Value(false);
    });
    auto look = [&](const std::string& bytes, bool flags = true) {
        dbf::test::write_file(path, bytes);
        const FileCheck c = check_file(path, flags);
        EXPECT_EQ(check_bytes(bytes, flags).fault, c.fault);
        return c;
    };

    FileCheck c = look(good);
    EXPECT_TRUE(c.read && c.table() && c.exact && c.flags_ok && c.terminated);
    EXPECT_EQ(c.size, good.size());
    EXPECT_EQ(c.count, 3u);
    EXPECT_EQ(c.header_length, header);
    EXPECT_EQ(c.record_length, record);
    EXPECT_EQ(c.whole_records(), 3u);
    ASSERT_EQ(c.fields.size(), 2u);
    EXPECT_EQ(c.fields[1].name, "QTY");
    EXPECT_TRUE(c.has_field("STK_CODE"));
    EXPECT_FALSE(c.has_field("PROD_CODE"));
    EXPECT_FALSE(look(good, false).flags_ok) << "flags are looked at only when asked";

    EXPECT_TRUE(look(good.substr(0, good.size() - 1)).exact) << "no end mark";
    c = look(good + std::string(record, ' '));
    EXPECT_FALSE(c.exact) << "a record past the count";
    EXPECT_TRUE(c.flags_ok);
    EXPECT_EQ(c.whole_records(), 4u);
    c = look(good.substr(0, header + 2 * record + 3));
    EXPECT_TRUE(c.table());
    EXPECT_FALSE(c.exact || c.flags_ok) << "cut short";
    EXPECT_EQ(c.whole_records(), 2u);
    std::string bad_flag = good;
    bad_flag[header + record] = 'X';
    c = look(bad_flag);
    EXPECT_TRUE(c.exact);
    EXPECT_FALSE(c.flags_ok);

    // Damaged headers: the fault is the text an open raises.
    std::string bad_name = good;
    bad_name.replace(32, 11, std::string("1AB") + std::string(8, '\0'));
    std::string unended = good;
    unended[header - 1] = ' ';
    for (const std::string& bytes : {good.substr(0, 20), good.substr(0, 50), bad_name}) {
        c = look(bytes);
        EXPECT_FALSE(c.table());
        try {
            Table::open(path, true, true);
            ADD_FAILURE() << "opened";
        } catch (const rt::Error& e) {
            EXPECT_EQ(c.fault, e.description);
        }
    }
    EXPECT_FALSE(look(good.substr(0, 20)).has_header);
    EXPECT_TRUE(look(good.substr(0, 50)).has_header);
    EXPECT_EQ(look(good.substr(0, 50)).count, 3u);
    c = look(unended);
    EXPECT_TRUE(c.table());
    EXPECT_FALSE(c.terminated);

    EXPECT_FALSE(check_file(dir.file("none.dbf")).read);
    EXPECT_EQ(handled, 0);
}

TEST(Table, ExclusiveUseExcludesOtherHandles) {
    TempDir dir;
    std::string p = dir.file("x.dbf");
    Table::create(p, {{"A", 'C', 1, 0}});
    rt::SettingsScope keep;
    rt::settings().lock_tries = 1;
    {
        auto shared1 = Table::open(p, true, false);
        auto shared2 = Table::open(p, true, true);
        try {
            Table::open(p, false, false);
            ADD_FAILURE();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_OPEN);
            EXPECT_EQ(e.oscode, 32);
            EXPECT_TRUE(e.candefault);
        }
        EXPECT_THROW(Table::create(p, {{"B", 'C', 1, 0}}), rt::Error);  // in use: not replaced
    }
    auto excl = Table::open(p, false, true);  // exclusive and read-only: the "alone" test
    EXPECT_THROW(Table::open(p, true, true), rt::Error);
}

// An exclusive handle gives back the space reserved ahead at every commit
// and goes on appending after it.
TEST(Table, ExclusiveAppendsGoOnAfterCommits) {
    TempDir dir;
    std::string p = dir.file("x.dbf");
    Table::create(p, {{"A", 'C', 100, 0}});
    {
        auto t = Table::open(p, false, false);
        std::vector<char> rec(t->record_length(), ' ');
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 200; ++i) t->append_record(rec.data());
            t->commit();
            EXPECT_EQ(test::read_file(p).size(), t->header_length() + t->count() * uint64_t(t->record_length()) + 1);
        }
    }
    EXPECT_EQ(Table::open(p, true, true)->count(), 600u);
}

namespace {

// The table at p read back through a handle of its own: `rows` records of
// 101 bytes, the file ending after the last of them, and each record what
// `made` gives for its number (those that differ counted; `what` names the
// run in the failure).
void expect_read_back(const std::string& p, uint32_t rows, const std::function<std::string(uint32_t)>& made,
                      const char* what = "") {
    auto t = Table::open(p, true, true);
    ASSERT_EQ(t->count(), rows);
    EXPECT_EQ(test::read_file(p).size(), t->header_length() + uint64_t(rows) * 101 + 1);
    std::vector<char> rec(101);
    uint32_t wrong = 0;
    for (uint32_t n = 1; n <= rows; ++n) {
        t->read_record(n, rec.data());
        wrong += std::string(rec.data(), rec.size()) != made(n);
    }
    EXPECT_EQ(wrong, 0u) << what;
}

}  // namespace

// An exclusive handle's appends past several of its reserves (the file
// grown ahead of them, in steps of megabytes), with earlier records written
// again between them and a commit half-way, leave every record as last
// written and the file ending after the last one; a disk refusing every
// write once a reserve is taken still takes the records that fit in it.
TEST(Table, ExclusiveAppendsPastTheirReservesKeepEveryRecord) {
    TempDir dir;
    const std::string p = dir.file("x.dbf");
    Table::create(p, {{"A", 'C', 20, 0}, {"B", 'C', 80, 0}});
    auto made = [](uint32_t recno, int turn) {
        std::string r = " " + std::to_string(recno * 7919u % 100003u) + "/" + std::to_string(turn);
        r.resize(101, static_cast<char>('a' + recno % 26));
        return r;
    };
    constexpr uint32_t kRows = 150000;  // some 15 MB: three reserves
    std::vector<int> turn(kRows + 1, 0);
    {
        auto t = Table::open(p, false, false);
        ASSERT_EQ(t->record_length(), 101u);
        for (uint32_t n = 1; n <= kRows; ++n) {
            ASSERT_EQ(t->append_record(made(n, 0).data()), n);
            if (n % 997 == 0) {
                const uint32_t again = n / 2 + 1;
                t->write_record(again, made(again, ++turn[again]).data());
            }
            if (n == kRows / 2) t->commit();
        }
    }
    ASSERT_NO_FATAL_FAILURE(expect_read_back(p, kRows, [&](uint32_t n) { return made(n, turn[n]); }));
    // The disk full once the first record took a reserve.
    const std::string q = dir.file("y.dbf");
    Table::create(q, {{"A", 'C', 100, 0}});
    {
        auto t = Table::open(q, false, false);
        t->append_record(made(1, 0).data());
        writefault::arm(dir.path(), 1, writefault::Mode::Full);
        for (uint32_t n = 2; n <= 5000; ++n) t->append_record(made(n, 0).data());
        writefault::disarm();
    }
    auto t = Table::open(q, true, true);
    ASSERT_EQ(t->count(), 5000u);
    std::vector<char> rec(101);
    for (uint32_t n : {1u, 2u, 2600u, 5000u}) {
        t->read_record(n, rec.data());
        EXPECT_EQ(std::string(rec.data(), rec.size()), made(n, 0)) << n;
    }
}

// Appends gathered by a writer of a new table (written a stretch at a time)
// read, rewrite, flag and count as plain ones while they are gathered and
// after a commit, and the file ends after the last; a disk without room for
// a stretch takes the records that fit, as a handle that gathers nothing.
namespace {

// Thirty records appended, by a child whose files may grow past the empty
// table of 100-byte records by twenty of them alone, to the table held
// exclusively (its appends gathered or not): 0 when the twenty-first is
// refused as a write error, 2 when another error or another record is, 3
// when all thirty go in.
int appended_with_room_for_twenty(const std::string& p, bool gathered,
                                  const std::function<std::string(uint32_t)>& record) {
    const size_t empty = test::read_file(p).size();
    pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = empty + 20 * 101;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int rc = 3;
        uint32_t written = 0;
        try {
            auto t = Table::open(p, false, false);
            if (gathered) t->gather_appends(true);
            for (uint32_t n = 1; n <= 30; ++n, ++written) t->append_record(record(n).data());
        } catch (const rt::Error& e) {
            rc = e.gencode == rt::EG_WRITE && written == 20 ? 0 : 2;
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Table, GatheredAppendsReadAndCountAsPlainOnes) {
    TempDir dir;
    auto made = [](uint32_t recno, char flag) {
        std::string r = std::string(1, flag) + std::to_string(recno * 7919u % 100003u);
        r.resize(101, static_cast<char>('a' + recno % 26));
        return r;
    };
    constexpr uint32_t kRows = 7000;  // some 700 KB: stretches written and one left gathered
    for (const bool gathered : {false, true}) {
        const std::string p = dir.file(gathered ? "g.dbf" : "m.dbf");
        Table::create(p, {{"A", 'C', 100, 0}});
        {
            auto t = Table::open(p, false, false);
            t->gather_appends(gathered);
            std::vector<char> rec(101);
            for (uint32_t n = 1; n <= kRows; ++n) {
                ASSERT_EQ(t->append_record(made(n, n % 5 ? ' ' : '*').data()), n);
                if (n % 1000 == 0) {  // the record just added, and one of a stretch written before it
                    t->read_record(n, rec.data());
                    ASSERT_EQ(std::string(rec.data(), 101), made(n, '*'));
                    t->write_record(n - 700, made(n - 700, '*').data());
                    EXPECT_TRUE(t->deleted(n - 700));
                    EXPECT_FALSE(t->deleted(n - 1));
                }
                if (n == kRows / 2) t->commit();
            }
        }
        ASSERT_NO_FATAL_FAILURE(expect_read_back(
            p, kRows, [&](uint32_t n) { return made(n, n % 5 && (n + 700) % 1000 ? ' ' : '*'); },
            gathered ? "gathered" : "mapped"));
    }
    const std::string p = dir.file("f.dbf");
    Table::create(p, {{"A", 'C', 100, 0}});
    // room for twenty records, less than a stretch
    EXPECT_EQ(appended_with_room_for_twenty(p, true, [&](uint32_t n) { return made(n, ' '); }), 0);
    auto t = Table::open(p, true, true);
    ASSERT_EQ(t->count(), 20u);
    std::vector<char> rec(101);
    t->read_record(20, rec.data());
    EXPECT_EQ(std::string(rec.data(), 101), made(20, ' '));
}

TEST(Table, AnAppendCutShortByAFullDiskLeavesTheFileAsItWas) {
    TempDir dir;
    std::string p = dir.file("f.dbf");
    Table::create(p, {{"A", 'C', 100, 0}});
    {
        auto t = Table::open(p, true, false);
        std::vector<char> rec(t->record_length(), 'a');
        ASSERT_TRUE(t->lock_append(1));
        t->append_record(rec.data());
        t->unlock_append();
    }
    const std::string before = test::read_file(p);
    // A process whose disk takes 40 more bytes.
    pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = before.size() + 40;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int rc = 1;
        try {
            auto t = Table::open(p, true, false);
            std::vector<char> rec(t->record_length(), 'b');
            if (t->lock_append(1)) t->append_record(rec.data());
        } catch (const rt::Error& e) {
            rc = e.gencode == rt::EG_WRITE ? 0 : 2;
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::read_file(p), before);
    EXPECT_EQ(Table::open(p, true, true)->count(), 1u);
}

// A table held exclusively grows its file in large steps reserved ahead; a
// disk with room for the records but not for such a step takes the records
// all the same (written one by one), and one really full is a write error
// that leaves the records written before it.
TEST(Table, AnExclusiveTableOnANearlyFullDiskTakesTheRecordsThatFit) {
    TempDir dir;
    std::string p = dir.file("x.dbf");
    Table::create(p, {{"A", 'C', 100, 0}});
    // room for twenty records, far less than a step
    EXPECT_EQ(appended_with_room_for_twenty(p, false, [](uint32_t) { return std::string(101, 'c'); }), 0);
    auto t = Table::open(p, true, true);
    EXPECT_EQ(t->count(), 20u);
    std::vector<char> rec(t->record_length());
    t->read_record(20, rec.data());
    EXPECT_EQ(rec[1], 'c');
}

TEST(Table, RecordAndFileLocksExcludeOtherHandles) {
    TempDir dir;
    std::string p = dir.file("l.dbf");
    Table::create(p, {{"A", 'C', 1, 0}});
    auto a = Table::open(p, true, false);
    auto b = Table::open(p, true, false);
    EXPECT_TRUE(a->lock_record(3, 1));
    EXPECT_TRUE(a->lock_record(3, 1));  // again: already held
    EXPECT_FALSE(b->lock_record(3, 1));
    EXPECT_TRUE(b->lock_record(4, 1));
    EXPECT_FALSE(b->lock_file(1));      // a holds record 3; b's own record locks are given up
    EXPECT_FALSE(b->record_locked(4));
    EXPECT_TRUE(b->lock_record(4, 1));
    a->unlock_record(3);
    EXPECT_FALSE(a->lock_file(1));      // b holds record 4
    b->unlock_all();
    EXPECT_TRUE(a->lock_file(1));
    EXPECT_TRUE(a->record_locked(77));  // the file lock covers every record
    EXPECT_FALSE(b->lock_record(1, 1));
    // ... but not the header byte: another handle takes that, then cannot
    // lock the record it would add.
    EXPECT_TRUE(b->lock_append(1));
    EXPECT_FALSE(b->lock_record(b->count() + 1, 1));
    b->unlock_append();
    a->unlock_all();
    EXPECT_TRUE(b->lock_append(1));
    EXPECT_FALSE(a->lock_append(1));
    b->unlock_append();
    EXPECT_TRUE(a->lock_record(1, 1));
}

// A handle that holds the file lock adds many records under the header
// byte taken once: each append's own take and give-up leave it held, so no
// other handle adds a record in between; once it is released the other
// handle takes it and finds the records.
TEST(Table, TheHeaderByteHeldAcrossAppendsIsGivenUpOnlyWhenReleased) {
    TempDir dir;
    std::string p = dir.file("h.dbf");
    Table::create(p, {{"A", 'C', 4, 0}});
    auto a = Table::open(p, true, false);
    auto b = Table::open(p, true, false);
    ASSERT_TRUE(a->lock_file(1));
    a->begin_update();
    ASSERT_TRUE(a->hold_append(1));
    std::vector<char> rec(a->record_length(), 'x');
    rec[0] = ' ';  // a live record
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(a->lock_append(1));
        a->append_record(rec.data());
        a->unlock_append();
        EXPECT_FALSE(b->lock_append(1));
    }
    a->end_update();
    a->commit();
    EXPECT_FALSE(b->lock_append(1));
    a->release_append();
    EXPECT_TRUE(b->lock_append(1));
    EXPECT_EQ(b->count(), 3u);
    EXPECT_FALSE(a->lock_append(1));
    b->unlock_append();
    a->unlock_all();
    EXPECT_EQ(Table::open(p, true, true)->count(), 3u);
}

TEST(Table, DbaseThreeMemoFilesAreRead) {
    // A dBase III table with a .DBT memo: 512-byte blocks, text ended by 0x1A.
    TempDir dir;
    std::string hdr(32 + 2 * 32 + 1, '\0');
    hdr[0] = static_cast<char>(0x83);
    hdr[4] = 2;                                                    // two records
    hdr[8] = static_cast<char>(hdr.size());                        // header length
    hdr[10] = 1 + 4 + 10;                                          // record length
    std::memcpy(&hdr[32], "CODE", 4);
    hdr[32 + 11] = 'C';
    hdr[32 + 16] = 4;
    std::memcpy(&hdr[64], "NOTES", 5);
    hdr[64 + 11] = 'M';
    hdr[64 + 16] = 10;
    hdr.back() = 0x0D;
    std::string recs = std::string(" AAAA         1") + " BBBB          " + "\x1A";
    dbf::test::write_file(dir.file("old.dbf"), hdr + recs);
    std::string dbt(512, '\0');
    dbt[0] = 2;  // next free block, little-endian
    std::string memo = "first line\r\nsecond line";
    dbt += memo + "\x1A\x1A";
    dbf::test::write_file(dir.file("OLD.DBT"), dbt);

    auto t = Table::open(dir.file("old.dbf"), true, true);
    ASSERT_TRUE(t->has_memo());
    std::vector<char> rec(t->record_length());
    t->read_record(1, rec.data());
    EXPECT_EQ(std::string(t->get(rec.data(), 1).string_value()), memo);
    t->read_record(2, rec.data());
    EXPECT_EQ(std::string(t->get(rec.data(), 1).string_value()), "");
}

TEST(Table, NumbersAndDatesAreWrittenAsTheRuntimeFormatsThem) {
    TempDir dir;
    std::string p = dir.file("n.dbf");
    std::vector<FieldDef> defs;
    const std::pair<int, int> shapes[] = {{1, 0}, {5, 0}, {8, 2}, {10, 4}, {12, 2}, {15, 0}, {20, 5}, {20, 0}, {4, 2}, {19, 9}};
    for (size_t i = 0; i < std::size(shapes); ++i)
        defs.push_back({"N" + std::to_string(i), i % 2 ? 'F' : 'N', shapes[i].first, shapes[i].second});
    defs.push_back({"D", 'D', 8, 0});
    Table::create(p, defs);
    auto t = Table::open(p, false, false);
    std::vector<char> rec(t->record_length());
    std::mt19937_64 rng(3);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.005, -1.005, 2.675, 0.125, 99999.995, 1e15, -1e15, 123456789.123456,
                                  1e-9, -1e-9, 9.999999999, 1e300, -1e300};
    for (int i = 0; i < 3000; ++i) {
        double mag = std::pow(10.0, static_cast<double>(rng() % 18) - 6);
        values.push_back((static_cast<double>(rng() % 2000001) - 1000000.0) / 1000000.0 * mag);
        values.push_back(static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / 100.0 + 0.005);
    }
    for (double x : values)
        for (size_t f = 0; f < std::size(shapes); ++f) {
            t->put(rec.data(), f, rt::Value(x));
            EXPECT_EQ(std::string(t->raw(rec.data(), f)), rt::format_number(x, shapes[f].first, shapes[f].second))
                << x << " in " << shapes[f].first << "." << shapes[f].second;
        }
    for (int32_t day : {rt::ymd_to_day(1, 1, 1), rt::ymd_to_day(1999, 12, 31), rt::ymd_to_day(2024, 2, 29), rt::ymd_to_day(9999, 12, 31), 0}) {
        t->put(rec.data(), std::size(shapes), rt::Value::date(day));
        EXPECT_EQ(std::string(t->raw(rec.data(), std::size(shapes))), rt::dtos(day));
    }
}

// A number field's text reads as its leading number, rounded as the text's
// exact value is: blanks and NULs before it, a sign with blanks after it,
// digits with one point; anything after ends it. Checked against the same
// extent read by from_chars, over hand-picked texts and random ones of
// digits, points, blanks, signs and letters.
TEST(Table, ANumbersTextReadsAsItsLeadingNumber) {
    auto reference = [](std::string_view s) {
        size_t i = 0;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\0')) ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            neg = s[i++] == '-';
            while (i < s.size() && s[i] == ' ') ++i;
        }
        std::string digits;
        bool dot = false;
        for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !dot)); ++i) {
            dot |= s[i] == '.';
            digits += s[i];
        }
        if (digits.empty() || digits == ".") return 0.0;
        double d = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), d);
        return neg ? -d : d;
    };
    std::vector<std::string> texts = {"",
                                      "   12.50",
                                      "-  3.25",
                                      "+7",
                                      "  .5",
                                      "5.",
                                      "1.2.3",
                                      "..5",
                                      "0012",
                                      "12345678901234567890.5",
                                      "0.1234567890123456789012345",
                                      "9007199254740993",
                                      "  -0.00",
                                      "*****",
                                      "12a",
                                      std::string("\0\0 42.5", 8)};
    std::mt19937_64 rng(11);
    const std::string alphabet = "0123456789..  -+a";
    for (int i = 0; i < 20000; ++i) {
        std::string t(1 + rng() % 24, ' ');
        for (char& ch : t) ch = alphabet[rng() % alphabet.size()];
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const double want = reference(t), got = Table::number_of(t);
        EXPECT_TRUE(got == want && std::signbit(got) == std::signbit(want)) << '"' << t << "\" " << got << " " << want;
    }
}

// The sign told from a number field's text is the sign of the number it
// reads as, for what the runtime writes and for what other programs and
// damage leave: blanks, lone signs and dots, asterisks, letters after the
// digits, digits past the exact range, zeros with a sign.
TEST(Table, TheSignOfANumbersTextIsTheSignOfTheNumberItReadsAs) {
    auto sign = [](double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; };
    std::vector<std::string> texts = {"",
                                      "     ",
                                      "    0",
                                      " 0.00",
                                      "-0.00",
                                      "  -  0",
                                      "+0",
                                      "    5",
                                      "   -5",
                                      " - 5",
                                      "+ 3.5",
                                      "  .5",
                                      " -.5",
                                      "   .",
                                      "  -.",
                                      "-",
                                      "+",
                                      "*****",
                                      "**.**",
                                      "1e5",
                                      "0e9",
                                      "12-3",
                                      "0.0.1",
                                      "0..1",
                                      "..5",
                                      "00.",
                                      std::string("\0\0 12", 5),
                                      std::string("\0-7", 3),
                                      "  \t1",
                                      "0000000000000000000001.5",
                                      "-0.00000000000000000000001",
                                      "99999999999999999999",
                                      "0.000000000000000000000000",
                                      "abc",
                                      " 12a",
                                      "-a1"};
    std::mt19937_64 rng(5);
    for (int i = 0; i < 2000; ++i) {
        const double x = (static_cast<double>(rng() % 2000001) - 1000000.0) / std::pow(10.0, double(rng() % 9));
        texts.push_back(rt::format_number(x, 12, static_cast<int>(rng() % 5)));
    }
    for (const std::string& t : texts) EXPECT_EQ(Table::sign_of(t), sign(Table::number_of(t))) << '"' << t << '"';

    TempDir dir;
    const std::string p = dir.file("s.dbf");
    Table::create(p, {{"N", 'N', 8, 2}, {"F", 'F', 6, 0}, {"C", 'C', 4, 0}});
    auto tab = Table::open(p, false, false);
    std::vector<char> rec(tab->record_length());
    int out = 7;
    for (double x : {-3.25, 0.0, 0.004, -0.004, 12.0}) {
        tab->put(rec.data(), 0, rt::Value(x));
        tab->put(rec.data(), 1, rt::Value(x));
        double n = 0;
        for (size_t f : {0u, 1u}) {
            ASSERT_TRUE(tab->sign_in(rec.data(), f, out));
            ASSERT_TRUE(tab->number_in(rec.data(), f, n));
            EXPECT_EQ(out, sign(n)) << x << " in field " << f;
        }
    }
    EXPECT_FALSE(tab->sign_in(rec.data(), 2, out));
}

// An exclusive handle answers deletion flags from what it read and wrote:
// a record asked about alone, then rewritten, then its block read whole,
// always shows its last flag.
// A large table read by an exclusive handle record by record, in a
// scattered order, across the point where it starts mapping the file:
// every read, flag and write agrees with what was last written.
TEST(Table, ScatteredExclusiveReadsAgreeWithTheWritesOnALargeTable) {
    TempDir dir;
    std::string p = dir.file("scatter.dbf");
    Table::create(p, {{"A", 'C', 99, 0}});
    const uint32_t n = 12000;  // 1.2 MB
    std::vector<std::string> model(n + 1);
    {
        auto t = Table::open(p, false, false);
        std::string rec(t->record_length(), ' ');
        for (uint32_t r = 1; r <= n; ++r) {
            std::snprintf(rec.data() + 1, 12, "%011u", r);
            rec[12] = ' ';
            rec[0] = r % 97 == 0 ? '*' : ' ';
            model[r] = rec;
            t->append_record(rec.data());
        }
        t->commit();
    }
    auto t = Table::open(p, false, false);
    std::vector<char> buf(t->record_length());
    std::mt19937 rng(7);
    for (int step = 0; step < 1200; ++step) {
        uint32_t r = 1 + rng() % n;
        switch (rng() % 4) {
            case 0:  // the flag, then the record
                EXPECT_EQ(t->deleted(r), model[r][0] == '*') << "step " << step;
                [[fallthrough]];
            case 1:
                t->read_record(r, buf.data());
                EXPECT_EQ(std::string(buf.data(), buf.size()), model[r]) << "step " << step;
                break;
            case 2: {  // the flag, then a write, then the record
                t->deleted(r);
                std::string rec = model[r];
                rec[0] = rec[0] == '*' ? ' ' : '*';
                rec[20] = static_cast<char>('a' + step % 26);
                t->write_record(r, rec.data());
                model[r] = rec;
                t->read_record(r, buf.data());
                EXPECT_EQ(std::string(buf.data(), buf.size()), model[r]) << "step " << step;
                break;
            }
            default:
                EXPECT_EQ(t->deleted(r), model[r][0] == '*') << "step " << step;
        }
    }
    t->commit();
    t.reset();
    auto check = Table::open(p, true, true);
    for (uint32_t r = 1; r <= n; ++r) {
        check->read_record(r, buf.data());
        ASSERT_EQ(std::string(buf.data(), buf.size()), model[r]) << "record " << r;
    }
}

// A walk in key order over a table of many blocks asks a flag of each
// block first, then reads the flags by runs of blocks: flags written before
// and during the walk, records appended into the last block read and the
// records of the last, partial block all answer as last written.
TEST(Table, DeletionFlagsOfAWalkOverManyBlocksFollowTheWrites) {
    TempDir dir;
    std::string p = dir.file("walk.dbf");
    Table::create(p, {{"A", 'C', 127, 0}});
    const uint32_t n = 40000 + 37;  // 64 records a block: 626 blocks, the last one partial
    std::vector<char> deleted(n + 1 + 100, 0);
    {
        auto t = Table::open(p, false, false);
        std::string rec(t->record_length(), ' ');
        for (uint32_t r = 1; r <= n; ++r) {
            deleted[r] = r % 89 == 0;
            rec[0] = deleted[r] ? '*' : ' ';
            t->append_record(rec.data());
        }
        t->commit();
    }
    auto t = Table::open(p, false, false);
    std::string live(t->record_length(), ' '), gone(t->record_length(), ' ');
    gone[0] = '*';
    auto flip = [&](uint32_t r) {
        deleted[r] = !deleted[r];
        t->write_record(r, deleted[r] ? gone.data() : live.data());
    };
    uint32_t count = n;
    // The records in a scattered order that visits every one once.
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t r = uint32_t((uint64_t(i) * 7919 + 13) % n) + 1;
        ASSERT_EQ(t->deleted(r), deleted[r] != 0) << "record " << r << " at step " << i;
        if (i % 101 == 0) flip(uint32_t((uint64_t(i) * 104729 + 7) % n) + 1);
        if (i % 997 == 0) flip(r);
        if (i == 30000) {
            for (int k = 0; k < 60; ++k) {  // appended while the walk goes on
                ++count;
                deleted[count] = k % 3 == 0;
                t->append_record(deleted[count] ? gone.data() : live.data());
            }
        }
    }
    for (uint32_t r = 1; r <= count; ++r) ASSERT_EQ(t->deleted(r), deleted[r] != 0) << "record " << r;
    t->commit();
    t.reset();
    auto check = Table::open(p, true, true);
    for (uint32_t r = 1; r <= count; ++r) ASSERT_EQ(check->deleted(r), deleted[r] != 0) << "record " << r;
}

TEST(Table, ExclusiveDeletionFlagsFollowTheHandlesWrites) {
    TempDir dir;
    std::string p = dir.file("flags.dbf");
    Table::create(p, {{"A", 'C', 99, 0}});
    auto t = Table::open(p, false, false);
    std::vector<char> live(t->record_length(), ' '), gone(t->record_length(), ' ');
    gone[0] = '*';
    for (int i = 0; i < 3000; ++i) t->append_record(i + 1 == 2500 ? gone.data() : live.data());
    t->commit();
    t.reset();
    t = Table::open(p, false, false);
    struct Step {
        uint32_t recno;
        const char* write;  // "*" deletes, " " recalls, nullptr only asks
        bool deleted;
    };
    const Step steps[] = {
        {5, nullptr, false}, {5, "*", true},         {5, nullptr, true},     {5, " ", false},
        {5, "*", true},      {7, nullptr, false},    {5, nullptr, true},     {2500, nullptr, true},
        {2500, " ", false},  {2500, nullptr, false}, {2600, nullptr, false}, {2500, nullptr, false},
        {2999, "*", true},   {2999, nullptr, true},
    };
    for (const Step& s : steps) {
        if (s.write) t->write_record(s.recno, s.write[0] == '*' ? gone.data() : live.data());
        EXPECT_EQ(t->deleted(s.recno), s.deleted) << "record " << s.recno;
    }
    t->commit();
    t.reset();
    auto check = Table::open(p, true, true);
    for (uint32_t r : {5u, 7u, 2500u, 2600u, 2999u})
        EXPECT_EQ(check->deleted(r), r == 5 || r == 2999) << "record " << r;
}

namespace {

// Runs body in a child process (another program at the file) and answers
// whether it ended well.
bool in_other_process(const std::function<bool()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool write_bytes(const std::string& path, off_t at, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY);
    bool ok = fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), at) == ssize_t(bytes.size());
    if (fd >= 0) ::close(fd);
    return ok;
}

bool cut_file(const std::string& path, off_t size) {
    int fd = ::open(path.c_str(), O_WRONLY);
    bool ok = fd >= 0 && ::ftruncate(fd, size) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

}  // namespace

// A view shows what the file holds now: what another program wrote, and
// nothing (no fault) where that program cut the file short.
TEST(FileView, CopiesFollowWritesCutsAndGrowthOfTheFile) {
    TempDir dir;
    const std::string p = dir.file("view.bin");
    const std::string first(3 * 4096, 'a');
    {
        File f = File::create(p);
        f.write_at(0, first.data(), first.size());
    }
    File f = File::open(p, false);
    FileView v;
    ASSERT_TRUE(v.map(f.fd(), 8 * 4096));  // room past the end
    char buf[16] = {};
    ASSERT_TRUE(v.copy(4096, buf, sizeof buf));
    EXPECT_EQ(std::string(buf, sizeof buf), std::string(16, 'a'));
    EXPECT_FALSE(v.copy(5 * 4096, buf, sizeof buf));  // past the end of the file
    EXPECT_FALSE(v.copy(8 * 4096 - 8, buf, sizeof buf));  // past the end of the view

    ASSERT_TRUE(in_other_process([&] { return write_bytes(p, 4096, "bbbb"); }));
    ASSERT_TRUE(v.copy(4096, buf, 4));
    EXPECT_EQ(std::string(buf, 4), "bbbb");

    ASSERT_TRUE(in_other_process([&] { return cut_file(p, 100); }));
    EXPECT_FALSE(v.copy(4096, buf, sizeof buf));  // a page the file no longer has
    EXPECT_FALSE(v.copy(4090, buf, sizeof buf));  // running into it
    ASSERT_TRUE(v.copy(90, buf, sizeof buf));     // the last page: zeros past the end
    EXPECT_EQ(std::string(buf, 10), std::string(10, 'a'));
    EXPECT_EQ(std::string(buf + 10, 6), std::string(6, '\0'));

    ASSERT_TRUE(in_other_process([&] { return write_bytes(p, 6 * 4096, "cccc"); }));
    ASSERT_TRUE(v.copy(6 * 4096, buf, 4));  // grown over: the view reaches it
    EXPECT_EQ(std::string(buf, 4), "cccc");
    ASSERT_TRUE(v.copy(4096, buf, 4));  // the hole between reads as zeros
    EXPECT_EQ(std::string(buf, 4), std::string(4, '\0'));
}

// A shared handle that walked many records reads them through a view of
// the file. Another program's rewrites and appends are seen at the next
// read, a record it cut off or cut in half is an error (never a record of
// zeros, never a fault), and a file it wrote again whole reads as written.
TEST(Table, SharedReadsFollowAnotherProgramsWritesCutsAndRebuilds) {
    TempDir dir;
    const std::string p = dir.file("shared.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"NAME", 'C', 93, 0}});
    const auto rec_of = [](uint32_t r, char name) {
        char code[8];
        std::snprintf(code, sizeof code, "%-6u", r);
        return std::string(" ") + code + std::string(93, name);
    };
    const uint32_t n = 3000;
    {
        auto w = Table::open(p, false, false);
        for (uint32_t r = 1; r <= n; ++r) w->append_record(rec_of(r, 'A').data());
        w->commit();
    }
    const std::string whole = dbf::test::read_file(p);
    auto t = Table::open(p, true, true);
    const uint32_t hdr = t->header_length(), len = t->record_length();
    ASSERT_EQ(len, 100u);
    std::vector<char> buf(len);
    const auto read = [&](uint32_t r) {
        t->read_record(r, buf.data());
        return std::string(buf.data(), len);
    };
    for (uint32_t r = 1; r <= n; ++r) ASSERT_EQ(read(r), rec_of(r, 'A')) << r;

    // A record rewritten, and records appended (the end mark after them).
    ASSERT_TRUE(in_other_process([&] { return write_bytes(p, hdr + 9 * len, rec_of(10, 'B')); }));
    EXPECT_EQ(read(10), rec_of(10, 'B'));
    ASSERT_TRUE(in_other_process([&] {
        std::string more;
        for (uint32_t r = n + 1; r <= n + 50; ++r) more += rec_of(r, 'C');
        return write_bytes(p, hdr + off_t(n) * len, more + "\x1a");
    }));
    ASSERT_EQ(t->refresh_count(), n + 50);
    EXPECT_EQ(read(n + 50), rec_of(n + 50, 'C'));
    EXPECT_EQ(read(n + 1), rec_of(n + 1, 'C'));

    // Cut in the middle of record 1001, which shares its page with the
    // records before it.
    ASSERT_TRUE(in_other_process([&] { return cut_file(p, hdr + 1000 * len + 40); }));
    EXPECT_EQ(read(1000), rec_of(1000, 'A'));
    for (uint32_t r : {1001u, 1002u, 2500u, n + 50}) {
        try {
            read(r);
            ADD_FAILURE() << "record " << r << " read from a file cut before it";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_READ) << r;
        }
    }

    // Written again whole, as a program that rebuilds the file does.
    ASSERT_TRUE(in_other_process([&] { return cut_file(p, 0) && write_bytes(p, 0, whole); }));
    EXPECT_EQ(read(2500), rec_of(2500, 'A'));
    EXPECT_EQ(read(10), rec_of(10, 'A'));
}
