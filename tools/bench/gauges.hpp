#pragma once

#include <cstddef>

namespace bench {

/// The processor time of the calling thread, which other programs on the machine do not add to.
double ThreadMilliseconds();
/// Since the kernel started the process, to within its tick of 10 ms.
double ProcessAgeMilliseconds();
/// How often the calling thread has used `new`.
std::size_t AllocationCount();
/// The memory of the whole process that is in RAM, the graphics driver's and the libraries' included.
double ResidentMegabytes();
double PeakMegabytes();
/// What is allocated and not yet freed.
double HeapMegabytes();

} // namespace bench
