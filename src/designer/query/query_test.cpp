// The query tables' long texts, the designers' list helpers, and a stored
// query read and run without its window: two files joined by a relation, a
// range prompt on the main file's key and a single-value prompt, rows
// checked against the rows worked out by hand; the key's prompt bounds the
// walk to its part of the index.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "designer/lists.h"
#include "designer/query/query_testkit.h"
#include "designer/query/runner.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"

namespace query_test {

using querytest::QueryFixture;
using rt::Value;
using tablestest::texts;

class QueryNotes : public QueryFixture {
protected:
    rt::Ref<QRYNOTE> notes;
    void SetUp() override {
        QueryFixture::SetUp();
        notes = rt::ref_cast<QRYNOTE>(open("QRYNOTE"));
        notes->SETORDER(Value("Qry_No"), Value());
    }
    void TearDown() override { notes->CLOSE(); }
    void put(const char* code, const char* kind, int level, const std::string& text, int old = 0) {
        ASSERT_TRUE(notes->UPDATENOTE({Value(code), Value(kind), Value(level), Value(text), Value(old)}));
    }
    std::string get(const char* code, const char* kind, int level) {
        return notes->GETNOTE(Value(code), Value(kind), Value(level));
    }
    size_t pieces() {
        size_t n = 0;
        for (notes->go_top(); !notes->eof(); notes->skip(1)) ++n;
        return n;
    }
};

TEST_F(QueryNotes, TextsAreCutIntoPiecesRewrittenInPlaceAndMoved) {
    EXPECT_EQ(get("Q1", "V", 0), std::string(255, ' '));
    put("Q1", "B", 0, std::string(255, 'x'));
    EXPECT_EQ(pieces(), 1u);
    put("Q1", "B", 0, std::string(255, 'x') + "y");
    EXPECT_EQ(pieces(), 2u);
    EXPECT_EQ(get("Q1", "B", 0), std::string(255, 'x') + "y");

    put("Q1", "C", 3, std::string(600, 'a'));
    EXPECT_EQ(pieces(), 5u);
    put("Q1", "C", 3, std::string(100, 'b'));
    EXPECT_EQ(pieces(), 3u);
    EXPECT_EQ(get("Q1", "C", 3), std::string(100, 'b'));

    // Renumbered column 3 -> 5 keeps its pieces.
    put("Q1", "C", 5, "OTBR:LTOTAL := 1", 3);
    EXPECT_EQ(get("Q1", "C", 3), std::string(255, ' '));
    EXPECT_EQ(get("Q1", "C", 5), "OTBR:LTOTAL := 1");

    // A blank text removes every piece; the code is the same padded or not.
    put("Q1    ", "B", 0, "   ");
    EXPECT_EQ(get("Q1", "B", 0), std::string(255, ' '));
    EXPECT_EQ(pieces(), 1u);

    // Blanks at either end of a piece, also on the seam, do not come back.
    put("Q2", "V", 0, "  PRODUCT" + std::string(245, ' ') + " GROUP");
    EXPECT_EQ(get("Q2", "V", 0), "PRODUCTGROUP");
    // Another query with a longer code beginning the same is not read.
    put("Q20", "V", 0, "OTHER");
    EXPECT_EQ(get("Q2", "V", 0), "PRODUCTGROUP");
}

TEST(QueryLists, VariableTextsAndPackedSettings) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    for (const Case& c : std::vector<Case>{{"a;\r\nb;c\r\nd", {"A", "B", "C", "D"}},
                                           {"A, B, A", {"A", "B"}},
                                           {"", {}},
                                           {"PRODUCT,", {"PRODUCT"}},
                                           {"                    ", {}}})
        EXPECT_EQ(designer::var_list(c.text), c.names) << c.text;

    auto items = [](const char* text) {
        std::vector<std::string> out;
        for (const Value& v : designer::str_extract(text)) out.push_back(v.is_nil() ? "<NIL>" : rt::string_or_empty(v));
        return out;
    };
    EXPECT_EQ(items(""), std::vector<std::string>{});
    EXPECT_EQ(items("   "), std::vector<std::string>{});
    EXPECT_EQ(items("PRODUCT"), std::vector<std::string>{"PRODUCT"});
    EXPECT_EQ(items("PRODUCT,PD_CD,,APROD, NULL_STRING ,NIL, NIL,"),
              (std::vector<std::string>{"PRODUCT", "PD_CD", "", "APROD", "", "<NIL>", " NIL"}));
}

