// Test fixture: a head office's database for the PostgreSQL test server
// (platform/ado/test_server.h). The stored procedures the branch calls are
// functions of the same names that read the data sets with xmltable, the
// way the head office's procedures read them (root NewDataSet, one element
// per row named after the work table, one per field), and keep what they
// read: a day sent again replaces that day (the opening and adjustment
// documents apart), a master sent again replaces that master. Names are unquoted, so the branch's statements reach them
// as PostgreSQL folds them.
#pragma once

namespace consolidationtest {

// Thin SpConnect functions, named as the branch calls them, pass a flag to shared ho_ workers.
// Most workers delete what the new data replaces, then insert. For vouchers the flag keeps Op00001
// and the day's other vouchers apart, so sending one leaves the other. ho_details with 'opening'
// matches neither delete, so several parts of the opening stock add up;
// SpConnectDeleteOpIntoDetail clears them beforehand. Empty texts become a null date or zero.
// Parameter counts matter: masters take the text, day data take text, branch and date, and the two
// without a data set take branch and date.
inline const char* kHeadOfficeSchema = R"SQL(
CREATE TABLE Connect_Account (BranchID text, Code text, Name text, GroupName text, OpBal numeric, CurBal numeric,
    PRIMARY KEY (BranchID, Code));
CREATE TABLE Connect_Voucher (BranchID text, VoucherDate date, VoucherID text, AccountCode text, AccountName text,
    Amount numeric, GroupName text);
CREATE TABLE Connect_Party (Kind text, BranchID text, Code text, Name text, PRIMARY KEY (Kind, BranchID, Code));
CREATE TABLE Connect_StockMaster (TransactionID text, BranchID text, TransDate date, Kind text, PartyName text,
    DoctorName text, PatientName text, Amount numeric);
CREATE TABLE Connect_StockDetail (TransactionID text, BranchID text, TransDate date, ProductCode text, BatchNo text,
    QtyIn numeric, QtyOut numeric, Mrp numeric, ProductName text);
CREATE TABLE Connect_Run (BranchID text, OpeningDate date);

CREATE FUNCTION ho_date(t text) RETURNS date LANGUAGE sql IMMUTABLE AS
    $$SELECT CASE WHEN coalesce(t, '') = '' THEN NULL ELSE to_date(t, 'YYYYMMDD') END$$;
CREATE FUNCTION ho_num(t text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
    $$SELECT CASE WHEN coalesce(t, '') = '' THEN 0 ELSE t::numeric END$$;

CREATE FUNCTION SpConnectAccountXml(x text) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    DELETE FROM Connect_Account a USING xmltable('/NewDataSet/M1' PASSING xmlparse(document x)
        COLUMNS z text PATH 'Z', c text PATH 'C') r WHERE a.BranchID = r.z AND a.Code = r.c;
    INSERT INTO Connect_Account SELECT r.z, r.c, r.n, r.g, ho_num(r.a2), ho_num(r.a3)
      FROM xmltable('/NewDataSet/M1' PASSING xmlparse(document x) COLUMNS z text PATH 'Z', c text PATH 'C',
        n text PATH 'N', g text PATH 'G', a2 text PATH 'A2', a3 text PATH 'A3') r;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;

CREATE FUNCTION ho_vouchers(x text, b text, d text, opening boolean) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    DELETE FROM Connect_Voucher WHERE BranchID = b AND VoucherDate = ho_date(d)
        AND (VoucherID = 'Op00001') = opening;
    INSERT INTO Connect_Voucher SELECT r.z, ho_date(r.d), r.c, r.t, r.n, ho_num(r.a), r.s
      FROM xmltable('/NewDataSet/T2' PASSING xmlparse(document x) COLUMNS z text PATH 'Z', d text PATH 'D',
        c text PATH 'C', t text PATH 'T', n text PATH 'N', a text PATH 'A', s text PATH 'S') r;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;
CREATE FUNCTION SpConnectOpIntoAcDetail(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_vouchers(x, b, d, true)$$;
CREATE FUNCTION SpConnectVoucherXml(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_vouchers(x, b, d, false)$$;

CREATE FUNCTION ho_parties(k text, tbl text, x text) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    DELETE FROM Connect_Party p USING xmltable(('/NewDataSet/' || tbl) PASSING xmlparse(document x)
        COLUMNS z text PATH 'Z', c text PATH (CASE WHEN tbl = 'T3' THEN 'A1' ELSE 'C' END)) r
        WHERE p.Kind = k AND p.BranchID = r.z AND p.Code = r.c;
    INSERT INTO Connect_Party SELECT k, r.z, r.c, r.n
      FROM xmltable(('/NewDataSet/' || tbl) PASSING xmlparse(document x) COLUMNS z text PATH 'Z',
        c text PATH (CASE WHEN tbl = 'T3' THEN 'A1' ELSE 'C' END),
        n text PATH (CASE WHEN tbl = 'T3' THEN 'A2' ELSE 'N' END)) r;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;
CREATE FUNCTION SpConnectDoctorXml(x text) RETURNS integer LANGUAGE sql AS $$SELECT ho_parties('D', 'M4', x)$$;
CREATE FUNCTION SpConnectCustomerXml(x text) RETURNS integer LANGUAGE sql AS $$SELECT ho_parties('C', 'M6', x)$$;
CREATE FUNCTION SpConnectVendorXml(x text) RETURNS integer LANGUAGE sql AS $$SELECT ho_parties('V', 'M6', x)$$;
CREATE FUNCTION SpConnectPatientXml(x text) RETURNS integer LANGUAGE sql AS $$SELECT ho_parties('P', 'M2', x)$$;
CREATE FUNCTION SpConnectTaxXml(x text) RETURNS integer LANGUAGE sql AS $$SELECT ho_parties('T', 'T3', x)$$;

CREATE FUNCTION ho_masters(x text, b text, d text, adjustments boolean) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    IF adjustments THEN
        DELETE FROM Connect_StockMaster m USING xmltable('/NewDataSet/M3' PASSING xmlparse(document x)
            COLUMNS z text PATH 'Z', c text PATH 'C') r WHERE m.BranchID = r.z AND m.TransactionID = r.c;
    ELSE
        DELETE FROM Connect_StockMaster WHERE BranchID = b AND TransDate = ho_date(d)
            AND TransactionID NOT LIKE 'Ad%';
    END IF;
    INSERT INTO Connect_StockMaster SELECT r.c, r.z, ho_date(r.d), r.c1, r.y, r.r, r.n, ho_num(r.a)
      FROM xmltable('/NewDataSet/M3' PASSING xmlparse(document x) COLUMNS z text PATH 'Z', d text PATH 'D',
        c text PATH 'C', y text PATH 'Y', r text PATH 'R', a text PATH 'A', n text PATH 'N', c1 text PATH 'C1') r;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;
CREATE FUNCTION ho_details(x text, b text, d text, how text) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    IF how = 'day' THEN
        DELETE FROM Connect_StockDetail WHERE BranchID = b AND TransDate = ho_date(d)
            AND TransactionID <> 'Op00001' AND TransactionID NOT LIKE 'Ad%';
    ELSIF how = 'adjustments' THEN
        DELETE FROM Connect_StockDetail s USING xmltable('/NewDataSet/T1' PASSING xmlparse(document x)
            COLUMNS z text PATH 'Z', c text PATH 'C') r WHERE s.BranchID = r.z AND s.TransactionID = r.c;
    END IF;
    INSERT INTO Connect_StockDetail SELECT r.c, r.z, ho_date(r.d), r.p, r.b, ho_num(r.q), ho_num(r.o), ho_num(r.m),
        r.c5
      FROM xmltable('/NewDataSet/T1' PASSING xmlparse(document x) COLUMNS z text PATH 'Z', d text PATH 'D',
        c text PATH 'C', p text PATH 'P', b text PATH 'B', q text PATH 'Q', o text PATH 'O', m text PATH 'M',
        c5 text PATH 'C5') r;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;
CREATE FUNCTION SpConnectStockMasterXml(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_masters(x, b, d, false)$$;
CREATE FUNCTION SpConnectStockDetailXml(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_details(x, b, d, 'day')$$;
CREATE FUNCTION SpConnectAdjustmentMasterXml(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_masters(x, b, d, true)$$;
CREATE FUNCTION SpConnectAdjustmentDetailXml(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_details(x, b, d, 'adjustments')$$;
CREATE FUNCTION SpConnectOpIntoPDetail(x text, b text, d text) RETURNS integer LANGUAGE sql AS
    $$SELECT ho_details(x, b, d, 'opening')$$;
CREATE FUNCTION SpConnectDeleteOpIntoDetail(b text, d text) RETURNS integer LANGUAGE plpgsql AS $$
DECLARE n integer;
BEGIN
    DELETE FROM Connect_StockDetail WHERE BranchID = b AND TransactionID = 'Op00001';
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;
CREATE FUNCTION SpConnectOpIntoMaster(b text, d text) RETURNS integer LANGUAGE sql AS
    $$INSERT INTO Connect_Run VALUES (b, ho_date(d)) RETURNING 1$$;
)SQL";

}  // namespace consolidationtest
