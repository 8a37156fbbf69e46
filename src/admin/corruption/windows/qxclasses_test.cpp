// The declared second-edition classes: each on its base, its own fields in
// declaration order after its base's, each field starting as its default;
// the code changes refuse to change anything and say so.
#include "admin/corruption/windows/qxclasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/corruption/windows/qxdocimport.h"
#include "admin/corruption/windows/register.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// One row of expectations. The fields are the class's own, without inherited ones, but a default
// may name an inherited field: the QXIPRINT row checks NOOFCOPIES, which is not in its field list.
struct Declared {
    const char* cls;
    const char* base;  // nullptr: none
    std::vector<const char*> fields;
    // Values are compared as text, so the format counts: NIL for no value, T and F for logicals,
    // {} for an empty array, 0 for a whole number and 0.00 for one with decimals.
    std::vector<std::pair<const char*, const char*>> defaults;  // field, value as shown
};

// The field order inside a row is part of the expectation, while the order of the rows is not. The
// table also covers the classes implemented in qxdocimport.cpp, such as SALESINVOICEBROWSER and
// STOCKDTARRAY. A row with an empty defaults list has only its base and fields checked.
const Declared kDeclared[] = {
    {"PTPRINTWIN",
     "TBWINREPORT",
     {"PTNAMECOL", "ADDR1COL", "ADDR2COL", "PHONECOL", "MOBILECOL", "ISSUEDTCOL", "EXPDTCOL", "REGNOCOL", "MPHFLAG",
      "PTNMARR", "PTCDARR", "ISSUEDATEFROM", "ISSUEDATEUPTO", "EXPDATEFROM", "EXPDATEUPTO"},
     {{"MPHFLAG", "F"}, {"PTNMARR", "{}"}, {"PTCDARR", "{}"}, {"ISSUEDATEFROM", ""}, {"PTNAMECOL", "NIL"}}},
    {"PDWITHBATCHBROWSER", "TBTABLE", {"OPD1_GROUPGEN"}, {}},
    {"CPRODUCTBATCHBROWSER", "PDWITHBATCHBROWSER", {"ODCBATCHBROWSER"}, {}},
    {"CPDGENLIST", nullptr, {"LCALLEDFROMINV", "OCALLINGWINDOW"}, {{"LCALLEDFROMINV", "F"}}},
    {"PDGPLIST", nullptr, {"LCALLEDFROMINV", "OCALLINGWINDOW"}, {{"OCALLINGWINDOW", "NIL"}}},
    {"CPRODUCTLISTSCOPED",
     "TBTABLE",
     {"ODCTXTCAPTION", "ODCMSHOWALL", "CTOPKEY", "SORDER", "LCALLEDFROMINV", "OCALLINGWINDOW"},
     {{"CTOPKEY", ""}}},
    {"SALESINVOICEBROWSER",
     "TBTABLE",
     {"MINVSYM", "CANCELMODE", "OLDSSR", "PATMSTTBL", "OSIPRINT", "TMPBRASKASQZ", "AFIELDSMAPED", "AHEADDATA",
      "AHEADFIELD", "ADTLDATA", "ADTLFIELD", "ODATASERVER", "ODTLDATASERVER", "MPDARRAY", "IMPORTFLAG", "PDLINKTBL",
      "PD1MSTTBL"},
     {{"IMPORTFLAG", "F"}, {"MPDARRAY", "{}"}}},
    {"PERFORMAHDRBROWSER", "SALESINVOICEBROWSER", {}, {}},
    {"SALESRETURNBROWSER",
     "TBTABLE",
     {"OSRPRINT", "AFIELDSMAPED", "AHEADDATA", "AHEADFIELD", "ADTLDATA", "ADTLFIELD", "ODATASERVER", "ODTLDATASERVER",
      "MPDARRAY", "IMPORTFLAG", "PDLINKTBL", "PD1MSTTBL"},
     {}},
    {"QXIPRINT",
     "FMTREPORTWINDOWQX",
     {"PGLENGTH", "MINVSSR", "MLINVSSR", "MDESCARR", "MFILEARR", "STATARR", "MINVSR", "QZFLAG", "MPORT"},
     {{"MDESCARR", "{}"},
      {"STATARR", "{}"},
      {"NOOFCOPIES", "1"},
      {"DIRECTRUN", "F"},
      {"NORIENTATION", "1"},
      {"PGLENGTH", "0"}}},
    {"SRPRINT",
     "FMTREPORTWINDOWQX",
     {"PGLENGTH", "MSRSSR", "DIRECTONPRINTER", "MFILEARR", "MDESCARR"},
     {{"MFILEARR", "{}"}, {"NOOFCOPIES", "1"}, {"NORIENTATION", "1"}}},
    {"CHANGEDOCTORCODE", "CHANGECODEWINDOW", {"DOCTORTBL", "PTMSTTBL", "SHTBL", "SRTBL", "PERHDRTBL"}, {}},
    {"CCHANGEGROUPCODE",
     "CHANGECODEWINDOW",
     {"GROUPTBL", "PD1MSTTBL", "SVHDRTBL", "DISCMSTTBL", "ALREADYEXIST"},
     {{"ALREADYEXIST", "F"}}},
    {"CCHANGEPRODUCTCODE", "CHANGECODEWINDOW", {"PD1MSTTBL", "ALREADYEXIST"}, {}},
    {"CHANGECUSTCODE",
     "CHANGECODEWINDOW",
     {"CUMSTTBL"},
     {{"CUMSTTBL", "NIL"}, {"SELECTIONBYSLE", "F"}, {"CONTINUEWINDOW", "T"}, {"LSUPFLAG", "F"}}},
    {"CHANGESUPCODE", "CHANGECODEWINDOW", {"SUPMSTTBL"}, {}},
    {"CHANGEGROUPCODE",
     "CHANGECODEWINDOW",
     {"GROUPTBL", "PRODTBL", "DISCTBL", "MACARR", "MACRNGARR"},
     {{"MACARR", "{}"}, {"MACRNGARR", "{}"}, {"GROUPTBL", "NIL"}}},
    {"CHANGEMASTERGROUPCODE", "CHANGECODEWINDOW", {"MSGRPTBL", "MSTBL", "MSRTBL", "GROUPTBL"}, {}},
    {"CHANGEPRODUCTCODE",
     "CHANGECODEWINDOW",
     {"PRODTBL", "BATCHTBL", "EXBATCHTBL", "STOCKTBL", "CDTBL", "PORDTBL", "FRFMTBL", "CHLNTBL", "PACKTBL", "DISCTBL",
      "DISCSUPTBL", "HISTTBL", "SMTBL", "CR2TBL", "ATTBL", "OLOCATION", "OSTKDTL", "LMERGE"},
     {}},
    {"CHANGEGROUPDISC", "CHANGECODEWINDOW", {"GROUPTBL", "PRODTBL"}, {}},
    {"CHANGEATTRIBUTESCODE", "CHANGECODEWINDOW", {"OATTRIBS", "OATLIST"}, {}},
    {"ORDERBOOKPRINT",
     "TBWINREPORT",
     {"SUPMSTTBL", "FDTBL", "PDNAMECOL1", "PACKCOL1", "CURQTYCOL1", "QTYCOL1", "PDNAMECOL2", "PACKCOL2", "CURQTYCOL2",
      "QTYCOL2", "PRINTCURQTY", "PRINTALLBOOK", "PRINTCOL", "MSUPCDARR", "MSUPCD", "PRINTCOMPANYINFO"},
     {{"PRINTCURQTY", "F"}, {"PRINTALLBOOK", "T"}, {"PRINTCOL", "T"}, {"PRINTCOMPANYINFO", "T"}, {"MSUPCD", ""}}},
    {"STOCKDTARRAY",
     nullptr,
     {"STSR", "STSEQSR", "STSEQNO", "STDATE", "QTYASONDATE", "FRQTYASONDATE", "NETAMT", "RATE", "DDISCRT", "TAXCD",
      "PURCHAMT", "DISCAMT", "TAXAMT", "QTYPURCHASED", "FRQTYPURCHASED"},
     {{"QTYASONDATE", "0.00"}, {"FRQTYPURCHASED", "0.00"}, {"STDATE", ""}, {"STSEQNO", "0"}}},
};

