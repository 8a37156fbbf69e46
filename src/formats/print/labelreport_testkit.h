// The second edition's format report printing bar-code labels to a text
// file, as the label tests drive it: the label tables of
// trade/labels/labelstreams_testkit.h (a product with two batches, a short
// product code, a blank batch number, inner blanks in the names), a report
// of the program's base writing plain text to LABELS.PRN of the test's
// folder, its label device, and one printer type's run, printed inside the
// report's print run, read back byte for byte.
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

// The report the label tests print through: the base as it stands, its
// START adding the labels to its device as the label windows' START does,
// so that they print inside the base's print run with its variables.
class LABELREPORTKIT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELREPORTKIT)
public:
    rt::Value products, batches, records;
    bool added = false;
    rt::Value START(rt::Args) override {
        auto* device = dynamic_cast<CBARLABELDEVICE*>(OBLD.is_object() ? OBLD.object_value() : nullptr);
        added = device && device->ADDLABEL(products, batches, records);
        return rt::Value(true);
    }
};

inline const rt::Class& LABELREPORTKIT::static_class() {
    static const rt::Class& c = rt::ClassDef<LABELREPORTKIT>("LABELREPORTKIT", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .method("START", &LABELREPORTKIT::START)
                                    .build();
    return c;
}

class LabelReportFixture : public tablestest::CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<LABELREPORTKIT> r;
    rt::Ref<CBARLABELDEVICE> d;
    rt::Ref<core::FONTCONSTCLASS> font;
    rt::Ref<DBFSERVER> products, batches;
    std::string spool;
    int handle = -1;
    // Whether the run has the report's first row to come, as after its
    // output was opened.
    virtual bool as_print_run() const { return false; }
    // The session's public variables before the test: a label run leaves
    // none of its own behind.
    size_t publics = 0;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats::register_classes();
        LABELREPORTKIT::static_class();
        rt::settings().date_format = "DD/MM/YYYY";

        const LabelTables t = make_label_tables();
        products = t.products;
        batches = t.batches;

        spool = dir.file("LABELS.PRN");
        r = rt::ref_cast<LABELREPORTKIT>(rt::create("LABELREPORTKIT"_sym));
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
        if (as_print_run()) r->FIRSTTIME = true;
        publics = rt::dyn::public_count();
    }
    void TearDown() override {
        EXPECT_EQ(rt::dyn::public_count(), publics) << "a label run left public variables behind";
        if (handle >= 0) rt::file_close(handle);
        products->CLOSE();
        batches->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.description << " " << e.filename << " " << e.operation;
        CheckedTablesFixture::TearDown();
    }
    // The label records added to the device inside the report's print run,
    // as the label windows add them; whether the device took them.
    bool add_labels(const rt::Value& list) {
        r->products = rt::Value(products);
        r->batches = rt::Value(batches);
        r->records = list;
        r->added = false;
        return rt::is_true(rt::send(*r, "STARTPRINTING"_sym)) && r->added;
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
        EXPECT_TRUE(add_labels(rt::Value(records(list))));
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