TEST_F(QueryNotes, FieldsAndClassesByName) {
    EXPECT_TRUE(designer::field_list("NOSUCHTBL").empty());
    auto fields = designer::field_list(" QRYMAST ");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].qualified, "QRYMAST->QryCode");
    EXPECT_EQ(fields[1].type, "C");
    EXPECT_EQ(fields[1].width, 30);
    auto files = designer::field_list("QRYFILES");
    ASSERT_EQ(files.size(), 6u);
    EXPECT_EQ(files[3].name, "FileLevel");
    EXPECT_EQ(files[3].type, "N");

    EXPECT_TRUE(designer::list_of_class("NOSUCHCLASS").empty());
    rt::Array notes_only = designer::list_of_class("qrynote");
    ASSERT_EQ(notes_only.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(notes_only.get(1).array_value().get(1)), "QRYNOTE");
    bool has_mast = false;
    for (const Value& r : designer::list_of_class("DBFSERVER"))
        has_mast |= rt::string_or_empty(r.array_value().get(1)) == "QRYMAST";
    EXPECT_TRUE(has_mast);
    // The level and the print condition answer under both their names.
    auto t = open("QRYFILES");
    tablestest::add(*t, {{"QRYCODE", Value("Q1")}, {"FILELEVEL", Value(2)}});
    EXPECT_EQ(t->get("LOOPLEVEL"_sym).as_int(), 2);
    t->CLOSE();
    auto d = open("QRYDTL");
    tablestest::add(*d, {{"QRYCODE", Value("Q1")}, {"PRNIT", Value("{||.t.}")}});
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(d->get("PRINT"_sym))), "{||.t.}");
    d->CLOSE();
}

