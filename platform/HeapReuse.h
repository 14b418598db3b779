#pragma once

namespace talvoro {

// Keeps the memory of freed tables in the process for the next load. Each load of a large guide
// allocates tables of several megabytes and frees those of the exam before; with the C library's
// defaults blocks that large are mapped and unmapped each time, so every load touched fresh pages
// again (about half of a resume's time at 32,000 lines). Call once, first thing in main.
void keepFreedHeapForReuse();

// Gives the memory freed so far back to the system: after a one-off large piece of work (an
// import of a large bank) whose memory no load will reuse.
void returnFreedHeap();

} // namespace talvoro
