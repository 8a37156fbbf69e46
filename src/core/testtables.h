// Table classes of the application-core tests, written as the table
// subsystems write theirs: FIELDDESC, INDEXLIST and the upgrade hooks.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "platform/runtime/strfuncs.h"

namespace testtables {

// What the hooks were called with, in order.
inline std::vector<std::string>& hook_log() {
    static std::vector<std::string> log;
    return log;
}

// The declared structure of TESTCUST: version 2 adds the column REMARK.
inline int& cust_version() {
    static int v = 1;
    return v;
}

inline rt::Value row(const char* sym, const char* name, rt::Value spec) {
    return rt::Value(rt::Array{rt::Value(rt::Symbol(sym)), rt::Value(name), spec});
}
inline rt::Value row(const char* sym, const char* name, rt::Value spec, const char* caption) {
    return rt::Value(rt::Array{rt::Value(rt::Symbol(sym)), rt::Value(name), spec, rt::Value(caption)});
}
inline rt::Value tag(const char* name, const char* key, const char* cond = "") {
    return rt::Value(rt::Array{rt::Value(name), rt::Value(true), rt::Value(true), rt::Value(key), rt::Value(cond)});
}
inline rt::Value index_row(const char* file, std::initializer_list<rt::Value> tags) {
    return rt::Value(rt::Array{rt::Value(file), rt::Value(""), rt::Value(rt::Array(tags))});
}

class TESTCUST : public DBFSERVER {
    RT_CLASS(TESTCUST)
public:
    rt::Array FIELDDESC() {
        rt::Value rate(rt::create("FIELDSPEC"_sym,
                                  {rt::Value("RATE"_sym), rt::Value("N"), rt::Value(8), rt::Value(2)}));
        rt::Array a{row("CODE", "CODE", spec("CHARACTER6"), "Code"),
                    row("CUNAME", "NAME", spec("CHARACTER30"), "Name"),
                    row("AMT", "AMT", spec("NUMERIC8_2"), ""),
                    row("QTY", "QTY", spec("QTY5")),
                    row("DAYS", "DAYS", spec("DAYS5"), ""),
                    row("DT", "DT", spec("DATEFSYYYY"), "Date"),
                    row("RATE", "RATE", rate, "Rate")};
        if (cust_version() >= 2) a.add(row("REMARK", "REMARK", spec("CHARACTER20"), "Remark"));
        return a;
    }
    rt::Array INDEXLIST() {
        return rt::Array{index_row("TESTCUST.CDX", {tag("CU_CODE", "CODE"), tag("CU_NAME", "UPPER(NAME)", "AMT > 0"),
                                                    tag("CU_QTY", "STR(QTY,5)")})};
    }
    rt::Value PRECHANGE(rt::Args a) {
        hook_log().push_back("PRECHANGE " + std::to_string(a[0].is_array() ? a[0].array_value().size() : 0));
        return rt::Value(true);
    }
    // Fills the new column of the rows carried over from the old file.
    rt::Value POSTCHANGE(rt::Args a) {
        bool had_remark = false;
        for (const rt::Value& r : a[0].array_value())
            if (rt::alltrim(r.array_value().get(1).string_value()) == "REMARK") had_remark = true;
        hook_log().push_back(std::string("POSTCHANGE") + (a[1].is_nil() ? "" : " progress"));
        if (had_remark) return rt::Value(true);
        rt::send(*this, "OPEN"_sym, {rt::Value(), rt::Value(false), rt::Value(false)});
        go_top();
        while (!eof()) {
            put("REMARK", rt::Value("FILLED " + rt::alltrim(get("CODE").string_value())));
            skip(1);
        }
        commit();
        CLOSE();
        return rt::Value(true);
    }
    rt::Value POSTCHANGENEWDBF(rt::Args a) {
        hook_log().push_back(std::string("POSTCHANGENEWDBF") + (a[0].is_nil() ? "" : " progress"));
        return rt::Value(true);
    }
};

inline const rt::Class& TESTCUST::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTCUST>("TESTCUST", DBFSERVER::static_class())
                                    .creatable()
                                    .access("FIELDDESC", &TESTCUST::FIELDDESC)
                                    .access("INDEXLIST", &TESTCUST::INDEXLIST)
                                    .method("PRECHANGE", &TESTCUST::PRECHANGE)
                                    .method("POSTCHANGE", &TESTCUST::POSTCHANGE)
                                    .method("POSTCHANGENEWDBF", &TESTCUST::POSTCHANGENEWDBF)
                                    .build();
    return c;
}

// A table kept once per principal.
class TESTPSTOCK : public PDBFSERVER {
    RT_CLASS(TESTPSTOCK)
public:
    rt::Array FIELDDESC() { return rt::Array{row("PCODE", "PCODE", spec("CHARACTER5"), "Product")}; }
    rt::Array INDEXLIST() { return rt::Array{index_row("TESTPSTOCK.CDX", {tag("PS_CODE", "PCODE")})}; }
};

inline const rt::Class& TESTPSTOCK::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTPSTOCK>("TESTPSTOCK", PDBFSERVER::static_class())
                                    .creatable()
                                    .access("FIELDDESC", &TESTPSTOCK::FIELDDESC)
                                    .access("INDEXLIST", &TESTPSTOCK::INDEXLIST)
                                    .build();
    return c;
}

// A table without indexes whose file is named by its PREINIT, without extension.
class TESTNOIDX : public DBFSERVER {
    RT_CLASS(TESTNOIDX)
public:
    rt::Array FIELDDESC() {
        return rt::Array{row("TRNID", "TRNID", spec("CHARACTER1"), "Type"), row("SR", "SR", spec("CHARACTER5"))};
    }
    rt::Value PREINIT(rt::Args a) {
        if (a[0].is_string()) CNAME = a[0];
        return DBFSERVER::PREINIT(a);
    }
};

inline const rt::Class& TESTNOIDX::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTNOIDX>("TESTNOIDX", DBFSERVER::static_class())
                                    .creatable()
                                    .access("FIELDDESC", &TESTNOIDX::FIELDDESC)
                                    .method("PREINIT", &TESTNOIDX::PREINIT)
                                    .build();
    return c;
}

inline void register_test_tables() {
    TESTCUST::static_class();
    TESTPSTOCK::static_class();
    TESTNOIDX::static_class();
}

}  // namespace testtables
