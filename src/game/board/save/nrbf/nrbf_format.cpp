/*
 * Maps a primitive type code from the stream to the byte count its value takes.
 */
#include "game/board/save/nrbf/nrbf_format.h"

namespace nrbf {

size_t PrimitiveWidth(uint8_t type) {
  switch (static_cast<PrimitiveType>(type)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
  }
  // Codes the switch does not list end here, including ones outside the enum such as 200; the
  // record reader refuses them.
  return 0;
}

}  // namespace nrbf