// Gives arrays a short form, so that the table can say {} for an empty one. An array with elements
// becomes {...}, which never equals {}, and so a list that starts filled fails the comparison
// without its contents being printed.
std::string shown_default(const Value& v) {
    if (v.is_array()) return "{" + std::string(v.array_value().size() ? "..." : "") + "}";
    return shown(v);
}

class Declarations : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        // The classes are looked up by name below, so both registrations have to run before a test
        // body does, and after the base fixture has set itself up.
        reports::register_classes();
        corruption_windows::register_classes();
    }
};

TEST_F(Declarations, EachClassHasItsBaseItsFieldsInOrderAndItsDefaults) {
    for (const Declared& d : kDeclared) {
        SCOPED_TRACE(d.cls);
        const rt::Class* c = rt::find_class(rt::Symbol(d.cls));
        // An assertion inside the loop ends the whole test, so the rows after a missing class are
        // not looked at; the EXPECT lines further down let the loop go on. The trace above names
        // the row in either case.
        ASSERT_NE(c, nullptr);
        if (d.base) {
            ASSERT_NE(c->base(), nullptr);
            EXPECT_EQ(c->base()->name().name(), d.base);
        } else {  // the root of every class alone above it
            // A class declared without a base still has one, the runtime's root class, and it is
            // recognised by having no base itself.
            ASSERT_NE(c->base(), nullptr);
            EXPECT_EQ(c->base()->base(), nullptr) << c->base()->name().name();
        }
        // The class's own fields follow its base's, in declaration order.
        std::vector<std::string> names;
        for (rt::Symbol s : c->ivar_names()) names.push_back(s.name());
        const size_t own = d.fields.size();
        // Guards the subtraction in the next statement: with fewer names than expected fields,
        // names.end() - own would point before the beginning.
        ASSERT_GE(names.size(), own);
        // Takes as many names from the end as the row lists. For CPRODUCTBATCHBROWSER that is one,
        // ODCBATCHBROWSER, and the inherited OPD1_GROUPGEN stays in front, uncompared.
        std::vector<std::string> tail(names.end() - static_cast<long>(own), names.end());
        EXPECT_EQ(tail, std::vector<std::string>(d.fields.begin(), d.fields.end()));
        // Windows are left out because they are created with an owner, which this loop does not
        // give; the next test does that for some of them.
        if (d.defaults.empty() || c->is(gui::WINDOW::static_class())) continue;
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(d.cls));
        for (const auto& [field, value] : d.defaults)
            EXPECT_EQ(shown_default(rt::access(*o, rt::Symbol(field))), value) << field;
    }
}

