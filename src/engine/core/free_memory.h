#pragma once

/// The allocator keeps what the program frees for its next requests, and a level's build frees a great deal between
/// what it keeps: the process then stays as large as the largest street it ever built.
namespace FreeMemory {

/// Hands the pages that the allocator holds free back to the system, where the allocator allows it. It takes a few
/// milliseconds on a large heap: call it where a frame has time to spare.
void GiveBack();

}  // namespace FreeMemory
