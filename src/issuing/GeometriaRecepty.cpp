#include "issuing/GeometriaRecepty.h"

#include <climits>
#include <cmath>

int DoCalkowitej(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

double DzienDaty(const QDateTime& data)
{
    if (!data.isValid())
        return 0;
    static const QDate zero(1899, 12, 30);
    const QTime t = data.time();
    return double(zero.daysTo(data.date())) + t.msecsSinceStartOfDay() / 86400000.0;
}

namespace {

// Corner of the form along one axis: aligned in the area, scaled, then moved in by the margin.
int poczatek(double obszar, int wymiar, int margines, int wyrownanie, double dpm, double scale)
{
    int p = 0;
    if (wyrownanie == 1)
        p = DoCalkowitej((obszar - wymiar * dpm) * 0.5);
    else if (wyrownanie == 2)
        p = DoCalkowitej(obszar - wymiar * dpm);
    p = DoCalkowitej(p * scale);
    return DoCalkowitej(p + margines * dpm * scale);
}

} // namespace

GeometriaRecepty PoliczGeometrie(const _ReceptyWymiary& w, double W, double H, double dpm, double scale,
                                 int alignH, int alignV, double offX, double offY)
{
    GeometriaRecepty g;
    const double u = dpm * scale;
    // Sizes no page has would only overflow the coordinates.
    auto rozsadna = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e8; };
    if (!(u > 0) || !(u < 1e4) || !rozsadna(W) || !rozsadna(H) || !rozsadna(offX) || !rozsadna(offY))
        return g;
    g.poprawna = true;
    g.u = u;
    g.X = DoCalkowitej(poczatek(W, w.SzerRec, w.MargX, alignH, dpm, scale) + offX);
    g.Y = DoCalkowitej(poczatek(H, w.WysRec, w.MargY, alignV, dpm, scale) + offY);
    g.Wd = DoCalkowitej(w.SzerRec * u);
    g.Hd = DoCalkowitej(w.WysRec * u);
    g.totW = DoCalkowitej((w.PacSzer + w.SzerOddzial) * u);
    g.third = g.totW / 3;
    g.wOdd = DoCalkowitej(w.SzerOddzial * u);
    g.wPac = DoCalkowitej(w.PacSzer * u);
    g.xDiv = g.X + g.totW - g.wOdd;
    g.X4 = DoCalkowitej(g.X + 4 * u);
    g.c1 = DoCalkowitej(u);
    g.ySw = DoCalkowitej(g.Y + w.WysRamkaSw * u);
    g.yPac = DoCalkowitej(g.Y + (w.WysRamkaSw + w.PacWys) * u);
    g.yDat = DoCalkowitej(g.Y + (w.WysRec - w.WysRamkiDataW - w.WysRamkiDataR) * u);
    g.yDatW = DoCalkowitej(g.yDat + w.WysRamkiDataW * u);
    g.yDatR = DoCalkowitej(g.yDatW + w.WysRamkiDataR * u);
    return g;
}
