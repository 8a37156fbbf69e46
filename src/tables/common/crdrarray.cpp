#include "tables/common/crdrarray.h"

#include "platform/runtime/convert.h"
#include "tables/kit/values.h"

using rt::Value;

bool CRDRARRAY::INITVALUES(rt::Args a) {
    PDCODE = a[0];
    PDNAME = a[1];
    BHNO = a[2];
    EXPDT = a[3];
    BOXSIZE = Value(static_cast<int64_t>(tables::num(a[4])));
    RATE = a[5];
    GDEXPBRK = a[6];
    BHMRP = a[7];
    for (Value* v : {&BRKGQTY, &EXPQTY, &SLRETQTY, &PRDIFQTY, &REPLQTY, &PURETQTY, &REPLRECDQTY, &BRKGAMT, &EXPAMT,
                     &SLRETAMT, &PRDIFAMT, &REPLAMT, &PURETAMT, &REPLRECDAMT})
        *v = Value(0.0);
    TYPE = Value("");
    return true;
}

bool CRDRARRAY::UPDATEVALUES(const Value& kind, const Value& qty, const Value& amount) {
    struct Pair {
        const char* letter;
        Value CRDRARRAY::*qty;
        Value CRDRARRAY::*amt;
    };
    static const Pair pairs[] = {
        {"B", &CRDRARRAY::BRKGQTY, &CRDRARRAY::BRKGAMT},         {"E", &CRDRARRAY::EXPQTY, &CRDRARRAY::EXPAMT},
        {"R", &CRDRARRAY::SLRETQTY, &CRDRARRAY::SLRETAMT},       {"P", &CRDRARRAY::PRDIFQTY, &CRDRARRAY::PRDIFAMT},
        {"M", &CRDRARRAY::REPLQTY, &CRDRARRAY::REPLAMT},         {"N", &CRDRARRAY::PURETQTY, &CRDRARRAY::PURETAMT},
        {"T", &CRDRARRAY::REPLRECDQTY, &CRDRARRAY::REPLRECDAMT},
    };
    const std::string k = rt::string_or_empty(kind);
    for (const Pair& p : pairs) {
        if (k != p.letter) continue;
        this->*p.qty = Value(tables::num(this->*p.qty) + tables::num(qty));
        this->*p.amt = Value(tables::num(this->*p.amt) + tables::num(amount));
        TYPE = Value(rt::string_or_empty(TYPE) + k + "/");
        break;
    }
    return true;
}

const rt::Class& CRDRARRAY::static_class() {
    using T = CRDRARRAY;
    static const rt::Class& c = rt::ClassDef<T>("CRDRARRAY")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
