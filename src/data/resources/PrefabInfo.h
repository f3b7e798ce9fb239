#pragma once

#include <string>

namespace tuvo {

// Where a registered resource is.
struct PrefabInfo {
    std::string Path;  // with a file name and extension
    std::string Name;
    bool IsInternal = false;  // true for a bundle file under "Assetbundles" of the data folder

    // Among the built-in resources: the path's folder followed by the name.
    std::string Location() const { return Path.substr(0, Path.rfind('/') + 1) + Name; }
};

}  // namespace tuvo
