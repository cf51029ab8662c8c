// Fresh memory of many MiB costs the page faults of every 4 KiB page on first touch (48 MiB:
// about 45 ms on a 2 GHz Xeon, more than most transforms that fill it). Where the system
// offers transparent huge pages on request, large outputs and buffers ask for them: one fault
// per 2 MiB instead.
#ifndef SIGMEX_PYTHON_HUGE_PAGES_H
#define SIGMEX_PYTHON_HUGE_PAGES_H

#include <cstddef>

namespace sigmex::python {

// Asks for huge pages over the whole 2 MiB pages within [p, p + bytes) when bytes is large
// enough to be worth it. Only a hint: contents and addresses stay as they are, and where the
// system has no such pages nothing happens.
void prefer_huge_pages(void* p, std::size_t bytes);

}  // namespace sigmex::python

#endif
