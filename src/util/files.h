// File names and folders: bare file names completed with the default (the
// company's) folder and an extension, folder checks and creation, and the
// principal-code prefix of principal-specific file names.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

// The file name completed with a folder and an extension. A name without a
// backslash gets the folder (the current default folder when the folder is
// NIL, none when it is empty); the extension ("PRN" when NIL) is added when
// the name has no point. Callers that keep the name store the result back.
std::string DEFAULTDIR(const rt::Value& file, const rt::Value& folder = {}, const rt::Value& ext = {});

// The trimmed file name with the extension added when it has no point; an
// empty text when the extension is unusable (five or more characters, or
// four without a point).
std::string EXTENSION(const rt::Value& file, const rt::Value& ext);

// Whether anything (a folder, or a file) of that name exists.
bool ISDIREXIST(const rt::Value& path);

// Creates the folder path level by level: 0 when the whole path exists
// afterwards, else the operating-system code of the last failed creation
// (shown once in an error box).
int32_t MAKEDIR(const rt::Value& path);

// The principal-code prefix: the trimmed code, or an empty text for the main
// principal "1" and whenever the company works with one principal only.
std::string GETPCODE(const rt::Value& code);
