# The system's libraries, as one target. packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  glesv2 egl sqlite3 pugixml protobuf-lite cpp-httplib libzip zlib libcrypto libqrencode fmt)
# SDL's headers are kept to the back ends, which ask for them by folder; everyone links its libraries.
pkg_check_modules(Sdl REQUIRED sdl2 SDL2_ttf SDL2_image)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::System ${Sdl_LINK_LIBRARIES} Threads::Threads)
