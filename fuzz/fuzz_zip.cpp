// ZIP extraction: any bytes give the first entry, no entry, or a clear error, never a crash, and
// never more inflated bytes than the limit.
#include "FuzzSupport.h"
#include "platform/zip/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray archiwum(reinterpret_cast<const char*>(data), qsizetype(size));
    constexpr qint64 limit = 1024 * 1024;
    try {
        const std::optional<zipfile::Wpis> wpis = zipfile::pierwszyWpisZPamieci(archiwum, limit);
        if (wpis)
            fuzz::check(wpis->data.size() <= limit, "an entry inflated past the limit");
    } catch (const zipfile::ZipError& e) {
        fuzz::check(!e.text().isEmpty(), "an error without a text");
    }
    return 0;
}
