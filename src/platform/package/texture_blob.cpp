#include "platform/package/texture_blob.h"

#include "platform/package/fields.h"

namespace zambro {

static_assert(sizeof(TextureBlobHeader) == 8);

std::string WriteTextureBlob(const TextureBlobHeader& header, std::string_view rgba) {
  std::string blob;
  AppendField(blob, header);
  return blob.append(rgba);
}

}  // namespace zambro
