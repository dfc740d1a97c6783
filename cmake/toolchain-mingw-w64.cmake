# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the posix flavour, which has
# std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KD_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KD_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime goes into each executable, so that it runs under wine or on a bare
# Windows without mingw's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
