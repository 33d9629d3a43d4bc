// The program's current printer (a QPrinter made on first use), lookup of installed printers by
// name, and the trays QPrinter has no API for on CUPS: listed from the PPD, chosen by a CUPS option.
#include "platform/printer/Printer.h"

#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringDecoder>

#include <memory>

namespace printer {

namespace {

std::unique_ptr<QPrinter> gPrinter;

bool isNative(const QPrinter& p) { return p.outputFormat() == QPrinter::NativeFormat; }

// The printer must go while the print plugin is still loaded, not at static destruction.
void dropPrinter() { gPrinter.reset(); }

QByteArray ppdOf(const QString& printerName);

// How the queue turns a landscape page onto its sheet, read once per queue from its PPD.
LandscapeTurn landscapeTurnOf(const QString& printerName)
{
    static QHash<QString, LandscapeTurn> known;
    const auto it = known.constFind(printerName);
    if (it != known.cend())
        return *it;
    const LandscapeTurn turn = landscapeTurnFromPpd(ppdOf(printerName));
    known.insert(printerName, turn);
    return turn;
}

// The page margins become the unprintable strips the driver reports for the paper (a CUPS queue:
// its PPD's imageable area), not the 10 pt Qt starts a page with. Qt's CUPS backend reports the
// strips of the sheet in portrait for a landscape page too, so they are turned the way the queue
// turns the page. A landscape page may then start nearer an edge than Qt's portrait strips allow,
// which only full-page mode accepts. Qt keeps the margins through a change of printer, paper or
// orientation, so this follows every one of them.
void fitToDevice(QPrinter& p)
{
    QPageLayout layout = p.pageLayout();
    QMarginsF strips = layout.minimumMargins();
    if (layout.orientation() == QPageLayout::Landscape && isNative(p))
        strips = landscapeMargins(strips, landscapeTurnOf(p.printerName()));
    if (layout.mode() == QPageLayout::FullPageMode && layout.margins() == strips)
        return;
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(strips);
    p.setPageLayout(layout);
}

void install(std::unique_ptr<QPrinter> p)
{
    static bool hooked = false;
    if (!hooked) {
        qAddPostRoutine(dropPrinter);
        hooked = true;
    }
    fitToDevice(*p);
    gPrinter = std::move(p);
}

// The CUPS print engine's property with the options handed to CUPS with the job, as
// name, value, name, value...; Qt leaves the key out of its public headers.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
const QString kInputSlot = QStringLiteral("InputSlot");

QStringList cupsOptions(QPrinter& p)
{
    if (!isNative(p))
        return {};
    return p.printEngine()->property(kCupsOptions).toStringList();
}

void setCupsOptions(QPrinter& p, const QStringList& options)
{
    if (isNative(p))
        p.printEngine()->setProperty(kCupsOptions, options);
}

int indexIn(const QStringList& names, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString installedName(const QString& name)
{
    const QStringList names = installedPrinters();
    const int i = indexIn(names, name);
    return i < 0 ? QString() : names.at(i);
}

void selectAt(const QStringList& names, int index)
{
    QPrinter& p = current();
    if (isNative(p) && indexIn(names, p.printerName()) == index)
        return;
    p.setPrinterName(names.at(index));
    resetToDefaults();
}

// The PPD text of an installed printer, fetched through the CUPS library when it is there.
QByteArray ppdOf(const QString& printerName)
{
    using GetPpd = const char* (*)(const char*);
    static const auto getPpd =
        reinterpret_cast<GetPpd>(QLibrary::resolve(QStringLiteral("cups"), 2, "cupsGetPPD"));
    if (!getPpd || printerName.isEmpty())
        return {};
    // An instance ("queue/instance") uses its queue's PPD.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const char* file = getPpd(queue.constData());
    if (!file)
        return {};
    QFile f(QString::fromLocal8Bit(file));
    QByteArray text;
    if (f.open(QIODevice::ReadOnly))
        text = f.readAll();
    f.close();
    f.remove(); // the caller owns the temporary copy (or link) CUPS made
    return text;
}

// PPD translation strings may carry bytes as hex between < and >; the text is UTF-8 in PPDs
// made by CUPS and Latin-1 in older ones.
QString ppdText(const QByteArray& raw)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '<') {
            const qsizetype end = raw.indexOf('>', i + 1);
            if (end > i) {
                bytes += QByteArray::fromHex(raw.mid(i + 1, end - i - 1));
                i = end;
                continue;
            }
        }
        bytes += raw.at(i);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

QPrinter& current()
{
    if (!gPrinter)
        install(std::make_unique<QPrinter>(QPrinter::HighResolution));
    return *gPrinter;
}

std::optional<DevicePage> pageOn(const QString& name, const QPageSize& size, QPageLayout::Orientation orientation)
{
    const QString installed = installedName(name);
    if (installed.isEmpty())
        return std::nullopt;
    QPrinter p(QPrinterInfo::printerInfo(installed), QPrinter::HighResolution);
    p.setPageSize(size);
    p.setPageOrientation(orientation);
    fitToDevice(p);
    return DevicePage{p.pageLayout(), p.resolution()};
}

Snapshot snapshot()
{
    QPrinter& p = current();
    return {isNative(p), isNative(p) ? p.printerName() : p.outputFileName(), p.pageLayout(), cupsOptions(p)};
}

void restore(const Snapshot& s)
{
    QPrinter& p = current();
    if (!s.native) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(s.name);
    } else if (!isNative(p) || p.printerName() != s.name) {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(s.name);
    }
    p.setPageLayout(s.layout);
    fitToDevice(p);
    setCupsOptions(p, s.options);
}

QStringList installedPrinters() { return QPrinterInfo::availablePrinterNames(); }

QString defaultName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
        return name;
    const QStringList names = installedPrinters();
    return names.isEmpty() ? QString() : names.first();
}

