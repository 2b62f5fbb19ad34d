# Cross build for 32-bit Windows with mingw-w64 (Debian's gcc-mingw-w64-i686).
#
# CORVEXA_WIN32_PREFIX names the prefix holding the cross-built FLTK, libpng,
# libzip, zlib and GoogleTest (scripts/windows.sh passes it). Libraries,
# headers and CMake packages are looked up there only, never on the build
# machine; programs (windres, the host's tools) are looked up on the build
# machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(corvexa_triplet i686-w64-mingw32)
# The win32 thread model: the posix one links winpthread, which imports
# functions Windows XP's KERNEL32 lacks (GetTickCount64 and others), so the
# program would not start there. (Its C++ library has no std::mutex; the
# GoogleTest built for the tests gets the one piece that wanted it from
# cmake/gtest-custom-port.h.)
set(CMAKE_C_COMPILER ${corvexa_triplet}-gcc-win32)
set(CMAKE_CXX_COMPILER ${corvexa_triplet}-g++-win32)
set(CMAKE_RC_COMPILER ${corvexa_triplet}-windres)
set(CMAKE_AR ${corvexa_triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${corvexa_triplet}-ranlib CACHE FILEPATH "")

# Try-compiles (and the dependencies' own builds) see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVEXA_WIN32_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${corvexa_triplet})
if(CORVEXA_WIN32_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${CORVEXA_WIN32_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${CORVEXA_WIN32_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One executable that needs only the system's DLLs: the compiler's own
# runtime (libgcc, libstdc++, winpthread) is linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
