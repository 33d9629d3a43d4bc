// Memory kept for the next page while a print job runs. Qt's PDF engine allocates and frees its
// page stream and its compressor (some hundreds of kilobytes) on every page, and the C library
// hands that memory back to the system each time, so every page faults it in anew: a third of a
// long job's time. While a KeptMemory lives, freed memory stays with the program for reuse; the
// library's own rules come back when the last one ends, and what is free is given back then.
#pragma once

namespace shell {

class KeptMemory {
public:
    KeptMemory();
    ~KeptMemory();
    KeptMemory(const KeptMemory&) = delete;
    KeptMemory& operator=(const KeptMemory&) = delete;
};

} // namespace shell
