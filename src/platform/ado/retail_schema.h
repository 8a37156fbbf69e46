// Test fixture: the part of the retail product's database that the program's
// statements read, for the PostgreSQL test server (test_server.h), with a
// small month of data (April 2014) around the edges the extractions care
// about. Names are written as the statements write them; PostgreSQL folds
// them to lower case, and the statements' unquoted names fold the same way.
//
// Functions stand in for the server-side names the statements call:
// isNull(a, b) for the T-SQL function (text, numbers, and a text column with
// a number default, which T-SQL answers as text), and the stored procedure
// uspSalesAndStkStatementRptForOBRIX as a set-returning function, which the
// ODBC call escape reaches as "SELECT * FROM name(...)".
#pragma once

namespace ado::test {

// Builds the tables, rows and callable functions as one script whose order matters: PostgreSQL by
// default checks an SQL function's body when it is created, so the tables a function reads must
// come before it. The CREATE statements are plain, so a second run in the same schema fails on
// names that exist. The stock function casts EntryDate to a date, which keeps 30 April 23:59:59
// inside a range ending 2014.04.30, and joins sales lines on both number and series. For
// 2014.04.01 to 2014.04.30, product 1234 sells 10 + 5 = 15, buys 30, and closes at 30 - 15 = 15.
inline const char* kRetailSchema = R"SQL(
CREATE FUNCTION isNull(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce(a, b)';
CREATE FUNCTION isNull(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS 'SELECT coalesce(a, b)';
CREATE FUNCTION isNull(a text, b integer) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce(a, b::text)';

CREATE TABLE tblSeries_Mas (PKSeriesId int PRIMARY KEY, Series varchar(10));
CREATE TABLE tblStation_Mas (PKStationID int PRIMARY KEY, Station varchar(50));
CREATE TABLE tblLocality_Mas (PKLocalityID int PRIMARY KEY, Locality varchar(50));
CREATE TABLE tblCustomer_Mas (PKCustomerID int PRIMARY KEY, FKStationID int, FKLocalityID int, Alias varchar(20),
    Customer varchar(100), Address varchar(200), Phone1 varchar(20), Phone2 varchar(20), PinCode varchar(10));
CREATE TABLE tblVendor_Mas (PKVendorID int PRIMARY KEY, Vendor varchar(100), Address varchar(200),
    Phone1 varchar(20), PinCode varchar(10));
CREATE TABLE tblTax_Mas (PKTaxId int PRIMARY KEY, TaxRate numeric(6,2));
CREATE TABLE tblMktGroup_Mas (PKMktGroupId int PRIMARY KEY, Alias varchar(20), GroupName varchar(100));
CREATE TABLE tblProd_Mas (PKProdId int PRIMARY KEY, FKMktGroupID int, Alias varchar(20), Product varchar(100),
    Strength varchar(50));
CREATE TABLE tblProdLot_Dtl (PKLotID int PRIMARY KEY, FKProdId int, Batch varchar(20), ExpiryDate timestamp,
    SaleRate numeric(12,2), PurchaseRate numeric(12,2), MRP numeric(12,2), LT_Extra numeric(12,2));
CREATE TABLE tblSalesInv_Trn (PkID int, FkSeriesID int, FKCustomerId int, EntryDate timestamp, EntryNo int,
    PRIMARY KEY (PkID, FkSeriesID));
CREATE TABLE tblSalesInv_Dtl (FKID int, FkSeriesID int, FKProdID int, FKTaxID int, FKLotId int, Batch varchar(20),
    Qty numeric(12,2), FreeQty numeric(12,2), TradeDisc numeric(6,2), Rate numeric(12,2), TaxAmt numeric(12,2));
CREATE TABLE tblPurchaseInv_Trn (PkID int PRIMARY KEY, FKVendorId int, FKSeriesID int, EntryDate timestamp,
    EntryNo int, GrNo varchar(20), GrDate timestamp);
CREATE TABLE tblPurchaseInv_Dtl (FKID int, FKProdID int, FKTaxID int, FKLotId int, Batch varchar(20),
    Qty numeric(12,2), FreeQty numeric(12,2), TradeDisc numeric(6,2), Rate numeric(12,2), TaxAmt numeric(12,2));
CREATE TABLE tblPurCrNote_Trn (PkID int PRIMARY KEY, FKVendorId int, FKSeriesID int, EntryDate timestamp,
    EntryNo int, GrNo varchar(20));
CREATE TABLE tblPurCrNote_Dtl (FKID int, FKProdID int, Batch varchar(20), Qty numeric(12,2), FreeQty numeric(12,2),
    TradeDisc numeric(6,2), Rate numeric(12,2));

INSERT INTO tblSeries_Mas VALUES (1, 'A'), (2, 'B');
INSERT INTO tblStation_Mas VALUES (1, 'Pune, West'), (2, 'Nashik');
INSERT INTO tblLocality_Mas VALUES (1, 'Kothrud, Pune');
INSERT INTO tblCustomer_Mas VALUES
    (10, 1, 1, 'C10', 'Ravi Medicals', 'Shop 4, MG Road', '020-111', '98220', ' 411001 '),
    (11, 2, NULL, NULL, 'Café Chemist', NULL, NULL, NULL, NULL);
INSERT INTO tblVendor_Mas VALUES (5, 'Apex Pharma Distributors', 'Bhiwandi', '022-1', '421302');
INSERT INTO tblTax_Mas VALUES (1, 5.00), (2, 12.50);
INSERT INTO tblMktGroup_Mas VALUES (1, 'SUN', 'Sun Pharma'), (2, 'CIP', 'Cipla');
INSERT INTO tblProd_Mas VALUES (1234, 1, 'P1234', 'Paracetamol 500 Tablets', '10x10'),
    (1300, NULL, 'P1300', 'Cough Syrup', '100ml'), (1400, 2, NULL, 'Amoxicillin', NULL);
INSERT INTO tblProdLot_Dtl VALUES (1, 1234, 'B01', '2017-08-31 00:00', 9.50, 8.00, 12.00, 0),
    (2, 1300, 'B02', NULL, 50.00, 45.00, 60.00, 2.50), (3, 1400, 'B03', '2016-12-31 00:00', 20.00, 18.00, 25.00, NULL);

-- Sales: the first and last moments of April, the first of May, the last of
-- March, a line of another series and an invoice without lines.
INSERT INTO tblSalesInv_Trn VALUES (57, 1, 10, '2014-04-01 00:00:00', 57), (58, 1, 11, '2014-04-30 23:59:59', 58),
    (59, 1, 10, '2014-05-01 00:00:00', 59), (60, 2, 10, '2014-03-31 23:59:59', 60),
    (61, 2, 11, '2014-04-15 10:30:00', 61);
INSERT INTO tblSalesInv_Dtl VALUES (57, 1, 1234, 1, 1, 'B01', 10, 1, 2, 9.50, 4.75),
    (57, 1, 1300, NULL, 2, 'B02', 2.5, 0, 0, 50.00, 0),
    (58, 1, 1234, 2, 1, NULL, 5, NULL, NULL, 9.50, 5.94),
    (58, 2, 1400, 1, 3, 'B03', 1, 0, 0, 20.00, 1.00),
    (59, 1, 1234, 1, 1, 'B01', 7, 0, 0, 9.50, 3.33),
    (60, 2, 1234, 1, 1, 'B01', 3, 0, 0, 9.50, 1.43);

-- Purchases: 26 March to 25 April is the default period of the purchase windows.
INSERT INTO tblPurchaseInv_Trn VALUES (1, 5, 1, '2014-03-26 09:00', 101, 'GR-1', '2014-03-25 00:00'),
    (2, 5, 1, '2014-04-25 18:00', 102, 'GR-2', '2014-04-24 00:00'),
    (3, 5, 1, '2014-04-26 00:00', 103, 'GR-3', '2014-04-26 00:00'),
    (4, 5, 1, '2014-04-10 12:00', 104, 'GR-4', NULL);
INSERT INTO tblPurchaseInv_Dtl VALUES (1, 1234, 1, 1, 'B01', 100, 10, 0, 8.00, 40.00),
    (2, 1300, NULL, 2, 'B02', 50, 0, 0, 45.00, 0),
    (2, 1400, 2, 3, NULL, 20, 2, 1, 18.00, 45.00),
    (3, 1234, 1, 1, 'B01', 30, 0, 0, 8.00, 12.00);
INSERT INTO tblPurCrNote_Trn VALUES (1, 5, 1, '2014-04-05 11:00', 201, 'RT-1');
INSERT INTO tblPurCrNote_Dtl VALUES (1, 1234, 'B01', 2.5, 0, 0, 8.00);

CREATE FUNCTION uspSalesAndStkStatementRptForOBRIX(p_from varchar, p_to varchar)
RETURNS TABLE (MarketingCo varchar, ProdAlias varchar, NameToDisplay varchar, ProdProdConv1 numeric(10,2),
    Unit2 varchar, ProdSaleRate numeric(12,2), ProdTradeRate numeric(12,2), ProdMRP numeric(12,2),
    OpStock numeric(12,2), SalesQty numeric(12,2), SalesFreeQty numeric(12,2), SalesReturnQty numeric(12,2),
    SalesReturnQtyExp numeric(12,2), PurchaseQty numeric(12,2), PurchaseReturnQty numeric(12,2),
    PurchaseReturnQtyExp numeric(12,2), ShortageStock numeric(12,2), ClosingStock numeric(12,2))
LANGUAGE sql STABLE AS $$
    WITH s AS (SELECT d.FKProdID AS prod, sum(d.Qty) AS qty, sum(coalesce(d.FreeQty, 0)) AS free
               FROM tblSalesInv_Dtl d JOIN tblSalesInv_Trn t ON t.PkID = d.FKID AND t.FkSeriesID = d.FkSeriesID
               WHERE t.EntryDate::date BETWEEN to_date(p_from, 'YYYY.MM.DD') AND to_date(p_to, 'YYYY.MM.DD')
               GROUP BY d.FKProdID),
         p AS (SELECT d.FKProdID AS prod, sum(d.Qty) AS qty
               FROM tblPurchaseInv_Dtl d JOIN tblPurchaseInv_Trn t ON t.PkID = d.FKID
               WHERE t.EntryDate::date BETWEEN to_date(p_from, 'YYYY.MM.DD') AND to_date(p_to, 'YYYY.MM.DD')
               GROUP BY d.FKProdID)
    SELECT m.GroupName, pr.Alias, pr.Product, 10, 'TAB', l.SaleRate, l.PurchaseRate, l.MRP, 0,
           coalesce(s.qty, 0), coalesce(s.free, 0), 0, 0, coalesce(p.qty, 0), 0, 0, 0,
           coalesce(p.qty, 0) - coalesce(s.qty, 0)
    FROM tblProd_Mas pr
    LEFT JOIN tblMktGroup_Mas m ON m.PKMktGroupId = pr.FKMktGroupID
    LEFT JOIN tblProdLot_Dtl l ON l.FKProdId = pr.PKProdId
    LEFT JOIN s ON s.prod = pr.PKProdId
    LEFT JOIN p ON p.prod = pr.PKProdId
    ORDER BY pr.PKProdId
$$;

-- The head office's consolidation tables and one of its procedures.
CREATE TABLE Connect_StockMaster (TransactionID int, BranchID char(2), PartyName varchar(60), DoctorName varchar(60));
CREATE TABLE Connect_StockDetail (TransactionID int, BranchID char(2), ProductCode char(12), BatchNo char(15));
CREATE TABLE Connect_Received (Branch char(2), Length int, Body text);
INSERT INTO Connect_StockMaster VALUES (7, '01', 'old', 'old'), (8, '01', 'other', 'other');
INSERT INTO Connect_StockDetail VALUES (7, '01', 'P1234       ', 'B01            '),
    (7, '01', 'P1234       ', 'B01            '), (7, '01', 'P1300       ', 'B02            ');
CREATE FUNCTION SpConnectAccountXml(xml text) RETURNS TABLE (Received int) LANGUAGE sql AS $$
    INSERT INTO Connect_Received VALUES ('01', length(xml), xml) RETURNING length(xml)
$$;
)SQL";

}  // namespace ado::test
