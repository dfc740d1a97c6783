# The LibreOffice UNO SDK for the office binding. The office API headers are not shipped: cppumaker
# generates them from the suite's type libraries into the build folder. Defines the interface target
# kd_libreoffice_uno when the SDK is used.
set(KD_LIBREOFFICE_ROOT "/usr/lib/libreoffice" CACHE PATH "Installation folder of the office suite")

set(kd_lo_program "${KD_LIBREOFFICE_ROOT}/program")
set(kd_lo_sdk "${KD_LIBREOFFICE_ROOT}/sdk")
set(kd_lo_type_libraries "${kd_lo_program}/types.rdb" "${kd_lo_program}/types/offapi.rdb")
find_program(KD_CPPUMAKER cppumaker PATHS "${kd_lo_sdk}/bin" NO_DEFAULT_PATH)
find_path(KD_UNO_INCLUDE_DIR cppuhelper/bootstrap.hxx PATHS "${kd_lo_sdk}/include" /usr/include/libreoffice)

set(kd_lo_found ON)
foreach(required KD_CPPUMAKER KD_UNO_INCLUDE_DIR)
  if(NOT ${required})
    set(kd_lo_found OFF)
  endif()
endforeach()
foreach(file ${kd_lo_type_libraries} "${kd_lo_program}/unorc" "${kd_lo_sdk}/lib/libuno_cppu.so")
  if(NOT EXISTS "${file}")
    set(kd_lo_found OFF)
  endif()
endforeach()

option(KD_WITH_LIBREOFFICE "Build the office binding over the LibreOffice UNO SDK" ${kd_lo_found})
if(NOT KD_WITH_LIBREOFFICE)
  message(STATUS "Office binding: none (the LibreOffice SDK is not used)")
  return()
endif()
if(NOT kd_lo_found)
  message(FATAL_ERROR "KD_WITH_LIBREOFFICE is on, but the LibreOffice SDK is incomplete under "
                      "${KD_LIBREOFFICE_ROOT} (Debian: libreoffice-dev, libreoffice-dev-common)")
endif()
message(STATUS "Office binding: LibreOffice UNO under ${KD_LIBREOFFICE_ROOT}")

# Generating a subset leaves out headers that generated code needs, so all of them are made.
set(kd_uno_headers "${PROJECT_BINARY_DIR}/generated/uno")
set(kd_uno_stamp "${kd_uno_headers}.stamp")
add_custom_command(
  OUTPUT "${kd_uno_stamp}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${kd_uno_headers}"
  COMMAND "${KD_CPPUMAKER}" -Gc "-O${kd_uno_headers}" ${kd_lo_type_libraries}
  COMMAND ${CMAKE_COMMAND} -E touch "${kd_uno_stamp}"
  DEPENDS ${kd_lo_type_libraries}
  COMMENT "Generating the office API headers"
  VERBATIM)
add_custom_target(kd_uno_headers DEPENDS "${kd_uno_stamp}")

# Targets that use it also depend on kd_uno_headers, so that the headers exist before they compile.
add_library(kd_libreoffice_uno INTERFACE)
target_include_directories(kd_libreoffice_uno SYSTEM INTERFACE "${KD_UNO_INCLUDE_DIR}" "${kd_uno_headers}")
target_compile_definitions(kd_libreoffice_uno INTERFACE UNX GCC LINUX CPPU_ENV=gcc3)
target_link_directories(kd_libreoffice_uno INTERFACE "${kd_lo_sdk}/lib")
target_link_libraries(kd_libreoffice_uno INTERFACE uno_cppuhelpergcc3 uno_cppu uno_sal)
# cppuhelper loads libraries that only the suite's program folder holds.
target_link_options(kd_libreoffice_uno INTERFACE "LINKER:-rpath,${kd_lo_program}")
