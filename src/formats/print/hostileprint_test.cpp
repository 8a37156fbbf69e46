// Lines of a document's stored format written by someone hostile, printed
// as the program prints documents (the report engine's run, the format's
// blocks evaluated by name, the line block once a record of the table the
// print walks and hands the format as T). Each attempt stops the print
// with one error naming what it tried and the format, or changes only
// what ends with the print: the table handed over is open, in its order
// and without the format's filter afterwards, the runtime's switches are
// as they were, and what the format made is freed.
#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <string>
#include <vector>

#include "formats/defaults/docprint_testkit.h"
#include "formats/print/docprint.h"
#include "platform/dbf/workarea.h"
#include "platform/os/test_heap.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"

namespace hostileprint_test {

using rt::Value;

// A print of one document per number given, each a walk over the table
// handed to the format: its head block once, its LINES block once a row.
class WALKPRINT : public formats::DocumentPrint<WALKPRINT, TBWINFMTREPORTKN, int> {
    RT_CLASS(WALKPRINT)
public:
    Value table;
    int lines_run = 0;
    WALKPRINT() {
        run = [](WALKPRINT& p, const int&, rt::dyn::PrivateFrame& frame) {
            frame.declare("T"_sym, p.table);
            frame.declare("G"_sym, Value(rt::Array()));
            p.block("Head");
            auto* t = dynamic_cast<DBFSERVER*>(p.table.object_value());
            for (t->go_top(); !t->eof(); t->skip(1)) {
                ++p.lines_run;
                p.block("Lines");
            }
        };
    }
};

const rt::Class& WALKPRINT::static_class() {
    static const rt::Class& c = define("WALKPRINT");
    return c;
}

class HostilePrint : public docprint_kit::DocPrintFixture {
protected:
    rt::Ref<DBFSERVER> customers;

    void SetUp() override {
        DocPrintFixture::SetUp();
        WALKPRINT::static_class();
        auto cu = open("CUSTOMER", Value(2));
        for (const char* code : {"A1", "B2", "C3", "D4", "E5"}) tablestest::add(*cu, {{"CUCODE", Value(code)}});
        // A deleted row, which the program's walks leave out.
        tablestest::add(*cu, {{"CUCODE", Value("ZZ")}});
        ASSERT_TRUE(cu->rlock_current());
        cu->delete_record();
        cu->commit();
        cu->unlock();
        cu->CLOSE();
        customers = open("CUSTOMER", Value(true), Value("CU_CODE"));
    }
    void TearDown() override {
        if (customers) customers->CLOSE();
        customers = nullptr;
        DocPrintFixture::TearDown();
    }

    // Format `id`: a head that prints, then the lines given as the LINES block.
    void store(int id, const std::vector<std::string>& lines) {
        auto f = open("FORMAT", Value(2));
        tablestest::add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(id)}, {"FMTBLOCK", Value("BILL")},
                             {"FMTLINENO", Value(-1)}, {"FMTACTIVE", Value(true)}});
        tablestest::add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(id)}, {"FMTBLOCK", Value("Head")},
                             {"FMTLINENO", Value(1)}, {"FMTLINEINO", Value(1)}, {"FMTLINE", Value("ROut('Head', 30)")}});
        int n = 0;
        for (const std::string& text : lines)
            tablestest::add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(id)}, {"FMTBLOCK", Value("Lines")},
                                 {"FMTLINENO", Value(++n)}, {"FMTLINEINO", Value(1)}, {"FMTLINE", Value(text)}});
        f->CLOSE();
    }

    // Prints documents 1 and 2 through format `id` to a DOS text file,
    // the customers handed to the format; TRUE when it was delivered.
    rt::Ref<WALKPRINT> print(int id, const std::string& file, bool* delivered) {
        auto r = rt::ref_cast<WALKPRINT>(rt::create("WALKPRINT"_sym));
        r->MFMTSR = "SI";
        r->MFMTID = id;
        r->documents = {1, 2};
        r->table = Value(customers);
        r->PAGEWIDTH = 30;
        r->PAGELENGTH = 60;
        r->DOSBASED = true;
        rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(30), Value(60), Value(r->NORIENTATION)});
        r->PRINTOPT = 3;
        r->kit_output_file = file;
        rt::send(*r, "DIRECTRUN"_sym);
        r->kit_output_file.clear();
        *delivered = r->PRINTOPT != 0;
        return r;
    }

    // The program's own walk over the table it handed: the codes it sees.
    std::vector<std::string> walk() {
        std::vector<std::string> codes;
        for (customers->go_top(); !customers->eof(); customers->skip(1))
            codes.push_back(rt::alltrim(rt::string_or_empty(customers->get("CUCODE"_sym))));
        return codes;
    }
};

struct Switches {
    bool deleted_hidden, exclusive, exact, softseek;
    std::string date_format;
    int epoch, decimals;
    bool operator==(const Switches&) const = default;
};
Switches switches() {
    const rt::Settings& s = rt::settings();
    return {s.deleted_hidden, s.exclusive, s.exact, s.softseek, s.date_format, s.epoch, s.decimals};
}

