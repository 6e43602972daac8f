/*
 * Writes a series' draw history as a worksheet through ExcelFile. Page margins, four fonts, column
 * widths, header and footer come first, then a heading row and one row per held draw. Each writer
 * status passes through pruefen, which keeps only the first nonzero one. Once a failure is
 * recorded, the draw loop stops and the unfinished file is dropped; otherwise CloseFile writes it.
 */
#include "export/ExcelTabelle.h"

#include "export/ExcelFile.h"

std::string ExcelDateiname(int spielart)
{
    // Series 2 and 3 get their own names; every other value falls to the Saturday file name.
    switch (spielart) {
    case 2: return "tessaril_mittwoch_a.xls";
    case 3: return "tessaril_mittwoch_b.xls";
    default: return "tessaril_samstag.xls";
    }
}

int16_t ZiehungenAlsExcel(const DrawHistory& h, int spielart, const std::string& pfad)
{
    ExcelFile x;
    int16_t status = x.CreateFile(pfad);
    // A failing CreateFile leaves nothing open, so its status is returned at once with nothing to
    // drop.
    if (status != 0) return status;
    // The first failure decides; the calls after it no longer matter.
    auto pruefen = [&status](int16_t s) {
        if (status == 0) status = s;
    };
    x.PrintGridLines(true);
    for (int16_t rand : {ExcelFile::xlsTopMargin, ExcelFile::xlsLeftMargin, ExcelFile::xlsRightMargin,
                         ExcelFile::xlsBottomMargin})
        pruefen(x.SetMargin(rand, 1.5));
    pruefen(x.SetFont("Arial", 10, 0));
    pruefen(x.SetFont("Arial", 10, 1));
    pruefen(x.SetFont("Arial", 10, 5));
    pruefen(x.SetFont("Courier", 12, 2));
    pruefen(x.SetColumnWidth(1, 1, 14));
    pruefen(x.SetColumnWidth(2, 11, 6));
    pruefen(x.SetColumnWidth(3, 3, 6));
    const std::string seitentext = "Tessaril - Ziehungsdatei als Exceltabelle";
    pruefen(x.SetHeader(seitentext));
    pruefen(x.SetFooter(seitentext));

    const char* const kopf[12] = {"Datum", "Z-Nr.", "Jahr", "SW", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "ZZ", "SZ"};
    // Row 1 holds the twelve headings, so draw i goes to row i + 1.
    for (int32_t c = 1; c <= 12; ++c)
        pruefen(x.WriteValue(ExcelFile::xlsText, 0x40, 2, 0, 1, c, std::string(kopf[c - 1])));

    const int32_t ersteSuperzahl = ErsteSuperzahlZiehung(spielart);
    auto zahl = [&](int32_t zeile, int32_t spalte, int64_t wert) {
        pruefen(x.WriteValue(ExcelFile::xlsInteger, 0, 2, 0, zeile, spalte, wert));
    };
    auto text = [&](int32_t zeile, int32_t spalte, const std::string& wert) {
        pruefen(x.WriteValue(ExcelFile::xlsText, 0, 2, 0, zeile, spalte, wert));
    };
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n && status == 0; ++i) {
        const auto k = static_cast<size_t>(i);
        const int32_t zeile = i + 1;
        text(zeile, 1, h.DatumVon(i));
        zahl(zeile, 2, i);
        zahl(zeile, 3, h.Spieljahr[k]);
        zahl(zeile, 4, h.Spielwoche[k]);
        for (int n = 1; n <= 6; ++n) zahl(zeile, 4 + n, h.Zahl(i, n));
        // A Zusatzzahl of 0 or less is shown as "-" instead of a number.
        if (h.ZZ[k] > 0) zahl(zeile, 11, h.ZZ[k]);
        else text(zeile, 11, "-");
        if (i >= ersteSuperzahl) zahl(zeile, 12, h.SZ[k]);
        else text(zeile, 12, "-");
    }
    if (status != 0) {
        // Verwerfen drops the collected records, so a failed run writes nothing and an existing
        // file at pfad stays as it was.
        x.Verwerfen();
        return status;
    }
    return x.CloseFile();
}
