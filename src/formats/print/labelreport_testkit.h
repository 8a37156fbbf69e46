// The second edition's format report printing bar-code labels to a text
// file, as the label tests drive it: the label tables of
// trade/labels/labelstreams_testkit.h (a product with two batches, a short
// product code, a blank batch number, inner blanks in the names), a report
// of the program's base writing plain text to LABELS.PRN of the test's
// folder, its label device, and one printer type's run read back byte for
// byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/printcodes.h"
#include "formats/print/fmtreportqx.h"
#include "formats/register.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"

namespace labelreport {

using namespace labelstreams;

// The report the label tests print through: the base as it stands.
class LABELREPORTKIT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELREPORTKIT)
};

inline const rt::Class& LABELREPORTKIT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LABELREPORTKIT>("LABELREPORTKIT", TBWINFMTREPORTQX::static_class()).creatable().build();
    return c;
}

class LabelReportFixture : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TBWINFMTREPORTQX> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<core::FONTCONSTCLASS> font;
    rt::Ref<DBFSERVER> products, batches;
    std::string spool;
    int handle = -1;
    // Whether the run has what the report's own print run declares first
    // (USEDOSLENGTH public, the report's first row to come).
    virtual bool as_print_run() const { return false; }

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats::register_classes();
        LABELREPORTKIT::static_class();
        rt::settings().date_format = "DD/MM/YYYY";

        const LabelTables t = make_label_tables();
        products = t.products;
        batches = t.batches;

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELREPORTKIT"_sym));
        r->PRINTOPT = 3;  // text file
        r->DOSBASED = false;
        r->FONTFACE = rt::Value("Courier New");
        r->FONTSIZE = 10;
        r->PAGEWIDTH = 132;
        r->PAGELENGTH = 10000;
        r->PGMARGIN = 2;
        r->LEFTMARGIN = 0;
        r->PRINTCOMP = r->PRINTDATE = r->PRINTPAGE = false;
        r->FIRSTPAGE = r->LPRINTCOMP = r->LPRINTLINE = true;
        r->LINECOUNT = 0;
        r->PAGECOUNT = 1;
        r->STARTPAGE = 1;
        r->ENDPAGE = 99999;
        r->LSETPRINTON = true;
        r->HEADLINE = rt::Array{};
        r->FOOTLINE = rt::Array{};
        r->REPORTFOOTER = rt::Array{};
        font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        font->set_fonts("S", "D", true, true);
        r->FONT = rt::Value(font);
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = rt::Value(handle);

        d = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        d->INIT({rt::Value(r)});
        r->OBLD = rt::Value(d);
        d->MCOMPNAME = "SHREE GANESH MEDICALS ";
        if (as_print_run()) {
            rt::dyn::set_public("USEDOSLENGTH"_sym, rt::Value(true));
            r->FIRSTTIME = true;
        }
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        if (as_print_run()) rt::dyn::release_public("USEDOSLENGTH"_sym);
        products->CLOSE();
        batches->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    // The labels of the batches counted, printed on the printer type with
    // its label file (the type's own when none is named), the spool read
    // back whole.
    std::string print(const char* type, int per_line, int gap, const Counts& list, const char* file = nullptr) {
        d->MPRINTERNAME = type;
        d->LBLFILENAME = file ? file : type;
        d->MNOOFLABELS = per_line;
        d->MGAP = gap;
        EXPECT_TRUE(d->CREATEFMTARR());
        EXPECT_TRUE(d->SETPRINTINGDEVICE());
        EXPECT_TRUE(d->SETREPORTPARAM());
        EXPECT_TRUE(d->ADDLABEL(rt::Value(products), rt::Value(batches), rt::Value(records(list))));
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(std::filesystem::path(spool), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The run of a type of the shared streams, compared with its stream.
    void expect_run(const char* type) {
        const LabelRun run = run_of(type);
        ASSERT_NE(run.type, nullptr) << type;
        EXPECT_EQ(print(run.type, run.per_line, run.gap, run.counts), run.expected);
    }
};

}  // namespace labelreport
