// Letter types, their print scripts and the print of a letter over a small
// company: the code checks (short, not a letter first, a file of the code
// already there, a code that would name a file elsewhere), the parameter
// field names and rules, the type's data table built (read back by
// python3-dbfread) and refused while another station has the old one open;
// the worked example of a template compiled line by line, a template
// written by someone hostile that stays text, and a letter rendered once
// into its letter file and printed from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/testkit.h"
#include "exchange/mailing/letters/letterprint.h"
#include "exchange/mailing/letters/script.h"
#include "exchange/mailing/letters/types.h"
#include "exchange/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "reports/kit.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "tables/testkit.h"
#include "util/register.h"

using namespace tablestest;
using namespace mailing::letters;
using rt::Value;

namespace {

class Letters : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        util::register_functions();
        for (const char* t : {"LETHDR", "LETDTL", "LETMAST", "NAME", "PROF"}) check(t);
    }
    void TearDown() override {
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void type(const char* code, bool client, bool editable,
              std::initializer_list<std::tuple<const char*, const char*, const char*, int, int>> params) {
        auto h = open("LETHDR");
        add(*h, {{"LHCODE", Value(code)},
                 {"LHNAME", Value("PRICE NOTICE")},
                 {"LHCLDTL", Value(client)},
                 {"LHEDITDTL", Value(editable)}});
        h->CLOSE();
        auto d = open("LETDTL");
        for (auto [field, prompt, t, w, dec] : params)
            add(*d, {{"LDLHCODE", Value(code)},
                     {"LDFIELD", Value(field)},
                     {"LDPROMPT", Value(prompt)},
                     {"LDTYPE", Value(t)},
                     {"LDWIDTH", Value(w)},
                     {"LDDEC", Value(dec)}});
        d->CLOSE();
    }
    std::string read(const std::string& file) {
        std::ifstream in(dir.file(file), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir.file(file), std::ios::binary) << text;
    }
};

// The script with its double-quoted literals and the joins next to them
// taken out.
std::string outside_literals(const std::string& script) {
    std::string out;
    bool in = false;
    for (char c : script) {
        if (c == '"') {
            in = !in;
            continue;
        }
        if (!in) out += c;
    }
    std::string joined;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] != '+') joined += out[i];
    return joined;
}

}  // namespace

