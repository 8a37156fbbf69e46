// The classes of fields and initial values only: each new object carries
// its fields with their initial values, every array its own, and the
// fields of its base as a new object of the base has them; every
// operation is the base's.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "field_classes/app.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// A value as the field rows write it.
std::string written(const Value& v) {
    if (v.is_nil()) return "NIL";
    if (v.is_logical()) return v.logical_value() ? "TRUE" : "FALSE";
    if (v.is_string()) return "\"" + rt::string_or_empty(v) + "\"";
    if (v.is_date()) return v.date_value() == 0 ? "empty date" : "a date";
    if (v.is_number()) {
        const double d = v.number_value();
        return d == static_cast<long>(d) ? std::to_string(static_cast<long>(d)) : std::to_string(d);
    }
    if (v.is_array()) return v.array_value().size() == 0 ? "{}" : "{...}";
    return "OBJECT";
}

class FieldClasses : public appkit::MainWindowAlone {
protected:
    // As their commands make them: a report with the main window, FALSE and
    // FALSE, a window with the main window.
    static Value make(rt::Symbol cls) {
        const rt::Class* c = rt::find_class(cls);
        const bool report = c && (c->is("TBWINREPORT"_sym) || c->is("TBWINFMTREPORT"_sym));
        if (report) return Value(rt::create(cls, {GOMAINWINDOW, Value(false), Value(false)}));
        return Value(rt::create(cls, {GOMAINWINDOW}));
    }
};

TEST_F(FieldClasses, EachNewObjectCarriesItsFieldsWithTheirInitialValues) {
    ASSERT_FALSE(app::field_rows().empty());
    std::map<std::string, std::pair<Value, Value>> made;  // two objects of each class
    for (const app::FieldClassRow& c : app::field_classes()) {
        ASSERT_TRUE(rt::is_class(rt::Symbol(c.cls))) << c.cls;
        made[c.cls] = {make(rt::Symbol(c.cls)), make(rt::Symbol(c.cls))};
        if (*c.base) {
            EXPECT_TRUE(rt::is_instance_of(*made[c.cls].first.object_value(), rt::Symbol(c.base))) << c.cls;
        }
    }
    for (const app::FieldRow& f : app::field_rows()) {
        const auto& [one, two] = made.at(f.cls);
        const Value v = rt::access(one, rt::Symbol(f.field));
        EXPECT_EQ(written(v), f.initial) << f.cls << ":" << f.field;
        // Each object has an array of its own: one filled leaves the other empty.
        if (std::string(f.initial) == "{}") {
            ASSERT_TRUE(v.is_array()) << f.cls << ":" << f.field;
            rt::Array a = v.array_value();
            a.resize(1);
            EXPECT_EQ(rt::access(two, rt::Symbol(f.field)).array_value().size(), 0u) << f.cls << ":" << f.field;
        }
    }
}

// The class gives only its own fields: every field of the base starts as a
// new object of the base has it.
TEST_F(FieldClasses, TheBasesFieldsStartAsTheBaseHasThem) {
    for (const app::FieldClassRow& c : app::field_classes()) {
        if (!*c.base) {
            // A class without a base answers every message with nothing.
            EXPECT_TRUE(rt::send(make(rt::Symbol(c.cls)), "SHOW"_sym, {GOMAINWINDOW}).is_nil()) << c.cls;
            continue;
        }
        const Value object = make(rt::Symbol(c.cls)), base = make(rt::Symbol(c.base));
        const rt::Class* base_class = rt::find_class(rt::Symbol(c.base));
        ASSERT_NE(base_class, nullptr) << c.base;
        int compared = 0;
        for (rt::Symbol n : base_class->ivar_names()) {
            EXPECT_EQ(written(rt::access(object, n)), written(rt::access(base, n))) << c.cls << ":" << n.name();
            ++compared;
        }
        EXPECT_GT(compared, 0) << c.cls;
    }
}

