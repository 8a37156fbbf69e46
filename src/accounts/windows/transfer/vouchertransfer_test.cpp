// The voucher transfer's dialog: the export refused without a series,
// then run, and the import offered the folder and series the export kept.
#include "accounts/windows/transfer/vouchertransfer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "accounts/transfer/vouchertransfer_testkit.h"
#include "platform/gui/robot.h"
#include "util/context.h"

// The main window as the per-user parameter sets reach it.
class VTTRANSFERMAIN : public rt::Object {
    RT_CLASS(VTTRANSFERMAIN)
public:
    rt::Value GETURFILETABLE(rt::Args) { return rt::Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& VTTRANSFERMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<VTTRANSFERMAIN>("VTTRANSFERMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &VTTRANSFERMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

namespace vouchertransfer_test {

class TransferDialog : public ByHeaders {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        ByHeaders::SetUp();
        auto t = open("VNTYPE");
        add(*t, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("Journal")}});
        t->CLOSE();
        set_global("IDATE"_sym, day("20250401"));
        set_global("LDATE"_sym, day("20250430"));
        set_global("CUSERCODE"_sym, Value("RK"));
        VTTRANSFERMAIN::static_class();
        main_before = GOMAINWINDOW;
        GOMAINWINDOW = Value(rt::create("VTTRANSFERMAIN"_sym));
    }
    void TearDown() override {
        GOMAINWINDOW = main_before;
        ByHeaders::TearDown();
    }
    Value main_before;
    // The export folder as a clerk types it, in drive form (E: the folder
    // above it), which its 50-character edit holds under any temporary folder.
    testkit::DriveLetter drive_e{'E', std::filesystem::path(out.str()).parent_path().string()};
    std::string typed_out() const { return drive_e.win(std::filesystem::path(out.str()).filename().string() + "\\"); }
    static void put(gui::test::Dialog& d, const char* field, const Value& v) {
        Value c = rt::send(Value(&d.window()), "GETCONTROL"_sym, {Value(rt::Symbol(field))});
        ASSERT_TRUE(c.is_object()) << field;
        rt::assign(c, "VALUE"_sym, v);
    }
};

TEST_F(TransferDialog, ExportAsksForASeriesAndKeepsTheFolderForTheImport) {
    bool refused_first = false;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Export Transaction"), [&](gui::test::Dialog& d) {
        EXPECT_TRUE(d.has("Include Already Exported Vouchers"));
        EXPECT_TRUE(d.has("Export Path"));
        put(d, "MFILENAME", Value(typed_out()));
        d.click("PUSHOKBUTTON");
        refused_first = ui.count("error") == 1;
        put(d, "MVTSERIES", Value("JV "));
        d.click("PUSHOKBUTTON");
    });
    auto f = rt::create("FASTIMPORT"_sym, {Value(), Value(false), Value(false)});
    rt::send(Value(f), "SHOW"_sym, {Value("E"), Value("Export Transaction"), Value()});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(refused_first);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text, "Select Voucher Series");
    ui.shown.clear();
    EXPECT_EQ(header_rows().size(), 2u);
    EXPECT_EQ(ledger_rows().size(), 2u);

    // The import finds the folder (without its closing backslash) and the
    // series saved by the export.
    Value folder, series;
    robot.on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption("Import Transaction"), [&](gui::test::Dialog& d) {
        EXPECT_TRUE(d.has("Include Already Imported Vouchers"));
        folder = rt::send(Value(&d.window()), "GETPARAMVALUE"_sym, {Value("MFILENAME"_sym)});
        series = rt::send(Value(&d.window()), "GETPARAMVALUE"_sym, {Value("MVTSERIES"_sym)});
        d.click("E&xit");
    });
    auto g = rt::create("FASTIMPORT"_sym, {Value(), Value(false), Value(false)});
    rt::send(Value(g), "SHOW"_sym, {Value("I"), Value("Import Transaction"), Value()});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(folder)), typed_out().substr(0, typed_out().size() - 1));
    EXPECT_EQ(rt::string_or_empty(series), "JV ");
}

}  // namespace vouchertransfer_test
