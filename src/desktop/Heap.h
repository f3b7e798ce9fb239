#pragma once

namespace tuvo {

// The first touch of fresh memory can cost more than the work done in it, above all in a virtual machine. So the
// process keeps what it frees in one heap for all its threads, takes large pages, and has another thread fetch those
// that every game comes to need.
void PrepareHeap();

}  // namespace tuvo
