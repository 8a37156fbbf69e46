// The name of a file of the company folder, as the code hands it on: made
// from a table class's constant or from a file declared in
// core/companyfiles.h, never from a text, so that a misspelt file name does
// not compile. A name chosen at run time (a file the user picks, a name
// stored in the settings) stays text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/symbol.h"

namespace core {

class CompanyFiles;

// A file's name as the company folder spells it, letter case and all (the
// lookup ignores case, but a file the program creates keeps the spelling it
// is given). Only core/companyfiles.h declares one.
class FileSpelling {
public:
    constexpr std::string_view name() const { return name_; }

private:
    friend class CompanyFiles;
    consteval explicit FileSpelling(std::string_view name) : name_(name) {}
    std::string_view name_;
};

class CompanyFile {
public:
    // A table class's own files: BATCH.DBF, BATCH.CDX, BATCH.FPT.
    static CompanyFile dbf(const rt::Symbol& cls) { return CompanyFile(cls.name() + ".DBF"); }
    static CompanyFile cdx(const rt::Symbol& cls) { return CompanyFile(cls.name() + ".CDX"); }
    static CompanyFile fpt(const rt::Symbol& cls) { return CompanyFile(cls.name() + ".FPT"); }
    // A declared file, spelt as declared.
    CompanyFile(const FileSpelling& declared) : name_(declared.name()) {}  // NOLINT: a declared file is one

    // The same file under a principal's prefix, which the settings hold
    // ("P1" + "PRODUCT.DBF").
    CompanyFile prefixed(std::string_view prefix) const { return CompanyFile(std::string(prefix) + name_); }

    const std::string& name() const { return name_; }

private:
    explicit CompanyFile(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace core