int indexOf(const QString& name) { return indexIn(installedPrinters(), name); }

int currentIndex()
{
    QPrinter& p = current();
    return isNative(p) ? indexOf(p.printerName()) : -1;
}

QString currentName()
{
    QPrinter& p = current();
    if (!isNative(p))
        return {};
    const QString installed = installedName(p.printerName());
    return installed.isEmpty() ? p.printerName() : installed;
}

bool select(const QString& name)
{
    const QStringList names = installedPrinters();
    const int i = indexIn(names, name);
    if (i < 0)
        return false;
    selectAt(names, i);
    return true;
}

bool selectIndex(int index)
{
    const QStringList names = installedPrinters();
    if (index < 0 || index >= names.size())
        index = indexIn(names, QPrinterInfo::defaultPrinterName());
    if (index < 0)
        return false;
    selectAt(names, index);
    return true;
}

void resetToDefaults()
{
    QPrinter& p = current();
    const bool native = isNative(p);
    const QPrinterInfo info = native ? QPrinterInfo::printerInfo(p.printerName()) : QPrinterInfo();
    // A new printer object for the same device carries the driver's defaults.
    QPrinter fresh(info, QPrinter::HighResolution);
    if (!native)
        fresh.setOutputFormat(QPrinter::PdfFormat);
    QPageLayout layout = fresh.pageLayout();
    if (native && info.defaultPageSize().isValid())
        layout.setPageSize(info.defaultPageSize());
    layout.setOrientation(QPageLayout::Portrait);
    p.setPageLayout(layout);
    fitToDevice(p);
    p.setDuplex(native ? info.defaultDuplexMode() : fresh.duplex());
    p.setColorMode(native ? info.defaultColorMode() : fresh.colorMode());
    p.setCopyCount(1);
    p.setCollateCopies(fresh.collateCopies());
    setCupsOptions(p, {}); // tray and whatever the setup dialog chose
}

QStringList paperNames(const QString& printerName)
{
    const QString name = installedName(printerName);
    if (name.isEmpty())
        return {};
    QStringList names;
    for (const QPageSize& size : QPrinterInfo::printerInfo(name).supportedPageSizes())
        names << size.name();
    return names;
}

QList<Tray> trays(const QString& printerName)
{
    const QString name = installedName(printerName);
    if (name.isEmpty())
        return {};
    return traysFromPpd(ppdOf(name));
}

int currentTray()
{
    QPrinter& p = current();
    const QStringList options = cupsOptions(p);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options.at(i) != kInputSlot)
            continue;
        const QByteArray key = options.at(i + 1).toUtf8();
        for (const Tray& tray : trays(p.printerName()))
            if (tray.key == key)
                return tray.number;
    }
    return 0;
}

