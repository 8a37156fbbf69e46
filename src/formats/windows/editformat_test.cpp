// The line editor on the robot: a line taken apart into its parts (calls,
// arguments, an operand before a call, commas in brackets and quotes), the
// nested editor of a call's arguments, the text joined again on OK and
// handed up the chain, and the ways out that leave the caller's text alone.
#include "formats/windows/editformat.h"

#include <gtest/gtest.h>

#include "formats/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace editformat_test {

using Rows = std::vector<std::vector<std::string>>;

Rows rows_of(const rt::Array& parts) {
    Rows out;
    for (const Value& r : parts) {
        std::vector<std::string> row;
        for (const Value& f : r.array_value()) row.push_back(rt::string_or_empty(f));
        out.push_back(row);
    }
    return out;
}

// What receives the joined text: a stand-in for the block editor's line.
class LINEHOLDER : public rt::Object {
    RT_CLASS(LINEHOLDER)
public:
    std::vector<std::string> received;
    bool disabled = false;
    Value UPDATELINE(const Value& t) {
        received.push_back(rt::string_or_empty(t));
        return Value(true);
    }
    Value DISABLE() {
        disabled = true;
        return Value();
    }
    Value ENABLE() {
        disabled = false;
        return Value();
    }
};

const rt::Class& LINEHOLDER::static_class() {
    using H = LINEHOLDER;
    static const rt::Class& c = rt::ClassDef<H>("LINEHOLDER")
                                    .creatable()
                                    .method("UPDATELINE", &H::UPDATELINE)
                                    .method("DISABLE", &H::DISABLE)
                                    .method("ENABLE", &H::ENABLE)
                                    .build();
    return c;
}

