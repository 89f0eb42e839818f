#pragma once

/// The allocator keeps what the program frees for its next requests, and a level's build frees a great deal between
/// what it keeps: the process then stays as large as the largest street it ever built.
namespace FreeMemory {

/// Has every block of 66 KiB or more (a mesh's arrays, a picture, the renderer's buffers) mapped on its own, so that
/// it goes back to the system as soon as it is freed; otherwise the blocks of one street stay resident under the next.
/// Called as the engine starts.
void MapLargeBlocksApart();
/// Hands the pages that the allocator holds free back to the system, where the allocator allows it. It takes a few
/// milliseconds on a large heap: call it where a frame has time to spare.
void GiveBack();

}  // namespace FreeMemory
