find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its feature macros would clash with the precompiled header, which already has them all.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)

# These are headers only.
foreach(header glm/vec2.hpp nlohmann/json.hpp tweeny/easing.h CLI/CLI.hpp)
  string(MAKE_C_IDENTIFIER "FOLDER_OF_${header}" variable)
  find_path(${variable} ${header} REQUIRED)
endforeach()
