/*
 * Seeds two master tables of a company, the schedules and the generic medicine names, from a name
 * list built into the program. CREATSCHEDULE adds the record of the one schedule code, and
 * UPDGENMASTER writes that same code into generic records without looking it up in the schedule
 * table. Both open their table through company_master, treat a table that cannot be had as nothing
 * to do, and commit and close it at the end. The place of a name in the list decides its generic
 * code, so the order of the list is data as much as the names are. Both can be run again: they
 * look for a record before they add one.
 */
#include "seed/generics.h"

#include <cstdio>

#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "util/files.h"

using rt::Value;

namespace seed {

namespace generics_cpp {

// Shared by both masters: the key CREATSCHEDULE seeks and the value UPDGENMASTER stores. If it
// changes, records that carry the old code are not blank, so the walk in UPDGENMASTER passes over
// them; only records matching a built-in name get the new one. The seek pads the code to five
// characters, so it must not be longer than that.
constexpr const char* kSchedule = "H1";

// Add new names at the end only, because the code comes from the position. A name put in front of
// SULPHAMETHOXAZOLE would become number 1, find S0001 in use and rename that record;
// SULPHAMETHOXAZOLE would then be missing by name and take over S0002, and so on down the list.
// Changing a spelling has a similar effect on one record: the new text is not found, so the record
// holding the code is renamed. Rows marked true carry the schedule.
constexpr GenericSeed kGenerics[] = {
    {"SULPHAMETHOXAZOLE"},
    {"PENICILLINS"},
    {"TETRACYCLINE"},
    {"BUPRENORPHINE", true},
    {"STREPTOMYCIN"},
    {"RANITIDINE"},
    {"VITAMIN C"},
    {"BETAMETHASONE"},
    {"METRONIDAZOLE"},
    {"CHLOROQUINE"},
    {"INSULIN"},
    {"ERYTHROMYCIN"},
    {"VITAMIN A"},
    {"OXYTETRACYCLINE"},
    {"PREDNISOLONE"},
    {"CEPHAZOLIN"},
    {"METHYLDOPA"},
    {"ASPIRIN"},
    {"TRIMETHOPRIM"},
    {"CLOXACILLIN"},
    {"SULPHADIMIDINE"},
    {"SALBUTAMOL"},
    {"FAMOTIDINE"},
    {"IBUPROFEN"},
    {"METAMIZOL (ANALGIN)"},
    {"DOXYCYCLINE"},
    {"CIPROFLOXACIN"},
    {"BALOFLOXACIN", true},
    {"DEXAMETHASONE"},
    {"EPHEDRINE"},
    {"VITAMIN B1 (THIAMINE)"},
    {"CARBAMAZEPINE"},
    {"VITAMIN B2 (RIBOFLAVIN)"},
    {"THEOPHYLLINE"},
    {"LEVODOPA"},
    {"TOLNAFTATE"},
    {"VITAMIN E"},
    {"NALIDIXIC ACID"},
    {"GRISEOFULVIN"},
    {"GENTAMICIN"},
    {"DEXTROPROPOXYPHENE"},
    {"HALOGENATED HYDROXYQUINOLINE"},
    {"PENTAZOCINE", true},
    {"CAPTOPRIL"},
    {"NAPROXEN"},
    {"PYRENTAL"},
    {"SULPHADOXINE"},
    {"NORFLOXACIN"},
    {"CEFADROXYL"},
    {"PANTHONATES & PANTHENOLS"},
    {"FURAZOLIDONE"},
    {"PYRITHIOXINE"},
    {"SULPHADIAZINE"},
    {"FRAMYCETIN"},
    {"VERAPAMIL"},
    {"GLIPIZIDE"},
    {"SPIRONOLACTONE"},
    {"PENTOXYFYLLINE"},
    {"AMODIAQUIN"},
    {"SULPHAMOXOLE"},
    {"FRUSEMIDE"},
    {"PHENIRAMINE MALEATE"},
    {"CHLOROXYLENOLS"},
    {"BECAMPICILLIN"},
    {"LINCOMYCIN"},
    {"CHLORPROPAMIDE"},
    {"MEBHYDROLINE"},
    {"CHLORPROMAZINE"},
    {"METHENDIENONE"},
    {"PHENYL BUTAZONE"},
    {"LYNESTRANOL"},
    {"SALAZOSULPHAPYRINE"},
    {"DIOSMINE"},
    {"TRIMIPRAMINE"},
    {"25% Dextrose"},
    {"5-Amino salicylic Acid"},
    {"5-Fluorouracil"},
    {"Acetazolamide"},
    {"Acetyl Salicylic Acid"},
    {"Acriflavin+Glycerin"},
    {"Actinomycin D"},
    {"Activated Charcoal"},
    {"Acyclovir"},
    {"Adenosine"},
    {"Adrenaline Bitartrate"},
    {"Albendazole"},
    {"Albumin"},
    {"Allopurinol"},
    {"Alpha Interferon"},
    {"Alprazolam", true},
    {"Aluminium Hydroxide + Magnesium Hydroxide"},
    {"Amikacin"},
    {"Amiodarone"},
    {"Amitriptyline"},
    {"Amlodipine"},
    {"Amoxicillin"},
    {"Amoxicillin+Clavulinic acid"},
    {"Amphotericin BPage 95 of 123"},
    {"Ampicillin"},
    {"Anti-D immunoglobin (human)"},
    {"Antitetanus Human immunoglobin"},
    {"Artesunate"},
    {"Ascorbic Acid"},
    {"Atenolol"},
    {"Atorvastatin"},
    {"Atracurium besylate"},
    {"Atropine Sulphate"},
    {"Azathioprine"},
    {"Azithromycin"},
    {"B.C.G Vaccine"},
    {"Barium Sulphate"},
    {"Beclomethasone Dipropionate"},
    {"Benzathine Benzylpenicillin"},
    {"Benzoin Compound"},
    {"Benzyl benzoate"},
    {"THIACETAZONE", true},
    {"Betamethasone Dipropionate"},
    {"Betaxolol Hydrochloride"},
    {"Bisacodyl"},
    {"Bleaching Powder"},
    {"Bleomycin"},
    {"Bromocriptine Mesylate"},
    {"Bupivacaine Hydrochloride"},
    {"Busulphan"},
    {"Calamine"},
    {"Calcium carbonate"},
    {"Calcium gluconate"},
    {"Calcium Ipodate"},
    {"SPARFLOXACIN", true},
    {"Carbimazole"},
    {"Carboplatin"},
    {"Cefixime", true},
    {"Cefotaxime", true},
    {"Ceftazidime", true},
    {"Ceftriaxone", true},
    {"Cephalexin"},
    {"Cetrimide"},
    {"Cetrizine"},
    {"Chlorambucil"},
    {"Chloramphenicol"},
    {"Chlorhexidine"},
    {"Chloroquine phosphate"},
    {"Chlorpheniramine Maleate"},
    {"Chlorpromazine hydrochloride"},
    {"Ciprofloxacin Hydrochloride"},
    {"Cisplatin"},
    {"Clindamycin"},
    {"Clofazimine", true},
    {"Clomiphene citrate"},
    {"Clopidogrel"},
    {"Clotrimazole"},
    {"SODIUM PARA-AMINOSALLCYLATE", true},
    {"Coal Tar"},
    {"Codeine phosphate"},
    {"Colchicine"},
    {"Condoms"},
    {"Co-Trimoxazole (Trimethoprim + Sulphamethoxazole)"},
    {"Cryoprecipitate"},
    {"Cyanocobalamin"},
    {"Cyclophosphamide"},
    {"Cyclosporine"},
    {"Cytosine arabinoside"},
    {"D.P.T Vaccine"},
    {"Dacarbazine"},
    {"Danazol"},
    {"Dapsone"},
    {"Daunorubicin"},
    {"Desferrioxamine mesylate"},
    {"RIFABUTIN", true},
    {"Dexchlorpheniramine Maleate"},
    {"Dextran-40"},
    {"Dextran-70"},
    {"Dextromethorphan"},
    {"Diazepam", true},
    {"Diclofenac"},
    {"Dicyclomine Hydrochloride"},
    {"Didanosine"},
    {"Diethylcarbamazine citrate"},
    {"Digoxin"},
    {"Dihydroergotamine"},
    {"Diloxanide Furoate"},
    {"Diltiazem"},
    {"Dimercaprol"},
    {"Diphtheria Antitoxin"},
    {"Dithranol"},
    {"Dobutamine"},
    {"Domperidone"},
    {"Dopamine Hydrochloride"},
    {"Doxorubicin"},
    {"PRULIFOXACIN", true},
    {"Efavirenz"},
    {"EMLA cream"},
    {"Enalapril Maleate"},
    {"Enoxaparin"},
    {"Erythromycin Estolate"},
    {"Esmolol"},
    {"Ethambutol Hydrochloride", true},
    {"Ether"},
    {"Ethinylestradiol"},
    {"Ethinylestradiol + Levonorgesterol"},
    {"Ethinylestradiol + Norethisterone"},
    {"Ethyl Alcohol 70%"},
    {"Etoposid"},
    {"Factor IX Complex (Coagulation Factors II,VII, IX)"},
    {"Factor VIII Concentrate"},
    {"NITRAZEPAM", true},
    {"Fentanyl"},
    {"Ferrous Salt"},
    {"Filgrastim"},
    {"Fluconazole"},
    {"Flumazenil"},
    {"Fluorescein"},
    {"Fluoxetine hydrochloride"},
    {"Flutamide"},
    {"Folic Acid"},
    {"Folinic Acid"},
    {"Formaldehyde IP"},
    {"Framycetin Sulphate"},
    {"Fresh frozen plasma"},
    {"Furosemide"},
    {"Gemcitabine hydrochloride"},
    {"MOXIFLOXACIN", true},
    {"Gentian Violet"},
    {"Glibenclamide"},
    {"Glucagon"},
    {"Glucose"},
    {"Glucose with sodium chloridePage 100 of 123"},
    {"Glutaraldehyde"},
    {"Glycerin"},
    {"Glyceryl Trinitrate"},
    {"MEROPENEM", true},
    {"Haloperidol"},
    {"Halothane with vaporizer"},
    {"Heparin Sodium"},
    {"Hepatitis B Vaccine"},
    {"Homatropine"},
    {"Hormone Releasing IUD"},
    {"Hydrochlorothiazide"},
    {"Hydrocortisone sodium succinate"},
    {"Hydrogen Peroxide"},
    {"Hydroxychloroquine phosphate"},
    {"Hydroxyethyl Starch (Hetastarch)"},
    {"Hyoscine Butyl Bromide"},
    {"LEVOFLOXACIN", true},
    {"Ifosfamide"},
    {"Imatinib"},
    {"Imipramine"},
    {"Indinavir"},
    {"Insulin Injection(Soluble)"},
    {"Intermediate Acting(Lente/NPH Insulin)"},
    {"Intraperitoneal Dialysis Solution"},
    {"Iodine"},
    {"Iopanoic AcidPage 101 of 123"},
    {"Ipratropium bromide"},
    {"Iron Dextran"},
    {"Isoflurane"},
    {"Isoniazid", true},
    {"Isosorbide 5 Mononitrate/Dinitrate"},
    {"Ispaghula"},
    {"IUD containing Copper"},
    {"Ketamine Hydrochloride"},
    {"L- Asparaginase"},
    {"Lamivudine"},
    {"Lamivudine + Nevirapine + Stavudine"},
    {"Lamivudine + Zidovudine"},
    {"Leflunomide"},
    {"Levodopa+ Carbidopa"},
    {"Levothyroxine"},
    {"Lignocaine"},
    {"Lignocaine Hydrochloride"},
    {"Lignocaine Hydrochloride + Adrenaline"},
    {"Lithium Carbonate"},
    {"Lorazepam"},
    {"Losartan Potassium"},
    {"Magnesium sulphate"},
    {"Mannitol"},
    {"Measles Vaccine"},
    {"Medroxy Progesterone Acetate"},
    {"MefloquinePage 102 of 123"},
    {"Meglumine Iothalamate"},
    {"Meglumine Iotroxate"},
    {"Melphalan"},
    {"Mercaptopurine"},
    {"Mesna"},
    {"Metformin"},
    {"Methotrexate"},
    {"Methyl Cellulose"},
    {"Methyl Ergometrine "},
    {"DIPHENOXYLATE", true},
    {"MethylPrednisolone"},
    {"Methylrosanilinium Chloride (Gentian Violet)"},
    {"Methylthioninium chloride (Methylene blue)"},
    {"Metoclopramide"},
    {"Metoprolol"},
    {"IMIPENEM", true},
    {"Miconazole"},
    {"Midazolam", true},
    {"Mifepristone"},
    {"Misoprostol"},
    {"Mitomycin-C"},
    {"Morphine Sulphate"},
    {"Multivitamins (As per Schedule V of Drugs and Cosm)"},
    {"N/2 Saline"},
    {"N/5 SalinePage 103 of 123"},
    {"N-acetylcysteine"},
    {"Naloxone"},
    {"Nelfinavir"},
    {"Neomycin + Bacitracin"},
    {"Neostigmine"},
    {"Nevirapine"},
    {"Nicotinamide"},
    {"Nifedipine"},
    {"Nitrofurantoin"},
    {"Nitrous Oxide"},
    {"Norethisterone  "},
    {"Normal Saline"},
    {"Nystatin"},
    {"Ofloxacin"},
    {"Olanzapine"},
    {"Omeprazole"},
    {"Ondansetron  "},
    {"Oral Poliomyelitis vaccine (LA)"},
    {"Oral Rehydration Salts"},
    {"Oxaliplatin"},
    {"Oxygen"},
    {"Oxytocin"},
    {"Paclitaxel"},
    {"Pantoprazole"},
    {"Paracetamol"},
    {"PenicillaminePage 104 of 123"},
    {"Pentamidine Isothionate"},
    {"Permethrin"},
    {"ZOLPIDEM", true},
    {"Phenobarbitone"},
    {"Phenylephrine"},
    {"Phenytoin Sodium"},
    {"Phytomenadione"},
    {"Pilocarpine"},
    {"Piperazine"},
    {"Platelet Rich Plasma"},
    {"Polygeline"},
    {"Polyvalent Antisnake Venom"},
    {"Potassium Chloride"},
    {"Potassium Permanganate"},
    {"Povidone Iodine"},
    {"Pralidoxime Chloride(2-PAM)"},
    {"Praziquantel"},
    {"CYCLOSERINE", true},
    {"Prednisolone Acetate"},
    {"Prednisolone Sodium Phosphate"},
    {"Premix Insulin 30:70 injection"},
    {"Primaquine"},
    {"Procainamide Hydrochloride"},
    {"Procarbazine"},
    {"Promethazine"},
    {"PropofolPage 105 of 123"},
    {"Propranolol hydrochloride"},
    {"Propyliodone"},
    {"Protamine Sulphate"},
    {"Pyrazinamide", true},
    {"Pyridostigmine"},
    {"Pyridoxine"},
    {"Pyrimethamine"},
    {"Quinine sulphate"},
    {"Rabies immunoglobin"},
    {"Rabies Vaccine"},
    {"Raloxifene"},
    {"GEMIFLOXACIN", true},
    {"Riboflavin"},
    {"Rifampicin", true},
    {"Ringer Lactate"},
    {"Ritonavir"},
    {"Salbutamol sulphate"},
    {"Salicylic Acid"},
    {"Saquinavir"},
    {"Sevoflurane"},
    {"Silver Sulphadiazine"},
    {"Sodium Bicarbonate"},
    {"Sodium Iothalamate"},
    {"Sodium Meglumine Diatrizoate"},
    {"Sodium Nitrite"},
    {"Sodium NitroprussidePage 106 of 123"},
    {"Sodium Stibogluconate"},
    {"Sodium Thiosulphate"},
    {"Sodium Valproate"},
    {"Specific antisnake venom"},
    {"FEROPENEM", true},
    {"Stavudine"},
    {"Stavudine+Lamivudine"},
    {"Streptokinase"},
    {"Streptomycin Sulphate"},
    {"Succinyl choline chloride"},
    {"Sulfadoxine + Pyrimethamine"},
    {"Sulfasalazine"},
    {"Sulphacetamide Sodium"},
    {"ETHIONAMIDE", true},
    {"Tamoxifen Citrate"},
    {"Terbutaline Sulphate"},
    {"Testosterone"},
    {"Tetanus Toxoid"},
    {"Tetracaine Hydrochloride"},
    {"Thiamine"},
    {"Thiopentone Sodium"},
    {"Timolol Maleate"},
    {"Tramadol", true},
    {"Trihexyphenidyl Hydrochloride"},
    {"Tropicamide"},
    {"Tuberculin, Purified Protein derivative Page 107 o"},
    {"Urokinase"},
    {"Vancomycin Hydrochloride"},
    {"Vecuronium"},
    {"ERTAPENEM", true},
    {"Vinblastine sulphate"},
    {"Vincristine"},
    {"DORIPENEM", true},
    {"Vitamin D (Ergocalciferol)"},
    {"Warfarin sodium"},
    {"Water for Injection"},
    {"Zidovudine"},
    {"Zidovudine+ Lamivudine+ Nevirapine"},
    {"Zinc Oxide"},
    {"Zinc Sulfate"},
    {"CAPREOMYCIN", true},
    {"CEFDINIR", true},
    {"CEFDITOREN", true},
    {"CEFEPIME", true},
    {"CEFETAMET", true},
    {"CEFOPERAZONE", true},
    {"CEFPIROME", true},
    {"CEFPODOXIME", true},
    {"CEFTIBUTEN", true},
    {"CEFTIZOXIME", true},
    {"CHLORDIAZEPOXIDE", true},
    {"CODEINE", true},
    {"ERTAPEMEN SODIUM"},
    {"PAS"},
};

// The schedule a built-in name carries: "H1" or none.
std::string schedule_of(const GenericSeed& g) { return g.scheduled ? kSchedule : ""; }

}  // namespace generics_cpp
using namespace generics_cpp;

// The view points at the constant array, so it stays valid for the whole run. Element i of it
// belongs to generic_code(i + 1), as the codes count from one.
std::span<const GenericSeed> generic_seed() { return kGenerics; }

// Pads the number with zeros to at least four digits: 4 gives S0004 and 123 gives S0123. Four is a
// minimum width, not a limit, so 10000 would give the longer S10000.
std::string generic_code(size_t n) {
    char code[16];
    std::snprintf(code, sizeof code, "S%04zu", n);
    return code;
}

// Gives an empty reference when the table's file does not exist in the company's folder or the
// table does not come up in use, so callers need one test before they work. The file is looked for
// first, so no table object is asked for when there is no file. A caller that gets a table has to
// close it.
rt::Ref<DBFSERVER> company_master(rt::Symbol cls) {
    if (!core::file_exists(DEFAULTDIR(core::CompanyFile::dbf(cls), Value(), Value("DBF")))) return {};
    rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
    if (!t || !t->used()) return {};
    return t;
}

// Adds the schedule record only when its code is missing; a record already there keeps its
// description. The result is true on each path, also when there is no table or the append fails,
// so it does not tell whether anything was written.
bool CREATSCHEDULE() {
    rt::Ref<DBFSERVER> t = company_master(::names::tables_common::cls::SHDMAS());
    if (!t) return true;
    // The seek below looks up a schedule code, so the order by code has to be set first.
    t->SETORDER(names::SHDMAS::Tag::SHD_CD(), Value());
    // The whole code is looked for: "H10" is another schedule.
    if (!t->seek(Value(rt::padr(rt::upper(kSchedule), 5)), false) && t->APPEND(Value())) {
        // Reached only when the seek missed and the append then succeeded, since the append is the
        // second half of the condition. Without that order a run on a filled table would add the
        // code again.
        t->put(names::SHDMAS::Fld::SHDCODE(), Value(kSchedule));
        // Gives the text "Schedule -(H1)".
        t->put(names::SHDMAS::Fld::SHDDESC(), Value(std::string("Schedule -(") + kSchedule + ")"));
    }
    t->commit();
    t->CLOSE();
    return true;
}

// Works in two passes whose order matters. The first spreads the schedule to blank records by part
// of the name; the second sets the built-in names exactly and has the last word on them. A blank
// "CODEINE PHOSPHATE" gets H1 in the first pass because it contains CODEINE, then goes back to
// blank in the second, as its own list row is not scheduled. Run the other way round, it would end
// up with H1. The result is true even when the table is absent or records could not be locked.
bool UPDGENMASTER() {
    rt::Ref<DBFSERVER> t = company_master(::names::tables_common::cls::GENMAST());
    if (!t) return true;
    t->SETORDER(names::GENMAST::Tag::GEN_NM(), Value());
    // Names without a schedule that hold a scheduled built-in name (alone,
    // joined to others by "+", or inside a longer word) are scheduled too.
    // Only the scheduled built-in names can change anything here, and they
    // all carry the one schedule, so one walk tests them all.
    for (t->go_top(); !t->eof(); t->skip(1)) {
        // A schedule already entered, whichever it is, is left alone by this pass. The second pass
        // has no such test.
        if (!rt::alltrim(rt::string_or_empty(t->get(names::GENMAST::Fld::GENSHDCD()))).empty()) continue;
        std::string name = rt::string_or_empty(t->get(names::GENMAST::Fld::GENNAME()));
        // Turns "RIFAMPICIN+ISONIAZID" into "RIFAMPICIN ISONIAZID" in the working copy only; the
        // stored name keeps its plus. For this reason a scheduled list name that itself holds a
        // plus could not be found here.
        for (char& c : name)
            if (c == '+') c = ' ';
        // Both sides of the comparison are put in upper case, so the list's "Cefixime" also
        // matches a record typed as "cefixime".
        name = rt::upper(name) + " ";
        for (const GenericSeed& g : kGenerics) {
            // This is a plain substring search, not a word match: CODEINE is also found in
            // "DIHYDROCODEINE". A short scheduled name added to the list would therefore reach
            // many records.
            if (!g.scheduled || name.find(rt::upper(rt::alltrim(g.name))) == std::string::npos) continue;
            // A record that cannot be locked is left unchanged and the walk goes on to the next
            // one. As it stays blank, a later run tries it again.
            if (t->RECLOCK(Value())) {
                t->put(names::GENMAST::Fld::GENSHDCD(), Value(kSchedule));
                t->COMMITANDUNLOCK();
            }
            // Leaves the list, not the walk over the table, and does so even when the lock failed.
            break;
        }
    }
    t->commit();
    // The built-in names: a name present (whole, in any case) gets its
    // schedule and keeps its code; a record holding the code under another
    // name takes the built-in name; otherwise the name is added.
    size_t n = 0;
    // If a name stood twice in the list, apart from case and outer spaces, the second row would
    // find the first one's record and its schedule would replace the earlier one.
    for (const GenericSeed& g : kGenerics) {
        // The number moves on for each row, also when the name is already present and the code
        // goes unused. BUPRENORPHINE, fourth in the list, is thus S0004 whatever the table holds.
        const std::string code = generic_code(++n);
        // Padding the key to 50 characters makes the seek match the whole name: CODEINE followed
        // by blanks does not stop at "CODEINE PHOSPHATE".
        const std::string name = rt::padr(g.name, 50);
        // New and renamed records get the name in upper case without outer spaces, so "Methyl
        // Ergometrine " in the list is stored as "METHYL ERGOMETRINE".
        const std::string stored = rt::upper(rt::alltrim(name));
        const std::string schedule = schedule_of(g);
        // Set anew for each name, because a miss in the previous round leaves the table ordered by
        // code, and the name key would then be sought among codes.
        t->SETORDER(names::GENMAST::Tag::GEN_NM(), Value());
        // Records whether this round holds a record it may write. It stays false when a lock or an
        // append fails, and the name is then skipped without stopping the rest.
        bool ready = false;
        if (t->seek(Value(rt::upper(name)), false)) {
            // The schedule is written even when it is empty, so an unscheduled built-in name such
            // as ASPIRIN loses a schedule someone entered by hand. Name and code are not touched.
            if ((ready = t->RECLOCK(Value()))) t->put(names::GENMAST::Fld::GENSHDCD(), Value(schedule));
        } else {
            // Only a name that is missing gets here. The code is checked before adding, so that a
            // second record with the same code is not created.
            t->SETORDER(names::GENMAST::Tag::GEN_CD(), Value());
            if (t->seek(Value(code), false)) {
                // The record found has this code but a different name. Below, its name and
                // schedule are replaced while the code stays.
                ready = t->RECLOCK(Value());
            } else if ((ready = t->APPEND(Value()))) {
                // Only an added record needs its code written; one found by code has it already.
                // Name and schedule follow in the step both cases share.
                t->put(names::GENMAST::Fld::GENCODE(), Value(code));
            }
            if (ready) {
                t->put(names::GENMAST::Fld::GENNAME(), Value(stored));
                t->put(names::GENMAST::Fld::GENSHDCD(), Value(schedule));
            }
        }
        // Ends the round for the record just written, before the next round moves to another one.
        if (ready) t->COMMITANDUNLOCK();
    }
    t->commit();
    t->CLOSE();
    return true;
}

}  // namespace seed