bool setCurrentTray(int number)
{
    QPrinter& p = current();
    QByteArray key;
    if (number != 0) {
        for (const Tray& tray : trays(currentName()))
            if (tray.number == number)
                key = tray.key;
        if (key.isEmpty())
            return false;
    }
    if (!isNative(p))
        return true;
    QStringList options = cupsOptions(p);
    for (qsizetype i = 0; i + 1 < options.size();) {
        if (options.at(i) == kInputSlot)
            options.remove(i, 2);
        else
            i += 2;
    }
    if (!key.isEmpty())
        options << kInputSlot << QString::fromUtf8(key);
    setCupsOptions(p, options);
    return true;
}

void useDeviceOrigin() { fitToDevice(current()); }

QRect printableRect(const QPageLayout& layout, int dpi)
{
    QPageLayout inStandardMode = layout;
    inStandardMode.setMode(QPageLayout::StandardMode);
    return inStandardMode.paintRectPixels(dpi);
}

void setOrientation(QPageLayout::Orientation orientation)
{
    current().setPageOrientation(orientation);
    useDeviceOrigin();
}

QPageLayout::Orientation orientation() { return current().pageLayout().orientation(); }

void setPageSize(const QPageSize& size)
{
    current().setPageSize(size);
    useDeviceOrigin();
}

void setCustomPageSizeMm(double width, double height)
{
    // An exact match keeps a user-defined paper from being rounded to a near standard size.
    setPageSize(QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
}

void usePdfOutput(const QString& fileName)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(fileName);
    install(std::move(p));
}

void discard() { gPrinter.reset(); }

QList<Tray> traysFromPpd(const QByteArray& ppd)
{
    QList<Tray> result;
    bool inQuotes = false; // inside a quoted value that runs over several lines
    bool inSlots = false;  // inside the InputSlot option's block
    for (QByteArray line : ppd.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (inQuotes) {
            inQuotes = line.count('"') % 2 == 0;
            continue;
        }
        if (!line.startsWith('*') || line.startsWith("*%"))
            continue;
        const qsizetype colon = line.indexOf(':');
        const QByteArray head = colon < 0 ? line : line.left(colon);
        const QByteArray value = colon < 0 ? QByteArray() : line.mid(colon + 1).trimmed();
        inQuotes = value.count('"') % 2 == 1;

        qsizetype space = 0;
        while (space < head.size() && head.at(space) != ' ' && head.at(space) != '\t')
            ++space;
        if (space == head.size())
            space = -1;
        const QByteArray keyword = space < 0 ? head : head.left(space);
        const QByteArray option = space < 0 ? QByteArray() : head.mid(space + 1).trimmed();
        const qsizetype slash = option.indexOf('/');
        const QByteArray optionKey = slash < 0 ? option : option.left(slash);
        const QByteArray translation = slash < 0 ? QByteArray() : option.mid(slash + 1);

        if (!inSlots) {
            inSlots = (keyword == "*OpenUI" || keyword == "*JCLOpenUI") && optionKey == "*InputSlot";
            continue;
        }
        if (keyword == "*CloseUI" || keyword == "*JCLCloseUI")
            break;
        if (keyword == "*InputSlot" && !optionKey.isEmpty()) {
            Tray tray;
            tray.key = optionKey;
            tray.name = translation.isEmpty() ? QString::fromLatin1(optionKey) : ppdText(translation);
            tray.number = int(result.size()) + 1;
            result << tray;
        }
    }
    return result;
}

LandscapeTurn landscapeTurnFromPpd(const QByteArray& ppd)
{
    for (QByteArray line : ppd.split('\n')) {
        if (!line.startsWith("*LandscapeOrientation:"))
            continue;
        line = line.mid(int(sizeof("*LandscapeOrientation:")) - 1).trimmed();
        if (line == "Plus90")
            return LandscapeTurn::CounterClockwise;
        if (line == "Minus90")
            return LandscapeTurn::Clockwise;
    }
    return LandscapeTurn::Clockwise;
}

QMarginsF landscapeMargins(const QMarginsF& portrait, LandscapeTurn turn)
{
    const qreal l = portrait.left(), t = portrait.top(), r = portrait.right(), b = portrait.bottom();
    if (turn == LandscapeTurn::CounterClockwise)
        return {b, l, t, r};
    return {t, r, b, l};
}

} // namespace printer
