/*
 * Places a small header just before each block handed out, so that freeing and measuring need only
 * the pointer; both work only on pointers that Allocate returned.
 */
#include "engine/base/SizedBlock.h"

#include <cstdint>

namespace engine {
namespace {

struct Header {
  void* block;
  std::size_t size;
};
// A larger header could start before the pool block.
static_assert(sizeof(Header) <= BlockPool::kAlignment);

const Header& HeaderOf(const void* memory) {
  return *reinterpret_cast<const Header*>(static_cast<const unsigned char*>(memory) - sizeof(Header));
}

}  // namespace

void* SizedBlock::Allocate(std::size_t size, std::size_t alignment) {
  const std::size_t align = alignment > BlockPool::kAlignment ? alignment : BlockPool::kAlignment;
  // One alignment's worth in front holds the header; any more lets the start move up to `align`.
  const std::size_t total = size + align;
  void* block = BlockPool::Allocate(total);
  const auto start = reinterpret_cast<std::uintptr_t>(block) + BlockPool::kAlignment;
  // Rounds up to the alignment: with kAlignment 16 and align 64, say, a pool block at 0x1010 gives
  // start 0x1020 and memory 0x1040, 48 bytes in and within the 64 added.
  auto* memory = reinterpret_cast<unsigned char*>((start + align - 1) & ~(align - 1));
  *reinterpret_cast<Header*>(memory - sizeof(Header)) = {block, total};
  return memory;
}

void SizedBlock::Release(void* memory) noexcept {
  if (!memory) return;
  // Copied, since the header lies inside the block being given back.
  const Header header = HeaderOf(memory);
  BlockPool::Release(header.block, header.size);
}

std::size_t SizedBlock::Size(const void* memory) noexcept {
  const Header& header = HeaderOf(memory);
  const auto used = static_cast<std::size_t>(static_cast<const unsigned char*>(memory) -
                                             static_cast<const unsigned char*>(header.block));
  return header.size - used;
}

}  // namespace engine
