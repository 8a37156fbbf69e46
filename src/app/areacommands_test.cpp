// The main window's commands that open the areas' windows: each command is
// on the main window once the program has started its registration, and
// the class it opens is registered. The windows themselves are tested in
// their areas' Qt test binaries, which do not carry the main window.
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/appid.h"
#include "platform/runtime/object.h"

namespace area_commands_test {

struct OpenedBy {
    const char* command;
    const char* cls;
};

constexpr OpenedBy kCommands[] = {
    {"CLOSEDATA", "CLOSEDATA"},
    {"CCLOSEDATA", "CCLOSEDATA"},
    {"IMPORTPTBAL", "IMPPTBAL"},
    {"CIMPORTPDBAL", "CIMPPDBAL"},
    {"CORRUPTIONHANDLERUTILITY", "CHECKCORRUPTIONWINDOW"},
    {"BARCODEPRINT", "BARCODEPRINT"},
    {"CBARCODEPRINT", "CBARCODEPRINT"},
    // The validation, repair and master maintenance tools.
    {"BALVALID", "BALVALID"},
    {"POBALVALID", "POBALVALID"},
    {"CREATEMASTERGROUPDISCOUNT", "CREATEMASTERGROUPDISCOUNT"},
    {"UPDATEBATCH", "UPDATEBATCH"},
    {"UPDATEBATCHPART", "UPDATEBATCHPART"},
    {"UPDATEINSTRATE", "UPDATEINSTRATE"},
    {"UPDATENETRATE", "UPDATENETRATE"},
    {"UUPDATEBARCODEINBATCH", "UUPDATEBARCODEINBATCH"},
    {"UPDATEBARCODEINBATCH", "UPDATEBARCODEINBATCH"},
    {"UPDNETRATE", "UPDNETRATE"},
    {"DELPOSTING", "DELPOSTING"},
    {"RHREPOST", "RHREPOST"},
    {"IMPORTPDBAL", "IMPPDBAL"},
    {"CORWINDOW", "CORWINDOW"},
    {"CORRUPTIONHANDLER", "CORRUPTIONHANDLER"},
    {"CCORRUPTIONHANDLER", "CCORRUPTIONHANDLER"},
    {"IMPORTFORMAT", "IMPORTFORMAT"},
    {"TRANSFERFORMATDESC", "TRANSFERFORMATDESC"},
    {"CTRANSFERFORMATDESC", "CTRANSFERFORMATDESC"},
    {"CHANGECUSTCODE", "CHANGECUSTCODE"},
    {"CHANGECUSTOMERCODE", "CHANGEACCOUNTCODE"},
    {"CHANGESUPCODE", "CHANGESUPCODE"},
    {"CHANGESUPPLIERCODE", "CHANGEACCOUNTCODE"},
    {"CHANGEGROUPCODE", "CHANGEGROUPCODE"},
    {"CHANGEMASTERGROUPCODE", "CHANGEMASTERGROUPCODE"},
    {"CHANGEPRODUCTCODE", "CHANGEPRODUCTCODE"},
    {"CHANGEATTRIBUTESCODE", "CHANGEATTRIBUTESCODE"},
    {"CHANGEGROUPDISC", "CHANGEGROUPDISC"},
    {"CHANGEDOCTORCODE", "CHANGEDOCTORCODE"},
    {"CHANGEACCOUNTCODE", "CHANGEACCOUNTCODE"},
    {"CHANGESCHEDULENO", "CHANGESCHEDULENO"},
    {"CHANGEVOUCHERNO", "CHANGEVOUCHERNO"},
    {"COPYVOUCHERNO", "COPYVOUCHERNO"},
    {"RESEQUENCEVOUCHERNO", "RESEQUENCEVOUCHERNO"},
    {"CCHANGEGROUPCODE", "CCHANGEGROUPCODE"},
    {"CCHANGEPRODUCTCODE", "CCHANGEPRODUCTCODE"},
    {"CHANGEBATCHLOTNO", "CHANGELOTNOWINDOW"},
    {"BALANCEVALIDATION", "BALANCEVALIDATION"},
    {"CHLNSTCHECK", "CHLNSTCHECK"},
    {"PDCREPOST", "PDCREPOST"},
    {"NETUSECOMMAND", "NETUSEWIN"},
    {"BAL_VALID", "BAL_VALID"},
    {"BAL_VALIDUPDLINK", "BAL_VALID"},
    {"IMPORTPERFORMAINVOICE", "PERFORMAHDRBROWSER"},
    {"IMPORTSALESRETURN", "SALESRETURNBROWSER"},
};

// Commands handed to the same-named operation of TEMPCLASS.
constexpr const char* kForwarded[] = {
    "CONVZUDFROMDOSTOWIN", "CONVERTPACKINGCRDREXIST", "STRUCTUREVERIFYFORALLPRINCIPLES", "REMOVECORRUPTION",
    "ALLPCFILESYSTEMCREATE", "ALLPCCHECKDBFFORREPAIR", "ALLPCCHECKDBFFORVARIFY", "ALLPCCREATENTX", "CHECKDUPCRNOTE",
    "CHECKDUPRETTOSUP", "CHKCHLNINTEGRITY", "CHKPKINTEGRITY", "RESEQUENCEBARCODE", "SHOWMISSINGCODE",
    "TRANSFERFORMATS", "UPDATECUSTLOCALITY", "UPDPACKINGSLIP", "DELETEDUPLICATEPRODUCT", "PHPOSTCHECK",
    "UPDATEACSUMHO", "CRESEQUENCEBARCODE", "UPDATEGLLINK", "UPDATELINK", "UPDATERCDTL2", "UPDATEPDC",
};

TEST(AreaCommands, EachOpensARegisteredClass) {
    app::register_start();
    for (const OpenedBy& c : kCommands) {
        SCOPED_TRACE(c.command);
        EXPECT_NE(MAINWINDOW::static_class().find_method(rt::Symbol(c.command)), nullptr);
        EXPECT_TRUE(rt::is_class(rt::Symbol(c.cls)));
    }
}

TEST(AreaCommands, EachForwarderReachesItsOperation) {
    app::register_start();
    const rt::Class* temp = rt::find_class(rt::Symbol("TEMPCLASS"));
    ASSERT_NE(temp, nullptr);
    for (const char* name : kForwarded) {
        SCOPED_TRACE(name);
        EXPECT_NE(MAINWINDOW::static_class().find_method(rt::Symbol(name)), nullptr);
        EXPECT_NE(temp->find_method(rt::Symbol(name)), nullptr);
    }
}

// The closings' and the imports' commands open their classes' own windows
// (the real run behind them, not a stand-in): each window is seen with its
// caption and closed by Exit, and nothing else is shown.
class AreaWindows : public appkit::MainWindowCompany {};

TEST_F(AreaWindows, TheClosingAndImportCommandsOpenTheirWindows) {
    struct Case {
        const char* command;
        const char* caption;
        const char* control;
    };
    const Case cases[] = {
        {"CLOSEDATA", "Close Financial Year", "MCLOSINGDATE"},
        {"CCLOSEDATA", "Close Financial Year", "TRANSFERPHCHLN"},
        {"IMPORTPTBAL", "Import Patient Balance", "LUPDATE"},
        {"CIMPORTPDBAL", "Import Product Op. Balance", "MZEROBALANCE"},
    };
    rt::assign(GOSYSCONST, "PTPRMPT"_sym, rt::Value("Patient"));
    // The program folder, with its company table, is the company's.
    rt::Ref<APPLICATIONID> program = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    program->SET_EXECUTABLEDIR(rt::Value(company.win()));
    rt::assign(GOGLOBALCONST, "APPID"_sym, rt::Value(program));
    rt::create("COMPANY"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                               rt::Value(), rt::Value(2)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        bool seen = false;
        robot->on_modal(gui::test::Match::cls("PARAMETERWINDOW").caption(c.caption), [&](gui::test::Dialog& d) {
            seen = d.has(c.control);
            d.click("PUSHEXITBUTTON");
        });
        command(c.command);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_TRUE(seen);
    }
    for (const testkit::Shown& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.caption << ": " << s.text;
}

}  // namespace area_commands_test
