#pragma once
// The C library's heap on large pages. A screen over a large file spends
// most of its time on memory touched for the first time (a page fault
// every 4 KB); with the heap on 2 MB pages the kernel faults a five
// hundredth as often, and the lists, printouts and postings over tens of
// thousands of records take about half the time. The C library takes this
// setting only when a process starts, so a program that lacks it starts
// itself again, once, with it set (the same process, argument list and
// environment otherwise). Where the kernel gives no large pages the
// setting does nothing.
namespace plat {

// Called first in main(). Returns when the setting is already in place,
// when CORVEX8_LARGE_PAGES is "0", when the program runs under the address
// sanitizer (which keeps a heap of its own), or when the restart fails.
void useLargePages(char** argv);

} // namespace plat
