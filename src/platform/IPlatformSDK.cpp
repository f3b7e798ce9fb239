/*
 * Creates the data folder, then returns its path, at every call.
 */
#include "platform/IPlatformSDK.h"

#include "data/files/FileTools.h"

namespace tuvo {

std::string IPlatformSDK::PersistentDataPath() {
    FileTools::CreateDirectory(Device::DataFolder);
    return Device::DataFolder;
}

}  // namespace tuvo
