// C++ member types of the settings objects' fields, by the kind names their
// field lists use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

#define SETTINGS_CTYPE_LOGIC bool
#define SETTINGS_CTYPE_INT int32_t
#define SETTINGS_CTYPE_UINT uint32_t
#define SETTINGS_CTYPE_NUM double
#define SETTINGS_CTYPE_DATE rt::Value
#define SETTINGS_CTYPE_TEXT std::string
#define SETTINGS_CTYPE_ARRAY rt::Array
