#pragma once

#include <QtGlobal>

// The resident memory of this process, and the most it has been since the last reset.
qint64 residentBytes();
qint64 peakResidentBytes();
// The peak starts again from the resident memory.
void resetPeakResidentBytes();

// How many times its bound a transfer may make memory grow by: a body grows by doubling, and under the address
// sanitizer what is freed stays resident for a while.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEITMOTIF_KEEPS_FREED_MEMORY
#endif
#endif
#ifdef LEITMOTIF_KEEPS_FREED_MEMORY
inline constexpr qint64 GrowthPerBound = 8;
#else
inline constexpr qint64 GrowthPerBound = 3;
#endif
