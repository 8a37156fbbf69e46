#include <cstdio>
#include <map>
#include <utility>

#include "settings/ed_test_fixture.h"
#include "settings/edgroups.h"
#include "settings/paramtext.h"
#include "settings/rezu.h"

using rt::Value;
using settings::ed::Kind;

namespace {

// Every setting of both editions' groups as its value text, by group and
// row name (numbers by their value: a whole 1 and a decimal 1.00 are one).
std::map<std::string, std::string> company_settings() {
    std::map<std::string, std::string> out;
    struct Group {
        const char* name;
        rt::Array (*build)();
    };
    const Group groups[] = {
        {"KN.SYSTEM", SYSTEMKNTABARRAY},     {"KN.DEFAULT", DEFAULTKNTABARRAY}, {"KN.EDIT", EDITKNTABARRAY},
        {"KN.POSTING", POSTINGKNTABARRAY},   {"KN.PROMPT", PROMPTKNTABARRAY},   {"KN.OTHERS", OTHERSKNTABARRAY},
        {"KN.FAST", FASTKNTABARRAY},         {"QX.SYSTEM", SYSTEMQXTABARRAY},   {"QX.DEFAULT", DEFAULTQXTABARRAY},
        {"QX.POSTING", POSTINGQXTABARRAY},   {"QX.SALES", SALESQXTABARRAY},     {"QX.PURCHASE", PURCHASEQXTABARRAY},
        {"QX.FAST", FASTQXTABARRAY},
    };
    for (const Group& g : groups)
        for (const Value& r : g.build()) {
            const rt::Array& row = r.array_value();
            std::string text = CONVERTINTOSTR(row.get(2), row.get(5).string_value());
            if (row.get(5).string_value() == "N") {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.4f", settings::param_number(text));
                text = buf;
            }
            out[std::string(g.name) + "." + std::string(row.get(1).string_value())] = text;
        }
    // The rows each edition's save writes beside its groups.
    const SYSCONSTCLASS& s = *settings::sys_const();
    auto logic = [](bool b) { return std::string(b ? "T" : "F"); };
    out["KN.SCRATE"] = std::to_string(static_cast<float>(s.SCRATE));
    const std::pair<const char*, bool> logicals[] = {
        {"CLEANTAX", s.CLEANTAX},           {"GENCOMSRNO", s.GENCOMSRNO},
        {"GENRETCOMSRNO", s.GENRETCOMSRNO}, {"YOMPRINTINVOICE", s.YOMPRINTINVOICE},
        {"UPDATETAXTYPE", s.UPDATETAX},     {"HIDEMODRCPT", s.HIDEMODRCPT},
        {"LRNOTMODIFICATION", s.LRNOTMODIFICATION}, {"SHOWDISCMAST", s.SHOWDISCMAST},
        {"INVDATELOCK", s.INVDATELOCK},     {"UPDFIRSTTIME", s.UPDFIRSTTIME},
    };
    for (const auto& [name, value] : logicals) out[std::string("SINGLE.") + name] = logic(value);
    out["QX.INVLENGTH"] = std::to_string(s.INVLENGTH);
    return out;
}

// The settings of those rows changed.
void change_single_rows(SYSCONSTCLASS& s) {
    s.SCRATE = static_cast<float>(s.SCRATE) + 1.5f;
    for (bool* b : {&s.CLEANTAX, &s.GENCOMSRNO, &s.GENRETCOMSRNO, &s.YOMPRINTINVOICE, &s.UPDATETAX, &s.HIDEMODRCPT,
                    &s.LRNOTMODIFICATION, &s.SHOWDISCMAST, &s.INVDATELOCK, &s.UPDFIRSTTIME})
        *b = !*b;
    s.INVLENGTH += 7;
}

// A value of the same kind that differs from the one given.
Value changed(Kind kind, const Value& v, int n) {
    switch (kind) {
        case Kind::Logic: return Value(!(v.is_logical() && v.logical_value()));
        case Kind::Whole: return Value((v.is_number() ? static_cast<int32_t>(v.number_value()) : 0) + 3);
        case Kind::Decimal:
        case Kind::Single: return Value((v.is_number() ? v.number_value() : 0) + 1.25);
        case Kind::Date: return Value::date(rt::ymd_to_day(2015, 1, 1) + n);
        case Kind::Text: return Value("Q" + std::to_string(n));
    }
    return v;
}

// The settings whose texts differ, for the failure message.
std::string differences(const std::map<std::string, std::string>& got, const std::map<std::string, std::string>& want) {
    std::string out;
    for (const auto& [key, text] : want) {
        auto it = got.find(key);
        if (it == got.end() || it->second != text)
            out += key + ": \"" + (it == got.end() ? std::string("(none)") : it->second) + "\" instead of \"" + text + "\"\n";
    }
    return out;
}

class RoundTripTest : public edtest::EdTest {
protected:
    void save_company() {
        SAVEKNCONST();
        SAVEQXCONST();
        SAVEFASTCONST();
    }
    void read_company() {
        GETKNPARAM();
        GETQXPARAM();
    }
    // The two editions keep their rounding switch and date in the same rows
    // ("ROUNDIT", "ROUNDDT"), each in a setting of its own: a company has one.
    void one_rounding() {
        sys().ROUNDOFF = sys().ROUNDIT;
        sys().RNDEFFDATE = sys().ROUNDDT;
    }
};

}  // namespace

// A company's settings: the defaults written to a new parameter table and
// read back into fresh settings objects of both editions; every setting
// changed and saved, and read again.
TEST_F(RoundTripTest, CompanySettingsComeBackAsSaved) {
    sys().VATINVTXSEQNO = "/SV0/";
    one_rounding();
    save_company();
    const std::map<std::string, std::string> defaults = company_settings();
    ASSERT_EQ(defaults.size(), 168u + 161u + 12u);

    fresh_objects();
    read_company();
    EXPECT_EQ(differences(company_settings(), defaults), "");

    // Every setting of every group changed, in memory and then in the files.
    int n = 0;
    const settings::ed::KnGroups kg = settings::ed::kn_groups();
    const settings::ed::QxGroups qg = settings::ed::qx_groups();
    for (const settings::ed::GroupDef* group : {&kg.system, &kg.standard, &kg.edit, &kg.posting, &kg.prompt,
                                                &kg.others, &kg.fast, &qg.system, &qg.standard, &qg.posting,
                                                &qg.sales, &qg.purchase, &qg.fast})
        for (const settings::ed::RowDef& d : *group) d.setting.set(changed(d.setting.kind, d.setting.get(), ++n));
    change_single_rows(sys());
    sys().MULTIPCOMP = false;  // the company keeps one principal
    sys().STD_MSG = std::string(80, 'M');
    one_rounding();
    save_company();
    const std::map<std::string, std::string> saved = company_settings();
    size_t differing = 0;
    for (const auto& [key, text] : saved) differing += defaults.at(key) != text;
    EXPECT_GT(differing, 300u + 12u);

    fresh_objects();
    read_company();
    EXPECT_EQ(differences(company_settings(), saved), "");
    EXPECT_EQ(sys().STD_MSG, std::string(80, 'M'));
}
