#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/qxconst.h"
#include "settings/sysconst.h"
#include "util/context.h"

using rt::Symbol;
using rt::Value;

namespace {

// A tax-type table stand-in: SEEK finds the types it holds, FIELDGET reads
// the found row or the empty values past the last row.
class FAKETAXTYPE : public rt::Object {
    RT_CLASS(FAKETAXTYPE)
public:
    struct Row {
        std::string code;
        double rate;
        bool on_mrp;
    };
    std::vector<Row> rows;
    const Row* found = nullptr;
    bool SEEK(const Value& key) {
        found = nullptr;
        for (const Row& r : rows)
            if (r.code == key.as_string()) found = &r;
        return found != nullptr;
    }
    Value FIELDGET(const Value& field) {
        Symbol f = field.as_symbol();
        if (f == "TXRSTRATE"_sym) return found ? Value(found->rate) : Value(0);
        return Value(found ? found->on_mrp : false);
    }
};

const rt::Class& FAKETAXTYPE::static_class() {
    static const rt::Class& c = rt::ClassDef<FAKETAXTYPE>("FAKETAXTYPE")
                                    .creatable()
                                    .method("SEEK", &FAKETAXTYPE::SEEK)
                                    .method("FIELDGET", &FAKETAXTYPE::FIELDGET)
                                    .build();
    return c;
}

class ConstObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SYSCONSTCLASS::static_class();
        KNCONSTCLASS::static_class();
        QXCONSTCLASS::static_class();
        saved_ = {GOSYSCONST, GOKNCONST, GOQXCONST};
        GOQXCONST = rt::create("QXCONSTCLASS"_sym);
    }
    void TearDown() override {
        GOSYSCONST = saved_[0];
        GOKNCONST = saved_[1];
        GOQXCONST = saved_[2];
    }
    static rt::Ref<SYSCONSTCLASS> sys(rt::Args a = {}) {
        return rt::ref_cast<SYSCONSTCLASS>(rt::create("SYSCONSTCLASS"_sym, a));
    }
    std::vector<Value> saved_;
};

Value get(const rt::Ref<rt::Object>& o, const char* name) { return rt::access(*o, Symbol(name)); }

}  // namespace

TEST_F(ConstObjectsTest, SystemConstantsFirstEditionDefaults) {
    auto a = sys();
    auto b = sys({Value("KN")});
    for (Symbol name : SYSCONSTCLASS::static_class().ivar_names()) {
        Value x = rt::access(*a, name), y = rt::access(*b, name);
        EXPECT_EQ(x.kind(), y.kind()) << name.name();
        EXPECT_EQ(x.to_text(), y.to_text()) << name.name();
    }
    EXPECT_EQ(a->PACKAGE, "KN");
    EXPECT_EQ(a->PRVPACKAGE, "KN");
    EXPECT_EQ(a->OTHPRICE, "INST.   ");
    EXPECT_EQ(a->FIRSTLOTNO, 999000000001.0);
    EXPECT_EQ(a->OVERDUEAMT, 100);
    EXPECT_EQ(a->REPLADJPR, 90);
    EXPECT_EQ(a->EXPLIMIT, 93);
    EXPECT_EQ(a->LOCKEXMONTH, 180);
    EXPECT_EQ(a->BTNAME, "Batch No. ");
    EXPECT_EQ(a->STD_MSG, std::string(80, ' '));
    EXPECT_EQ(a->TRNLOGSERIES, rt::padr("/S/C/A/O/K/P/I/p/o/m/t/H/U/B/L/D/TX/PD/CU/Rc/FO/FH/", 60));
    EXPECT_EQ(a->REPPRODLISTOPT, "ATT");
    EXPECT_EQ(a->REPAGEINGBYDATE, "GLDATE");
    EXPECT_TRUE(a->ROUNDIT);
    EXPECT_FALSE(a->MULTIPCOMP);
    EXPECT_TRUE(a->ROUNDDT.is_date());
    EXPECT_EQ(a->ROUNDDT.date_value(), 0);
    EXPECT_EQ(a->PDCDGENBLK, "");

    // An unknown code gives the first edition's values with the other price caption.
    auto other = sys({Value("ZZ")});
    EXPECT_EQ(other->OTHPRICE, "W.Sale  ");
    EXPECT_EQ(other->MENUITEMS, "B");
}

