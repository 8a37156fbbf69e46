// Written by cmake/declared_classes.py from src/formats/defaults: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_defaults::msg {

// The accessors here answer a reference, so the symbol behind the literal must outlive the call.
// As plain functions they can be stored by address, as the letter's writer table does.
inline const rt::Symbol& CREATECMFMT() { return "CREATECMFMT"_sym; }
inline const rt::Symbol& CREATESIFMT() { return "CREATESIFMT"_sym; }
inline const rt::Symbol& CREATEPRFMT() { return "CREATEPRFMT"_sym; }
inline const rt::Symbol& CREATECNFMT() { return "CREATECNFMT"_sym; }
// A message name, unlike the "FirstLine" that the letter passes to put, which names a block of the
// format.
inline const rt::Symbol& WRITEFIRSTLINE() { return "WRITEFIRSTLINE"_sym; }
inline const rt::Symbol& WRITECNHEADER() { return "WRITECNHEADER"_sym; }
inline const rt::Symbol& WRITERECDHEADER() { return "WRITERECDHEADER"_sym; }
inline const rt::Symbol& WRITERECDFOOTER() { return "WRITERECDFOOTER"_sym; }
inline const rt::Symbol& WRITEREPLHEADER() { return "WRITEREPLHEADER"_sym; }
inline const rt::Symbol& WRITECNFOOTER() { return "WRITECNFOOTER"_sym; }
inline const rt::Symbol& WRITECNFOOTNOTE() { return "WRITECNFOOTNOTE"_sym; }
inline const rt::Symbol& WRITEREPLFOOTER() { return "WRITEREPLFOOTER"_sym; }
inline const rt::Symbol& WRITECNLINE() { return "WRITECNLINE"_sym; }
inline const rt::Symbol& WRITEDETAIL() { return "WRITEDETAIL"_sym; }
inline const rt::Symbol& CREATEPKFMT() { return "CREATEPKFMT"_sym; }
inline const rt::Symbol& CCREATEPKFMT() { return "CCREATEPKFMT"_sym; }
// This name and the next differ only by a leading C, yet they are separate messages; a writer
// entered under one does not answer the other.
inline const rt::Symbol& CREATECHQUEFMT() { return "CREATECHQUEFMT"_sym; }
inline const rt::Symbol& CCREATECHQUEFMT() { return "CCREATECHQUEFMT"_sym; }
inline const rt::Symbol& CREATECSFMT() { return "CREATECSFMT"_sym; }
inline const rt::Symbol& CREATEQXFMT() { return "CREATEQXFMT"_sym; }
inline const rt::Symbol& CREATECPFMT() { return "CREATECPFMT"_sym; }
// The letter's writer is entered under this symbol, while its test sends the same name spelled out
// as a string. A change of spelling here would have to be made there too, or the send would ask
// for a different message.
inline const rt::Symbol& CREATEREMLETFMT() { return "CREATEREMLETFMT"_sym; }
inline const rt::Symbol& CCREATEPRFMT() { return "CCREATEPRFMT"_sym; }
inline const rt::Symbol& CREATEPOFMT() { return "CREATEPOFMT"_sym; }
inline const rt::Symbol& CREATEPIFMT() { return "CREATEPIFMT"_sym; }
inline const rt::Symbol& CREATERCFMT() { return "CREATERCFMT"_sym; }
inline const rt::Symbol& CCREATERCFMT() { return "CCREATERCFMT"_sym; }
inline const rt::Symbol& CREATESRFMT() { return "CREATESRFMT"_sym; }
inline const rt::Symbol& CREATENAFMT() { return "CREATENAFMT"_sym; }
inline const rt::Symbol& CCREATESIFMT() { return "CCREATESIFMT"_sym; }
inline const rt::Symbol& CREATESAMPLEFMT() { return "CREATESAMPLEFMT"_sym; }
inline const rt::Symbol& CREATEADJFMT() { return "CREATEADJFMT"_sym; }
// This name and the two after it carry FMT in the middle, so a search for CREATE names that end in
// FMT passes over them.
inline const rt::Symbol& CREATEFMTORD() { return "CREATEFMTORD"_sym; }
inline const rt::Symbol& CREATEFMTSORD() { return "CREATEFMTSORD"_sym; }
inline const rt::Symbol& CREATEFMTSCH() { return "CREATEFMTSCH"_sym; }
inline const rt::Symbol& CREATESTKLOCFMT() { return "CREATESTKLOCFMT"_sym; }
inline const rt::Symbol& CREATEVSFMT() { return "CREATEVSFMT"_sym; }
inline const rt::Symbol& CCREATEVSFMT() { return "CCREATEVSFMT"_sym; }
// CREATEWSFMT, CREATEWKFMT and CREATEWRFMT differ in one letter; a slip between them still
// compiles and picks another message.
inline const rt::Symbol& CREATEWSFMT() { return "CREATEWSFMT"_sym; }
inline const rt::Symbol& CREATEWKFMT() { return "CREATEWKFMT"_sym; }
inline const rt::Symbol& CREATESOFMT() { return "CREATESOFMT"_sym; }
inline const rt::Symbol& CREATEWRFMT() { return "CREATEWRFMT"_sym; }

}  // namespace names::formats_defaults::msg
