// The repair of second-edition sales lines whose invoice header is missing.
#include <set>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

std::string MYTIME(const std::string& time) {
    const std::string t = rt::alltrim(time);
    auto ends = [&t](const char* s) { return t.size() >= 2 && t.compare(t.size() - 2, 2, s) == 0; };
    const std::string first = t.substr(0, 2);
    if ((ends("PM") && first != "12") || (ends("AM") && first == "12")) {
        const int hour = (std::atoi(first.c_str()) + 12) % 24;
        return rt::padl(std::to_string(hour), 2) + ":" + (time.size() > 3 ? time.substr(3) : std::string());
    }
    return time;
}

bool CREATEHEADERFILES() {
    constexpr const char* kMissing = "MISSING HEAD";
    const Value user = core::setting(GOGLOBALCONST, "CUSERCODE"_sym);
    // The placeholder patient, found by name or made with its account.
    Value patient_code;
    {
        rt::Ref<DBFSERVER> patients = open_table("C_PATMST"_sym, "PT_NM");
        rt::Ref<DBFSERVER> accounts = open_table("ACCOUNT"_sym, "AC_NM");
        if (patients && patients->seek(Value(rt::padr(kMissing, 40)), false)) {
            patient_code = patients->get("PTCD"_sym);
        } else if (patients) {
            if (accounts && !accounts->seek(Value(rt::padr(kMissing, 40)), false) && accounts->APPEND(Value())) {
                accounts->put("ACISNO"_sym, Value("MISHEAD"));
                accounts->put("ACNAME"_sym, Value(kMissing));
                accounts->put("ACSCISNO"_sym, Value(tables::sys_int("PAT_SCH"_sym, 0)));
                accounts->COMMITANDUNLOCK();
            }
            patient_code = rt::send(*patients, "NEWPTCD"_sym);
            if (patients->APPEND(Value())) {
                patients->put("PTCD"_sym, patient_code);
                patients->put("PTNAME"_sym, Value(kMissing));
                patients->put("ACISNO"_sym, Value("MISHEAD"));
                patients->put("RATEFLAG"_sym, Value("S"));
                patients->put("PTSTATUS"_sym, Value("A"));
                patients->put("CASHCR"_sym, Value("C"));
                patients->COMMITANDUNLOCK();
            }
        }
        if (patients) patients->CLOSE();
        if (accounts) accounts->CLOSE();
    }
    struct Invoice {
        Value date, series, number;
    };
    std::vector<Invoice> rebuilt;
    rt::Ref<DBFSERVER> stock = open_table("C_STOCK"_sym, "ST_NO");
    if (stock) {
        status("Generating Sales Invoice Please Wait ");
        rt::Ref<DBFSERVER> headers = open_table("C_SIHDR"_sym, "SH_NO");
        if (headers) {
            std::set<std::string> done;
            stock->seek(Value("S"), true);
            for (; !stock->eof() && rt::string_or_empty(stock->get("STSR"_sym)) == "S"; stock->skip(1)) {
                const std::string key =
                    rt::string_or_empty(stock->get("STSEQSR"_sym)) + tables::six_digits(stock->get("STSEQNO"_sym));
                // A header is made for an invoice's first line; an invoice
                // whose header could not be written is posted once.
                if (done.count(key) || headers->seek(Value(key), false)) continue;
                done.insert(key);
                if (headers->APPEND(Value())) {
                    headers->put("SHSSR"_sym, stock->get("STSEQSR"_sym));
                    headers->put("SHINVNO"_sym, stock->get("STSEQNO"_sym));
                    headers->put("SHDATE"_sym, stock->get("STDATE"_sym));
                    headers->put("RATEFLAG"_sym, Value("S"));
                    headers->put("DTCD"_sym, Value("ZZZZZZZ"));
                    headers->put("URCD"_sym, user);
                    headers->put("PATIENT"_sym, patient_code);
                    headers->put("SHTIME"_sym, Value(MYTIME(rt::time_of_day()).substr(0, 5)));
                    headers->COMMITANDUNLOCK();
                }
                rebuilt.push_back({stock->get("STDATE"_sym), stock->get("STSEQSR"_sym), stock->get("STSEQNO"_sym)});
            }
            headers->CLOSE();
        }
        for (const Invoice& inv : rebuilt) {
            status("Posting of Sales Invoice No" + rt::alltrim(rt::string_or_empty(inv.series)) +
                   tables::number_text(inv.number) + " Please Wait ");
            if (rt::Ref<rt::Object> posting = rt::try_create("SHPOSTING"_sym))
                rt::send(*posting, "START"_sym,
                         {GOMAINWINDOW, inv.date, inv.date, Value(false), Value("S"), inv.series, inv.number});
        }
        stock->CLOSE();
        status("");
    }
    util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return true;
}

}  // namespace company_setup
