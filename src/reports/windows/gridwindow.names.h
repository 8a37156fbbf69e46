// Written by cmake/declared_classes.py from src/reports/windows/gridwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class GRIDBROWSERARRAYSERVER;
class TBGRIDBROWSER;
class GRIDWINDOW;

namespace names {

// GRIDBROWSERARRAYSERVER: its members.
struct GRIDBROWSERARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& GETSPECIALROWTEXT() { return "GETSPECIALROWTEXT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBGRIDBROWSER: its members.
struct TBGRIDBROWSER {
    struct Msg {
        static const ::rt::Symbol& SEEKCOLCOND() { return "SEEKCOLCOND"_sym; }
        static const ::rt::Symbol& COLUMNRESIZE() { return "COLUMNRESIZE"_sym; }
        static const ::rt::Symbol& INISECTIONNAME() { return "INISECTIONNAME"_sym; }
        static const ::rt::Symbol& TBBROWSERSETCOLUMNS() { return "TBBROWSERSETCOLUMNS"_sym; }
        static const ::rt::Symbol& GETCELLRECT() { return "GETCELLRECT"_sym; }
        static const ::rt::Symbol& ROWBANDTEXT() { return "ROWBANDTEXT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// GRIDWINDOW: its members, its controls.
struct GRIDWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTBWINREPORT() { return "OTBWINREPORT"_sym; }
        static const ::rt::Symbol& OSELCOLUMNWIN() { return "OSELCOLUMNWIN"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBCOLUMN() { return "PBCOLUMN"_sym; }
        static const ::rt::Symbol& PBSEARCH() { return "PBSEARCH"_sym; }
        static const ::rt::Symbol& SELECTFIELDWIN() { return "SELECTFIELDWIN"_sym; }
        static const ::rt::Symbol& EMAILREP() { return "EMAILREP"_sym; }
        static const ::rt::Symbol& PRINTREPORT() { return "PRINTREPORT"_sym; }
        static const ::rt::Symbol& GRIDREPORTPRINTINGDEFINECOLUMNS() { return "GRIDREPORTPRINTINGDEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& PBEXPORTTOEXCEL() { return "PBEXPORTTOEXCEL"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBFREEZECOL() { return "PBFREEZECOL"_sym; }
        static const ::rt::Symbol& PBEXPORTTOTEXTFILE() { return "PBEXPORTTOTEXTFILE"_sym; }
        static const ::rt::Symbol& CREATEGRIDBROWSER() { return "CREATEGRIDBROWSER"_sym; }
        static const ::rt::Symbol& REDIRECTDATA() { return "REDIRECTDATA"_sym; }
        static const ::rt::Symbol& GRIDREPORTPRINTINGSTART() { return "GRIDREPORTPRINTINGSTART"_sym; }
        static const ::rt::Symbol& EMAILFILE() { return "EMAILFILE"_sym; }
        static const ::rt::Symbol& PBEXPORTTODBFFILE() { return "PBEXPORTTODBFFILE"_sym; }
        static const ::rt::Symbol& GETROWVALUE() { return "GETROWVALUE"_sym; }
        static const ::rt::Symbol& PBSHOWGRAPH() { return "PBSHOWGRAPH"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCGRIDBROWSER() { return "ODCGRIDBROWSER"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& OCCPBEXPORTTOEXCEL() { return "OCCPBEXPORTTOEXCEL"_sym; }
        static const ::rt::Symbol& OCCPBEXPORTTOTEXTFILE() { return "OCCPBEXPORTTOTEXTFILE"_sym; }
        static const ::rt::Symbol& OCCPBEXPORTTODBFFILE() { return "OCCPBEXPORTTODBFFILE"_sym; }
        static const ::rt::Symbol& OCCPBSEARCH() { return "OCCPBSEARCH"_sym; }
        static const ::rt::Symbol& OCCPBCOLUMN() { return "OCCPBCOLUMN"_sym; }
        static const ::rt::Symbol& OCCPBFREEZECOL() { return "OCCPBFREEZECOL"_sym; }
        static const ::rt::Symbol& OCCPBSHOWGRAPH() { return "OCCPBSHOWGRAPH"_sym; }
        static const ::rt::Symbol& OCCEMAILREP() { return "OCCEMAILREP"_sym; }
        static const ::rt::Symbol& OCCPRINTREPORT() { return "OCCPRINTREPORT"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::GRIDBROWSERARRAYSERVER> : ::names::GRIDBROWSERARRAYSERVER {};
template <>
struct rt::ClassNames<::TBGRIDBROWSER> : ::names::TBGRIDBROWSER {};
template <>
struct rt::ClassNames<::GRIDWINDOW> : ::names::GRIDWINDOW {};
