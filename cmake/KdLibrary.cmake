# kd_add_library(NAME <target> SOURCES ... [LIBS ...])
# Static library of one src/ folder; its includes are rooted at src/ ("common/ini_file.h").
function(kd_add_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
endfunction()
