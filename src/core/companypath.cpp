/*
 * Passes the typed file's name as text to DEFAULTDIR's Value overload.
 */
#include "core/companypath.h"

std::string DEFAULTDIR(const core::CompanyFile& file, const rt::Value& folder, const rt::Value& ext) {
    return DEFAULTDIR(rt::Value(file.name()), folder, ext);
}