// A repeated INIT empties what the run set, defaults or not, dates too.
TEST_F(ConstObjectsTest, SystemConstantsRepeatedInitEmptiesEverySetting) {
    auto fresh = sys();
    auto s = sys();
    s->EDTBILLINGRATE = true;
    s->STD_SP = "changed";
    s->SCRATE = 12.5;
    s->HISTNODAYS = 40;
    s->DISCBASIS = "Q";
    rt::assign(*s, "UPLOADDATE"_sym, Value::date(rt::ymd_to_day(2020, 3, 31)));
    s->INIT(Value("KN"));
    for (Symbol name : SYSCONSTCLASS::static_class().ivar_names()) {
        Value x = rt::access(*fresh, name), y = rt::access(*s, name);
        EXPECT_EQ(x.kind(), y.kind()) << name.name();
        EXPECT_EQ(x.to_text(), y.to_text()) << name.name();
    }
    EXPECT_FALSE(s->EDTBILLINGRATE);
    EXPECT_EQ(s->DISCBASIS, "B");
    EXPECT_TRUE(s->UPLOADDATE.is_date());
    EXPECT_EQ(s->UPLOADDATE.date_value(), 0);
}

TEST_F(ConstObjectsTest, SettingsAreReadAndAssignedByNameWithTheirKinds) {
    auto s = sys();
    const rt::Class& c = SYSCONSTCLASS::static_class();
    std::vector<Symbol> names = c.ivar_names();
    ASSERT_EQ(names.size(), 376u);
    EXPECT_EQ(names.front(), "ITEMBYLOTNO"_sym);
    EXPECT_EQ(names.back(), "PRINTDIRECT"_sym);

    EXPECT_EQ(get(s, "STOCKBASIS").long_value(), 2);
    EXPECT_TRUE(get(s, "STOCKBYBATCH").logical_value());
    EXPECT_EQ(get(s, "DISCBASIS").string_value(), "B");
    EXPECT_TRUE(get(s, "HISTORYDT").is_date());

    rt::assign(*s, "MULTIPCOMP"_sym, Value(true));
    EXPECT_TRUE(s->MULTIPCOMP);
    rt::assign(*s, "BHNOWIDTH"_sym, Value(12.7));  // an integer setting keeps the whole part
    EXPECT_EQ(s->BHNOWIDTH, 12);
    rt::assign(*s, "ROUNDDT"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    EXPECT_EQ(s->ROUNDDT.date_value(), rt::ymd_to_day(2014, 4, 1));
    rt::assign(*s, "ROUNDDT"_sym, Value());
    EXPECT_EQ(s->ROUNDDT.date_value(), 0);
    EXPECT_THROW(rt::assign(*s, "ROUNDDT"_sym, Value("01/04/2014")), rt::Error);
    EXPECT_THROW(rt::assign(*s, "MULTIPCOMP"_sym, Value("T")), rt::Error);
    EXPECT_THROW(rt::assign(*s, "BTNAME"_sym, Value(1)), rt::Error);
    EXPECT_THROW(rt::access(*s, "NOSUCHSETTING"_sym), rt::Error);
}

TEST_F(ConstObjectsTest, SecondEditionDefaultsByVariant) {
    auto vat = sys({Value("QX")});
    EXPECT_EQ(vat->PACKAGE, "QX");
    EXPECT_EQ(vat->OTHPRICE, "W.Sale  ");
    EXPECT_TRUE(vat->ITEMBYLOTNO);
    EXPECT_TRUE(vat->ROUNDOFF);
    EXPECT_TRUE(vat->ALLOWMODIFY);
    EXPECT_TRUE(vat->POSTWHSALE);
    EXPECT_TRUE(vat->POSTPURCH);
    EXPECT_TRUE(vat->ASKCOUNTER);
    EXPECT_FALSE(vat->BRASKASQZ);
    EXPECT_EQ(vat->STDMSG, "Get Well Soon.");
    EXPECT_EQ(vat->WDISCAC, "       ");
    EXPECT_EQ(vat->SRTNAC, "OTHADAC");
    EXPECT_EQ(vat->BILLRT, "E");
    EXPECT_EQ(vat->MARGINRT, "E");
    EXPECT_EQ(vat->PIDISCBASIS, "");
    EXPECT_EQ(vat->PDCDGENBLK, "{|mPdName,mPdType| PDCODELEN:=6,PREFIX:=''}");

    rt::assign(GOQXCONST, "BRASKVAT"_sym, Value(false));
    auto plain = sys({Value("QX")});
    EXPECT_TRUE(plain->BRASKASQZ);
    EXPECT_FALSE(plain->ITEMBYLOTNO);
    EXPECT_EQ(plain->STDMSG, std::string(80, ' '));
    EXPECT_EQ(plain->WDISCAC, "DISCAC ");
    EXPECT_EQ(plain->SRTNAC, "STP    ");
    EXPECT_EQ(plain->BILLRT, "S");
    EXPECT_EQ(plain->MARGINRT, "B");
    EXPECT_EQ(plain->PIDISCBASIS, "%");

    for (auto& s : std::vector<rt::Ref<SYSCONSTCLASS>>{vat, plain}) {
        EXPECT_EQ(s->TRNLOGSERIES, "");
        EXPECT_EQ(s->EXPLIMIT, 90);
        EXPECT_EQ(s->MENUITEMS, "W");
        EXPECT_TRUE(s->MULTISERIES);
        EXPECT_EQ(s->BTNAME, "Batch");
        EXPECT_EQ(s->RSTPRMPT, "TIN       ");
        EXPECT_EQ(s->REBATEAC, "REBATE ");
        EXPECT_EQ(s->PDCODEWIDTH, 10);
        EXPECT_EQ(s->STOCKBASIS, 1);
        EXPECT_EQ(s->TRIPRMPTEXP, "Transfer From HO(Expiry)");
    }

    // "QX " runs the second edition's steps; the code is kept as given.
    auto padded = sys({Value("QX ")});
    EXPECT_EQ(padded->PACKAGE, "QX ");
    EXPECT_EQ(padded->OTHPRICE, "W.Sale  ");
    EXPECT_EQ(padded->MENUITEMS, "W");

    GOQXCONST = Value();
    EXPECT_THROW(sys({Value("QX")}), rt::Error);
}

TEST_F(ConstObjectsTest, InvoiceKindsAndPrompts) {
    auto s = sys();
    auto kinds = [&](bool transfer) {
        std::string out;
        for (const Value& k : s->GETINVSRARRAY(transfer)) {
            rt::Array pair = k.array_value();
            out += "{" + std::string(pair.get(1).string_value()) + "," + std::string(pair.get(2).string_value()) + "}";
        }
        return out;
    };
    EXPECT_EQ(kinds(false), "{Wholesale,C}{Distribution,S}");
    EXPECT_EQ(kinds(true), "{Wholesale,C}{Distribution,S}{Transfer,O}");
    s->MENUITEMS = "W";
    EXPECT_EQ(kinds(false), "{Wholesale,C}");
    s->MENUITEMS = "D";
    s->PKINVNAME = rt::padr("Pack Slip", 15);
    EXPECT_EQ(kinds(false), "{Distribution,S}{Pack Slip,A}");
    s->MENUITEMS = "";
    s->PKINVNAME = rt::space(15);
    EXPECT_EQ(kinds(false), "");
    // Called by name, the transfer flag defaults to FALSE.
    EXPECT_EQ(rt::send(*s, "GETINVSRARRAY"_sym).array_value().size(), 0u);

    EXPECT_EQ(get(s, "PBATTRIBLISTPROMPT").string_value(), "Attributes List");
    s->REPPRODLISTOPT = "GEN";
    EXPECT_EQ(s->PBATTRIBLISTPROMPT(), "Generic List");
}

TEST_F(ConstObjectsTest, VatOfALine) {
    FAKETAXTYPE::static_class();
    auto s = sys();
    rt::Ref<FAKETAXTYPE> taxes = rt::ref_cast<FAKETAXTYPE>(rt::create("FAKETAXTYPE"_sym));
    taxes->rows = {{"V12", 12, false}, {"M5", 5, true}};
    Value t(taxes);
    EXPECT_DOUBLE_EQ(s->GETVATTXAMT(t, Value("V12"), 100, 0, false), 12);
    EXPECT_DOUBLE_EQ(s->GETVATTXAMT(t, Value("V12"), 112, 0, true), 12);
    EXPECT_DOUBLE_EQ(s->GETVATTXAMT(t, Value("M5"), 999, 200, false), 10);
    EXPECT_DOUBLE_EQ(s->GETVATTXAMT(t, Value("NONE"), 100, 200, false), 0);
    Value by_name = rt::send(*s, "GETVATTXAMT"_sym, {t, Value("V12"), Value(50), Value(0), Value(false)});
    EXPECT_DOUBLE_EQ(by_name.number_value(), 6);
}

TEST_F(ConstObjectsTest, FirstEditionConstants) {
    GOSYSCONST = sys();
    auto& sc = *settings::sys_const();
    sc.SCH_CUST = 21;
    sc.SUPSCISNO = -4;
    auto kn = rt::ref_cast<KNCONSTCLASS>(rt::create("KNCONSTCLASS"_sym));
    EXPECT_EQ(kn->PCOMP, "1");
    EXPECT_TRUE(kn->WITHSTOCK);
    EXPECT_EQ(kn->REPSCISNO, 21u);
    EXPECT_EQ(kn->REPSSCISNO, 0u);  // a negative schedule is taken as none
    EXPECT_EQ(kn->CONSTDBF, "WUCONST.DBF");
    EXPECT_EQ(kn->SORDPLNFMT, "SORDPLN.DBF");
    EXPECT_EQ(kn->RCDPLNFMT, "RCDWPLN.DBF");
    EXPECT_EQ(kn->APPLYCASHDISCON, "N");
    EXPECT_TRUE(kn->EDITCDDISC);
    EXPECT_EQ(kn->PRETTYPESET, "B/E/N/P/C/D/T/");
    EXPECT_TRUE(get(kn, "CUARRAY").is_array());

    kn->INITFILENAME(Value("2"));
    EXPECT_EQ(kn->CONSTDBF, "2WUCONST.DBF");
    EXPECT_EQ(kn->CINVPLNFMT, "2CINWPLN.DBF");
    for (Value p : {Value("1"), Value(""), Value()}) {
        kn->INITFILENAME(p);
        EXPECT_EQ(kn->CONSTDBF, "WUCONST.DBF");
        EXPECT_EQ(kn->CINVPLNFMT, "CINWPLN.DBF");
    }

    kn->PCOMP = "2";
    EXPECT_EQ(kn->FILENAME(Value("STOCK.DBF")), "STOCK.DBF");
    sc.MULTIPCOMP = true;
    EXPECT_EQ(kn->FILENAME(Value("STOCK.DBF")), "2STOCK.DBF");
    rt::SettingsScope keep;
    rt::settings().default_dir = "C:\\KN\\DATA\\";
    EXPECT_EQ(rt::send(*kn, "DEFAULTDIRFILENAME"_sym, {Value("STOCK.DBF")}).string_value(),
              "C:\\KN\\DATA\\2STOCK.DBF");

    EXPECT_EQ(kn->ISSUESERIES(), "CSAOKHBLDrMwdblvEei");
    EXPECT_EQ(get(kn, "RECEIPTSERIES").string_value(), "PpIUNTtjRcsakomu");
    EXPECT_EQ(kn->ISSUESERIES().size(), 19u);
    EXPECT_EQ(kn->RECEIPTSERIES().size(), 16u);

    // A repeated INIT resets the principal and, on a C&F agent company, the purchase caption.
    kn->VRQSALETRANSFER = true;
    kn->INIT();
    EXPECT_EQ(kn->PCOMP, "1");
    EXPECT_EQ(kn->CONSTDBF, "WUCONST.DBF");
    EXPECT_TRUE(kn->VRQSALETRANSFER);
    EXPECT_EQ(sc.PURPRMPT, "Purchase Invoice");
    kn->CNFFLAG = true;
    kn->INIT();
    EXPECT_EQ(sc.PURPRMPT, "Stock Transfer From HO");

    GOSYSCONST = Value();
    EXPECT_THROW(kn->INIT(), rt::Error);
}

TEST_F(ConstObjectsTest, SecondEditionConstants) {
    auto qx = rt::ref_cast<QXCONSTCLASS>(rt::create("QXCONSTCLASS"_sym));
    EXPECT_TRUE(qx->BRASKVAT);
    EXPECT_EQ(qx->CONSTDBF, "WQXCONST.DBF");
    EXPECT_EQ(qx->USERSSRS, " ");
    EXPECT_EQ(qx->USERSSRP, " ");
    EXPECT_EQ(qx->WSALEFMT, "WSALEPLN.DBF");
    EXPECT_EQ(qx->WFORDFMT, "WORDWPLN.DBF");
    EXPECT_EQ(get(qx, "ISSUESERIES").string_value(), "SCMHBDLtEK");
    EXPECT_EQ(get(qx, "RCPTSERIES").string_value(), "PQIUTcmpsk");

    qx->BRANCHOPT = true;
    qx->BRASKVAT = false;
    qx->USERSSRS = "X";
    rt::send(*qx, "INIT"_sym);
    EXPECT_FALSE(qx->BRANCHOPT);
    EXPECT_FALSE(qx->BRASKVAT);
    EXPECT_EQ(qx->USERSSRS, " ");
    EXPECT_EQ(QXCONSTCLASS::static_class().ivar_names().size(), 39u);
    EXPECT_EQ(KNCONSTCLASS::static_class().ivar_names().size(), 81u);
}
