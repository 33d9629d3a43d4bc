#include "KeptMemory.h"

#include <QMutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

namespace {

QMutex& mutex()
{
    static QMutex m;
    return m;
}

int& holders()
{
    static int n = 0;
    return n;
}

#if defined(__GLIBC__)
// The library's defaults (its thresholds start at 128 KB).
constexpr int kDefault = 128 * 1024;
// Freed memory at the top of the heap is kept up to this much, and blocks up to this size come
// from the heap rather than from a mapping of their own that is unmapped when freed.
constexpr int kKeep = 64 * 1024 * 1024;
constexpr int kFromHeap = 32 * 1024 * 1024;
#endif

} // namespace

KeptMemory::KeptMemory()
{
    QMutexLocker lock(&mutex());
    if (holders()++ > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kKeep);
    mallopt(M_MMAP_THRESHOLD, kFromHeap);
#endif
}

KeptMemory::~KeptMemory()
{
    QMutexLocker lock(&mutex());
    if (--holders() > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kDefault);
    mallopt(M_TRIM_THRESHOLD, kDefault);
    malloc_trim(0);
#endif
}

} // namespace shell
