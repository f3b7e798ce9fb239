#pragma once

#include <zip.h>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "framework/Prelude.h"

namespace tuvo {

// The bytes of a zip with these names and contents, whatever the names are.
inline std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    const driver::TemporaryFolder folder;
    const std::string path = folder.Path() / "made.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    return Files::Read(path).value();
}

}  // namespace tuvo
