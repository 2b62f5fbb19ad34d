# The Windows build's libraries, found in the cross prefix only (the
# toolchain file restricts every look-up to CORVEXA_WIN32_PREFIX), as the
# same targets the Linux build uses: corvexa_fltk, PNG::PNG,
# PkgConfig::LIBZIP, ZLIB::ZLIB.
if(NOT CORVEXA_WIN32_PREFIX)
  message(FATAL_ERROR "the Windows build needs -DCORVEXA_WIN32_PREFIX=<prefix of the cross-built libraries>")
endif()

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)

find_path(FLTK_INCLUDE_DIR FL/Fl.H REQUIRED)
find_library(FLTK_LIBRARY NAMES fltk REQUIRED)
add_library(corvexa_fltk INTERFACE)
target_include_directories(corvexa_fltk INTERFACE "${FLTK_INCLUDE_DIR}")
# FLTK 1.3's headers test WIN32, which GCC leaves undefined in strict
# C++17 (only _WIN32 is predefined then); without it they take the X11
# declarations.
target_compile_definitions(corvexa_fltk INTERFACE WIN32)
target_link_libraries(corvexa_fltk INTERFACE "${FLTK_LIBRARY}" ole32 uuid comctl32 ws2_32 gdi32)

# libzip's static library: its header would declare every call a DLL import
# without ZIP_STATIC, and it needs zlib and advapi32 (random numbers for
# temporary file names).
find_path(LIBZIP_INCLUDE_DIR zip.h REQUIRED)
find_library(LIBZIP_LIBRARY NAMES zip REQUIRED)
# A static imported target, so the link line puts zlib after it.
add_library(PkgConfig::LIBZIP STATIC IMPORTED)
set_target_properties(PkgConfig::LIBZIP PROPERTIES IMPORTED_LOCATION "${LIBZIP_LIBRARY}")
target_include_directories(PkgConfig::LIBZIP INTERFACE "${LIBZIP_INCLUDE_DIR}")
target_compile_definitions(PkgConfig::LIBZIP INTERFACE ZIP_STATIC)
target_link_libraries(PkgConfig::LIBZIP INTERFACE ZLIB::ZLIB advapi32)
