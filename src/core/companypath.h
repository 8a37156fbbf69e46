// The path of a file of the company folder named by core::CompanyFile, so
// that code completing a file it spells itself never spells it as text.
#pragma once

#include <string>

#include "core/companyfile.h"
#include "platform/runtime/value.h"
#include "util/files.h"

// DEFAULTDIR of the file's name: the folder (the company's when NIL, none
// when empty) in front and the extension ("PRN" when NIL) added when the
// name has no point.
std::string DEFAULTDIR(const core::CompanyFile& file, const rt::Value& folder = {}, const rt::Value& ext = {});