// Some of the values the reports are known by.
TEST_F(FieldClasses, TheValuesTheReportsAreKnownBy) {
    struct Case {
        const char* cls;
        const char* field;
        const char* value;
    };
    for (const Case& c : {Case{"PRINTBANKLET", "PLENGTH", "79"}, Case{"PRINTBANKLET", "DOCRTNDAYS", "30"},
                          Case{"PRINTBANKLET", "MCOPIES", "1"}, Case{"CMSALEREGISTER", "MBKMODE", "1"},
                          Case{"CMPURCREGISTER", "MPRNACLEN", "40"}, Case{"CMPURCREGISTER", "CDBLINVOPT", "\"B\""},
                          Case{"VATFORMJVAT410", "LPRINTRMB12", "TRUE"}, Case{"VATFORMJVAT410", "LPRINT", "FALSE"},
                          Case{"VATFORMLS9", "PRINTDETAILC", "TRUE"}, Case{"ACST", "SACOPT", "\"A\""},
                          Case{"LEDGER", "PRINTZERO", "TRUE"}, Case{"CMVATSUMMARYSTD", "CASHCOLPOS", "10"},
                          Case{"IMPORTKNOS", "MDETAIL", "TRUE"}, Case{"QXIEXPORT", "LAST", "0"},
                          // The lists take the product list's fields.
                          Case{"PRODUCTBATCHBROWSER", "CUSTFLAG", "TRUE"},
                          Case{"PRODUCTBATCHBROWSER", "ISEXBATCH", "FALSE"},
                          Case{"PRODUCTHOBROWSER", "WITHBATCHBROWSER", "FALSE"},
                          Case{"PRODUCTHOBROWSER", "CUSTFLAG", "TRUE"}, Case{"PKTOSI", "MCUAMT", "0"},
                          Case{"PKTOSI", "PKNORNGARRAY", "{}"}, Case{"PKTOSI", "LDIRECTFLAG", "FALSE"},
                          Case{"OMBRELIMPORTPURCHASEWIN", "SUPNAME", "\"\""},
                          Case{"OMBRELIMPORTPURCHASEWIN", "MPDARRAY", "{}"},
                          // The mailed reports' own parameter fields.
                          Case{"SALESTKST", "MFACTOR", "2"}, Case{"SALESTKST", "MDUMPDAYS", "60"},
                          Case{"SALESTKST", "PDNAMEWIDTH", "20"}, Case{"SALESTKST", "MPRINTORD", "3"},
                          Case{"SALESTKST", "GROUPOPT", "2"}, Case{"SALESTKST", "TOTCOMPS", "0"},
                          Case{"SALESTKST", "MKTSTOTAL", "\"            \""}, Case{"SALESTKST", "PRINTVALFRCOL", "\"D\""},
                          Case{"SALESTKST", "ROVALRATE", "\"P\""}, Case{"SALESTKST", "TLMQTY", "0"},
                          Case{"SALESTKST", "PIINVARRAY", "{}"}, Case{"RMDMOS", "PRINTMRTOTAL", "TRUE"},
                          Case{"RMDMOS", "COPTFILENAME", "\"\""}, Case{"CUAGREP", "PRINTONAC", "TRUE"},
                          Case{"CUAGREP", "PRINTPDC", "FALSE"}, Case{"PRODSALE", "MGETSCH", "\"E\""},
                          Case{"PRODSALE", "LESSRETURN", "TRUE"}, Case{"PRODSALE", "NETAMTARRAY", "{}"}})
        EXPECT_EQ(written(rt::access(make(rt::Symbol(c.cls)), rt::Symbol(c.field))), c.value)
            << c.cls << ":" << c.field;
}

}  // namespace

namespace {

// A mailed report's arrays are its own.
TEST_F(FieldClasses, EachMailedReportHasArraysOfItsOwn) {
    for (const char* cls : {"RMDMOS", "CUAGREP", "SALESTKST", "PRODSALE"}) {
        const char* field = std::string(cls) == "RMDMOS"    ? "STARRAY"
                            : std::string(cls) == "CUAGREP" ? "DAYSARRAY"
                            : std::string(cls) == "SALESTKST" ? "FREERNGARRAY"
                                                              : "MSRARRAY";
        const Value one = make(rt::Symbol(cls)), two = make(rt::Symbol(cls));
        rt::Array a = rt::access(one, rt::Symbol(field)).array_value();
        a.resize(2);
        EXPECT_EQ(rt::access(one, rt::Symbol(field)).array_value().size(), 2u) << cls;
        EXPECT_EQ(rt::access(two, rt::Symbol(field)).array_value().size(), 0u) << cls;
    }
}

// The report menu's commands over the field classes open them with their
// parameters on the main window, whatever their arguments.
TEST_F(FieldClasses, TheReportCommandsOverThemAskForTheirParameters) {
    for (const char* c : {"LEDGER_GENERAL", "LEDGER_SUB", "ACST", "ACSTGRID", "ACSTSERIES", "AGEINGSTK",
                          "DLYREPAGEINGSTOCK", "TITOREG_TRIN", "TITOREG_TROUT", "CMVATSUMMARYSTD"}) {
        rt::send(GOMAINWINDOW, rt::Symbol(c));
        const Value report = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        ASSERT_TRUE(report.is_object()) << c;
        gui::test::Dialog params = robot->find(gui::test::Match::cls("PARAMETERDATAWINDOW"));
        ASSERT_TRUE(params.is_open()) << c;
        EXPECT_EQ(params.window().owner().object_value(), GOMAINWINDOW.object_value()) << c;
        params.close();
        rt::assign(GOMAINWINDOW, "CALLCLASS"_sym, Value());
    }
    EXPECT_TRUE(robot->transcript().empty()) << robot->transcript().front();
}

}  // namespace

namespace {

// The main window's commands over the window classes open them on the main
// window and keep them as the command class.
TEST_F(FieldClasses, TheCommandsOverTheWindowClassesOpenThemOnTheMainWindow) {
    struct Case {
        const char* command;
        const char* cls;
    };
    for (const Case& c : {Case{"PRODUCTCODEBROWSER", "PRODUCTBROWSER"}, Case{"PRODUCTNAMEBROWSER", "PRODUCTBROWSER"},
                          Case{"PRODUCTBATCHBROWSER", "PRODUCTBATCHBROWSER"},
                          Case{"PRODUCTNAMEHOBROWSER", "PRODUCTHOBROWSER"},
                          Case{"OMBRELVERIFYPURCHASE", "OMBRELIMPORTPURCHASEWIN"}}) {
        rt::assign(GOMAINWINDOW, "CALLCLASS"_sym, Value());
        rt::send(GOMAINWINDOW, rt::Symbol(c.command));
        const Value window = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        ASSERT_TRUE(window.is_object()) << c.command;
        EXPECT_EQ(window.object_value()->class_name(), rt::Symbol(c.cls)) << c.command;
        rt::send(window, "DESTROY"_sym);
    }
    rt::assign(GOMAINWINDOW, "CALLCLASS"_sym, Value());
    EXPECT_TRUE(robot->transcript().empty()) << robot->transcript().front();
}

}  // namespace
