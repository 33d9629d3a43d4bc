/*
 * Converts a date to a fractional day number, and a form's millimetre dimensions to whole-dot
 * positions. PolozDokument places the form first; the column and frame positions are then measured
 * from the corner it returns.
 */
#include "issuing/GeometriaRecepty.h"

#include "issuing/Plotno.h"

#include <cmath>

double DzienDaty(const QDateTime& data)
{
    if (!data.isValid())
        return 0;
    // Noon on 1 January 1900 gives 2.5.
    static const QDate zero(1899, 12, 30);
    return double(zero.daysTo(data.date())) + data.time().msecsSinceStartOfDay() / 86400000.0;
}

GeometriaRecepty PoliczGeometrie(const _ReceptyWymiary& w, double W, double H, double dpm, double scale,
                                 int alignH, int alignV, double offX, double offY)
{
    GeometriaRecepty g;
    const double u = dpm * scale;
    // Sizes no page has would only overflow the coordinates.
    auto rozsadna = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e8; };
    // Written as !(u > 0) so that a NaN unit is refused too; the early return leaves `poprawna`
    // false.
    if (!(u > 0) || !(u < 1e4) || !rozsadna(dpm) || !rozsadna(W) || !rozsadna(H) || !rozsadna(offX) ||
        !rozsadna(offY))
        return g;
    g.poprawna = true;
    g.polozenie = PolozDokument(w, W, H, dpm, scale, alignH, alignV, offX, offY);
    g.u = u;
    g.X = g.polozenie.X;
    g.Y = g.polozenie.Y;
    g.Wd = g.polozenie.W;
    g.Hd = g.polozenie.H;
    g.totW = T((w.PacSzer + w.SzerOddzial) * u);
    g.third = g.totW / 3;
    g.wOdd = T(w.SzerOddzial * u);
    g.wPac = T(w.PacSzer * u);
    // Measured back from the right edge, because widths truncated separately can fall a dot short:
    // 10.6 + 10.6 gives 21, but 10 + 10 gives 20.
    g.xDiv = g.X + g.totW - g.wOdd;
    g.X4 = T(g.X + 4 * u);
    g.c1 = T(u);
    g.ySw = T(g.Y + w.WysRamkaSw * u);
    g.yPac = T(g.Y + (w.WysRamkaSw + w.PacWys) * u);
    g.yDat = T(g.Y + (w.WysRec - w.WysRamkiDataW - w.WysRamkiDataR) * u);
    g.yDatW = T(g.yDat + w.WysRamkiDataW * u);
    g.yDatR = T(g.yDatW + w.WysRamkiDataR * u);
    return g;
}