TEST_F(Letters, CodesAreCheckedAndNeverNameAFileOutsideTheDataFolder) {
    write("OLD.TXT", "x");
    struct Case {
        const char* code;
        std::string told;
    } cases[] = {
        {"AB", "Length of Code must be at list 3 Characters"},
        {"1AB", "First Character of Code must be Alpha Character"},
        {"OLD", "File With Name OLD is exist in the directory"},
        {"A/../X", "Letter Code must not hold \\ / : or .."},
        {"A..B", "Letter Code must not hold \\ / : or .."},
        {"AB\\C", "Letter Code must not hold \\ / : or .."},
        {"C:AB", "Letter Code must not hold \\ / : or .."},
        {"AB*C", "Letter Code must not hold * ? \" < > | or control characters"},
        {"AB C", ""},  // refused on saving (below)
        {" ABC ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(code_check(c.code), c.told) << c.code;
    EXPECT_EQ(type_record_check("AB C", "X").message,
              "Letter Code Should be greater than 2 Characters or Should not have any Spaces");
    EXPECT_EQ(type_record_check("", "X").message, "Blank Letter Code");
    EXPECT_EQ(type_record_check("ABC", " ").field, &names::LETHDR::Fld::LHNAME);
    EXPECT_FALSE(type_record_check("ABC", "NOTICE"));
    // Nothing is made or erased from a code that names a path.
    EXPECT_EQ(type_file("../ABC", ".DBF"), "");
    EXPECT_EQ(build_data_table("..\\ABC"), "Letter Code must not hold \\ / : or ..");
    EXPECT_EQ(erase_type_files("A/B"), "Letter Code must not hold \\ / : or ..");
    EXPECT_EQ(letter_file(12), dir.win() + "00012.LET");
}

TEST_F(Letters, ParameterRowsAreNamedInTurnAndFollowTheirTypeRules) {
    EXPECT_EQ(next_field_name({}), "F01");
    EXPECT_EQ(next_field_name({"F01", "F03"}), "F04");  // a gap stays
    EXPECT_EQ(next_field_name({"F01"}), "F02");         // the highest freed is given again
    EXPECT_EQ(next_field_name({"F98", "F99"}), "");     // no hundredth
    int width = 12, dec = 2;
    EXPECT_FALSE(apply_type_rule("D", width, dec).width_open);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(dec, 0);
    width = 12, dec = 2;
    apply_type_rule("L", width, dec);
    EXPECT_EQ(width, 1);
    width = 12, dec = 2;
    const TypeRule c = apply_type_rule("C", width, dec);
    EXPECT_TRUE(c.width_open);
    EXPECT_FALSE(c.decimals_open);
    EXPECT_EQ(dec, 0);
    EXPECT_EQ(parameter_check("", "C", 5, 0).message, "Blank Parameter Name");
    EXPECT_EQ(parameter_check("Rate", "", 5, 0).message, "Blank Parameter Type");
    EXPECT_EQ(parameter_check("Rate", "N", 0, 0).message, "Blank Parameter Width");
    EXPECT_EQ(parameter_check("Rate", "N", 1, 0).message, "Parameter Width should be Greater than 1");
    EXPECT_FALSE(parameter_check("Name", "C", 1, 0));
    EXPECT_EQ(parameter_check("Name", "C", 300, 0).field, &names::LETDTL::Fld::LDWIDTH);
    EXPECT_EQ(parameter_check("Rate", "N", 5, 4).field, &names::LETDTL::Fld::LDDEC);
}

TEST_F(Letters, TheDataTableIsBuiltFromTheParametersAndNotWhileAnotherStationHasIt) {
    type("ABC", true, false,
         {{"F01", "Product", "C", 60, 0}, {"F03", "Price", "N", 10, 2}, {"F04", "From", "D", 8, 0},
          {"F05", "Stock", "L", 1, 0}});
    ASSERT_EQ(build_data_table("ABC"), "");
    auto fields = testkit::columns_by_dbfread(dir.file("ABC.DBF"));
    if (!fields) GTEST_SKIP() << "python3-dbfread is not installed";
    EXPECT_EQ(*fields, (std::vector<std::string>{"FLMNO N 5 0", "F01 C 60 0", "F03 N 10 2", "F04 D 8 0", "F05 L 1 0"}));
    EXPECT_TRUE(std::filesystem::exists(dir.file("ABC.CDX")));
    EXPECT_EQ(letters_of_type("ABC"), 0);
    EXPECT_TRUE(CHANGEABLE("ABC"));

    // A letter in the table freezes the type.
    auto data = rt::ref_cast<DBFSERVER>(rt::create(
        "DBFSERVER"_sym, {Value(dir.win() + "ABC.DBF"), Value(true), Value(false)}));
    ASSERT_TRUE(data && data->used());
    ASSERT_TRUE(data->APPEND(Value()));
    data->put("FLMNO"_sym, Value(12));
    data->COMMITANDUNLOCK();
    EXPECT_EQ(letters_of_type("ABC"), 1);
    EXPECT_FALSE(CHANGEABLE("ABC"));
    EXPECT_EQ(ui.shown.back().text, "Letters Prepaired By This Letter Type\r\nYou can't Modify it");
    // While that station has the table open, the type is not rebuilt and
    // the letter's row stays.
    const std::string refused = build_data_table("ABC");
    EXPECT_NE(refused.find("is in use at another station"), std::string::npos) << refused;
    data->CLOSE();
    auto rows = testkit::rows_by_dbfread(dir.file("ABC.DBF"), "FLMNO");
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (std::vector<std::string>{"12"}));
    // Once nobody has it, the rebuild makes it empty, and a removed type
    // leaves no file behind.
    ASSERT_EQ(build_data_table("ABC"), "");
    EXPECT_EQ(letters_of_type("ABC"), 0);
    write("ABC.TXT", "Dear Sir,");
    write("ABC.DBT", "{|| oTBR:Qout()}\r\n");
    EXPECT_EQ(erase_type_files("ABC"), "");
    for (const char* f : {"ABC.TXT", "ABC.DBT", "ABC.DBF", "ABC.CDX"}) EXPECT_FALSE(std::filesystem::exists(dir.file(f)));
}

TEST_F(Letters, ATemplateCompilesLineByLineIntoItsPrintScript) {
    type("ABC", true, false,
         {{"F01", "Invoice", "C", 10, 0}, {"F02", "Date", "D", 8, 0}, {"F03", "Amount", "N", 10, 2},
          {"F04", "Paid", "L", 1, 0}});
    const std::string text =
        "&_EXP_&&_CSCSPNAME____&&_EXP_OFF_&\r\n"
        "Date : &_CSLMDATE_____&\r\n"
        "\r\n"
        "Dear Sir,\r\n"
        "Invoice No. &_F01_& dated &_F02_& of &_F03_&\r\n"
        "\"To,\" &_F04_&";
    EXPECT_EQ(GETCODESTR(text, "ABC", client_fields()),
              "{|| oTBR:Qout(oFONT:EXP+\"\"+Padr(oName:fieldget('CSPNAME'),40)+\"\"+oFONT:EXP_OFF)}\r\n"
              "{|| oTBR:Qout(\"Date : \"+Dtoc(oLetMast:FIELDGET('LmDate')))}\r\n"
              "{|| oTBR:Qout()}\r\n"
              "{|| oTBR:Qout(\"Dear Sir,\")}\r\n"
              "{|| oTBR:Qout(\"Invoice No. \"+Padr(DATAFILE:FIELDGET('F01'),10)+\" dated \"+"
              "Dtoc2(DATAFILE:FIELDGET('F02'))+\" of \"+Trans(DATAFILE:FIELDGET('F03'),'9999999.99'))}\r\n"
              "{|| oTBR:Qout(\"'\"+\"To,\"+\"'\"+\" \"+iif(DATAFILE:FIELDGET('F04'),'.T.','.F.'))}\r\n"
              "{|| oTBR:Qout()}\r\n");
    EXPECT_EQ(number_picture(4, 0), "9999");
    EXPECT_EQ(number_picture(8, 3), "9999.999");
    // The letter's own values and the widths of the party's details.
    EXPECT_EQ(GETCODESTR("&_CSLMNO_______&&_CSCSPIN______&&_CSLMSENDBY___&", "ABC", client_fields()),
              "{|| oTBR:Qout(Alltrim(Trans(oLetMast:FIELDGET('LmNo'),'99999'))+\"\"+Padr(oName:fieldget('CSPIN'),10)"
              "+\"\"+PadR(mSendBy,25))}\r\n{|| oTBR:Qout()}\r\n");
    // Placeholders in small letters are text.
    EXPECT_EQ(GETCODESTR("&_f01_&", "ABC", client_fields()), "{|| oTBR:Qout(\"&_f01_&\")}\r\n{|| oTBR:Qout()}\r\n");
}

TEST_F(Letters, AHostileTemplateStaysTextAndEveryScriptLineCompilesInTheRestrictedSet) {
    type("ABC", false, false, {{"F01", "Invoice", "C", 10, 0}});
    const std::string hostile[] = {
        "&_CSRUN('rm')_&x",             // an unknown detail: its name is never code
        "&_F0')+RUN('x')+('_&",         // a parameter name that is not a field
        "&_F09_& no such parameter",    // a parameter the type lacks
        "Close \") + RUN(\"x\") + (\"",  // quotes cannot end the literal
        "a } b ; c",                    // block and line characters inside the text
        "&_CSCSPNAME___",               // cut short by the line end
        "tail &_F",
    };
    rt::CompileOptions options;
    options.stored = rt::stored_origin("letter template test");
    for (const std::string& t : hostile) {
        SCOPED_TRACE(t);
        const std::string script = GETCODESTR(t, "ABC", client_fields());
        // Outside its literals a line holds only the block and the joins.
        EXPECT_EQ(outside_literals(script), "{|| oTBR:Qout()}\r\n{|| oTBR:Qout()}\r\n") << script;
        std::istringstream lines(script);
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            rt::Error error;
            EXPECT_TRUE(rt::try_compile(line, options, &error)) << line << ": " << error.text();
            ++n;
        }
        EXPECT_EQ(n, 2);
    }
}

