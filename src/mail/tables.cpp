/*
 * Declares the mail tables as constant data and builds their runtime classes from it. For each
 * table, fields and index tags feed a kTable in a namespace of its own, which the class's
 * static_class hands to core::table_class together with the base DBFSERVER. The functions at the
 * end build search keys for MAILLINK, so they must change together with that table's tag
 * expression.
 */
#include "mail/tables.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "mail/tables.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace MAILSCH_decl {

// MAILFLAG and TRANFLAG hold the one-letter codes that EMAIL and TRANS below turn into words.
// TODAY is the end of the range that FROMDAY begins, not the current date.
constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"MAILFLAG", &fsc::CHARACTER1, "Mail Flag"},
    {"TRANFLAG", &fsc::CHARACTER1, "Transaction"},
    {"UPDATEDT", &dbfsc::DATEFS, "Update Date"},
    {"REPOPT", &fsc::CHARACTER1, "Report Option"},
    {"REPDAYNAME", &fsc::CHARACTER2, "Report DayName"},
    {"REPDAY", &fsc::CHARACTER2, "Report Day"},
    {"TRANID", &fsc::CHARACTER6, "TransactionId"},
    {"TRANNAME", &fsc::CHARACTER50, "TransactionName"},
    {"FROMDAY", &fsc::CHARACTER2, "From Day"},
    {"TODAY", &fsc::CHARACTER2, "To Day"},
    {"SENDTO", &fsc::CHARACTER3, "SendTo"},
    {"SENDTOLIST", &fsc::CHARACTER1, "SendToList"},
    {"MESSAGE", &fsc::CHARACTER300, "Message"},
};
constexpr core::TagDecl kTags[] = {
    {"MSC_NO", "ENTRYNO", "", core::kKeyBlock},
    {"MSC_TRID", "TRANID", "", core::kKeyBlock},
    {"MSC_TFLG", "TRANFLAG", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"MailSch.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MAILSCH_decl

namespace MRWLMAIL_decl {

// MRWLDT and ENTRYDT share the caption "Date", so only the field name tells them apart. ENTRYNO is
// the number by which a sender's caller finds its row again to read SENT.
constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"SUBJECT", {&fsc::CHARACTERFS, "255"}, "Subject"},
    {"RECEIVER", {&fsc::CHARACTERFS, "255"}, "Receiver"},
    {"MRWLDT", &fsc::DATEFSYYYY, "Date"},
    {"BCC", {&fsc::CHARACTERFS, "255"}, "Bcc"},
    {"CC", {&fsc::CHARACTERFS, "255"}, "CC"},
    {"MESSAGE", {&fsc::CHARACTERFS, "255"}, "Message"},
    {"ATTACH", {&fsc::CHARACTERFS, "255"}, "Attachment"},
    {"SENT", &dbfsc::LOGICFS, "Sent"},
    {"ENTRYDT", &fsc::DATEFSYYYY, "Date"},
    {"CANCEL", &dbfsc::LOGICFS, "Cancel"},
};
// DTOS writes a date as year, month and day, so the text order of SM_DT is date order: 5 March
// 2024 gives "20240305".
constexpr core::TagDecl kTags[] = {
    {"SM_NO", "ENTRYNO", "", core::kKeyBlock},
    {"SM_DT", "DTOS(MRWLDT)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"MrwlMail.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MRWLMAIL_decl

namespace MRWLSMS_decl {

// Much like the mail queue, but the two dates differ in type here: MRWLDT is a DATEFSYY and
// ENTRYDT a DATEFSYYYY.
constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC6, "Entry No"}, {"MOBILE", {&fsc::CHARACTERFS, "100"}, "Mobile No"},
    {"MRWLDT", &fsc::DATEFSYY, "Date"},       {"MESSAGE", {&fsc::CHARACTERFS, "255"}, "Message"},
    {"SENT", &dbfsc::LOGICFS, "Sent"},          {"ENTRYDT", &fsc::DATEFSYYYY, "Date"},
    {"CANCEL", &dbfsc::LOGICFS, "Cancel"},
};
constexpr core::TagDecl kTags[] = {{"SS_NO", "ENTRYNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"MrwlSms.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MRWLSMS_decl

namespace MAILLINK_decl {

constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"SENDTO", &fsc::CHARACTER3, "Send To"},
    {"ACISNO", &fsc::CHARACTER7, "Party Code"},
};
// Number first, then kind, then party, so the rows of one entry stand together and, within it,
// those of one kind. A search can therefore use the whole key of link_key or just the beginning
// from link_prefix.
constexpr core::TagDecl kTags[] = {{"ML_NO", "PADL(ENTRYNO,6,\"0\")+SENDTO+ACISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"MAILLINK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MAILLINK_decl

// Any flag other than A, B or R, a blank one included, reads as "Transaction".
std::string MAILSCH::TRANS() {
    const std::string f = rt::string_or_empty(get(names::MAILSCH::Fld::TRANFLAG()));
    if (f == "A") return "Anniversary";
    if (f == "B") return "BirthDay";
    if (f == "R") return "Report";
    return "Transaction";
}

// Only "E" means mail; a blank or unknown flag reads as "SMS".
std::string MAILSCH::EMAIL() {
    return rt::string_or_empty(get(names::MAILSCH::Fld::MAILFLAG())) == "E" ? "Email" : "SMS";
}

const rt::Class& MAILSCH::static_class() {
    // Built on the first call and kept for the program's life; the base class is asked for first,
    // so it exists before the table class is built on it.
    static const rt::Class& c = core::table_class<MAILSCH>("MAILSCH", DBFSERVER::static_class(), MAILSCH_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MRWLMAIL::static_class() {
    static const rt::Class& c =
        core::table_class<MRWLMAIL>("MRWLMAIL", DBFSERVER::static_class(), MRWLMAIL_decl::kTable).build();
    return c;
}

const rt::Class& MRWLSMS::static_class() {
    static const rt::Class& c =
        core::table_class<MRWLSMS>("MRWLSMS", DBFSERVER::static_class(), MRWLSMS_decl::kTable).build();
    return c;
}

const rt::Class& MAILLINK::static_class() {
    static const rt::Class& c =
        core::table_class<MAILLINK>("MAILLINK", DBFSERVER::static_class(), MAILLINK_decl::kTable).build();
    return c;
}

namespace mail {

// Entry 12 with kind "P" gives "000012P  ", nine characters that match the number and SENDTO parts
// of the ML_NO tag. The padding of the kind matters: without it the party code would not start at
// the tenth character.
std::string link_prefix(long entry, const std::string& kind) {
    std::string n = std::to_string(entry);
    if (n.size() < 6) n = std::string(6 - n.size(), '0') + n;
    // A number of more than six digits keeps its last six, so 1234567 gives "234567", the same as
    // entry 234567.
    return n.substr(n.size() - 6) + rt::padr(kind, 3);
}

// Adds the party code, filled to seven characters: entry 12, kind "P" and code "A1" give "000012P
// A1     ", the full sixteen characters of an ML_NO key.
std::string link_key(long entry, const std::string& kind, const std::string& code) {
    return link_prefix(entry, kind) + rt::padr(code, 7);
}

}  // namespace mail
