#include <zlib.h>

#include <stdexcept>

#include "engine/sprites/PictureFiles.h"

// PNG is written from the plain pixels, without the back end, so that a photo can be encoded on a thread of its own
// while the main thread draws.
namespace engine::PictureFiles {
namespace {

void AppendNumber(std::string& out, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((number >> shift) & 0xff));
}

void AppendChunk(std::string& out, const char (&type)[5], std::string_view data) {
    AppendNumber(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendNumber(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string EncodePng(const Pixels& picture) {
    const std::size_t row = std::size_t(picture.Width) * 4;
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Rgba.size() != row * picture.Height)
        throw std::runtime_error("Cannot write a picture of no pixels");
    // Each row starts with its filter, none.
    std::string rows;
    rows.reserve((row + 1) * picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        rows.push_back(0);
        rows.append(reinterpret_cast<const char*>(picture.Rgba.data()) + y * row, row);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("Cannot compress a picture");
    packed.resize(packedSize);

    std::string header;
    AppendNumber(header, static_cast<std::uint32_t>(picture.Width));
    AppendNumber(header, static_cast<std::uint32_t>(picture.Height));
    header += std::string{8, 6, 0, 0, 0};  // eight bits a channel, RGBA, deflate, no filter choice, not interlaced

    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace engine::PictureFiles
