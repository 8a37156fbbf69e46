// Written by cmake/declared_classes.py from src/admin/company_setup: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_company_setup::fn {

inline const rt::Symbol& SALEPOST() { return "SALEPOST"_sym; }
inline const rt::Symbol& CRDRREPOST() { return "CRDRREPOST"_sym; }
inline const rt::Symbol& CREATEPDCATAGORY() { return "CREATEPDCATAGORY"_sym; }
inline const rt::Symbol& CREATEMRWLFORMAT() { return "CREATEMRWLFORMAT"_sym; }
inline const rt::Symbol& ACNAMEPOST() { return "ACNAMEPOST"_sym; }
inline const rt::Symbol& CREATEKNDATA() { return "CREATEKNDATA"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWGROUP() { return "UPDATEDATAINNEWGROUP"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWPRODUCT() { return "UPDATEDATAINNEWPRODUCT"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWBATCH() { return "UPDATEDATAINNEWBATCH"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWGENMAST() { return "UPDATEDATAINNEWGENMAST"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWTAX() { return "UPDATEDATAINNEWTAX"_sym; }
inline const rt::Symbol& UPDATEDATAINPDCAT() { return "UPDATEDATAINPDCAT"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWCUSTOMER() { return "UPDATEDATAINNEWCUSTOMER"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWSUPPLIER() { return "UPDATEDATAINNEWSUPPLIER"_sym; }
inline const rt::Symbol& ADDDATATOCOUNTER() { return "ADDDATATOCOUNTER"_sym; }
inline const rt::Symbol& UPDATEDATAINNEWPERFORMA() { return "UPDATEDATAINNEWPERFORMA"_sym; }
inline const rt::Symbol& UPDATEDATAINKNDISCOUNT() { return "UPDATEDATAINKNDISCOUNT"_sym; }
inline const rt::Symbol& UPDATEDATAINKNSCHEME() { return "UPDATEDATAINKNSCHEME"_sym; }
inline const rt::Symbol& UPDATEDATAINKNSALEORDER() { return "UPDATEDATAINKNSALEORDER"_sym; }
inline const rt::Symbol& UPDATEDATAINKNPACKING() { return "UPDATEDATAINKNPACKING"_sym; }
inline const rt::Symbol& UPDATEPACKINGNETAMT() { return "UPDATEPACKINGNETAMT"_sym; }
inline const rt::Symbol& UPDATEDATAINKNINVOICE() { return "UPDATEDATAINKNINVOICE"_sym; }
inline const rt::Symbol& UPDATEBATCHTABLE() { return "UPDATEBATCHTABLE"_sym; }
inline const rt::Symbol& UPDATECUSTOMER() { return "UPDATECUSTOMER"_sym; }
inline const rt::Symbol& UPDATEGROUP() { return "UPDATEGROUP"_sym; }
inline const rt::Symbol& UPDATEDATAINKNSRETURN() { return "UPDATEDATAINKNSRETURN"_sym; }
inline const rt::Symbol& UPDATEDATAINKNRECEIPT() { return "UPDATEDATAINKNRECEIPT"_sym; }
inline const rt::Symbol& DELETEFROMGRLEDGER() { return "DELETEFROMGRLEDGER"_sym; }
inline const rt::Symbol& UPDATEPARTYDATA() { return "UPDATEPARTYDATA"_sym; }
inline const rt::Symbol& CONVERTFORMAT() { return "CONVERTFORMAT"_sym; }
inline const rt::Symbol& STRFORMATTRAN() { return "STRFORMATTRAN"_sym; }
inline const rt::Symbol& MYTIME() { return "MYTIME"_sym; }
inline const rt::Symbol& GETSRDATA() { return "GETSRDATA"_sym; }
inline const rt::Symbol& UPDATEVNTYPE() { return "UPDATEVNTYPE"_sym; }
inline const rt::Symbol& UPDNOTESR() { return "UPDNOTESR"_sym; }

}  // namespace names::admin_company_setup::fn
