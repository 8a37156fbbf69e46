#include "settings/knparam.h"

using rt::Value;

const rt::Class& KNPARAM::static_class() {
    static const rt::Class& c = rt::ClassDef<KNPARAM>("KNPARAM", DBFSERVER::static_class())
                                    .creatable()
                                    .access("FIELDDESC", &KNPARAM::FIELDDESC)
                                    .access("INDEXLIST", &KNPARAM::INDEXLIST)
                                    .build();
    return c;
}

rt::Array KNPARAM::FIELDDESC() const {
    auto row = [](const char* name, const char* spec, const char* caption) {
        return Value(rt::Array{Value(rt::Symbol(name)), Value(name), DBFSERVER::spec(spec), Value(caption)});
    };
    return rt::Array{row("FNAME", "CHARACTER12", "File Name"), row("PPCODE", "CHARACTER1", "Principle code"),
                     row("PNAME", "CHARACTER50", "Param Name"), row("PVALUE", "CHARACTER255", "Param Value")};
}

rt::Array KNPARAM::INDEXLIST() const {
    auto tag = [](const char* name, const char* key) {
        return Value(rt::Array{Value(name), Value(true), Value(true), Value(key), Value(""), Value()});
    };
    rt::Array tags{tag("PP_FP", "PPCODE+PNAME"), tag("PP_FF", "UPPER(FNAME)+PPCODE+PNAME")};
    return rt::Array{Value(rt::Array{Value("KNPARAM.CDX"), Value(""), Value(tags)})};
}
