// The number of heap allocations the test program has made so far; the
// counting operator new lives in tests/allocation_count_test.cpp.
#pragma once

long AllocationCount();
