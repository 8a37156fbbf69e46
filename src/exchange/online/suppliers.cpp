#include "exchange/online/suppliers.h"

#include "exchange/csv/document.h"
#include "exchange/online/orders.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace exchange_online {

using rt::Value;

namespace {

bool contains(const std::string& haystack, const std::string& needle) {
    return !needle.empty() && haystack.find(needle) != std::string::npos;
}

std::string licence_form(std::string s) {
    for (char& c : s) {
        if (c == '/') c = '-';
        else if (c == ',') c = ' ';
    }
    return s;
}

std::string supplier_file(const std::string& name) {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name;
}

}  // namespace

SupplierDownload download_suppliers(const std::vector<std::string>& partner_lines, const LicenceLookup& by_licence) {
    SupplierDownload out;
    std::vector<std::vector<std::string>> partners;
    const auto split = PROCESSARRAY(partner_lines);
    for (size_t n = 0; n < split.size(); ++n) {
        if (rt::alltrim(partner_lines[n]).empty()) continue;
        if (split[n].size() != kPartnerFields) {
            out.problems.push_back("Partner line " + std::to_string(n + 1) + " holds " +
                                   std::to_string(split[n].size()) + " fields, not 6: " + partner_lines[n]);
            continue;
        }
        partners.push_back(split[n]);
    }
    out.partners = static_cast<int>(partners.size());

    std::string bytes = "UserType|UserID|Name|City|Phone|Address\r\n";
    for (const auto& p : partners) {
        for (size_t i = 0; i < kPartnerFields; ++i) bytes += (i ? "|" : "") + p[i];
        bytes += "\r\n";
    }
    out.file = supplier_file("Supplier.CSV");
    out.error = csvexport::write_document(out.file, bytes);
    if (!out.error.empty()) out.error = out.file + ": " + out.error;

    rt::Ref<DBFSERVER> sup = tables::open_checked(names::tables_common::cls::SUPPLIER(), SUPPLIER::Tag::SU_CD());
    if (!sup) {
        out.problems.push_back("The supplier master could not be opened: no supplier was given a service id");
        return out;
    }
    tables::ClosedAtEnd closed{&sup};
    for (sup->go_top(); !sup->eof(); sup->skip(1)) {
        if (!rt::alltrim(rt::string_or_empty(sup->get(SUPPLIER::Fld::ESUP()))).empty()) continue;
        const std::string name = rt::upper(rt::string_or_empty(sup->get(SUPPLIER::Fld::SUNAME())));
        const std::string city = rt::upper(rt::string_or_empty(sup->get(SUPPLIER::Fld::SUSTATION())));
        const std::string phone = rt::string_or_empty(sup->get(SUPPLIER::Fld::SUPHONE()));
        std::string id;
        for (const auto& p : partners)
            if (contains(name, rt::upper(p[2])) && contains(city, rt::upper(p[3])) && contains(phone, p[4])) {
                id = p[1];
                break;
            }
        const std::string dl1 = rt::string_or_empty(sup->get(SUPPLIER::Fld::SUDLNO()));
        const std::string dl2 = rt::string_or_empty(sup->get(SUPPLIER::Fld::SUDLNO1()));
        if (id.empty() && !rt::alltrim(dl1).empty() && !rt::alltrim(dl2).empty() && by_licence) {
            const std::string l1 = licence_form(dl1), l2 = licence_form(dl2);
            std::string error;
            const auto rows = by_licence(l1, l2, error);
            if (!error.empty()) out.problems.push_back(error);
            for (const auto& r : rows) {
                if (r.size() != kLicenceFields) {
                    out.problems.push_back("A licence answer row holds " + std::to_string(r.size()) +
                                           " fields, not 8: passed over");
                    continue;
                }
                if (contains(rt::upper(l1), rt::upper(r[6])) && contains(rt::upper(l2), rt::upper(r[7]))) {
                    id = r[1];
                    break;
                }
            }
        }
        if (id.empty()) continue;
        const std::string code = rt::alltrim(rt::string_or_empty(sup->get(SUPPLIER::Fld::SUCODE())));
        if (!sup->RECLOCK(Value())) {
            out.problems.push_back("Supplier " + code + " could not be locked: " + sup->CREATEERRORSTRING());
            continue;
        }
        sup->put(SUPPLIER::Fld::ESUP(), Value(id));
        sup->COMMITANDUNLOCK();
        out.matched.push_back(code + ": " + id);
    }
    return out;
}

}  // namespace exchange_online
