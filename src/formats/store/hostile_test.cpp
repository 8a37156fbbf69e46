// A print format written by someone hostile, imported into the format
// table: every hostile text of the table as a line of a block, loaded as a
// print loads it and its blocks evaluated as a print evaluates them.
// Nothing runs; the load's message or the print's error names the routine
// and the format, and a print through the format gets no blocks to print.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/store/loader.h"
#include "formats/store/testkit.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"

namespace format_hostile_test {

using namespace storetest;

class HostileFormat : public StoreFixture {};

TEST_F(HostileFormat, NothingAStoredFormatCallsRunsWhenItIsPrinted) {
    storedtest::Paths p(dir.file("target"));
    int id = 20;
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kAll, "FORMAT")) {
        SCOPED_TRACE(h.way + ": " + h.text);
        ++id;
        // As the designer stores a line: a code block, or an expression list.
        const std::string text = id % 2 ? "{|| Space(1), " + h.text + "}" : "Space(1),;\r\n" + h.text;
        add_rows({master("SI", id, "Imported Invoice"), line("SI", id, "HeadLines", 1, "{|| PadC('Tax Invoice', 40)}"),
                  line("SI", id, "HeadLines", 2, text)});
        ui.shown.clear();
        const rt::Array blocks = formats::LOADONEFORMAT(Value("SI"), Value(id));
        const std::string origin = "print format " + std::to_string(id) + ", block HeadLines";
        std::string said;
        if (blocks.empty()) {
            // Refused while the format was loaded: the print has nothing to print.
            ASSERT_EQ(ui.shown.size(), 1u);
            said = ui.shown[0].text;
            EXPECT_EQ(said.rfind("Syntex Error : Line No.    2of HeadLines", 0), 0u) << said;
        } else {
            // Refused when the print evaluates the line.
            rt::dyn::PrivateFrame frame;
            for (const Value& b : blocks.get(1).array_value().get(2).array_value()) {
                try {
                    rt::eval(b);
                } catch (const rt::Error& e) {
                    said = e.description;
                }
            }
            EXPECT_TRUE(ui.shown.empty());
        }
        EXPECT_TRUE(storedtest::names(said, h, origin));
        ASSERT_TRUE(storedtest::nothing_ran(p));
    }
}

// Lines of an imported format that write the records of a table the print
// hands them (T, as a print declares its tables), make an index file
// anywhere or open a table by its class: refused, naming what and the
// format, and the table and the folder are as they were.
TEST_F(HostileFormat, LinesThatWriteRecordsOrMakeFilesAreRefusedAndNothingChanges) {
    const std::string outside = dir.file("target");
    std::filesystem::create_directories(outside);
    const std::pair<std::string, std::string> lines[] = {
        {"T:RLock(), T:FieldPut('FMTLINE', 'PWNED')", "Message RLOCK"},
        {"T:FieldPut('FMTLINE', 'PWNED')", "Message FIELDPUT to FORMAT"},
        {"T:GoTop(), T:Delete()", "Message DELETE to FORMAT"},
        {"T:Append()", "Message APPEND to FORMAT"},
        {"T:Eval({|| FieldPut(6, 'PWNED')})", "FIELDPUT"},
        {"T:FMTLINE := 'PWNED'", "Message FMTLINE to FORMAT"},
        {"FORMAT->FMTLINE := 'PWNED'", "Assigning the field FORMAT->FMTLINE"},
        {"T:CreateOrder('X', '" + outside + "/x.cdx', 'FMTLINE')", "Message CREATEORDER to FORMAT"},
        {"T:CreateOrder('X', '..\\x.cdx', 'FMTLINE')", "Message CREATEORDER to FORMAT"},
        {"OpenIt(#FORMAT)", "OPENIT of the class FORMAT"},
    };
    auto contents = [&] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.str()))
            out.push_back(e.path().string() + "\n" +
                          (e.is_regular_file() ? storedtest::read_all(e.path().string()) : ""));
        std::sort(out.begin(), out.end());
        return out;
    };
    int id = 60;
    for (const auto& [text, refusal] : lines) {
        SCOPED_TRACE(text);
        ++id;
        add_rows({master("SI", id, "Imported Invoice"), line("SI", id, "Lines", 1, "{|| " + text + "}")});
        const auto rows = testkit::rows_by_dbfread(table_path(), "FMTID,FMTBLOCK,FMTLINE");
        const auto before = contents();
        ui.shown.clear();
        const rt::Array blocks = formats::LOADONEFORMAT(Value("SI"), Value(id));
        std::string said;
        if (blocks.empty()) {
            ASSERT_EQ(ui.shown.size(), 1u);
            said = ui.shown[0].text;
        } else {
            auto t = format_table();
            ASSERT_TRUE(t->used());
            rt::dyn::PrivateFrame frame;
            frame.declare("T"_sym, Value(t));
            for (const Value& b : blocks.get(1).array_value().get(2).array_value()) {
                try {
                    rt::eval(b);
                } catch (const rt::Error& e) {
                    said = e.description;
                }
            }
            t->CLOSE();
        }
        EXPECT_NE(said.find(refusal), std::string::npos) << said;
        EXPECT_NE(said.find("print format " + std::to_string(id) + ", block Lines"), std::string::npos) << said;
        EXPECT_EQ(contents(), before);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.str()).parent_path() / "x.cdx"));
        if (rows) {
            EXPECT_EQ(testkit::rows_by_dbfread(table_path(), "FMTID,FMTBLOCK,FMTLINE"), rows);
        }
    }
}

TEST_F(HostileFormat, AFormatLineReachesNoWindowThroughCv) {
    // The main window of the test is no object stored texts reach.
    add_rows({master("SI", 40, "Imported Invoice"), line("SI", 40, "Lines", 1, "{|| CV(oWin, 'CALLCLASS', 1)}"),
              line("SI", 40, "Lines", 2, "{|| CV(oWin, 'CALLCLASS')}")});
    rt::dyn::PrivateFrame frame;
    frame.declare("OWIN"_sym, GOMAINWINDOW);
    const rt::Array blocks = formats::LOADONEFORMAT(Value("SI"), Value(40));
    ASSERT_EQ(blocks.size(), 1u);
    for (const Value& b : blocks.get(1).array_value().get(2).array_value()) {
        try {
            rt::eval(b);
            ADD_FAILURE() << "reached the window";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.description,
                      "CV: Message CALLCLASS to TESTMAINWINDOW is not allowed in print format 40, block Lines");
        }
    }
    // The program's own text reaches it (and finds no such member).
    try {
        rt::eval(rt::compile("{|o| CV(o, 'CALLCLASS')}"), {GOMAINWINDOW});
    } catch (const rt::Error& e) {
        EXPECT_FALSE(rt::is_stored_refusal(e)) << e.description;
    }
}

}  // namespace format_hostile_test