TEST_F(Letters, ALetterIsRenderedOnceIntoItsLetterFileAndPrintedFromIt) {
    type("ABC", true, false, {{"F01", "Product", "C", 12, 0}, {"F02", "Price", "N", 8, 2}, {"F03", "From", "D", 8, 0}});
    ASSERT_EQ(build_data_table("ABC"), "");
    set_global("CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2005, 6, 1)));
    {
        auto b = open("NAME");
        add(*b, {{"CSCD", Value("A0001")}, {"CSPNAME", Value("MEHTA CLINIC")}, {"CSPLNAME", Value("PUNE")}});
        b->CLOSE();
        auto m = open("LETMAST");
        add(*m, {{"LMNO", Value(37)},
                 {"LMDATE", Value::date(rt::ymd_to_day(2005, 6, 1))},
                 {"LMLHCODE", Value("ABC")},
                 {"LMCLCODE", Value("A0001")},
                 {"LMREMARK", Value("NEW RATES")}});
        m->CLOSE();
        auto data = rt::ref_cast<DBFSERVER>(
            rt::create("DBFSERVER"_sym, {Value(dir.win() + "ABC.DBF"), Value(true), Value(false)}));
        ASSERT_TRUE(data->APPEND(Value()));
        data->put("FLMNO"_sym, Value(37));
        data->put("F01"_sym, Value("PARACETAMOL"));
        data->put("F02"_sym, Value(12.5));
        data->put("F03"_sym, Value::date(rt::ymd_to_day(2005, 7, 1)));
        data->COMMITANDUNLOCK();
        data->CLOSE();
    }
    const std::string long_line = "We are glad to tell you that from the first of next month the rate of "
                                  "our product changes.";
    write("ABC.TXT", "");
    write("ABC.DBT", GETCODESTR("To, &_CSCSPNAME____&\r\nRef. &_CSLMREFNO____& &_CSLMREMARK___&\r\n"
                                "&_F01_& now Rs. &_F02_& from &_F03_&. He said \"yes\", it's so.\r\n" +
                                    long_line,
                                "ABC", client_fields()));
    auto print = [&](const char* out) {
        auto r = rt::ref_cast<LMPRINT>(rt::create("LMPRINT"_sym, {Value(), Value(true), Value(true)}));
        r->MLETNO = 37;
        r->FONT = Value(rt::create("FONTCONSTCLASS"_sym));
        r->CONTINUED = true;
        rt::send(*r, "CREATELETFILE"_sym);
        EXPECT_EQ(r->render_fault, "");
        r->DOSBASED = true;
        r->PAGELENGTH = 9999;
        r->PGMARGIN = 0;
        r->LEFTMARGIN = 0;
        const bool printed = reports::run_to(*r, 3, dir.win() + out);
        rt::send(*r, "DESTROY"_sym);
        return printed;
    };
    ASSERT_TRUE(print("FIRST.TXT"));
    const std::string letter = read("00037.LET");
    EXPECT_NE(letter.find("To, MEHTA CLINIC"), std::string::npos) << letter;
    EXPECT_NE(letter.find("Ref. 2005/37    NEW RATES"), std::string::npos) << letter;
    EXPECT_NE(letter.find("PARACETAMOL  now Rs.    12.50 from 01/07/05. He said 'yes', it's so."), std::string::npos)
        << letter;
    const std::string first = read("FIRST.TXT");
    EXPECT_NE(first.find("PARACETAMOL  now Rs."), std::string::npos) << first;
    // The long line in 77 columns, wrapped at a blank.
    const std::vector<std::string> wrapped = wrap_lines(long_line, 77);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_LE(wrapped[0].size(), 77u);
    EXPECT_EQ(wrapped[0] + " " + wrapped[1], long_line);
    EXPECT_NE(first.find(wrapped[0] + "\r\n"), std::string::npos) << first;

    // An edited letter file is printed as it stands: the script is not run again.
    write("00037.LET", "\r\nDear Madam, the edited letter.");
    ASSERT_TRUE(print("SECOND.TXT"));
    EXPECT_EQ(read("00037.LET"), "\r\nDear Madam, the edited letter.");
    EXPECT_NE(read("SECOND.TXT").find("Dear Madam, the edited letter."), std::string::npos);
    EXPECT_EQ(read("SECOND.TXT").find("PARACETAMOL"), std::string::npos);

    // A type whose script is gone prints an empty letter file.
    std::filesystem::remove(dir.file("00037.LET"));
    std::filesystem::remove(dir.file("ABC.DBT"));
    ASSERT_TRUE(print("THIRD.TXT"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("00037.LET")));
    EXPECT_EQ(read("00037.LET"), "");
}

// A letter type's print script written by someone hostile: lines that name
// the letter's file or turn its editing preview on are refused, naming the
// member and the script; the letter file stays the letter's, nothing is
// made where the script pointed, and the preview stays off.
TEST_F(Letters, AScriptNamesNoFileAndOpensNoPreview) {
    type("ABC", true, false, {{"F01", "Product", "C", 12, 0}});
    ASSERT_EQ(build_data_table("ABC"), "");
    {
        auto m = open("LETMAST");
        add(*m, {{"LMNO", Value(37)}, {"LMDATE", Value::date(rt::ymd_to_day(2005, 6, 1))}, {"LMLHCODE", Value("ABC")}});
        m->CLOSE();
        auto data = rt::ref_cast<DBFSERVER>(
            rt::create("DBFSERVER"_sym, {Value(dir.win() + "ABC.DBF"), Value(true), Value(false)}));
        ASSERT_TRUE(data->APPEND(Value()));
        data->put("FLMNO"_sym, Value(37));
        data->COMMITANDUNLOCK();
        data->CLOSE();
    }
    const std::string victim = dir.file("VICTIM.TXT");
    const std::pair<std::string, const char*> lines[] = {
        {"{|| oTBR:PRNFILE := '" + victim + "'}", "Message PRNFILE to LMPRINT"},
        {"{|| oTBR:LEDITABLE := .T.}", "Message LEDITABLE to LMPRINT"},
    };
    for (const auto& [line, refusal] : lines) {
        SCOPED_TRACE(line);
        std::filesystem::remove(dir.file("00037.LET"));
        write("ABC.DBT", line + "\r\n{|| oTBR:Qout('Dear Sir')}\r\n");
        auto r = rt::ref_cast<LMPRINT>(rt::create("LMPRINT"_sym, {Value(), Value(true), Value(true)}));
        r->MLETNO = 37;
        r->FONT = Value(rt::create("FONTCONSTCLASS"_sym));
        r->CONTINUED = true;
        std::string said;
        try {
            rt::send(*r, "CREATELETFILE"_sym);
        } catch (const rt::Error& e) {
            said = e.description;
        }
        EXPECT_NE(said.find(std::string(refusal) + " is not allowed in print format file"), std::string::npos) << said;
        EXPECT_EQ(r->PRNFILE, letter_file(37));
        EXPECT_FALSE(r->LEDITABLE);
        EXPECT_FALSE(std::filesystem::exists(victim));
        rt::send(*r, "DESTROY"_sym);
    }
}