TEST_F(Declarations, TheListsStartWithTheirDefaults) {
    // These classes are windows, so each is created on the main window, has its defaults read
    // before anything else happens to it, and is destroyed before the next one is made.
    for (const char* cls : {"SALESINVOICEBROWSER", "CPRODUCTLISTSCOPED", "CCHANGEGROUPCODE", "CHANGECUSTCODE",
                            "CHANGEGROUPCODE"}) {
        SCOPED_TRACE(cls);
        for (const Declared& d : kDeclared) {
            // The table is searched by text, since the pointers of two equal string literals need
            // not be the same.
            if (std::string(d.cls) != cls) continue;
            rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls), {GOMAINWINDOW});
            for (const auto& [field, value] : d.defaults)
                EXPECT_EQ(shown_default(rt::access(*o, rt::Symbol(field))), value) << field;
            rt::send(*o, "DESTROY"_sym);
        }
    }
}

TEST_F(Declarations, ACodeChangeRefusesAndSaysNothingWasChanged) {
    rt::Ref<rt::Object> w = rt::create("CCHANGEGROUPCODE"_sym, {GOMAINWINDOW});
    // rt::create hands back a general object, but check_new_code is called as a C++ method, so the
    // object has to be cast to its real class first. A null result would mean that the name was
    // registered for another type.
    auto* change = dynamic_cast<corruption_windows::CCHANGEGROUPCODE*>(w.get());
    ASSERT_NE(change, nullptr);
    bool merge = false;
    EXPECT_FALSE(change->check_new_code("P2", merge));
    // Exactly one message must have been shown. The check is an assertion because the next line
    // indexes the list, which must not happen when it is empty.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "This code change is not part of this program yet: nothing was changed.");
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace
