// STATIONARYCLASS: the choice made before a batch of documents prints from
// one format file per stationery: the stationery ("P" plain, "R"
// pre-printed) and the format file, the range of document numbers and the
// copies, asked in a parameter window the object owns and whose events it
// handles. A new stationery choice puts that stationery's standard file in
// the file row (a file typed for the stationery in force stays). The caller
// reads MSTATIONARY, MFMTFILE, FIRST, LAST and COPIES after SHOW answered
// TRUE; nothing is saved here.
#pragma once

#include <cstdint>
#include <string>

#include "formats/windows/stationery.names.h"
#include "platform/runtime/object.h"

class STATIONARYCLASS : public rt::Object {
    RT_CLASS(STATIONARYCLASS)
    RT_IVAR(LPRINTFILE, STANDPLAIN, STANDPRINTED, MSTATIONARY, PSTATIONARY, MFMTFILE, PFMTFILE, FIRST, LAST, COPIES)
    RT_IVAR(MPROMPT, OPARAMWINDOW)
    RT_OUTLET(LPRINTFILE, MFMTFILE, PFMTFILE)
    RT_METHOD(INIT, SHOW, POSTINIT, LISTBOXSELECT, UPDATEPARAM)
public:
    bool LPRINTFILE{};
    std::string STANDPLAIN{};
    std::string STANDPRINTED{};
    std::string MSTATIONARY{};
    std::string PSTATIONARY{};
    std::string MFMTFILE{};
    std::string PFMTFILE{};
    int32_t FIRST{};
    int32_t LAST{};
    int32_t COPIES{};
    std::string MPROMPT{};
    rt::Value OPARAMWINDOW{};

    // INIT(owner, prompt, ask for stationery and file, standard plain file,
    // standard pre-printed file, stationery, previous stationery, format
    // file, previous format file, first number, last number, copies).
    rt::Value INIT(rt::Args a);
    // Builds the rows, shows the dialog "Select " + prompt + " Range": TRUE
    // after OK, FALSE after Exit.
    bool SHOW();
    rt::Value POSTINIT(const rt::Value& window);
    rt::Value LISTBOXSELECT(rt::Args a);
    bool UPDATEPARAM(const rt::Value& window);

private:
    rt::Value control(const rt::Symbol& field) const;
};
