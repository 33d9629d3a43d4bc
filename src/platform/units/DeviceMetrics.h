// The metrics of a paint device that only records or measures what is drawn on it: a page of
// `size` dots at `dpi` both ways, as a printer of that resolution reports them.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QtMath>

#include <climits>

namespace units {

inline int deviceMetric(QPaintDevice::PaintDeviceMetric m, QSize size, int dpi)
{
    switch (m) {
    case QPaintDevice::PdmWidth: return size.width();
    case QPaintDevice::PdmHeight: return size.height();
    case QPaintDevice::PdmWidthMM: return qRound(size.width() * 25.4 / dpi);
    case QPaintDevice::PdmHeightMM: return qRound(size.height() * 25.4 / dpi);
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY: return dpi;
    case QPaintDevice::PdmNumColors: return INT_MAX;
    case QPaintDevice::PdmDepth: return 32;
    case QPaintDevice::PdmDevicePixelRatio: return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace units
