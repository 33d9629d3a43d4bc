// Interleaved 2 of 5: the first digit of each pair in the bars, the second in the spaces.
#include "Interleaved25.h"
#include "platform/barcode/Digits.h"

#include <QPainter>
#include <QVarLengthArray>

namespace barcode {
namespace {

// Wide (1) and narrow (0) elements of each digit, first element first.
constexpr char kPatterns[10][6] = {"00110", "10001", "01001", "11000", "00101",
                                   "10100", "01100", "00011", "10010", "01010"};
constexpr int kWide = 2;

int element(char c) { return c == '1' ? kWide : 1; }

} // namespace

bool itfEncodable(const QString& digits)
{
    return barcode_detail::evenAsciiDigits(digits);
}

int itfWidth(const QString& digits, int module)
{
    if (module < 1 || !itfEncodable(digits))
        return 0;
    // Start 1+1+1+1, stop 2+1+1, each pair 2 x (3 narrow + 2 wide).
    const int pairs = int(digits.size() / 2);
    return module * (4 + pairs * 2 * (3 + 2 * kWide) + (kWide + 2));
}

int drawItf(QPainter& painter, const QString& digits, int module, int left, int top, int height, const QColor& colour)
{
    const int width = itfWidth(digits, module);
    if (width == 0 || height < 1)
        return 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(left, top, width, height), Qt::white);
    // All bars under one brush: a PDF gets no colour state per bar.
    QVarLengthArray<QRectF, 64> bars; // whole dots, given to the engine as it takes them
    int x = left;
    auto bar = [&](int modules) {
        bars.append(QRectF(x, top, modules * module, height));
        x += modules * module;
    };
    auto space = [&](int modules) { x += modules * module; };
    bar(1);
    space(1);
    bar(1);
    space(1);
    for (int i = 0; i + 1 < digits.size(); i += 2) {
        const char* bars = kPatterns[digits.at(i).unicode() - '0'];
        const char* spaces = kPatterns[digits.at(i + 1).unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            bar(element(bars[k]));
            space(element(spaces[k]));
        }
    }
    bar(kWide);
    space(1);
    bar(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Rectangle by rectangle (a path of many rectangles is rasterised with grey edges by some
    // PDF viewers), under the one brush set above.
    for (const QRectF& r : std::as_const(bars))
        painter.drawRect(r);
    painter.restore();
    return x - left;
}

} // namespace barcode
