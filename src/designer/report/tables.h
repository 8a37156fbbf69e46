// The report definition tables: heads REPMAST, columns REPDTL, files and
// loop levels REPFILES, parameter rows REPPARAM and the note blocks REPNOTE
// (scripts and expressions kept in 255-character pieces). Every tag begins
// with the client code followed by the report code.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "designer/report/tables.names.h"

class REPMAST : public DBFSERVER {
    RT_CLASS(REPMAST)
    RT_ACCESS(SYMFONTNAME)
public:
    std::string INDEXFILENAME() const override { return "RepMast.CDX"; }
    // The report font's symbol from FONTNAME (FONTNORMAL for any other code).
    rt::Symbol SYMFONTNAME();
    static rt::Symbol font_symbol(std::string_view code);
};

class REPDTL : public DBFSERVER {
    RT_CLASS(REPDTL)
    RT_IVAR(NOTETBL)
    RT_ACCESS(COLUMN, DATAFS, DWALIGNMENT, BLOCK)
public:
    rt::Value NOTETBL;  // the open REPNOTE the note accesses read

    std::string INDEXFILENAME() const override { return "RepDtl.CDX"; }
    std::string COLUMN();
    rt::Value DATAFS();
    int32_t DWALIGNMENT();
    // The column's value code on one line.
    std::string BLOCK();
};

class REPFILES : public DBFSERVER {
    RT_CLASS(REPFILES)
    RT_IVAR(NOTETBL)
    RT_ACCESS(PERRECCOND, LOOPSKIPCOND, LOOPCOND)
public:
    rt::Value NOTETBL;

    std::string INDEXFILENAME() const override { return "RepFileDtl.CDX"; }
    std::string PERRECCOND();
    std::string LOOPSKIPCOND();
    std::string LOOPCOND();

private:
    std::string loop_note(const char* block);
};

class REPPARAM : public DBFSERVER {
    RT_CLASS(REPPARAM)
public:
    std::string INDEXFILENAME() const override { return "RepParam.CDX"; }
};

class REPNOTE : public DBFSERVER {
    RT_CLASS(REPNOTE)
    RT_METHOD(GETNOTE, UPDATENOTE)
public:
    static constexpr size_t kPiece = 255;

    std::string INDEXFILENAME() const override { return "RepNote.CDX"; }
    // GETNOTE(report code, client code, block code, level): the block's text,
    // 255 blanks when it has no record. The table must be in order "Rep_No".
    rt::Value GETNOTE(const rt::Value& rep, const rt::Value& client, const rt::Value& block, const rt::Value& level);
    // UPDATENOTE(report code, client code, block code, level, text, old level).
    rt::Value UPDATENOTE(rt::Args a);

    std::string note(std::string_view rep, std::string_view client, std::string_view block, int level);
    void store(std::string_view rep, std::string_view client, std::string_view block, int level, std::string_view text,
               int old_level = 0);
    static std::string seek_key(std::string_view rep, std::string_view client, std::string_view block, int level);

private:
    bool same_block(std::string_view rep, std::string_view client, std::string_view block, int level);
};

namespace designer {
// The note text with every CR LF made ";" (how the grids show a note on one line).
std::string flattened(std::string_view note);
}  // namespace designer