// The query read and run without a window: the definition's files,
// columns and prompts, then runs over prompt values given by control name,
// each with its condition, its rows and how many records the filter was
// asked about.
class QueryRows : public QueryFixture {
protected:
    designer::QueryDefinition query;
    std::map<std::string, Value> declared;
    designer::QueryVariable put = [this](rt::Symbol name, const Value& v) { declared[name.name()] = v; };
    void TearDown() override {
        designer::close_query(query);
        QueryFixture::TearDown();
    }
    static std::vector<std::string> lines(const rt::Array& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows) {
            std::string line;
            for (const Value& v : r.array_value()) line += (line.empty() ? "" : "|") + tablestest::shown(v);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(QueryRows, TheDefinitionIsReadAndEachRunAnswersItsRows) {
    products_query();
    query.code = "PQ";
    ASSERT_TRUE(designer::read_query_head(query));
    EXPECT_EQ(query.caption, "PRODUCTS BY GROUP");
    EXPECT_EQ(query.variables, (std::vector<std::string>{"PRODUCT", "GROUP", "LPDCODE", "GPDCODE", "LPDGPCODE"}));
    designer::read_query_files(query, put);
    designer::read_query_prompts(query, put);
    EXPECT_EQ(query.files.size(), 2u);
    EXPECT_EQ(query.columns.size(), 3u);
    EXPECT_EQ(query.prompts.size(), 2u);
    EXPECT_EQ(query.main_tag, "PD_CD");
    EXPECT_EQ(query.width, 72);
    EXPECT_EQ(query.right, 72);  // the columns are wider than the prompts
    EXPECT_EQ(query.last_row, 4);
    // The tables and the prompts' values are the runner's variables.
    for (const char* name : {"PRODUCT", "GROUP", "LPDCODE", "GPDCODE", "LPDGPCODE"})
        EXPECT_TRUE(declared.count(name)) << name;
    EXPECT_TRUE(declared["PRODUCT"].is_object());

    struct Case {
        std::map<std::string, std::string> values;
        std::string filter;
        std::vector<std::string> rows;
        int64_t tested;
    };
    const std::vector<Case> cases{
        {{},
         "",
         {"P01|CROCIN  650|SUN PHARMA", "P02|BANDAGE ROLL|", "P03|DOLO 650|ALKEM LABS", "P04|ECOSPRIN 75|CIPLA LTD",
          "P05|AZEE 500 TAB|CIPLA LTD", "P10|ZINCOVIT|SUN PHARMA"},
         6},
        // The range on the key bounds the walk to its four keys.
        {{{"lPDCODE", "P02"}, {"gPDCODE", "P05"}, {"lPDGPCODE", "G1"}},
         "PRODUCT->PDCODE>='P02' .and. PRODUCT->PDCODE<='P05' .and. PRODUCT->PDGPCODE='G1'",
         {"P04|ECOSPRIN 75|CIPLA LTD", "P05|AZEE 500 TAB|CIPLA LTD"},
         4},
        // An apostrophe typed stays part of the value.
        {{{"lPDGPCODE", "G1' .OR. '1'='1"}},
         "PRODUCT->PDGPCODE='G1'+\"'\"+' .OR. '+\"'\"+'1'+\"'\"+'='+\"'\"+'1'",
         {},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        designer::QueryRows run =
            designer::run_query({.query = &query, .owner = GOMAINWINDOW, .value_of = [&](rt::Symbol control) {
                                     for (const auto& [name, value] : c.values)
                                         if (rt::Symbol(name) == control) return Value(value);
                                     return Value("");
                                 }});
        EXPECT_TRUE(run.whole);
        EXPECT_EQ(run.filter, c.filter);
        EXPECT_EQ(lines(run.rows), c.rows);
        EXPECT_EQ(run.tested, c.tested);
    }
}

TEST_F(QueryRows, AFileThatIsNoTableOfTheProgramStopsTheReading) {
    products_query("XQ");
    file("XQ", "NOTABLE", "", 3);
    query.code = "XQ";
    ASSERT_TRUE(designer::read_query_head(query));
    try {
        designer::read_query_files(query, put);
        FAIL() << "read";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.description, "File NOTABLE is not a table of the program");
    }
    // A blank code reads nothing.
    designer::QueryDefinition blank;
    blank.code = "  ";
    EXPECT_FALSE(designer::read_query_head(blank));
}

TEST_F(QueryRows, APromptsFieldSpecIsHeldToTheFieldSpecClasses) {
    // A definition from anyone may name any class for a prompt's field
    // class: a table or a name of no class stops the reading, made as none.
    const struct {
        const char* code;
        const char* field_class;
        const char* said;  // empty: read, the field-spec object made
    } cases[] = {{"S1", " CHARACTER12 ", ""},
                 {"S2", "GROUP", "Prompt Group names no field spec: GROUP"},
                 {"S3", "NOSUCHSPEC", "Prompt Group names no field spec: NOSUCHSPEC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field_class);
        products_query(c.code);
        prompt(c.code, 5, "Group", "GROUP->GPNAME", "S", "TBSingleLineEdit", c.field_class);
        designer::QueryDefinition q;
        q.code = c.code;
        ASSERT_TRUE(designer::read_query_head(q));
        designer::read_query_files(q, put);
        try {
            designer::read_query_prompts(q, put);
            EXPECT_STREQ(c.said, "");
            ASSERT_EQ(q.prompts.size(), 3u);
            const Value field = q.prompts.get(3).array_value().get(9);
            ASSERT_TRUE(field.is_object());
            EXPECT_EQ(field.object_value()->class_name().name(), "CHARACTER12");
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description, c.said);
        }
        designer::close_query(q);
    }
}

TEST_F(QueryRows, APromptsFieldThatIsNoNameStopsTheReading) {
    // The field a prompt filters on becomes its variables and a term of the
    // filter's text: a definition from anyone naming code there is refused.
    const char* fields[] = {"GROUP->X' .or. MEMOWRIT('m')", "GROUP->GP NAME", "GROUP->1GPNAME", "GROUP->(GPNAME)"};
    int n = 0;
    for (const char* f : fields) {
        SCOPED_TRACE(f);
        const std::string code = "N" + std::to_string(++n);
        products_query(code.c_str());
        prompt(code.c_str(), 5, "Group", f, "S", "TBSingleLineEdit", "CHARACTER12");
        designer::QueryDefinition q;
        q.code = code;
        ASSERT_TRUE(designer::read_query_head(q));
        designer::read_query_files(q, put);
        try {
            designer::read_query_prompts(q, put);
            ADD_FAILURE() << "read";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description, std::string("Prompt Group names no field: ") + f);
        }
        designer::close_query(q);
    }
}

}  // namespace query_test
