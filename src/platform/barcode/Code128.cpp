// Code 128: zint encodes the symbol (it picks subset C for an even count of digits); the modules
// are read from its encoded row and drawn here as runs of whole dots.
#include "Code128.h"
#include "platform/barcode/Digits.h"

#include <QPainter>
#include <QVarLengthArray>

#include <zint.h>

#include <memory>

namespace barcode {
namespace {

// Runs of dark modules of the symbol as (first module, length); empty when zint refuses the text.
QVarLengthArray<QPair<int, int>, 64> encode(const QString& digits, int* modules)
{
    QVarLengthArray<QPair<int, int>, 64> runs;
    *modules = 0;
    if (!code128Encodable(digits))
        return runs;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol)
        return runs;
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0;
    const QByteArray data = digits.toLatin1();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) >= ZINT_ERROR ||
        symbol->rows < 1 || symbol->width < 1)
        return runs;
    auto dark = [&](int x) { return (symbol->encoded_data[0][x >> 3] >> (x & 7)) & 1; };
    for (int x = 0; x < symbol->width;) {
        if (!dark(x)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < symbol->width && dark(x))
            ++x;
        runs.append({start, x - start});
    }
    *modules = symbol->width;
    return runs;
}

} // namespace

bool code128Encodable(const QString& digits)
{
    return barcode_detail::evenAsciiDigits(digits);
}

int code128Width(const QString& digits, int module)
{
    if (module < 1 || !code128Encodable(digits))
        return 0;
    // Start 11, 11 a pair of digits, check 11, stop 13.
    return module * (35 + 11 * int(digits.size() / 2));
}

int drawCode128(QPainter& painter, const QString& digits, int module, int left, int top, int height, const QColor& colour)
{
    if (module < 1 || height < 1)
        return 0;
    int modules = 0;
    const auto runs = encode(digits, &modules);
    if (modules == 0)
        return 0;
    const int width = modules * module;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(left, top, width, height), Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const auto& run : runs)
        painter.drawRect(QRect(left + run.first * module, top, run.second * module, height));
    painter.restore();
    return width;
}

} // namespace barcode