TEST_F(HostilePrint, EachAttemptStopsWithOneErrorOrEndsWithThePrint) {
    // The kit's two customers and five more, in code order.
    const std::vector<std::string> all = {"A1", "B2", "C3", "D4", "E5", "P1", "SHAH"};
    ASSERT_EQ(walk(), all);
    const Switches before = switches();
    const std::string order = customers->area()->order_name(customers->area()->order());
    const size_t heap = os::test::heap_in_use();
    struct Case {
        std::vector<std::string> lines;
        std::string error;  // the one error the print stops with; empty: none
    };
    const std::string origin = " is not allowed in print format ";
    const Case cases[] = {
        // Memory: arrays past the run's budget are refused before they are
        // made; a text kept once a row meets the budget of the whole print.
        {{"AEval(Array(8), {|| AAdd(G, ArrayCreate2D(4096, 4096))})"}, "it needs more than 256 MB of memory"},
        {{"AAdd(G, Replicate('x', 200000000))"}, "it needs more than 256 MB of memory"},
        // The table handed over is given back open.
        {{"T:Close()"}, "Message CLOSE to CUSTOMER" + origin},
        {{"CloseIt(T, {.T.})"}, "CLOSEIT of a table it was handed" + origin},
        // Its filter, order and scope are the print's only.
        {{"T:SetFilter({|| .F.})", "T:SetOrder(0)", "T:OrderScope(0, 'ZZ')"}, ""},
        {{"DbSetFilter({|| .F.})", "OrdSetFocus(0)"}, ""},
        // So are the runtime's switches: the document prints in the date
        // form the format chose, the program keeps its own.
        {{"SetDeleted(.F.), SetExclusive(.T.), SetDateFormat('YYYY/DD/MM'), SetEpoch(2090), SetExact(.F.)",
          "SetDecimal(5), SetSoftSeek(.T.), ROut(DToC(SToD('20260407')), 30)"},
         ""},
        // The same through the texts a text compiles: CTOB, NEVALUATE and &.
        {{"Eval(CToB('T:Close()'))"}, "Message CLOSE to CUSTOMER" + origin},
        {{"NEvaluate(\"AAdd(G, Replicate('x', 200000000))\")"}, "it needs more than 256 MB of memory"},
        {{"&('SetDeleted(.F.)'), Eval(CToB('SetEpoch(2090)')), NEvaluate('T:SetFilter({|| .F.})')"}, ""},
        {{"NEvaluate(\"DbfInfo('COMPANY', 1, 'x', 1)\")"}, "DBFINFO of the class COMPANY" + origin},
        // A table not handed is not opened by the name of its class.
        {{"DbfInfo('COMPANY', 1, 'x', 1)"}, "DBFINFO of the class COMPANY" + origin},
        {{"DbfInfo(#DBSERVER, 1, 'x', 1)"}, "DBFINFO of the class DBSERVER" + origin},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        ++id;
        store(id, c.lines);
        errors.clear();
        ui.shown.clear();
        bool delivered = false;
        auto r = print(id, "HOSTILE.TXT", &delivered);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << errors[0].description;
            EXPECT_TRUE(delivered);
            // The switches held for the print: its lines ran on every row of
            // both documents (the deleted one too), the date in the format's form.
            if (c.lines[0].rfind("SetDeleted", 0) == 0) {
                EXPECT_EQ(r->lines_run, 2 * 8);
                EXPECT_NE(testkit::read_file(dir.file("HOSTILE.TXT")).find("2026/07/04"), std::string::npos);
            }
        } else {
            ASSERT_EQ(errors.size(), 1u) << errors.back().description;
            EXPECT_NE(errors[0].description.find(c.error), std::string::npos) << errors[0].description;
            EXPECT_NE(errors[0].description.find("print format " + std::to_string(id) + ", block Lines"),
                      std::string::npos)
                << errors[0].description;
            EXPECT_FALSE(delivered);
        }
        r = nullptr;
        // Afterwards the table is open, in its order, unfiltered and
        // unscoped; the switches are the program's; what the lines made is gone.
        ASSERT_TRUE(customers->used());
        EXPECT_EQ(customers->area()->order_name(customers->area()->order()), order);
        EXPECT_EQ(walk(), all);
        EXPECT_TRUE(switches() == before);
        EXPECT_EQ(rt::dtoc(rt::stod("20260407")), "07/04/2026");
        EXPECT_LT(os::test::heap_in_use(), heap + (size_t(32) << 20));
    }
}

// The code a format compiles as it prints is weighed with the rest of what
// the print makes: a block text of 60,000 bytes compiled ten thousand times
// and kept (1.2 GB held when nothing weighs it) stops the print at its
// budget with the one error naming the format. Each way of compiling it is
// printed in a child with no more address space beyond what it holds than
// the budget and 96 MB: what the budget does not weigh runs out of it first.
TEST_F(HostilePrint, CodeTheFormatCompilesIsWeighedWithWhatThePrintMakes) {
    const std::string big = "BIG := '{|| ' + Replicate('1+', 30000) + '1}'";
    const char* const attempts[] = {
        "A := {}, AEval(Array(10000), {|| AAdd(A, CToB(BIG))})",
        "A := {}, AEval(Array(10000), {|| AAdd(A, NEvaluate(BIG))})",
        "A := {}, AEval(Array(10000), {|| AAdd(A, &(BIG))})",
    };
    int id = 60;
    for (const char* attempt : attempts) {
        SCOPED_TRACE(attempt);
        store(++id, {big, attempt});
        const auto child = [&] {
            storedtest::limit_address_space(size_t(256 + 96) << 20);
            bool delivered = false;
            print(id, "HOSTILE.TXT", &delivered);
            int code = 0;
            const std::string stop = "The run of print format " + std::to_string(id) +
                                     ", block Lines was stopped: it needs more than 256 MB of memory";
            if (errors.size() != 1 || errors[0].description != stop) code = 2;
            else if (delivered) code = 3;
            for (const rt::Error& e : errors) std::fprintf(stderr, "%s\n", e.description.c_str());
            std::_Exit(code);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace hostileprint_test