TEST(LineParts, ALineAndAnArgumentListAreTakenApart) {
    struct Case {
        const char* statement;
        const char* kind;
        Rows want;
    };
    const Case cases[] = {
        // Three output calls: a row each, typed by the function's name.
        {"ROut('A',10),ROut(mName,20),RROut(PageWidth()-5)",
         "ARG",
         {{"ROut", "'A',10", "('A',10)", ",", "(", ")"},
          {"ROut", "mName,20", "(mName,20)", ",", "(", ")"},
          {"RROut", "PageWidth()-5", "(PageWidth()-5)", "", "(", ")"}}},
        // One call stays, so that its arguments can be opened.
        {"ROut(AllTrim(mName),27,_LEFT)",
         "ARG",
         {{"ROut", "AllTrim(mName),27,_LEFT", "(AllTrim(mName),27,_LEFT)", "", "(", ")"}}},
        // One plain expression gives nothing.
        {"mQty*nRate", "ARG", {}},
        {"_HZBAR", "ROut", {}},
        // Arguments: a nested call with its name in front; commas inside
        // brackets and quotes do not split.
        {"AllTrim(mName),'a,b',27",
         "ROut",
         {{"Arg.", "AllTrim(mName)", "AllTrim(mName)", ",", "(", ")"},
          {"Arg.", "'a,b'", "'a,b'", ",", "'", "'"},
          {"Arg.", "27", "27", "", "", ""}}},
        // An operand and operator before a call: two rows.
        {"nTot+Str(nAmt,10),_RIGHT",
         "Exp.",
         {{"Arg.", "nTot+", "nTot+", "", "", ""},
          {"Arg.", "Str(nAmt,10)", "Str(nAmt,10)", ",", "(", ")"},
          {"Arg.", "_RIGHT", "_RIGHT", "", "", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows_of(formats_windows::split_line_parts(c.statement, c.kind)), c.want) << c.statement;
}

class LineEditor : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<LINEHOLDER> holder;
    void SetUp() override {
        TablesFixture::SetUp();
        formats_windows::register_classes();
        LINEHOLDER::static_class();
        robot = std::make_unique<gui::test::Robot>();
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
        holder = rt::ref_cast<LINEHOLDER>(rt::create("LINEHOLDER"_sym));
    }
    void TearDown() override {
        std::vector<rt::Ref<gui::WINDOW>> open;
        for (gui::WINDOW* w : gui::model().top_windows()) open.emplace_back(w);
        if (shell)
            for (gui::WINDOW* w : shell->children_windows()) open.emplace_back(w);
        for (auto& w : open)
            if (w && w->alive() && rt::is_instance_of(*w, "EDITFORMAT"_sym)) rt::send(*w, "DESTROY"_sym);
        if (shell && shell->alive()) rt::send(*shell, "DESTROY"_sym);
        shell = {};
        robot.reset();
        TablesFixture::TearDown();
    }
    // An editor on a whole line, as the block editor opens it.
    rt::Ref<EDITFORMAT> open(const std::string& line) {
        auto e = rt::ref_cast<EDITFORMAT>(rt::create("EDITFORMAT"_sym, {GOMAINWINDOW, Value(), Value(), Value()}));
        const rt::Array parts = e->UPDDATAARRAY(Value(line), Value("ARG"));
        rt::send(*e, "SHOW"_sym, {Value(), Value(line), Value("ARG"), Value(holder), Value(parts)});
        return e;
    }
    EDITFORMAT* nested(EDITFORMAT& outer) {
        std::vector<gui::WINDOW*> all = gui::model().top_windows();
        for (gui::WINDOW* k : shell->children_windows()) all.push_back(k);
        for (gui::WINDOW* w : all)
            if (auto* e = dynamic_cast<EDITFORMAT*>(w);
                e && e != &outer && e->alive() && e->OCALLINGWINDOW.object_value() == &outer)
                return e;
        return nullptr;
    }
    static void put(EDITFORMAT& e, int recno, const char* exp) {
        const Value t = e.parts_table();
        rt::send(t, dbf::msg::GOTO(), {Value(recno)});
        rt::send(t, dbf::msg::FIELDPUT(), {Value("EXP"_sym), Value(exp)});
    }
};

TEST_F(LineEditor, ANestedEditChangesOneArgumentAndTheLineComesBackWhole) {
    const std::string line = "ROut('BILL',10),ROut(AllTrim(mName),27,_LEFT)";
    auto e = open(line);
    EXPECT_EQ(e->caption(), "Expression");
    EXPECT_TRUE(holder->disabled);
    Dialog d = robot->driver(*e);
    // F2 on the second call: its arguments, the nested call named.
    rt::send(e->parts_table(), dbf::msg::GOTO(), {Value(2)});
    d.key(gui::VK_F2);
    EDITFORMAT* inner = nested(*e);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->caption(), "Function -> ROut");
    EXPECT_FALSE(e->enabled());
    put(*inner, 2, "30");
    robot->driver(*inner).key('O', gui::test::kAlt);
    EXPECT_FALSE(inner->alive());
    EXPECT_TRUE(e->enabled());
    // OK on the line: the text joined again, the caller enabled.
    d.click("PBOK");
    EXPECT_FALSE(e->alive());
    EXPECT_EQ(holder->received, (std::vector<std::string>{"ROut('BILL',10),ROut(AllTrim(mName),30,_LEFT)"}));

    // Unchanged, OK gives the same line back.
    holder->received.clear();
    auto again = open(line);
    robot->driver(*again).key('O', gui::test::kAlt);
    EXPECT_EQ(holder->received, std::vector<std::string>{line});
}

TEST_F(LineEditor, EscAltCAndTheCloseBoxLeaveTheCallersTextAlone) {
    const std::string line = "ROut('A',1),ROut('B',2)";
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        auto e = open(line);
        put(*e, 1, "('Z',9)");
        Dialog d = robot->driver(*e);
        if (way == 0) d.key(gui::VK_ESCAPE);
        if (way == 1) d.key('C', gui::test::kAlt);
        if (way == 2) d.close();
        EXPECT_FALSE(e->alive());
    }
    EXPECT_TRUE(holder->received.empty());
}

TEST_F(LineEditor, ContinuationMarksAreHiddenButJoinedBack) {
    const std::string line = "ROut('A',1),;\r\nROut('B',2)";
    auto e = open(line);
    auto* g = dynamic_cast<gui::BBROWSER*>(ui::control(*e, "ODCMEDITFORMATBROWSER"_sym).object_value());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->shown_texts().size(), 2u);
    robot->driver(*e).click("PBOK");
    EXPECT_EQ(holder->received, std::vector<std::string>{line});
}

}  // namespace editformat_test
