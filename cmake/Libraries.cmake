# The system's libraries, as one target. packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf SDL2_image glesv2 egl sqlite3 pugixml protobuf-lite cpp-httplib libzip libcrypto libqrencode fmt)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::System Threads::Threads)
